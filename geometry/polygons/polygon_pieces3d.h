#pragma once

#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {
namespace geometry3D {

// Cuts a planar polygon by a line in its plane and keeps the part right of
// the directed line (side > 0) or left of it (side < 0), seen in the
// polygon's plane frame. out is emptied and receives the kept polygons.
// Returns 0 when the line meets the outline, else +1 when the polygon lies
// wholly right of the line and -1 when wholly left. A polygon without a plane
// (fewer than three points, zero area) gives -1 and no polygon.
int cutPlanarPolygonByLine(const std::vector<Point>& polygon, const Point& linePoint, const Vector& direction,
                           int side, std::vector<std::vector<Point>>& out);

// Splits a contour that passes more than once through the same vertex (point
// equality within 1e-5) into loops that close at those vertices. out is
// emptied and receives the loops in the order in which they close; the last
// is the one that runs through the contour's first vertex. Pieces of fewer
// than three points (a doubled vertex, a spike) enclose nothing and are left
// out. Returns the number of loops.
int splitAtRepeatedVertices(const std::vector<Point>& contour, std::vector<std::vector<Point>>& out);

}  // namespace geometry3D
}  // namespace math
