/*
 * Builds circles from a centre and radius or from a diameter and tests points against them. Both
 * setters end in setCentreRadius, which keeps the squared radius and the box in step.
 */
#include "geometry/triangulation/delaunay_circle.h"

#include <cmath>

namespace math::delaunay {

void Circle::setCentreRadius(const DelaunayVertex& centre, double r)
{
    x = centre.x;
    y = centre.y;
    radius = r;
    radiusSquared = r * r;
    xmin = x - r;
    xmax = x + r;
    ymin = y - r;
    ymax = y + r;
}

void Circle::setDiameter(const DelaunayVertex& p, const DelaunayVertex& q)
{
    const double length = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
    setCentreRadius(DelaunayVertex::midpointOf(p, q), length / 2.0);
}

bool Circle::contains(const DelaunayVertex& p) const
{
    if (p.x < xmin || p.x > xmax || p.y < ymin || p.y > ymax)
        return false;
    const double dx = p.x - x;
    const double dy = p.y - y;
    // Comparing squares saves the root. With the diameter (0,0)-(4,0), the point (3,1) gives 1 + 1
    // <= 4 and is inside.
    return dx * dx + dy * dy <= radiusSquared;
}

}  // namespace math::delaunay
