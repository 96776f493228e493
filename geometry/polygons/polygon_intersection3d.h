#pragma once

#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

namespace math {
namespace geometry3D {

// Where two planar polygons in space meet, appended to segments:
//  -1 parallel, distinct planes: nothing;
//   2 one plane: with strict false the edges of every polygon of a and b's
//     common region, with strict true nothing;
//   1 crossing planes with at least two distinct crossing points: the pieces
//     of the crossing line inside a (or on it) and inside b (strict: strictly
//     inside; else inside or on it), possibly none;
//   0 crossing planes with fewer crossing points, mode 2 (which handles the
//     one-plane case only; mode 3 handles both), or a polygon without a plane
//     (fewer than three points, zero area, b not leaving a's first vertex).
int intersectPlanarPolygons(const std::vector<Point>& a, const std::vector<Point>& b, int mode,
                            std::vector<Segment>& segments, bool strict);

}  // namespace geometry3D
}  // namespace math
