#pragma once

#include <vector>

#include "geometry/values/point3d.h"

namespace math {
namespace geometry3D {

// The label point of a planar polygon in space: the polygon is turned into
// its own plane, the plane label point found there and turned back.
Point innerPoint(const std::vector<Point>& polygon);

}  // namespace geometry3D
}  // namespace math
