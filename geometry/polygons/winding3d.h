#pragma once

#include <vector>

#include "geometry/polygons/index_edges.h"
#include "geometry/values/point3d.h"

// Where a point lies against a polygon in space: winding tests on the x-y
// projection, the test in the polygon's own plane and the random-ray test.
// Result codes: 1 outside, 0 on the boundary, -1 inside.
namespace math {
namespace geometry2D {

// Octant winding of the polygon round p, seen along z (z is ignored): 0 when
// p lies on a vertex or an edge, 1 outside, -1 inside, for either
// orientation. An empty polygon gives 1.
int windingTestXY(const geometry3D::Point& p, const std::vector<geometry3D::Point>& polygon);

}  // namespace geometry2D

namespace geometry3D {

// The signed step, in eighths of a turn, of the edge a -> b seen from p in
// x-y (the step of windingTestXY without its boundary tests).
int windingStepXY(const Point& p, const Point& a, const Point& b);

// windingTestXY over a face given as index pairs into points (its vertices are
// the first numbers); the half turn is signed with 1e-7. A face that names a
// point out of range counts as empty (1).
int windingTestIndexed(const Point& p, const std::vector<Point>& points, const geometry2D::IndexEdges& face);

// p lies less than 1 mm from the polygon's plane and inside or on it there.
// False for a polygon without a plane (fewer than three points, zero area).
bool isInsideOrOnPolygon(const Point& p, const std::vector<Point>& polygon);

// isInsideOrOnPolygon for every point; true for an empty point list.
bool containsAllPoints(const std::vector<Point>& polygon, const std::vector<Point>& points);

// 1 outside, -1 inside, 0 on an edge, seen along z, by counting the edges a
// ray from p crosses. The rays come from a generator of the test's own and
// are redrawn a bounded number of times when they meet a vertex, so the
// answer is reproducible and does not depend on the directions drawn. An
// empty polygon gives 1.
int isInsideByRandomRayXY(const std::vector<Point>& polygon, const Point& p);

}  // namespace geometry3D
}  // namespace math
