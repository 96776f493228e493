#pragma once

#include <vector>

#include "geometry/triangulation/delaunay_triangulator.h"
#include "geometry/triangulation/delaunay_vertex.h"

// The convex hull of the input points and the pass that fills the pockets
// between the Delaunay triangles and the hull.
namespace math::delaunay {

// Graham scan over the first n points. The hull runs counter-clockwise from
// the leftmost point (the lowest of equal ones); points on a hull edge are
// kept, except on the edge that closes the hull back to its start. Returns
// the number of hull points, -1 without an output vector or with fewer than
// 3 points.
int convexHull(int n, const std::vector<DelaunayVertex>& points, std::vector<int>* hull);

// Fills the pocket between hull edge (hull[edge], hull[edge + 1]) and the
// triangulated region, walking along the region's boundary (points that
// have a frame point among their neighbours) from the edge's start to its
// end. A pocket of three points becomes one triangle, a larger one is cut
// by the ear clipper; the triangles are appended to the triangle list. An
// edge that is already a Delaunay edge, or whose walk does not arrive,
// gets nothing. Returns 0.
int coverHullEdge(int edge, int n, const std::vector<DelaunayVertex>& points, const std::vector<int>& hull,
                  const IndexTable& neighbours, std::vector<TriangleRecord>& triangles);

}  // namespace math::delaunay
