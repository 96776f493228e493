#pragma once

#include <utility>
#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {
namespace geometry3D {

// A solid as shared points and faces, each face the point indices of its
// vertices in order.
struct Polyhedron {
    std::vector<Point> points;
    std::vector<std::vector<int>> faces;
};

// A solid with normals for shading: each face corner is a pair
// (point index, normal index).
struct ShadedPolyhedron {
    std::vector<Vector> normals;
    std::vector<Point> points;
    std::vector<std::vector<std::pair<int, int>>> faces;
};

// The prism swept by the base along offset. Points: the n base points, then
// each moved by offset (n .. 2n-1). Faces: one quadrilateral (i, n+i, n+c, c)
// per base edge, then the bottom and the top face. A base may hold several
// contours, each closed by a repeat of its first point; the step from one
// contour to the next gets no side face. The bottom's polygonNormal points
// along the offset, the top's against it. A base of fewer than three points
// or of zero area gives an empty solid.
Polyhedron extrudePolygon(const std::vector<Point>& base, const Vector& offset);

// The prism with one normal per side face, the edge turned a quarter turn
// about z, and the caps with the normals (0, 0, -1) and (0, 0, 1), not
// reoriented. Empty for a base of fewer than three points or of zero area.
ShadedPolyhedron extrudePolygonFlatShaded(const std::vector<Point>& base, const Vector& offset);

// The same prism with one normal per base point, pointing away from centre,
// for round cross-sections.
ShadedPolyhedron extrudePolygonRadialShaded(const std::vector<Point>& base, const Vector& offset,
                                            const Point& centre);

}  // namespace geometry3D
}  // namespace math
