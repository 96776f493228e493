/*
 * Makes a mesh from a polyhedron, joins meshes and moves them. Corners refer to shared arrays by
 * index, so joining has to shift indices, while moving touches only the arrays and the texture
 * planes of the faces.
 */
#include "view3d/scene/mesh.h"

#include "geometry/polygons/contour_nesting.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/numeric.h"

namespace View3D {

using math::geometry3D::Vector;

void Mesh::append(const Mesh& other)
{
    // Sizes are taken before the arrays grow: with 8 vertices here, the other mesh's corner 0
    // becomes 8.
    const int nv = static_cast<int>(vertices.size());
    const int nn = static_cast<int>(normals.size());
    const int nt = static_cast<int>(textureCoordinates.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    textureCoordinates.insert(textureCoordinates.end(), other.textureCoordinates.begin(),
                              other.textureCoordinates.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    faces.reserve(faces.size() + other.faces.size());
    for (const MeshFace& face : other.faces) {
        MeshFace copy = face;
        for (MeshCorner& c : copy.corners) {
            c.vertex += nv;
            c.normal += nn;
            c.texture += nt;
        }
        faces.push_back(std::move(copy));
    }
}

namespace {

void turnPlane(MeshFace::Plane& plane, const math::geometry3D::Affine& placement)
{
    // Only the plane's three direction components are turned; the fourth is set to 0, dropping any
    // offset it had.
    const Vector v = Vector(plane[0], plane[1], plane[2]) * placement;
    plane = {{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0.0f}};
}

}  // namespace

void Mesh::transform(const math::geometry3D::Affine& placement)
{
    for (auto& p : vertices)
        p = p * placement;
    for (auto& n : normals)
        n = n * placement;
    for (MeshFace& face : faces) {
        turnPlane(face.sPlane, placement);
        turnPlane(face.tPlane, placement);
    }
}

Mesh Mesh::fromPolyhedron(const math::geometry3D::Polyhedron& solid)
{
    Mesh mesh;
    mesh.vertices = solid.points;
    for (const std::vector<int>& indices : solid.faces) {
        // A face of several contours (a cap with holes) is faced by its
        // contours, not the steps between them.
        const Vector normal =
            math::geometry3D::bridgedPolygonNormal(math::geometry3D::pointsByIndex(indices, solid.points));
        // A face without area has no direction to light, so it is left out; its points stay, which
        // keeps the other indices valid.
        if (math::isEqual(normal.length(), 0.0, math::kPointTolerance))
            continue;
        const int n = static_cast<int>(mesh.normals.size());
        mesh.normals.push_back(normal);
        MeshFace face;
        face.corners.reserve(indices.size());
        // All corners share the face's one normal, so it is shaded flat. Texture index 0 is a
        // placeholder, as no texture coordinates are made here.
        for (int index : indices)
            face.corners.push_back(MeshCorner{index, n, 0});
        mesh.faces.push_back(std::move(face));
    }
    return mesh;
}

}  // namespace View3D
