#pragma once
// The rules a printed sheet keeps so that a workshop can build from it,
// checked on a page read back from the PDF (printed_pdf.h):
// - nothing is printed outside the sheet's frame;
// - no word is printed over another;
// - no drawn line runs through a word;
// - on a table, every word and every sketch line lies inside one cell.
// Each finding names the page, its report and what stands where, in
// millimetres from the paper's top left corner.
#include <string>
#include <vector>

#include "report/tests/printed_pdf.h"

namespace logic_model::report {
class Report;
class ReportSheet;
}  // namespace logic_model::report

namespace sheet_checks {

using printed_pdf::Box;
using printed_pdf::PrintedPage;

// What the checks know of a page besides what it prints.
struct SheetOnPage {
    std::string file;
    int number = 0;     // in the file, from 1
    std::string title;  // of its report
    Box frame;          // points
    Box titleBlock;     // points; empty without one
    bool table = false;
    // The scale its title block names.
    std::string scaleText;
    // A drawing on more sheets than one: this sheet's piece (from 0) and the
    // pieces in all.
    int piece = 0;
    int pieces = 1;

    // "large_house.pdf page 3 (Маркировки стен)"
    std::string name() const;
};

SheetOnPage sheetOnPage(const logic_model::report::Report& report, const logic_model::report::ReportSheet& sheet,
                        int number, const std::string& file = {});

struct Finding {
    std::string sheet;  // SheetOnPage::name
    std::string what;
};

// "large_house.pdf page 3 (Маркировки стен): ..."
std::string describe(const Finding& finding);
std::string describe(const std::vector<Finding>& findings, std::size_t atMost);

// A word of a shown line, cut at its blanks, in the line's own frame: from
// `start` to `end` along the baseline.
struct PrintedWord {
    const printed_pdf::TextLine* line = nullptr;
    std::string text;
    double start = 0.0, end = 0.0;
};
std::vector<PrintedWord> wordsOf(const PrintedPage& page);
// The box on the page of the word's font: its advance, ascent and descent.
Box fontBounds(const PrintedWord& word);

// The sheet's margins are 20 mm at one edge and 5 mm at the others, and the
// page strokes that frame.
std::vector<Finding> findFrameNotAsTheTradeDraws(const PrintedPage& page, const SheetOnPage& sheet);
std::vector<Finding> findOutsideTheFrame(const PrintedPage& page, const SheetOnPage& sheet);
std::vector<Finding> findWordsOverWords(const PrintedPage& page, const SheetOnPage& sheet);
std::vector<Finding> findWordsCrossedByLines(const PrintedPage& page, const SheetOnPage& sheet);
// The cells of a table page as their borders print them (a rectangle inside
// another is part of its cell's sketch); none for a page that is no table.
std::vector<Box> tableCells(const PrintedPage& page, const SheetOnPage& sheet);
// Nothing for a page that is no table.
std::vector<Finding> findOutsideTheCells(const PrintedPage& page, const SheetOnPage& sheet);

// Lettering a workshop reads: no word of a drawing, outside its title block,
// printed in a font under 2.3 mm.
std::vector<Finding> findDrawingWordsTooSmall(const PrintedPage& page, const SheetOnPage& sheet);
// A drawing's scale is one of ГОСТ 2.302's row, and its title block prints it.
std::vector<Finding> findDrawingScaleOffTheRow(const PrintedPage& page, const SheetOnPage& sheet);
// Each sheet of a drawing continued on others shows a break line at each cut
// and the note "см. лист N" naming the sheet of each neighbouring piece.
std::vector<Finding> findContinuationsUnmarked(const PrintedPage& page, const SheetOnPage& sheet);

}  // namespace sheet_checks
