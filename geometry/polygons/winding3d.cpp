#include "geometry/polygons/winding3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/random_ray2d.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry3D {

namespace {

int octantXY(const Vector& v) { return geometry2D::octant(geometry2D::Vector(v.x, v.y)); }

// The octant winding shared by the point-list and the index-pair forms; they
// differ only in the tolerance that signs a half turn. The sum counts eighths
// of a turn and is whole, so its zero test needs no tolerance.
template <typename VertexAt, typename HalfTurnSign>
int octantWinding(const Point& p, std::size_t n, VertexAt vertex, HalfTurnSign halfTurnSign)
{
    if (n == 0)
        return 1;
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = vertex(i);
        const Point& b = vertex((i + 1) % n);
        const int o1 = octantXY(a - p);
        const int o2 = octantXY(b - p);
        if (o1 == 0 || o2 == 0)
            return 0;
        int d = o2 - o1;
        if (std::abs(d) == 4) {
            // The edge passes p on one side or the other, or runs through it.
            const int s = halfTurnSign((p - a).cross(b - a).z);
            if (s == 0)
                return 0;
            d = -4 * s;
        } else if (std::abs(d) > 4) {
            d -= d > 0 ? 8 : -8;
        }
        sum += d;
    }
    return sum == 0 ? 1 : -1;
}

}  // namespace

int windingStepXY(const Point& p, const Point& a, const Point& b)
{
    int d = octantXY(b - p) - octantXY(a - p);
    if (d > 4)
        d -= 8;
    else if (d < -4)
        d += 8;
    if (std::abs(d) == 4) {
        const double k = (p - a).cross(b - a).z;
        if (k != 0.0)
            return -4 * sign(k);
    }
    return d;
}

int windingTestIndexed(const Point& p, const std::vector<Point>& points, const geometry2D::IndexEdges& face)
{
    for (const geometry2D::IndexEdge& e : face) {
        if (e.first < 0 || static_cast<std::size_t>(e.first) >= points.size())
            return 1;
    }
    return octantWinding(
        p, face.size(),
        [&](std::size_t i) -> const Point& { return points[static_cast<std::size_t>(face[i].first)]; },
        [](double k) { return math::sign(k); });
}

bool isInsideOrOnPolygon(const Point& p, const std::vector<Point>& polygon)
{
    const Vector normal = polygonNormal(polygon);
    if (normal == Vector())
        return false;
    const Affine toPlane = planeTransform(polygon.front(), normal);
    const Point mapped = p * toPlane;
    if (std::fabs(mapped.z()) >= kPlanarityTolerance)
        return false;
    std::vector<Point> flat;
    flat.reserve(polygon.size());
    for (const Point& q : polygon)
        flat.push_back(q * toPlane);
    return geometry2D::windingTestXY(mapped, flat) <= 0;
}

bool containsAllPoints(const std::vector<Point>& polygon, const std::vector<Point>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [&](const Point& p) { return isInsideOrOnPolygon(p, polygon); });
}

int isInsideByRandomRayXY(const std::vector<Point>& polygon, const Point& p)
{
    // The ray test in x-y is the plane test on the projection; an edge that
    // is only a dot there (a vertical edge) meets no ray and is skipped.
    geometry2D::Polygon projected;
    projected.reserve(polygon.size());
    for (const Point& q : polygon)
        projected.push_back(geometry2D::Point(q.x(), q.y()));
    return geometry2D::isInsideByRandomRay(projected, geometry2D::Point(p.x(), p.y()));
}

}  // namespace geometry3D

namespace geometry2D {

int windingTestXY(const geometry3D::Point& p, const std::vector<geometry3D::Point>& polygon)
{
    return geometry3D::octantWinding(
        p, polygon.size(), [&](std::size_t i) -> const geometry3D::Point& { return polygon[i]; },
        [](double k) { return geometry3D::sign(k); });
}

}  // namespace geometry2D
}  // namespace math
