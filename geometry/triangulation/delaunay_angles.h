#pragma once

#include "geometry/triangulation/delaunay_vertex.h"

// The Delaunay module measures directions in radians kept in 0..2*pi, unlike
// the rest of the kernel, which speaks degrees.
namespace math::delaunay {

// Into 0..2*pi; 2*pi itself is kept. A value that is not finite comes back
// unchanged.
double normalizeAngle(double a);

// Direction of the way from (x1, y1) to (x2, y2); 0 when the two coincide.
double directionAngle(double x1, double y1, double x2, double y2);

// Pi plus the counter-clockwise turn at b on the way a -> b -> c: below pi
// the way turns clockwise (c lies right of a -> b), pi goes straight on.
double turnAngle(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& c);

double distance(const DelaunayVertex& a, const DelaunayVertex& b);

}  // namespace math::delaunay
