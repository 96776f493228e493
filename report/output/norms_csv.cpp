/*
 * Turns the norms table into one CSV string: the byte-order mark, the header line, then a line for
 * each row. Cells become finished fields first, through cellText or csvField, and addLine merely
 * joins them, so quoting has to be done before that step.
 */
#include "report/output/norms_csv.h"

#include <algorithm>
#include <cstdio>

namespace logic_model {
namespace report {
namespace {

constexpr char kSeparator = ';';

// Numbers need no quoting, as their text cannot hold the separator. With two decimals 1234.5 gives
// 1234,50; with three, -0.0004 prints as -0,000 and loses its sign, while -0,001 keeps it.
std::string cellText(const SheetCell& cell)
{
    if (!cell.isNumber())
        return csvField(cell.text);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", cell.decimals, cell.number);
    std::string text = digits;
    for (char& c : text)
        if (c == '.')
            c = ',';
    // -0,000 for a volume that rounds away reads as a fault.
    if (text.find_first_not_of("-0,") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return text;
}

void addLine(const std::vector<std::string>& fields, std::string& out)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += kSeparator;
        out += fields[i];
    }
    out += "\r\n";
}

}  // namespace

std::string csvField(const std::string& text)
{
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    // The text 5" pipe becomes "5"" pipe".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string normsCsv(const NormsSheet& sheet)
{
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> fields;
    for (const std::string& title : sheet.header)
        fields.push_back(csvField(title));
    addLine(fields, out);
    for (const SheetRow& row : sheet.rows) {
        fields.clear();
        for (const SheetCell& cell : row)
            fields.push_back(cellText(cell));
        // An empty row keeps the width of the table.
        fields.resize(std::max(fields.size(), sheet.header.size()));
        addLine(fields, out);
    }
    return out;
}

}  // namespace report
}  // namespace logic_model
