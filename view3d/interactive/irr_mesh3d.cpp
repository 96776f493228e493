/*
 * Turns a triangulated mesh into engine mesh buffers with a flat texture projection on each
 * triangle. The constructor fills one buffer at a time, hands it to the mesh when full or when the
 * faces run out, then places the whole and settles normals and facing; afterwards setVertexColor
 * can repaint it. Texture coordinates are taken from the record's own coordinates, before the
 * placement moves the vertices.
 */
#include "view3d/interactive/irr_mesh3d.h"

#include "view3d/interactive/irr_conversions.h"

namespace irr3D {

namespace {

// 16-bit indices: a buffer takes at most this many triangles.
constexpr irr::u32 kTrianglesPerBuffer = 20000;

irr::core::vector3df normalisedOrAsIs(irr::core::vector3df v)
{
    if (v.getLength() != 0.0f)
        v.normalize();
    return v;
}

}  // namespace

irrMesh3D::irrMesh3D(const View3D::Mesh& record, irr::video::SMaterial* m, const math::geometry3D::Affine& placement,
                     irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
                     irr::video::SColor colour, std::string category, bool flip)
    : MeshNodeBase(m, parent, manager, id), name(std::move(category))
{
    // The triangles share no vertices: each carries its own projection, and
    // coplanar neighbours still continue the texture without a seam.
    irr::scene::SMeshBuffer* buffer = nullptr;
    irr::u32 inBuffer = 0;
    for (const View3D::MeshFace& face : record.faces) {
        if (face.corners.size() < 3)
            continue;
        // A full buffer holds 60000 vertices, so its highest index is 59999 and still fits 16
        // bits.
        if (!buffer || inBuffer == kTrianglesPerBuffer) {
            if (buffer) {
                mesh->addMeshBuffer(buffer);
                // The mesh holds its own reference from addMeshBuffer, so the local one is given
                // back.
                buffer->drop();
            }
            buffer = newStaticBuffer();
            buffer->BoundingBox.reset(0.0f, 0.0f, 0.0f);
            inBuffer = 0;
        }
        irr::core::vector3df p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = toVector(record.vertices[static_cast<std::size_t>(face.corners[static_cast<std::size_t>(k)].vertex)]);
        const irr::core::vector3df n = normalisedOrAsIs((p[1] - p[2]).crossProduct(p[1] - p[0]));
        // The small z keeps u defined for a horizontal triangle.
        const irr::core::vector3df uRaw = n.crossProduct(irr::core::vector3df(0.0f, 1.0f, 0.00001f));
        // For n = (0, 1, 0), uRaw is (0.00001, 0, 0), giving u = (1, 0, 0) and v = (0, 0, -1). A
        // triangle without area has a zero n, so its texture coordinates are all zero.
        const irr::core::vector3df v = normalisedOrAsIs(n.crossProduct(uRaw));
        const irr::core::vector3df u = normalisedOrAsIs(uRaw);
        const irr::u16 first = static_cast<irr::u16>(buffer->Vertices.size());
        for (int k = 0; k < 3; ++k) {
            buffer->Vertices.push_back(irr::video::S3DVertex(
                p[k], n, colour, irr::core::vector2df(0.001f * p[k].dotProduct(u), 0.001f * p[k].dotProduct(v))));
            buffer->BoundingBox.addInternalPoint(p[k]);
        }
        // The winding is 0, 2, 1, opposite to the corner order that n follows.
        buffer->Indices.push_back(first);
        buffer->Indices.push_back(static_cast<irr::u16>(first + 2));
        buffer->Indices.push_back(static_cast<irr::u16>(first + 1));
        ++inBuffer;
    }
    if (buffer) {
        mesh->addMeshBuffer(buffer);
        buffer->drop();
    }
    mesh->recalculateBoundingBox();
    irr::scene::IMeshManipulator* manipulator = SceneManager->getMeshManipulator();
    manipulator->transform(mesh, toMatrix(placement));
    // Normals are rebuilt from the winding, so this must precede the branch below, whose negated
    // normals it would overwrite.
    manipulator->recalculateNormals(mesh, true, true);
    if (flip)
        manipulator->flipSurfaces(mesh);
    else
        negateNormals();
    mesh->recalculateBoundingBox();
}

void irrMesh3D::setVertexColor(irr::video::SColor colour) { paintMesh(mesh, colour); }

}  // namespace irr3D
