/*
 * Draws, picks and measures a line from its two ends on behalf of a view that owns it. The caller
 * passes in colours and widths to suit its state; only the marker's red rim is fixed here.
 */
#include "view2d/elements/roof/selectable_line.h"

#include <boost/make_shared.hpp>

#include "view2d/elements/segment_picking.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;

// Kept as a diamond until drawn; the drawn marker is re-stepped to a
// twelve-sided circle.
SelectableLine::SelectableLine() : marker(Point(), 50.0, 0.0, 360.0, 90.0) {}

void SelectableLine::appendMarker(PrimitiveList& out, const Color& markerFill) const
{
    // Works on a copy, as the stored arc keeps its step of 90, four corners, while 360 / 30 gives
    // the drawn one twelve. Centring the copy here puts it at the line's current start.
    auto circle = boost::make_shared<Arc2D>(marker);
    circle->setStep(30.0);
    circle->setCenter(start);
    circle->setColor(Color(1.0, 0.0, 0.0, 1.0));
    circle->setFillColor(markerFill);
    circle->setFilled(true);
    out.push_back(circle);
}

void SelectableLine::appendLine(PrimitiveList& out, const Color& colour, double width) const
{
    auto line = boost::make_shared<Line2D>(colour, width, kSolidStipple);
    line->setPoints(start, end);
    out.push_back(line);
}

bool SelectableLine::hitTest(const Point& p) const { return isNearSegment(p, start, end); }

bool SelectableLine::hitTestRect(const math::Extent& e) const { return boxCatchesSegment(e, start, end); }

math::Extent SelectableLine::getExtent() const { return extentOfPoints({start, end}); }

}  // namespace View2D
