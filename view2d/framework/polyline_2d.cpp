/*
 * Moves, boxes and tests a list of points, with the box and the test as free functions usable on
 * any point list. The read cursor belongs to one reader's pass and is reset whenever the list is
 * replaced or emptied.
 */
#include "view2d/framework/polyline_2d.h"

#include <algorithm>

namespace View2D {

using math::geometry2D::Point;

math::Extent extentOfPoints(const std::vector<Point>& points)
{
    if (points.empty())
        return math::Extent();
    // Starting from the first point rather than 0 keeps the origin out of the box.
    double left = points.front().x, right = left, bottom = points.front().y, top = bottom;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return math::Extent(left, bottom, right, top, 0.0, 0.0);
}

int testPointsAgainstExtent(const std::vector<Point>& points, const math::Extent& e)
{
    std::size_t inside = 0;
    for (const Point& p : points)
        if (e.contains(math::geometry3D::Point(p.x, p.y, 0.0)))
            ++inside;
    // This comes first so that an empty list, where both counts are 0, is inside.
    if (inside == points.size())
        return kInsideExtent;
    return inside == 0 ? kOutsideExtent : kPartlyInsideExtent;
}

Polyline2D& Polyline2D::operator=(const Polyline2D& o)
{
    BaseObject2D::operator=(o);
    points_ = o.points_;
    stipple_ = o.stipple_;
    // The old position could lie past the end of a shorter new list.
    cursor_ = 0;
    return *this;
}

void Polyline2D::clearPoints()
{
    points_.clear();
    cursor_ = 0;
}

void Polyline2D::transform(const math::geometry2D::Affine& a)
{
    for (Point& p : points_)
        p = a.apply(p);
}

math::Extent Polyline2D::getExtent() const { return extentOfPoints(points_); }

int Polyline2D::testExtent(const math::Extent& e) const { return testPointsAgainstExtent(points_, e); }

}  // namespace View2D
