/*
 * Turns the contour of an opening into two mesh buffers, one for each face, with the same points
 * but opposite winding, so that the pane shows from both sides. The points are moved into the
 * scene once, in the constructor; after that only a door's vertex colours change here.
 */
#include "view3d/interactive/irr_embrasure3d.h"

#include "view3d/interactive/irr_conversions.h"

namespace irr3D {

irrEmbrasure3D::irrEmbrasure3D(logic_model::Embrasure* e, irr::video::SMaterial* m,
                               math::geometry3D::Affine placement, irr::scene::ISceneNode* parent,
                               irr::scene::ISceneManager* manager, irr::s32 id, irr::video::SColor c)
    : MeshNodeBase(m, parent, manager, id), opening(e), colour(c)
{
    door = e->getKind() == logic_model::Embrasure::kDoor;
    width = e->getWidth();
    height = e->getHeight();
    contour = e->getContourPoints();
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 1;
        irr::scene::SMeshBuffer* buffer = newStaticBuffer();
        buffer->BoundingBox.reset(0.0f, 0.0f, 0.0f);
        for (const auto& p : contour) {
            // Texture coordinates are fractions of the opening's size: z 450 in a width of 900
            // gives 0.5. A size of zero gives 0 instead of a division by zero.
            const irr::core::vector2df uv(static_cast<irr::f32>(width ? p.z() / width : 0.0),
                                          static_cast<irr::f32>(height ? -(p.y() / height) : 0.0));
            buffer->Vertices.push_back(
                irr::video::S3DVertex(toVector(p), irr::core::vector3df(front ? 1.0f : -1.0f, 0.0f, 0.0f), colour, uv));
            buffer->BoundingBox.addInternalPoint(toVector(p));
        }
        // A fan around point 0, which suits convex contours. Four points give 0,1,2 and 0,2,3 in
        // front and 0,2,1 and 0,3,2 behind; fewer than three give no triangle.
        for (std::size_t k = 0; k + 3 <= contour.size(); ++k) {
            buffer->Indices.push_back(0);
            buffer->Indices.push_back(static_cast<irr::u16>(front ? k + 1 : k + 2));
            buffer->Indices.push_back(static_cast<irr::u16>(front ? k + 2 : k + 1));
        }
        mesh->addMeshBuffer(buffer);
        buffer->drop();
    }
    mesh->recalculateBoundingBox();
    irr::scene::IMeshManipulator* manipulator = SceneManager->getMeshManipulator();
    manipulator->transform(mesh, toMatrix(placement));
    // Comes after the transform, as the normals must fit the triangles in their final place; those
    // given to the vertices above are replaced.
    manipulator->recalculateNormals(mesh, true, true);
    negateNormals();
}

const irr::core::aabbox3d<irr::f32>& irrEmbrasure3D::getBoundingBox() const
{
    // Both buffers hold the same points, so the first one's box covers the pane.
    return mesh->getMeshBuffer(0)->getBoundingBox();
}

void irrEmbrasure3D::setVertexColor(irr::video::SColor c)
{
    if (door)
        paintMesh(mesh, c);
}

}  // namespace irr3D
