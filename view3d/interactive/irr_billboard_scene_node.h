#pragma once
// A textured quad that always faces the active camera; its top and bottom
// edges may differ in width and colour. The trees around the house.
#include <irrlicht.h>

namespace irr3D {

class irrBillboardSceneNode : public virtual irr::scene::IBillboardSceneNode {
public:
    irrBillboardSceneNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
                          const irr::core::vector3df& position, const irr::core::dimension2d<irr::f32>& size,
                          irr::video::SColor topColour, irr::video::SColor bottomColour);

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return boundingBox; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return material; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::scene::ESCENE_NODE_TYPE getType() const override { return irr::scene::ESNT_BILLBOARD; }
    irr::scene::ISceneNode* clone(irr::scene::ISceneNode* newParent = nullptr,
                                  irr::scene::ISceneManager* newManager = nullptr) override;

    void setSize(const irr::core::dimension2d<irr::f32>& size) override;
    void setSize(irr::f32 height, irr::f32 bottomEdgeWidth, irr::f32 topEdgeWidth) override;
    const irr::core::dimension2d<irr::f32>& getSize() const override { return size; }
    void getSize(irr::f32& height, irr::f32& bottomEdgeWidth, irr::f32& topEdgeWidth) const override;
    void setColor(const irr::video::SColor& overallColour) override;
    void setColor(const irr::video::SColor& topColour, const irr::video::SColor& bottomColour) override;
    void getColor(irr::video::SColor& topColour, irr::video::SColor& bottomColour) const override;

    void serializeAttributes(irr::io::IAttributes* out,
                             irr::io::SAttributeReadWriteOptions* options = nullptr) const override;
    void deserializeAttributes(irr::io::IAttributes* in,
                               irr::io::SAttributeReadWriteOptions* options = nullptr) override;

    // Turns the quad towards the camera: 0 bottom right, 1 top right, 2 top
    // left, 3 bottom left, in world coordinates.
    void faceCamera(const irr::scene::ICameraSceneNode& camera);
    // The quad as last turned.
    const irr::video::S3DVertex* getVertices() const { return vertices; }

    // A node drawn by a batch does not register itself for drawing.
    void setDrawnByBatch(bool batched) { drawnByBatch = batched; }
    bool isDrawnByBatch() const { return drawnByBatch; }

private:
    irr::core::dimension2d<irr::f32> size;
    irr::f32 topEdgeWidth = 0.0f;
    irr::core::aabbox3d<irr::f32> boundingBox;
    irr::video::SMaterial material;
    irr::video::S3DVertex vertices[4];
    irr::u16 indices[6];
    bool drawnByBatch = false;
};

}  // namespace irr3D
