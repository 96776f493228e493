#pragma once
// The marks a printed drawing shows, read by their ink: a truss's or a
// member's number, a log's mark on a course plan, a column's or a beam's
// name; short words with a figure in them, set on a drawing outside its
// title block, its axis bubbles and its course ruler. A workshop reads a
// mark by its letters alone: a line running past a figure closer than
// 0.2 mm joins it ("1" on a wall's line reads as part of the wall, "10"
// between two trusses 3 mm apart as "|10|"), and two marks one over the
// other read as one.
#include <string>
#include <utility>
#include <vector>

#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace printed_marks {

// A mark's ink in its line's frame (points): from `left` to `right` along the
// baseline, from `bottom` to `top` above it.
struct PrintedMark {
    const printed_pdf::TextLine* line = nullptr;
    std::string text;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
};

// The marks of a drawing's page; none on a table.
std::vector<PrintedMark> marksOf(const printed_pdf::PrintedPage& page, const sheet_checks::SheetOnPage& sheet);

// 0.2 mm in points: the least room between a mark's ink and a line passing
// it, or another mark's ink.
double leastClearance();

// A line that runs past a mark's ink closer than 0.2 mm: the point of the
// line nearest the ink lies between its ends. A line that ends at the mark
// (its own leader, a line broken behind it) does not run past it, nor does
// the line a mark stands on, running along under its baseline past both its
// ends (a shelf); but a line broken behind a mark, its two ends running on
// towards each other past the mark, runs past it. Course plans, whose log
// marks are taller than their logs' bands, are left to findMarksOverMarks.
std::vector<sheet_checks::Finding> findLinesByMarks(const printed_pdf::PrintedPage& page,
                                                    const sheet_checks::SheetOnPage& sheet);

// Two marks one over the other: reading the same way, their inks side by
// side along the baseline and less than 0.2 mm apart across it.
std::vector<sheet_checks::Finding> findMarksOverMarks(const printed_pdf::PrintedPage& page,
                                                      const sheet_checks::SheetOnPage& sheet);

// A dimension's line as printed: the line its figure (a measure of three
// figures or more, or with a decimal point) stands on, the figure's ink top
// across from it, and its extension lines (square to it, through its ends).
struct PrintedChainLine {
    printed_pdf::Point from, to;
    const printed_pdf::TextLine* figure = nullptr;
    double top = 0.0;  // the figure's ink top above the line, points
    std::vector<std::pair<printed_pdf::Point, printed_pdf::Point>> extensions;
};
std::vector<PrintedChainLine> chainLinesOf(const printed_pdf::PrintedPage& page,
                                           const sheet_checks::SheetOnPage& sheet);

// A mark set out of its drawing on a leader (a straight line ending at its
// ink, pointing at it, that no line goes on from past it) stands where a
// reader follows the leader to its member without crossing a chain: the
// leader crosses no dimension line and no extension line.
std::vector<sheet_checks::Finding> findMarkLeadersAcrossChains(const printed_pdf::PrintedPage& page,
                                                               const sheet_checks::SheetOnPage& sheet);

// No mark stands within a chain's band, between a dimension line and the
// tops of its figures, where it reads as the chain's.
std::vector<sheet_checks::Finding> findMarksInChainBands(const printed_pdf::PrintedPage& page,
                                                         const sheet_checks::SheetOnPage& sheet);

}  // namespace printed_marks
