/*
 * Queues a visible node with the scene manager and draws its mesh buffers in turn under one
 * borrowed material; the mesh starts empty, and until buffers are added render only sets the
 * material.
 */
#include "view3d/interactive/mesh_node_base.h"

namespace irr3D {

MeshNodeBase::MeshNodeBase(irr::video::SMaterial* m, irr::scene::ISceneNode* parent,
                           irr::scene::ISceneManager* manager, irr::s32 id)
    : ISceneNode(parent, manager, id), material(m), mesh(new irr::scene::SMesh())
{
}

// Gives back the reference that new created; the material is not freed here and must outlive the
// node.
MeshNodeBase::~MeshNodeBase() { mesh->drop(); }

void MeshNodeBase::OnRegisterSceneNode()
{
    if (IsVisible) {
        SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_AUTOMATIC);
        ISceneNode::OnRegisterSceneNode();
    }
}

void MeshNodeBase::render()
{
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    driver->setMaterial(*material);
    for (irr::u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
        driver->drawMeshBuffer(mesh->getMeshBuffer(b));
}

const irr::core::aabbox3d<irr::f32>& MeshNodeBase::getBoundingBox() const { return mesh->getBoundingBox(); }

// The index is ignored, and a change through this reference reaches every node given the same
// material.
irr::video::SMaterial& MeshNodeBase::getMaterial(irr::u32) { return *material; }

irr::u32 MeshNodeBase::getMaterialCount() const { return 1; }

void MeshNodeBase::negateNormals()
{
    for (irr::u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
        irr::scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
        // Fits plain S3DVertex buffers only; a larger vertex type would be stepped through at the
        // wrong stride.
        auto* v = static_cast<irr::video::S3DVertex*>(buffer->getVertices());
        for (irr::u32 i = 0; i < buffer->getVertexCount(); ++i)
            v[i].Normal = -v[i].Normal;
    }
}

}  // namespace irr3D
