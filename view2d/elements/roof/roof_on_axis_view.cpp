/*
 * Maps two model points into a wall axis' elevation, signed distance from the axis' origin across
 * and model y up, and draws the line between them. The points are fixed at construction, so
 * updateGeometry gives the same line each time.
 */
#include "view2d/elements/roof/roof_on_axis_view.h"

#include <boost/make_shared.hpp>

#include "geometry/values/fast_sqrt.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;

RoofOnAxisView::RoofOnAxisView(const math::geometry3D::Point& first, const math::geometry3D::Point& second,
                               const math::geometry3D::Point& origin)
    : firstCrossing(first), secondCrossing(second), axisOrigin(origin)
{
    updateGeometry();
}

Point RoofOnAxisView::toElevation(const math::geometry3D::Point& q) const
{
    const double dx = axisOrigin.x() - q.x();
    const double dz = q.z() - axisOrigin.z();
    // The distance in single precision, as the wall elevations measure along their axes.
    const double d = math::fastSqrt(static_cast<float>(dx * dx + dz * dz));
    // The root loses the side of the origin, so the sign comes from dx + dz. With the origin at
    // zero, x = 3000, z = 0 gives dx = -3000 and lands near -3000.
    const double sign = dx + dz < 0.0 ? -1.0 : 1.0;
    return Point(sign * d, q.y());
}

void RoofOnAxisView::updateGeometry()
{
    elevationStart = toElevation(firstCrossing);
    elevationEnd = toElevation(secondCrossing);
    clearSegments();
    addSegment(model_editor::Segment{elevationStart, elevationEnd});
}

void RoofOnAxisView::getPrimitives(PrimitiveList& out) const
{
    auto line = boost::make_shared<Polyline2D>(Color::black(), 2.0, kSolidStipple);
    line->addPoint(elevationStart);
    line->addPoint(elevationEnd);
    out.push_back(line);
}

}  // namespace View2D
