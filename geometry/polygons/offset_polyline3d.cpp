/*
 * Offsets a closed polyline by walking its vertices once and joining the offset lines of the edges
 * before and after each corner.
 */
#include "geometry/polygons/offset_polyline3d.h"

#include <cmath>

#include "geometry/values/numeric.h"

namespace math {
namespace geometry3D {

void offsetPolyline(const std::vector<Point>& points, double distance, const Perpendicular& perpendicular,
                    std::vector<Point>& out)
{
    const std::size_t n = points.size();
    if (n < 2 || !perpendicular)
        return;
    auto offsetOf = [&](const Vector& direction) { return perpendicular(direction).getNormalized() * distance; };

    // The walk starts on the edge into the last vertex. Each pass handles the corner at prev,
    // between directions s and e, so the corner at points[0] comes second.
    Vector s = (points[n - 1] - points[n - 2]).getNormalized();
    Vector o1 = offsetOf(s);
    Point prev = points[n - 1];
    for (const Point& v : points) {
        const Vector e = (v - prev).getNormalized();
        const Vector o2 = offsetOf(e);
        const double theta = degToRad(e.angleXY() - s.angleXY());
        const double sinTheta = std::sin(theta);
        // The mitre below divides by sinTheta, which vanishes at 0 and 180 degrees. A straight
        // corner has equal offsets and yields one point, a reversal yields two.
        if (isZero(sinTheta, kPointTolerance)) {
            out.push_back(prev + o1);
            if (o2 != o1)
                out.push_back(prev + o2);
        } else {
            // Where the two offset lines meet.
            out.push_back(prev + o1 + o2 + (s - e) * (distance * std::cos(theta) / sinTheta));
        }
        s = e;
        prev = v;
        o1 = o2;
    }
}

}  // namespace geometry3D
}  // namespace math
