#pragma once
// The axis bubbles a printed page shows, read from its content stream as a
// reader meets them: a stroked circle with a name set at its middle. Two
// bubbles that overlap or touch read as one mark with two names.
#include <string>
#include <vector>

#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace printed_bubbles {

struct PrintedBubble {
    printed_pdf::Point centre;  // points
    double radius = 0.0;        // points
    std::string name;
};

// Every whole circle of the page with a text line centred in it; a circle
// cut by a continued drawing's break shows no whole bubble and is left out,
// and so is a circle without a name (a round log's section).
std::vector<PrintedBubble> bubblesOf(const printed_pdf::PrintedPage& page);

// Two bubbles whose circles overlap or touch (less than 0.1 mm apart).
std::vector<sheet_checks::Finding> findBubblesOverlapping(const printed_pdf::PrintedPage& page,
                                                          const sheet_checks::SheetOnPage& sheet);

// A line that runs through a bubble: one crossing the circle, or a leader
// drawn on through a neighbour's bubble to its own. A bubble's own leader
// ends at its circle and is no fault.
std::vector<sheet_checks::Finding> findLinesThroughBubbles(const printed_pdf::PrintedPage& page,
                                                           const sheet_checks::SheetOnPage& sheet);

// A reader follows each bubble's leader to its axis: on a plan, the leader
// (a solid line from the circle outwards) ends on the line of an axis drawn
// on the page (a dashed centre line running within 46 degrees of it, the
// leader slanted off a nearer bubble at most that much); on every page no
// two bubbles' leaders cross or touch. Pages that draw no axis line (and
// schemes drawn over the walls, which leave the inner ones out, and pieces
// of a continued plan, whose axes' walls may stand on another sheet) are
// held to the second alone.
std::vector<sheet_checks::Finding> findLeadersAstray(const printed_pdf::PrintedPage& page,
                                                     const sheet_checks::SheetOnPage& sheet);

}  // namespace printed_bubbles
