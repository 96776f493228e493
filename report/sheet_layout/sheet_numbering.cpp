/*
 * Flattens reports into one list of sheets and numbers them in a second pass, because each number
 * also carries the total, known only once all are gathered. The entries hold plain pointers, so
 * the reports and their sheets must outlive the list.
 */
#include "report/sheet_layout/sheet_numbering.h"

namespace logic_model {
namespace report {
namespace {

void appendPages(const Report& report, std::vector<NumberedSheet>& out)
{
    // Null sheets are dropped before numbering and leave no gap in it.
    for (const auto& sheet : report.getSheets())
        if (sheet)
            out.push_back({&report, sheet.get(), {}});
}

void numberInOrder(std::vector<NumberedSheet>& sheets)
{
    const int count = static_cast<int>(sheets.size());
    for (int i = 0; i < count; ++i)
        sheets[static_cast<std::size_t>(i)].number = {i + 1, count};
}

}  // namespace

std::vector<NumberedSheet> numberSheets(const std::list<boost::shared_ptr<Report>>& reports)
{
    std::vector<NumberedSheet> sheets;
    for (const auto& report : reports)
        if (report)
            appendPages(*report, sheets);
    numberInOrder(sheets);
    return sheets;
}

SheetNumber ownSheetNumber(const Report& report, const ReportSheet* sheet)
{
    std::vector<NumberedSheet> sheets;
    appendPages(report, sheets);
    numberInOrder(sheets);
    for (const NumberedSheet& numbered : sheets)
        if (sheet && numbered.sheet == sheet)
            return numbered.number;
    // A null or foreign sheet gets number 0, which counts as unnumbered.
    return {};
}

}  // namespace report
}  // namespace logic_model
