/*
 * Keeps geometry, material and box together in one mesh buffer that answers the engine's queries
 * directly, and stores the shape's numbers so that clone can build an equal dome with a buffer of
 * its own.
 */
#pragma once
// The sky: a textured part-sphere seen from inside, fixed around the world
// origin. It writes no depth, so everything drawn later stays in front of it.
#include <irrlicht.h>

namespace irr3D {

class CSkyDomeSceneNode : public irr::scene::ISceneNode {
public:
    CSkyDomeSceneNode(irr::video::ITexture* texture, irr::u32 horizontalResolution, irr::u32 verticalResolution,
                      irr::f32 texturePercentage, irr::f32 spherePercentage, irr::f32 radius,
                      irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id);
    ~CSkyDomeSceneNode() override;

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return buffer->BoundingBox; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return buffer->Material; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::scene::ESCENE_NODE_TYPE getType() const override { return irr::scene::ESNT_SKY_DOME; }
    irr::scene::ISceneNode* clone(irr::scene::ISceneNode* newParent = nullptr,
                                  irr::scene::ISceneManager* newManager = nullptr) override;
    // Nothing is written or read here, so a scene saved through Irrlicht's attributes carries none
    // of this node's settings.
    void serializeAttributes(irr::io::IAttributes*, irr::io::SAttributeReadWriteOptions* = nullptr) const override {}
    void deserializeAttributes(irr::io::IAttributes*, irr::io::SAttributeReadWriteOptions* = nullptr) override {}

    // Borrowed: the node drops the buffer in its destructor, so whoever keeps it longer must grab
    // it.
    const irr::scene::SMeshBuffer* getBuffer() const { return buffer; }

private:
    // Replaces the buffer's vertices and indices, and may change spherePercentage while bringing
    // it into 0 to 2.
    void generateMesh();

    irr::scene::SMeshBuffer* buffer;
    irr::u32 horizontalResolution;
    irr::u32 verticalResolution;
    irr::f32 texturePercentage;
    irr::f32 spherePercentage;
    irr::f32 radius;
};

}  // namespace irr3D
