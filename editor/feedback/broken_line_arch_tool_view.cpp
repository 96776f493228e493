/*
 * Draws a broken line whose segments may be arcs, splitting it into straight polylines with arcs
 * between them. The tool holds the points and arc records in model coordinates; each call reads
 * them afresh and converts them to the window.
 */
#include "editor/feedback/broken_line_arch_tool_view.h"

#include <cmath>
#include <vector>

#include <boost/make_shared.hpp>

#include "editor/feedback/feedback_style.h"
#include "editor/tools/broken_line_arch_tool.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

// A record of a straight segment has no radius.
constexpr double kStraightRadius = 0.00001;
constexpr double kArcStepDegrees = 10.0;

void emitRun(const std::vector<Point>& run, PrimitiveList& out)
{
    auto line = boost::make_shared<Polyline2D>(rubberBandColor(), 1.0, kSolidStipple);
    for (const Point& p : run)
        line->addPoint(p);
    out.push_back(line);
}

}  // namespace

BrokenLineArchToolView::BrokenLineArchToolView(const model_editor::BrokenLineArchTool* tool)
    : BrokenLineToolView(tool, tool), tool_(tool)
{
    // Called here and not in the base constructor, where the override below could not yet run and
    // tool_ would be unset.
    updateGeometry();
}

void BrokenLineArchToolView::updateGeometry()
{
    // The base version would hide the view in state 2, so it is bypassed and CompositeView is
    // called directly.
    showWhile(tool_->getState() == 1 || tool_->getState() == 2);
    measureLastSegment();
    CompositeView::updateGeometry();
}

void BrokenLineArchToolView::getPrimitives(PrimitiveList& out) const
{
    measureLastSegment();
    if (!getEditor())
        return;
    const std::vector<Point> points(tool_->getPoints().begin(), tool_->getPoints().end());
    const auto arcs = tool_->getArcs();
    std::vector<Point> run;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = toWindow(*this, points[i]);
        // arcs[i] describes the segment from point i - 1 to point i, so point 0 has none.
        const bool straight = i == 0 || i >= arcs.size() || std::fabs(arcs[i].radius) < kStraightRadius;
        if (straight) {
            run.push_back(p);
            continue;
        }
        // With points P0 to P3 and an arc only at index 2, P0-P1 is emitted here, the arc joins P1
        // to P2, and the last run is P2, P3, cursor.
        if (run.size() > 1)
            emitRun(run, out);
        run.assign(1, p);
        const Point centre = toWindow(*this, arcs[i].centre);
        const Vector a = toWindow(*this, points[i - 1]) - centre;
        const Vector b = p - centre;
        auto arc = boost::make_shared<Arc2D>();
        // The side decides which of the two arcs between the same end points is drawn, by swapping
        // start and end.
        if (arcs[i].side)
            arc->setAngles(a.angle(), b.angle());
        else
            arc->setAngles(b.angle(), a.angle());
        // Measured between window points, because the recorded radius is in model units.
        arc->setRadius(b.length());
        arc->setStep(kArcStepDegrees);
        arc->setCenter(centre);
        arc->setColor(rubberBandColor());
        out.push_back(arc);
    }
    run.push_back(toWindow(*this, tool_->getCursor()));
    emitRun(run, out);
}

}  // namespace View2D
