#pragma once
// The rules a printed sheet keeps so that a workshop can build from it,
// checked on a page read back from the PDF (printed_pdf.h):
// - nothing is printed outside the sheet's frame;
// - no word is printed over another;
// - no drawn line runs through a word;
// - on a table, every word and every sketch line lies inside one cell;
// - on a table and in a title block, no word is set under a 2.3 mm font;
// - a table's scale is one of ГОСТ 2.302's row;
// - no two words of one line, on a table or a drawing, stand closer than a
//   blank's width (two figures that touch read as one number: "165165");
// - the sheet is bound at its left edge as it is read;
// - no two lines of one text touch, and no word touches its cell's border.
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
    int count = 0;      // the file's sheets; 0 when not known
    std::string title;  // of its report
    Box frame;          // points
    Box titleBlock;     // points; empty without one
    Box scaleCell;      // points: the title block's cell of the scale; empty without one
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
// Every word of a table page and every word of a title block.
std::vector<Finding> findLettersTooSmall(const PrintedPage& page, const SheetOnPage& sheet);
// The scale a table page prints in its title block.
std::vector<Finding> findTableScaleOffTheRow(const PrintedPage& page, const SheetOnPage& sheet);
// Words of one direction whose baselines stand on one line, on a table or a
// drawing; the words of one shown line and the title block's own are set apart
// by their blanks and cells.
std::vector<Finding> findWordsTouching(const PrintedPage& page, const SheetOnPage& sheet);

// One figure for one thing: no figure of a drawing (a level, a length, a
// mark) is printed twice over itself (by half its length along its line),
// within a third of a letter's height on another line (slabs of one level
// marking it once each, piled). Equal spans of one chain stand side by side,
// on one baseline or staggered a span apart, and are left to
// findWordsTouching.
std::vector<Finding> findSameFiguresPiled(const PrintedPage& page, const SheetOnPage& sheet);

// Whether the text is a scale of ГОСТ 2.302's row ("1:50", "2.5:1").
bool isStandardScale(const std::string& text);

// What the title block prints in "Лист" after its caption, and in "Листов"
// (the full block only); empty when nothing is.
std::string printedSheetNumber(const PrintedPage& page, const SheetOnPage& sheet);
std::string printedSheetCount(const PrintedPage& page, const SheetOnPage& sheet);
// "Лист" reads the sheet's number in its file, and "Листов" the file's
// count on the first sheet only.
std::vector<Finding> findSheetNotNumbered(const PrintedPage& page, const SheetOnPage& sheet);

// Lettering a workshop reads: no word of a drawing, outside its title block,
// printed in a font under 2.3 mm.
std::vector<Finding> findDrawingWordsTooSmall(const PrintedPage& page, const SheetOnPage& sheet);
// A drawing's scale is one of ГОСТ 2.302's row, and its title block prints it.
std::vector<Finding> findDrawingScaleOffTheRow(const PrintedPage& page, const SheetOnPage& sheet);
// A break line: a stroke straight but for one zigzag, its ends square to
// the page's sides.
bool isBreakLine(const printed_pdf::StrokedPath& path);
// Each sheet of a drawing continued on others shows a break line at each cut
// and the note "см. лист N" naming the sheet of each neighbouring piece.
std::vector<Finding> findContinuationsUnmarked(const PrintedPage& page, const SheetOnPage& sheet);

// A sheet of a drawing continued on others prints a piece of the drawing's
// own lines: more than a handful of strokes and words above its title block
// besides its frame, break lines and notes at the cuts (not a roof's section
// line alone).
std::vector<Finding> findContinuedSheetWithoutItsDrawing(const PrintedPage& page, const SheetOnPage& sheet);
// A table's closing lines ("Итого: ...", "Общая площадь крыши: ...") never
// stand alone on a page: a page whose every row of words opens with a total's
// word holds nothing they close.
std::vector<Finding> findTableTotalAlone(const PrintedPage& page, const SheetOnPage& sheet);

// ГОСТ 2.301's binding edge: the frame stands 20 mm in from the sheet's left
// edge as it is read, portrait or landscape, and nothing prints in that strip
// but the frame's own left stroke (20 mm less half its width and on).
std::vector<Finding> findBindingEdgeNotAtTheLeft(const PrintedPage& page, const SheetOnPage& sheet);
// No two lines of one text touch: no word's box (its advance over the font's
// ascent and descent, the box poppler reads) overlaps the box of a word on a
// line above it in the same text by more than a tenth of its height.
std::vector<Finding> findTextLinesTouching(const PrintedPage& page, const SheetOnPage& sheet);
// No word of a table's cell crosses or touches the ink of its cell's border
// (its box poppler reads stays clear of it), and no word of the title block
// the ink of any of the block's lines (its letters from their descenders to
// the capitals' tops stay clear of it).
std::vector<Finding> findWordsOnCellBorders(const PrintedPage& page, const SheetOnPage& sheet);

}  // namespace sheet_checks
