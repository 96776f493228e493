#pragma once

#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

// The pieces of a segment or of a planar polygon inside or outside a closed
// polyhedron given as shared points and faces (index lists).
namespace math {
namespace geometry3D {

// Appends the pieces of p-q inside (inside true) or outside the polyhedron,
// split where the segment crosses a face; returns the size of the list.
// Pieces on the surface belong to neither.
int clipSegmentByPolyhedron(const Point& p, const Point& q, const std::vector<Point>& points,
                            const std::vector<std::vector<int>>& faces, std::vector<Segment>& segments, bool inside);
int clipSegmentInsidePolyhedron(const Point& p, const Point& q, const std::vector<Point>& points,
                                const std::vector<std::vector<int>>& faces, std::vector<Segment>& segments);
int clipSegmentOutsidePolyhedron(const Point& p, const Point& q, const std::vector<Point>& points,
                                 const std::vector<std::vector<int>>& faces, std::vector<Segment>& segments);

// Appends, in indexed form (equal points merged with those already in
// outPoints), the parts of the polygon inside (inside true) or outside the
// polyhedron, each in the sense of the polygon. With skipCoplanar, faces of
// the polyhedron in the polygon's plane do not bound the inside part (so that
// a face shared by two solids is produced once). A polygon without a plane
// gives nothing.
void clipPolygonByPolyhedron(const std::vector<Point>& polygon, const std::vector<Point>& points,
                             const std::vector<std::vector<int>>& faces, std::vector<Point>& outPoints,
                             std::vector<std::vector<int>>& outFaces, bool inside, bool skipCoplanar);
void clipPolygonInsidePolyhedron(const std::vector<Point>& polygon, const std::vector<Point>& points,
                                 const std::vector<std::vector<int>>& faces, std::vector<Point>& outPoints,
                                 std::vector<std::vector<int>>& outFaces, bool skipCoplanar);
void clipPolygonOutsidePolyhedron(const std::vector<Point>& polygon, const std::vector<Point>& points,
                                  const std::vector<std::vector<int>>& faces, std::vector<Point>& outPoints,
                                  std::vector<std::vector<int>>& outFaces);

}  // namespace geometry3D
}  // namespace math
