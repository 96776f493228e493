#pragma once
// Keeping a drawing sheet's texts legible, in sheet units (0.01 mm, y down)
// after the drawing is placed on its page: a log's label is set off along its
// line until no stroke of the drawing runs across it (a joint, a wall's end,
// a notch's outline), and lines are broken where they would strike a text.
// Texts are measured as the PDF prints them.
//
// One header for the rules, each of which keeps files of its own in
// clearance/: where texts print, labels set clear along their lines, lines
// broken at texts, and dimension figures set clear of the page.
#include "report/sheet_layout/clearance/figure_clearance.h"
#include "report/sheet_layout/clearance/label_clearance.h"
#include "report/sheet_layout/clearance/stroke_breaking.h"
#include "report/sheet_layout/clearance/text_frame.h"
