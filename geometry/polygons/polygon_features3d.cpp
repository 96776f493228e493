/*
 * Derives two features from a polygon's vertices: a point for a label or probe, and a flag for
 * each edge telling whether it faces against the normal in a coordinate plane. The two functions
 * are independent and keep no state. The first scores crossings of diagonals in truncated whole
 * units, the second compares directions after dropping one axis.
 */
#include "geometry/polygons/polygon_features3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/lines/lines3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/vector3d.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry3D {

namespace {

// The widths are compared in whole millimetres, so tiny differences between
// candidate diagonals do not decide.
long long wholeMillimetres(double v)
{
    const double m = std::fabs(v);
    // The cap keeps the cast within the range of long long and leaves room for the sums of the
    // score.
    return m < 1e15 ? static_cast<long long>(m) : static_cast<long long>(1e15);
}

Point dropAxis(const Point& p, int plane)
{
    return Point(plane == 0 ? 0.0 : p.x(), plane == 1 ? 0.0 : p.y(), plane == 2 ? 0.0 : p.z());
}

Vector quarterTurnAbout(const Vector& v, int plane)
{
    switch (plane) {
    case 0:
        return Vector::quarterTurnX(v);
    case 1:
        return Vector::quarterTurnY(v);
    default:
        return Vector::quarterTurnZ(v);
    }
}

}  // namespace

Point innerPointByDiagonals(const std::vector<Point>& polygon)
{
    const std::size_t n = polygon.size();
    if (n == 0)
        return Point();
    Point result = polygon[0];
    if (n < 4) {
        // Later points weigh more: (0,0), (4,0), (0,4) go through (2,0) to (1,2).
        for (std::size_t i = 1; i < n; ++i)
            result = midpoint(result, polygon[i]);
        return result;
    }

    long long best = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 2) % n];
        const Point& c = polygon[(i + 1) % n];
        const Point& d = polygon[(i + 3) % n];
        Point crossing;
        if (intersectSegments(a, b, c, d, nullptr, nullptr, &crossing) != 1)
            continue;
        if (!isInsideOrOnPolygon(crossing, polygon))
            continue;
        const Vector d1 = a - b;
        const Vector d2 = c - d;
        // A 4 by 2 rectangle scores (2 + 2) / 2 + 4 + 4 = 10. z does not count, and a score of 0
        // never replaces p[0].
        const long long score = (wholeMillimetres(d1.y) + wholeMillimetres(d2.y)) / 2 + wholeMillimetres(d1.x) +
                                wholeMillimetres(d2.x);
        if (score > best) {
            best = score;
            result = crossing;
        }
    }
    return result;
}

void markEdgesAgainstNormal(const std::vector<Point>& polygon, std::vector<bool>& bits, int plane)
{
    const std::size_t n = polygon.size();
    bits.assign(n, false);
    if (plane < 0 || plane > 2)
        return;

    const Vector normal = polygonNormal(polygon);
    const Vector flatNormal = (dropAxis(Point() + normal, plane) - Point()).getNormalized();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector edge = dropAxis(polygon[(i + 1) % n], plane) - dropAxis(polygon[i], plane);
        const Vector turned = quarterTurnAbout(edge, plane).getNormalized();
        // Rounding can push the product of two unit vectors just past 1, where acos gives NaN and
        // the comparison would be false.
        const double cosine = std::clamp(flatNormal.dot(turned), -1.0, 1.0);
        bits[i] = std::acos(cosine) > pi / 2.0;
    }
}

}  // namespace geometry3D
}  // namespace math
