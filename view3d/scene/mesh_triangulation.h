#pragma once
// Turning planar polygon faces, also faces with holes, into triangles.
#include <utility>
#include <vector>

#include "geometry/values/point3d.h"
#include "view3d/scene/mesh.h"

namespace View3D {

// A face corner as (vertex index, normal index).
using CornerPair = std::pair<int, int>;
using CornerPairs = std::vector<CornerPair>;

// The same vertices and normals, no texture coordinates, and every face
// replaced by triangles that keep its material, planes and first normal.
Mesh triangulateMesh(const Mesh& mesh);

// The triangles of one face whose vertices lie in the plane z = 0.
std::vector<MeshFace> triangulateFace(const MeshFace& face, const std::vector<math::geometry3D::Point>& vertices);

// Contours in the x-y plane, each after the first closed by repeating its
// first vertex: the outer one is turned counter-clockwise, the holes
// clockwise. Without any closing pair the whole list is one contour.
void orientContours(CornerPairs& pairs, const std::vector<math::geometry3D::Point>& vertices);

// Triangles of the contours, each three pairs in the winding of the given
// outer contour. Invalid outlines give the triangles the triangulator could
// make, possibly none.
std::vector<CornerPairs> triangulateContours(CornerPairs pairs, const std::vector<math::geometry3D::Point>& vertices);

}  // namespace View3D
