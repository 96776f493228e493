#include "geometry/polygons/random_ray2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "geometry/detail/random_rays.h"
#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace math {
namespace geometry2D {
namespace {

// The direction halfway across the widest angular gap between the vertices
// as seen from p: as far from every vertex as a direction can be.
Vector clearDirection(const Polygon& polygon, const Point& p)
{
    std::vector<double> angles;
    angles.reserve(polygon.size());
    for (const Point& v : polygon) {
        if (v != p)
            angles.push_back(std::atan2(v.y - p.y, v.x - p.x));
    }
    if (angles.empty())
        return Vector(1.0, 0.0);
    std::sort(angles.begin(), angles.end());
    double bestGap = angles.front() + 2.0 * pi - angles.back();
    double bestMiddle = angles.back() + bestGap / 2.0;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const double gap = angles[i] - angles[i - 1];
        if (gap > bestGap) {
            bestGap = gap;
            bestMiddle = angles[i - 1] + gap / 2.0;
        }
    }
    return Vector(std::cos(bestMiddle), std::sin(bestMiddle));
}

}  // namespace

int classifyAlongRay(const Polygon& polygon, const Point& p, const Vector& direction)
{
    const std::size_t n = polygon.size();
    int result = kOutside;
    for (std::size_t k = 0; k < n; ++k) {
        const Point& from = polygon[k];
        const Point& to = polygon[(k + 1) % n];
        // Solve s.direction + t.e = from - p, with e = from - to: the ray
        // point p + s.direction is the edge point from + t.(to - from).
        const Vector e = from - to;
        const Vector r = from - p;
        const double det = direction.x * e.y - direction.y * e.x;
        if (std::fabs(det) < kPointTolerance)
            continue;
        const double s = (r.x * e.y - r.y * e.x) / det;
        const double t = (direction.x * r.y - direction.y * r.x) / det;
        const bool onEdge = t >= 0.0 && t <= 1.0;
        if (std::fabs(s) < kPointTolerance) {
            if (onEdge)
                return kOnBoundary;
            continue;
        }
        if (s < 0.0)
            continue;
        if (isZero(t, kPointTolerance) || isEqual(t, 1.0, kPointTolerance))
            return kRayMeetsVertex;
        if (onEdge)
            result = -result;
    }
    return result;
}

int isInsideByRandomRay(const Polygon& polygon, const Point& p)
{
    if (polygon.empty())
        return kOutside;
    std::uniform_real_distribution<double> angle(0.0, 2.0 * pi);
    const auto draw = [&angle](std::mt19937& generator) {
        const double theta = angle(generator);
        return Vector(std::cos(theta), std::sin(theta));
    };
    const auto cast = [&](const Vector& direction) { return classifyAlongRay(polygon, p, direction); };
    int result = kOutside;
    if (detail::castRandomRays(draw, cast, kRayMeetsVertex, &result))
        return result;
    result = classifyAlongRay(polygon, p, clearDirection(polygon, p));
    if (result != kRayMeetsVertex)
        return result;
    // Only a vertex within the parameter tolerance of every ray is left; the
    // winding count needs no ray at all.
    return windingTest(p, polygon);
}

}  // namespace geometry2D
}  // namespace math
