#pragma once
// The slope marks a printed roof plan shows, read from its content stream as
// a reader meets them: an arrow's head (two barbs from its tip, 53 degrees
// apart) on the end of its shaft, and the figure of degrees ("30.0") behind
// it. A mark tells its face's slope only while it stands inside that face:
// an arrow that crosses one of the roof's lines reaches out of its face (past
// an eave at an inner corner, over a hip into the next face) or through
// another arrow, and a figure printed on an arrow reads as that arrow's.
#include <vector>

#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace printed_slope_marks {

struct PrintedArrow {
    printed_pdf::Point tip, barb1, barb2;
    // The shaft's far end (its anchor); the tip when the head has no shaft.
    printed_pdf::Point tail;
    bool shaft = false;
};

// Every arrow's head of the page with its shaft, on the pages of roof plans
// ("План кровли ...") only; none on any other page.
std::vector<PrintedArrow> slopeArrowsOf(const printed_pdf::PrintedPage& page, const sheet_checks::SheetOnPage& sheet);

// A slope arrow outside its face or through another: its shaft or a barb
// crossed by a solid line of the drawing or by another arrow, another arrow
// within 0.3 mm of it, a head whose shaft is missing or cut short (broken
// behind a text standing on it), and a figure of degrees printed within
// 0.3 mm of an arrow or within its letters' height of another such figure.
std::vector<sheet_checks::Finding> findSlopeMarksAstray(const printed_pdf::PrintedPage& page,
                                                        const sheet_checks::SheetOnPage& sheet);

}  // namespace printed_slope_marks
