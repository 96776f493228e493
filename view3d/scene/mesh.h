#pragma once
// A polygon mesh with a material and texture-coordinate planes per face: what
// the 3D builders make of solids and beam bodies before drawing them.
#include <array>
#include <vector>

#include "geometry/polyhedra/polyhedron.h"
#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "view3d/scene/material.h"

namespace View3D {

// One corner of a face: indices into the mesh's vertices, normals and
// texture coordinates.
struct MeshCorner {
    int vertex = 0;
    int normal = 0;
    int texture = 0;

    bool operator==(const MeshCorner& o) const
    {
        return vertex == o.vertex && normal == o.normal && texture == o.texture;
    }
};

// One polygon, drawn in corner order.
struct MeshFace {
    using Plane = std::array<float, 4>;  // s (or t) = a x + b y + c z + d

    std::vector<MeshCorner> corners;
    Plane sPlane{{0.0f, 0.0f, 0.0f, 0.0f}};
    Plane tPlane{{0.0f, 0.0f, 0.0f, 0.0f}};
    // 1: s and t come from the two planes; 0: from each corner's texture index.
    int generated = 1;
    Material material;
};

class Mesh {
public:
    std::vector<math::geometry3D::Vector> normals;
    std::vector<MeshFace> faces;
    std::vector<math::geometry3D::Point> vertices;
    // x and y are s and t.
    std::vector<math::geometry3D::Point> textureCoordinates;

    // Appends other's vertices, normals and texture coordinates and copies of
    // its faces with their corners renumbered past this mesh's own.
    void append(const Mesh& other);
    // Vertices as points, normals and the (a, b, c) of the texture planes as
    // vectors (row-vector convention). Planes lose their offset: a texture
    // turns with its element but is never shifted by the element's move.
    void transform(const math::geometry3D::Affine& placement);

    // One face per face of the solid whose Newell normal does not vanish,
    // with one normal of its own; faces with no area are dropped.
    static Mesh fromPolyhedron(const math::geometry3D::Polyhedron& solid);
};

}  // namespace View3D
