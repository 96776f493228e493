#pragma once

#include "geometry/values/point2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry2D {

// Returned by classifyAlongRay when the ray meets a vertex, where the parity
// of crossings says nothing.
inline constexpr int kRayMeetsVertex = 2;

// Casts the ray p + s.direction (s > 0) and counts the edges it crosses:
// kOutside or kInside by parity, kOnBoundary when an edge passes through p,
// kRayMeetsVertex when the ray meets a vertex (within 1e-5 of an edge's
// parameter ends). An empty polygon gives kOutside.
int classifyAlongRay(const Polygon& polygon, const Point& p, const Vector& direction);

// kOutside, kOnBoundary or kInside by rays in pseudo-random directions, drawn
// from a generator of its own (the process-wide rand() stays untouched). A ray
// that meets a vertex is redrawn a bounded number of times, then a direction
// that stays clear of every vertex is used; the answer does not depend on the
// directions drawn.
int isInsideByRandomRay(const Polygon& polygon, const Point& p);

}  // namespace geometry2D
}  // namespace math
