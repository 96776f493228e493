#pragma once

#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/polygons/index_edges.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

// Measures of a single polygon in space: its normal, its own plane frame,
// orientation, area, planarity and the position of points against its plane.
// A polygon is a vector of points in vertex order, closed implicitly.
namespace math {
namespace geometry3D {

// Unit normal by the Newell sums with the opposite sign: a polygon that runs
// counter-clockwise seen from +z gets the normal -z, i.e. the normal points to
// the side from which the polygon is seen clockwise. The zero vector for fewer
// than three points, collinear points or a polygon of zero area.
Vector polygonNormal(const std::vector<Point>& polygon);

// World-to-plane transform with the first vertex as origin and polygonNormal
// as z axis: mapped points carry their distance from the plane in z. The
// identity for an empty polygon and a pure shift of the first vertex to the
// origin when the normal is zero (no plane exists to turn into).
Affine polygonPlaneTransform(const std::vector<Point>& polygon);

// The polygon mapped by polygonPlaneTransform.
std::vector<Point> toPolygonPlane(const std::vector<Point>& polygon);

// +1 counter-clockwise seen from +z, -1 clockwise, 0 when twice the area
// projected on x-y is below 1e-5 or there are fewer than three points.
int polygonOrientation(const std::vector<Point>& polygon);

// polygonOrientation in the polygon's own plane. Because of the sense of
// polygonNormal every planar polygon of non-zero area gives -1; degenerate
// polygons give 0.
int polygonOrientationInPlane(const std::vector<Point>& polygon);

// Absolute area in the polygon's own plane; 0 for fewer than three points or
// a degenerate polygon.
double polygonArea(const std::vector<Point>& polygon);

// True when every vertex lies within tolerance of the plane through the first
// vertex with polygonNormal; polygons of at most three points are planar.
bool isPlanar(const std::vector<Point>& polygon, double tolerance);

// Position of points against the plane of planePolygon: 2 all on the plane
// (within 1e-5), 0 on both sides, else +1 or -1 for the side the normal points
// to or away from. An empty point list gives 2.
int classifyAgainstPlane(const std::vector<Point>& points, const std::vector<Point>& planePolygon);

// Both polygons lie in one plane (opposite normals count). False when either
// is empty or b has no point apart from a[0].
bool areCoplanar(const std::vector<Point>& a, const std::vector<Point>& b);

// The points of face faceIndex of an indexed solid, in the order of its index
// list; empty for a face index out of range. Indices out of range are skipped.
std::vector<Point> facePolygon(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                               int faceIndex);

// The points at the given indices, in order; indices out of range are skipped.
std::vector<Point> pointsByIndex(const std::vector<int>& indices, const std::vector<Point>& points);

}  // namespace geometry3D

namespace geometry2D {

// Orientation in x-y of a face given as index pairs (its vertices are the
// points of the first numbers): +1 counter-clockwise, -1 clockwise, 0 when
// twice the area is below 1e-7 or the face has fewer than three pairs.
// Pairs that name no point make the face count as degenerate (0).
int polygonOrientationIndexed(const IndexEdges& face, const std::vector<geometry3D::Point>& points);

}  // namespace geometry2D
}  // namespace math
