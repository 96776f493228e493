#include "view2d/framework/polygon_2d.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygons/polygon2d.h"
#include "geometry/triangulation/ear_clipping.h"
#include "geometry/triangulation/seidel_triangulator.h"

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

// Every turn the same way and once round in all: convex and simple. Straight
// runs are allowed, a turn back on the same line is not.
bool isConvexOutline(const std::vector<Point>& points)
{
    const std::size_t n = points.size();
    if (n < 3)
        return false;
    int side = 0;
    double turning = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % n];
        const Point& c = points[(i + 2) % n];
        const double e1x = b.x - a.x, e1y = b.y - a.y;
        const double e2x = c.x - b.x, e2y = c.y - b.y;
        const double cross = e1x * e2y - e1y * e2x;
        const double dot = e1x * e2x + e1y * e2y;
        if (std::fabs(cross) <= 1e-12 * std::hypot(e1x, e1y) * std::hypot(e2x, e2y)) {
            if (dot < 0.0)
                return false;
            continue;
        }
        const int turn = cross > 0.0 ? 1 : -1;
        if (side != 0 && turn != side)
            return false;
        side = turn;
        turning += std::atan2(cross, dot);
    }
    return side != 0 && std::fabs(std::fabs(turning) - 2.0 * M_PI) < 1e-6;
}

}  // namespace

void Polygon2D::triangulate(bool on)
{
    triangles_.clear();
    triangulated_ = false;
    if (!on)
        return;
    dropRepeatedPoints(points_);
    // Most outlines drawn (log sides, openings, plates) are convex: a fan from
    // the first point covers them, which is many times cheaper than the
    // general triangulation a plan or an elevation would otherwise run for
    // every log.
    if (isConvexOutline(points_)) {
        if (math::geometry2D::polygonOrientation(points_) == math::geometry2D::kClockwise)
            std::reverse(points_.begin(), points_.end());
        const int count = static_cast<int>(points_.size());
        triangles_.reserve(3 * static_cast<std::size_t>(count - 2));
        // Clockwise, as the general triangulation hands them to the renderer.
        for (int i = 1; i + 1 < count; ++i) {
            triangles_.push_back(i + 1);
            triangles_.push_back(i);
            triangles_.push_back(0);
        }
        triangulated_ = true;
        return;
    }
    if (math::geometry2D::isSelfIntersecting(points_))
        return;
    if (math::geometry2D::polygonOrientation(points_) == math::geometry2D::kClockwise)
        std::reverse(points_.begin(), points_.end());
    // Notched log sides and the like: ear clipping costs a fraction of the
    // general triangulation's set-up; it grows with the square of the points,
    // so long outlines still go the general way.
    constexpr std::size_t kMostPointsForEars = 48;
    if (points_.size() <= kMostPointsForEars && math::geometry2D::clipEars(points_, triangles_)) {
        triangulated_ = trianglesFitPoints();
        if (!triangulated_)
            triangles_.clear();
        return;
    }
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
