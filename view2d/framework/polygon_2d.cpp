#include "view2d/framework/polygon_2d.h"

#include <algorithm>

#include "geometry/polygon2d.h"
#include "geometry/seidel_triangulator.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

// Runs of equal points (within the point tolerance) keep their first point;
// a last point equal to the first goes.
void dropRepeatedPoints(std::vector<Point>& points)
{
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.back() == points.front())
        points.pop_back();
}

}  // namespace

void Polygon2D::triangulate(bool on)
{
    triangles_.clear();
    triangulated_ = false;
    if (!on)
        return;
    dropRepeatedPoints(points_);
    if (math::geometry2D::isSelfIntersecting(points_))
        return;
    if (math::geometry2D::polygonOrientation(points_) == math::geometry2D::kClockwise)
        std::reverse(points_.begin(), points_.end());
    math::geometry2D::triangulateContour(points_, triangles_);
    triangulated_ = !triangles_.empty() && trianglesFitPoints();
    if (!triangulated_)
        triangles_.clear();
}

bool Polygon2D::trianglesFitPoints() const
{
    if (triangles_.size() % 3 != 0)
        return false;
    const int count = static_cast<int>(points_.size());
    return std::all_of(triangles_.begin(), triangles_.end(), [count](int i) { return i >= 0 && i < count; });
}

void Polygon2D::onAfterLoad(unsigned /*version*/)
{
    if (triangulated_ && trianglesFitPoints() && !triangles_.empty())
        return;
    triangulated_ = false;
    triangles_.clear();
}

}  // namespace View2D
