/*
 * Decides whether a click or a selection box catches a straight segment. Both tests are stateless
 * and work in plan.
 */
#include "view2d/elements/segment_picking.h"

#include "geometry/lines/lines2d.h"

namespace View2D {

using math::geometry2D::Point;

bool isNearSegment(const Point& p, const Point& a, const Point& b)
{
    double distance = 0.0;
    math::geometry2D::projectPointOnLine(p, a, b, &distance, nullptr);
    return distance < kLinePickDistance && math::geometry2D::projectsOntoSegment(p, a, b);
}

bool boxCatchesSegment(const math::Extent& box, const Point& a, const Point& b)
{
    // The box is three-dimensional, so the point borrows its zmin to keep height out of the
    // answer.
    const auto inBox = [&box](const Point& p) { return box.contains(math::geometry3D::Point(p.x, p.y, box.zmin)); };
    // Needed for a segment wholly inside the box, which crosses none of its sides.
    if (inBox(a) || inBox(b))
        return true;
    const Point corners[4] = {Point(box.left, box.bottom), Point(box.left, box.top), Point(box.right, box.top),
                              Point(box.right, box.bottom)};
    for (int i = 0; i < 4; ++i)
        if (math::geometry2D::intersectSegments(corners[i], corners[(i + 1) % 4], a, b, nullptr, nullptr, nullptr) ==
            1)
            return true;
    return false;
}

}  // namespace View2D
