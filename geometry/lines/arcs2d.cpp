/*
 * Works on arcs through angles in degrees about the centre. The line test solves the circle
 * equation at height y and keeps the crossings whose angle falls within the sweep from start to
 * end. The sort turns the points into angles travelled from the start and orders them by these
 * keys. Neither sort reads the radius, so the overload without one can build a partial arc and
 * pass it on.
 */
#include "geometry/lines/arcs2d.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry2D {

bool intersectArcWithHorizontalLine(Arc arc, Point start, Point end, double y, std::vector<Point>* out)
{
    const Point& c = arc.center;
    const double dy = c.y - y;
    const double disc = arc.radius * arc.radius - dy * dy;
    // A negative value means the line passes the circle at more than one radius from the centre,
    // so nothing is appended.
    if (disc >= 0.0) {
        // The clockwise sweep runs from sigma down to epsilon; a
        // counter-clockwise arc is the clockwise one travelled back.
        double sigma = (start - c).angle();
        double epsilon = (end - c).angle();
        if (arc.counterClockwise)
            std::swap(sigma, epsilon);
        const double half = std::sqrt(disc);
        const Point candidates[] = {Point(c.x - half, y), Point(c.x + half, y)};
        for (const Point& candidate : candidates) {
            const double theta = (candidate - c).angle();
            // When epsilon is not below sigma, the clockwise sweep passes through angle 0. With
            // sigma 30 and epsilon 300 it accepts 10 and 330 but rejects 100.
            const bool onArc = isEqual(theta, sigma, kPointTolerance) || isEqual(theta, epsilon, kPointTolerance) ||
                               (epsilon < sigma ? (epsilon < theta && theta < sigma)
                                                : (theta < sigma || theta > epsilon));
            if (onArc)
                out->push_back(candidate);
        }
    }
    return !out->empty();
}

void sortAlongArc(std::vector<Point>& points, Arc arc, Point start)
{
    const double startAngle = (start - arc.center).angle();
    std::vector<double> keys;
    keys.reserve(points.size());
    for (const Point& p : points) {
        const double delta = (p - arc.center).angle() - startAngle;
        // Without the tolerance, a point a hair behind the start on a counter-clockwise arc would
        // get a key near 360 and come last.
        const bool atStart = isZero(delta, kPointTolerance);
        // Clockwise keys are sorted descending, so the start direction takes
        // the top key 360 there and the bottom key 0 counter-clockwise.
        const bool wrap = arc.counterClockwise ? (delta < 0.0 && !atStart) : (delta < 0.0 || atStart);
        // Counter-clockwise from 350, a point at 10 has delta -340 and gets key 20.
        keys.push_back(wrap ? delta + 360.0 : delta);
    }
    const bool ascending = arc.counterClockwise;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (ascending ? keys[j] < keys[i] : keys[j] > keys[i]) {
                // Keys and points must be swapped together, as keys[i] has to stay the angle of
                // points[i].
                std::swap(keys[i], keys[j]);
                std::swap(points[i], points[j]);
            }
        }
    }
}

void sortPointsAlongArc(std::vector<Point>& points, const Point& centre, const Point& start, bool counterClockwise)
{
    Arc arc;
    arc.center = centre;
    arc.counterClockwise = counterClockwise;
    sortAlongArc(points, arc, start);
}

}  // namespace geometry2D
}  // namespace math
