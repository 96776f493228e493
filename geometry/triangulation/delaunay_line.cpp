/*
 * Holds a directed line and tells which side of it a point lies on. The public setters store the
 * origin first and pass the direction to setDirection, which derives the slope that side reads.
 */
#include "geometry/triangulation/delaunay_line.h"

#include <cmath>

namespace math::delaunay {

void Line::setDirection(double ux, double uy)
{
    dx = ux;
    dy = uy;
    slope = dx == 0.0 ? kVerticalSlope : dy / dx;
}

bool Line::throughPoints(const DelaunayVertex& a, const DelaunayVertex& b, bool normalise)
{
    x = a.x;
    y = a.y;
    double ux = b.x - a.x;
    double uy = b.y - a.y;
    // Leaving here avoids dividing by a zero length; direction and slope keep their former values.
    if (ux == 0.0 && uy == 0.0)
        return false;
    if (normalise) {
        const double length = std::sqrt(ux * ux + uy * uy);
        ux /= length;
        uy /= length;
    }
    setDirection(ux, uy);
    return true;
}

void Line::throughPointAtAngle(const DelaunayVertex& p, double angle)
{
    x = p.x;
    y = p.y;
    setDirection(std::cos(angle), std::sin(angle));
}

DelaunayVertex Line::pointAt(double t) const
{
    return DelaunayVertex(0, x + t * dx, y + t * dy);
}

int Line::side(const DelaunayVertex& p) const
{
    if (dx == 0.0) {
        // Vertical: going up, the left side is the smaller x.
        if (p.x == x || dy == 0.0)
            return OnLine;
        const bool smallerX = p.x < x;
        return (smallerX == (dy > 0.0)) ? Left : Right;
    }
    // Above the line is left when the line runs to the right.
    const double above = (p.y - y) - (p.x - x) * slope;
    if (above == 0.0)
        return OnLine;
    // Heading left swaps the sides: from the origin with dx = -1 and dy = 0, the point (0,1) is
    // above the line and therefore Right.
    return ((above > 0.0) == (dx > 0.0)) ? Left : Right;
}

}  // namespace math::delaunay
