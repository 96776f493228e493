#pragma once

#include <vector>

#include "geometry/values/point3d.h"

namespace math {
namespace geometry3D {

// A point inside the polygon for a label or a probe. With four or more points
// it is the crossing of the diagonals (p[i], p[i+2]) and (p[i+1], p[i+3]) of
// the four consecutive vertices that span the widest quadrilateral (scored in
// whole millimetres, x counted in full and y at half), provided the crossing
// lies inside or on the polygon; else p[0]. With two or three points it is
// p[0] pulled halfway towards each later point in turn; one point is itself.
// An empty polygon gives the origin.
Point innerPointByDiagonals(const std::vector<Point>& polygon);

// Which edges face against the polygon normal when both are seen on a
// coordinate plane (plane 0 drops x, 1 drops y, 2 drops z): bit i is set when
// edge i turned a quarter turn about the dropped axis makes more than a right
// angle with the normal. bits gets one entry per point; all stay false for a
// plane other than 0, 1 or 2.
void markEdgesAgainstNormal(const std::vector<Point>& polygon, std::vector<bool>& bits, int plane);

}  // namespace geometry3D
}  // namespace math
