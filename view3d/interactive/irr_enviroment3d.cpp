/*
 * Builds the ground as two triangles placed directly in scene coordinates, with texture
 * coordinates running past 1 so that a repeating texture tiles it.
 */
#include "view3d/interactive/irr_enviroment3d.h"

#include "view3d/interactive/irr_conversions.h"

namespace irr3D {

namespace {
constexpr irr::f32 kHalfSide = 50000.0f;
// The side is 100000 units, so one repeat covers 2000.
constexpr irr::f32 kRepeats = 50.0f;
}  // namespace

irrEnviroment3D::irrEnviroment3D(irr::video::SMaterial* m, int groundHeight, irr::scene::ISceneNode* parent,
                                 irr::scene::ISceneManager* manager, irr::s32 id)
    : MeshNodeBase(m, parent, manager, id)
{
    const irr::f32 h = static_cast<irr::f32>(groundHeight);
    const irr::video::SColor white(0xFFFFFFFF);
    irr::scene::SMeshBuffer* buffer = newStaticBuffer();
    buffer->Vertices.push_back(irr::video::S3DVertex(-kHalfSide, h, -kHalfSide, 0, 1, 0, white, 0.0f, 0.0f));
    buffer->Vertices.push_back(irr::video::S3DVertex(kHalfSide, h, -kHalfSide, 0, 1, 0, white, kRepeats, 0.0f));
    buffer->Vertices.push_back(irr::video::S3DVertex(kHalfSide, h, kHalfSide, 0, 1, 0, white, kRepeats, kRepeats));
    buffer->Vertices.push_back(irr::video::S3DVertex(-kHalfSide, h, kHalfSide, 0, 1, 0, white, 0.0f, kRepeats));
    // In the camera's mirrored picture both triangles run clockwise when seen from above, which
    // makes the upper side the front.
    for (irr::u16 i : {0, 1, 2, 0, 2, 3})
        buffer->Indices.push_back(i);
    // The box starts as the origin and grows, so a ground at height -300 gets a box from -300 to
    // 0.
    buffer->BoundingBox.reset(0.0f, 0.0f, 0.0f);
    for (irr::u32 i = 0; i < 4; ++i)
        buffer->BoundingBox.addInternalPoint(buffer->Vertices[i].Pos);
    mesh->addMeshBuffer(buffer);
    buffer->drop();
    mesh->recalculateBoundingBox();
}

}  // namespace irr3D
