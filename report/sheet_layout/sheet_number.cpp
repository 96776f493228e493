/*
 * Writes, finds and replaces sheet reference fields inside label texts. A field holds a signed
 * offset between brackets, and nextField is the single parser behind both the test and the two
 * replacements. What sheetReferenceField writes must therefore stay in step with what nextField
 * accepts.
 */
#include "report/sheet_layout/sheet_number.h"

#include <cctype>
#include <optional>

namespace logic_model {
namespace report {
namespace {

// "⟦лист+1⟧": brackets no keyboard types, so a designer's own text never
// reads as a field, and printable, so the field survives every archive
// format the page is saved in.
const std::string kFieldOpen = "\xE2\x9F\xA6лист";
const std::string kFieldClose = "\xE2\x9F\xA7";

struct Field {
    std::size_t begin = 0, end = 0;  // the field's bytes in the text
    int offset = 0;
};

// The first well-formed field at or after `from`.
std::optional<Field> nextField(const std::string& text, std::size_t from)
{
    // A malformed candidate is skipped and the search resumes one byte further on, so it cannot
    // hide a good field behind it.
    for (std::size_t at = text.find(kFieldOpen, from); at != std::string::npos;
         at = text.find(kFieldOpen, at + 1)) {
        std::size_t p = at + kFieldOpen.size();
        if (p >= text.size() || (text[p] != '+' && text[p] != '-'))
            continue;
        const bool back = text[p] == '-';
        ++p;
        const std::size_t digits = p;
        long offset = 0;
        // At most six digits are read, which keeps the offset small; a seventh stands where the
        // closing bracket must be, and the text is then no field.
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])) && p - digits < 6)
            offset = offset * 10 + (text[p++] - '0');
        if (p == digits || text.compare(p, kFieldClose.size(), kFieldClose) != 0)
            continue;
        return Field{at, p + kFieldClose.size(), static_cast<int>(back ? -offset : offset)};
    }
    return std::nullopt;
}

template <class Replacement>
std::string replaceFields(const std::string& text, Replacement replacement)
{
    std::string result;
    std::size_t done = 0;
    // The search goes on in the source text after the field, so replacements are never scanned
    // themselves.
    for (std::optional<Field> field = nextField(text, 0); field; field = nextField(text, field->end)) {
        result.append(text, done, field->begin - done);
        result += replacement(field->offset);
        done = field->end;
    }
    result.append(text, done, std::string::npos);
    return result;
}

}  // namespace

std::string sheetReferenceField(int offset)
{
    // Zero is written with a plus, since the parser requires a sign.
    return kFieldOpen + (offset < 0 ? "-" : "+") + std::to_string(offset < 0 ? -offset : offset) + kFieldClose;
}

std::string sheetReferenceNote(int offset) { return "см. лист " + sheetReferenceField(offset); }

bool hasSheetReference(const std::string& text) { return nextField(text, 0).has_value(); }

std::string withSheetNumbers(const std::string& text, const SheetNumber& number)
{
    return replaceFields(text, [&number](int offset) {
        const int named = number.number + offset;
        // A count of 0 sets no upper limit. On sheet 3 of 5, offset +2 prints 5, while +3 would
        // name sheet 6 and prints nothing.
        const bool inDocument = number.number > 0 && named > 0 && (number.count == 0 || named <= number.count);
        return inDocument ? std::to_string(named) : std::string();
    });
}

std::string withWidestSheetNumbers(const std::string& text)
{
    return replaceFields(text, [](int) { return std::string("000"); });
}

}  // namespace report
}  // namespace logic_model
