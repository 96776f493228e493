/*
 * Runs pdftotext on a file and turns its markup into pages of words by scanning the tags in order,
 * so a word belongs to the last page tag met before it. run supplies the text and attributeOf the
 * numbers, while toPoints brings sheet coordinates into the same unit for comparison.
 */
#pragma once
// The words of a written PDF file and their boxes, as poppler reads them
// (pdftotext -bbox): points from each page's top left corner.
#include <string>
#include <vector>

#include "report/tests/pdf_tool_support.h"

namespace pdf_test {

struct WordBox {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;

    // A positive slack widens this box on all four sides before the test, a negative one shrinks
    // it.
    bool contains(const WordBox& b, double slack) const
    {
        return b.left >= left - slack && b.right <= right + slack && b.top >= top - slack &&
               b.bottom <= bottom + slack;
    }
    bool holdsPoint(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    double midX() const { return (left + right) / 2.0; }
    double midY() const { return (top + bottom) / 2.0; }
};

struct Word {
    WordBox box;
    std::string text;
};

struct PrintedPage {
    double width = 0.0, height = 0.0;
    std::vector<Word> words;
};

// Sheet units are hundredths of a millimetre.
inline double toPoints(double sheetUnits) { return sheetUnits / 100.0 / 25.4 * 72.0; }

inline double attributeOf(const std::string& tag, const std::string& name)
{
    // The leading space keeps a name from matching the tail of a longer one. The value starts
    // name.size() + 3 characters on, past the space, the equals sign and the quote.
    const std::size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + name.size() + 3));
}

inline std::vector<PrintedPage> readWords(const std::string& file)
{
    // The exit status is not looked at: output without a page tag, such as an error message, gives
    // an empty list.
    const std::string html = run("pdftotext -enc UTF-8 -bbox " + file + " -").output;
    std::vector<PrintedPage> pages;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const std::size_t end = html.find('>', at);
        if (end == std::string::npos)
            break;
        const std::string tag = html.substr(at, end - at + 1);
        if (tag.rfind("<page ", 0) == 0) {
            pages.push_back({attributeOf(tag, "width"), attributeOf(tag, "height"), {}});
        } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
            const std::size_t close = html.find("</word>", end);
            Word w;
            w.box = {attributeOf(tag, "xMin"), attributeOf(tag, "yMin"), attributeOf(tag, "xMax"),
                     attributeOf(tag, "yMax")};
            w.text = html.substr(end + 1, close - end - 1);
            pages.back().words.push_back(w);
        }
    }
    return pages;
}

}  // namespace pdf_test
