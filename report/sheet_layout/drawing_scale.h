#pragma once
// The scale and the paper a drawing is laid out on. An automatic layout takes
// the largest scale of ГОСТ 2.302's row at which the drawing, its dimension
// chains and its lettering fit the drawing area: it starts from the scale at
// which the drawing's own lines fit, sets the lettering for that scale,
// measures, and steps down the row while it does not fit. A drawing with a
// legibility floor (a plan, a course plan) never goes below it: what does not
// fit one sheet there goes on as many as it needs. A drawing wider than tall
// lies on landscape paper.
#include <functional>

#include "geometry/values/extent.h"
#include "model/core/report_frame_params.h"
#include "model/core/sheet_params.h"

namespace logic_model {
namespace report {

// The drawing's extent in its own units with its lettering set for the
// print scale.
using LetteredExtent = std::function<math::Extent(double printScale)>;

struct DrawingSheetChoice {
    SheetParams paper;   // as it lies
    double scale = 1.0;  // print scale
    bool onePage = true;
    // The drawing's extent with its lettering at that scale, where the
    // choice measured it (measuring sets every text, so it is kept).
    math::Extent lettered;
    bool measured = false;
};

// Whether the extent at the scale lies within the area's size.
bool fitsArea(const math::Extent& extent, double printScale, const math::Extent& area);

// The paper lying landscape (or portrait), each margin at its edge.
SheetParams paperLying(const SheetParams& paper, bool landscape);

// The automatic choice for a drawing whose lines alone measure `lines`;
// `leastScale` 0 for none.
DrawingSheetChoice chooseDrawingSheet(const SheetParams& paper, const ReportFrameParams& frame,
                                      const math::Extent& lines, const LetteredExtent& measure, double leastScale);

}  // namespace report
}  // namespace logic_model
