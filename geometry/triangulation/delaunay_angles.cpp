/*
 * Measures directions and turns in radians. turnAngle subtracts two answers of directionAngle,
 * which can land outside one turn, so the difference goes through normalizeAngle.
 */
#include "geometry/triangulation/delaunay_angles.h"

#include <cmath>

#include "geometry/values/numeric.h"

namespace math::delaunay {

namespace {

constexpr double kFullTurn = 2.0 * pi;

}  // namespace

double normalizeAngle(double a)
{
    if (!std::isfinite(a))
        return a;
    // Far-off values would take the loops below forever.
    if (a < -2.0 * kFullTurn || a > 3.0 * kFullTurn)
        a = std::fmod(a, kFullTurn);
    while (a < 0.0)
        a += kFullTurn;
    while (a > kFullTurn)
        a -= kFullTurn;
    return a;
}

double directionAngle(double x1, double y1, double x2, double y2)
{
    if (x1 == x2) {
        if (y1 == y2)
            return 0.0;
        return y2 < y1 ? 1.5 * pi : 0.5 * pi;
    }
    // atan covers just -pi/2 to pi/2, so the quadrant is put back by hand. From (0,0) to (-1,-1)
    // this gives pi/4 + pi = 5*pi/4; straight to the right gives 2*pi, not 0.
    const double a = std::atan((y2 - y1) / (x2 - x1));
    double result;
    if (y2 > y1)
        result = x2 > x1 ? a : a + pi;
    else
        result = x2 > x1 ? a + kFullTurn : a + pi;
    return normalizeAngle(result);
}

double turnAngle(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& c)
{
    // For (0,0), (1,0), (1,1) this is pi/2 - 2*pi + pi = -pi/2, normalised to 3*pi/2: a left turn.
    return normalizeAngle(directionAngle(b.x, b.y, c.x, c.y) - directionAngle(a.x, a.y, b.x, b.y) + pi);
}

double distance(const DelaunayVertex& a, const DelaunayVertex& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

}  // namespace math::delaunay
