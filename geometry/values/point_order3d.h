#pragma once

#include "geometry/values/point3d.h"

namespace math {
namespace geometry3D {

// Strict-weak-order style comparators for sorting points and keying ordered
// containers of points.

// By x, then y, then z; coordinates within 1e-5 count as equal.
bool lessWithTolerance(const Point& a, const Point& b);

// By x (exact), then z, then y, the later keys reached only when the earlier
// ones agree within 1e-5.
bool lessXZY(const Point& a, const Point& b);

// Along the dominant axis of b - a: x ascending, otherwise y descending.
bool lessAlongDominantAxis(const Point& a, const Point& b);

}  // namespace geometry3D
}  // namespace math
