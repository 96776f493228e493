#pragma once

#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

// Where a point lies against a closed polyhedron given as shared points and
// faces (index lists of planar polygons): 1 outside, 0 on the surface, -1
// inside. Face orientation does not matter; crossings are counted.
namespace math {
namespace geometry3D {

// Returned by classifyPointAlongRay when the ray meets an edge of a face,
// where the parity of crossings says nothing.
inline constexpr int kRayMeetsEdge = 2;

// Casts the ray p + t.direction (t > 0) and counts the faces it crosses:
// 1 or -1 by parity, 0 when p lies on a face, kRayMeetsEdge when the ray
// meets a face's boundary. Faces of fewer than three points or of zero area
// enclose nothing and are passed over.
int classifyPointAlongRay(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                          const Point& p, const Vector& direction);

// 1 outside, -1 inside, 0 on the surface, by rays in pseudo-random
// directions from a generator of its own (the process-wide rand() stays
// untouched). A ray that meets an edge is redrawn a bounded number of times,
// then fixed directions spread over the sphere are tried; the answer does not
// depend on the directions drawn and is the same on every run. A point whose
// every ray meets an edge lies within the tolerance of the surface: 0.
int classifyPointInPolyhedron(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                              const Point& p);

}  // namespace geometry3D
}  // namespace math
