#include "geometry/polygons/polygon_crossings3d.h"

#include <cstddef>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry3D {

namespace {

// Where p + (q - p).t meets the plane through A with the edge directions
// e1 = B - A and e2 = C - B: -1 parallel, 0 outside the segment, 1 within it.
int crossPlaneOfFirstCorner(const Point& p, const Point& q, const std::vector<Point>& points, double* t,
                            Point* at)
{
    if (points.size() < 3)
        return 0;
    const Point& a = points[0];
    const Vector d = q - p;
    const Vector n = (points[1] - a).cross(points[2] - points[1]);
    const double along = n.dot(d);
    if (isZero(along, kPointTolerance))
        return -1;
    // p + d.t = A + e1.s + e2.r; the normal removes s and r.
    const double param = n.dot(a - p) / along;
    if (t)
        *t = param;
    if (at)
        *at = p + d * param;
    return param < 0.0 || param > 1.0 ? 0 : 1;
}

}  // namespace

bool isSelfIntersecting(const std::vector<Point>& polygon)
{
    const std::size_t n = polygon.size();
    if (n <= 3)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || (j + 1) % n == i || j == (i + 1) % n)
                continue;
            if (intersectLines(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n], nullptr,
                               nullptr, nullptr, nullptr) == 1)
                return true;
        }
    }
    return false;
}

int intersectSegmentPolygon(const Point& p, const Point& q, const std::vector<Point>& polygon, double* t,
                            Point* at)
{
    Point hit;
    const int result = crossPlaneOfFirstCorner(p, q, polygon, t, &hit);
    if (at && result != -1 && polygon.size() >= 3)
        *at = hit;
    if (result != 1)
        return result;
    return isInsideOrOnPolygon(hit, polygon) ? 1 : 0;
}

int intersectSegmentPlaneOfPolygon(const Point& p, const Point& q, const std::vector<Point>& points, double* t,
                                   Point* at)
{
    return crossPlaneOfFirstCorner(p, q, points, t, at);
}

}  // namespace geometry3D
}  // namespace math
