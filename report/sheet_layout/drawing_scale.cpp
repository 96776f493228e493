#include "report/sheet_layout/drawing_scale.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "report/pages/report_base.h"
#include "report/pages/report_sheet.h"
#include "report/sheet_layout/drawing_pieces.h"
#include "report/sheet_layout/standard_scales.h"

namespace logic_model {
namespace report {
namespace {

// A drawing's extent may reach its area's edge by rounding.
constexpr double kEdgeSlack = 1e-6;

bool hasSize(const math::Extent& e) { return e.width() > 0.0 || e.height() > 0.0; }

}  // namespace

bool fitsArea(const math::Extent& extent, double printScale, const math::Extent& area)
{
    const double slack = kEdgeSlack * std::max(area.width(), area.height());
    return extent.width() * printScale <= area.width() + slack && extent.height() * printScale <= area.height() + slack;
}

SheetParams paperLying(const SheetParams& paper, bool landscape)
{
    // A drawing sheet is bound at its left edge whichever way it lies, as
    // ГОСТ 2.301 frames every format: the margins keep their edges.
    SheetParams lying = paper;
    lying.setOrientation(landscape ? SheetParams::Landscape : SheetParams::Portrait);
    return lying;
}

namespace {

struct Candidate {
    DrawingSheetChoice choice;
    // The pieces a drawing too large for one sheet is cut into: across its
    // rows the courses and chains would be cut apart, so fewer rows go first.
    double rows = 1.0;
    double sheets = 1.0;
};

// The rows and sheets a drawing of that extent needs at the scale on an
// area, its pieces leaving room for the notes at their cuts.
void countPieces(const math::Extent& extent, double printScale, const math::Extent& area, Candidate& c)
{
    const double width = extent.width() * printScale, height = extent.height() * printScale;
    const PieceRoom room = pieceRoom(area, height);
    c.rows = room.rowsFor(height);
    c.sheets = room.columnsFor(width) * c.rows;
}

Candidate chooseOn(const SheetParams& paper, const ReportFrameParams& frame, const math::Extent& lines,
                   const LetteredExtent& measure, double leastScale)
{
    Candidate c;
    c.choice.paper = paper;
    const math::Extent area = ReportSheet(paper, frame).getDrawingArea();
    const double floor = leastScale > 0.0 ? standardScaleAtLeast(leastScale) : standardScales().back();
    double scale = hasSize(lines) ? standardScaleAtMost(Report::fittingScale(lines, area)) : 1.0;
    for (; scale >= floor && scale > 0.0; scale = standardScaleBelow(scale))
        if (const math::Extent extent = measure(scale); fitsArea(extent, scale, area)) {
            c.choice.scale = scale;
            c.choice.lettered = extent;
            c.choice.measured = true;
            return c;
        }
    c.choice.scale = floor;
    const math::Extent extent = measure(floor);
    c.choice.lettered = extent;
    c.choice.measured = true;
    c.choice.onePage = fitsArea(extent, floor, area);
    if (!c.choice.onePage)
        countPieces(extent, floor, area, c);
    return c;
}

}  // namespace

DrawingSheetChoice chooseDrawingSheet(const SheetParams& paper, const ReportFrameParams& frame,
                                      const math::Extent& lines, const LetteredExtent& measure, double leastScale)
{
    // Each scale is measured once for both positions of the paper.
    std::map<double, math::Extent> measured;
    const LetteredExtent remembered = [&](double scale) {
        auto found = measured.find(scale);
        if (found == measured.end())
            found = measured.emplace(scale, measure(scale)).first;
        return found->second;
    };
    // The drawing's lines give its shape; a drawing of texts alone, the
    // texts as they print at 1:100. Its paper lies the way it is long,
    // unless the other way it prints larger or on fewer sheets.
    const math::Extent shape = hasSize(lines) ? lines : remembered(1.0);
    const bool wide = shape.width() > shape.height();
    const Candidate preferred = chooseOn(paperLying(paper, wide), frame, lines, remembered, leastScale);
    const Candidate turned = chooseOn(paperLying(paper, !wide), frame, lines, remembered, leastScale);
    const bool turnedBetter =
        turned.choice.scale > preferred.choice.scale ||
        (turned.choice.scale == preferred.choice.scale &&
         (turned.rows < preferred.rows || (turned.rows == preferred.rows && turned.sheets < preferred.sheets)));
    return turnedBetter ? turned.choice : preferred.choice;
}

}  // namespace report
}  // namespace logic_model
