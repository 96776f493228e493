#pragma once

#include <vector>

#include "geometry/triangulation/delaunay_vertex.h"

namespace math::delaunay {

// Triangulates plane points (numbered by their positions 0..n-1) into
// Delaunay triangles. triangles is cleared, then receives (id, a, b, c) with
// a, b, c positions in the input as it was passed, never n or above; the
// Delaunay triangles run clockwise. The points are changed: exact duplicates
// (the later ones) are removed and the 12 frame points appended. With
// withHull the pockets between the triangles and the convex hull are filled
// too. False, with no triangles, for fewer than 3 distinct points, points
// that all lie on one line or are not finite, or when memory runs out.
bool triangulate(std::vector<DelaunayVertex>& points, std::vector<TriangleRecord>& triangles, bool withHull);

}  // namespace math::delaunay
