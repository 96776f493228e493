#pragma once
// Draws a set of camera-facing billboards that share one material in a few
// draw calls. Left to themselves the engine sorts every transparent node and
// draws each with its own call and material switch; for the ring of trees
// around the house that cost more than the house itself on software GL.
#include <vector>

#include <irrlicht.h>

#include "view3d/interactive/irr_billboard_scene_node.h"

namespace irr3D {

class irrBillboardBatch : public irr::scene::ISceneNode {
public:
    // Members must be siblings of the batch: their positions and the batch's
    // box share the parent's frame.
    irrBillboardBatch(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id);
    ~irrBillboardBatch() override;

    // Takes over the drawing of `billboard` (kept alive by a grab); the
    // batch's material is the first member's.
    void add(irrBillboardSceneNode* billboard);
    std::size_t size() const { return members.size(); }

    // Indices of the visible members, farthest from `eye` first: blended
    // quads must be drawn back to front.
    std::vector<std::size_t> backToFront(const irr::core::vector3df& eye) const;

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return material; }
    irr::u32 getMaterialCount() const override { return 1; }

private:
    std::vector<irrBillboardSceneNode*> members;
    irr::video::SMaterial material;
    irr::core::aabbox3d<irr::f32> box;
    std::vector<irr::video::S3DVertex> vertices;
    std::vector<irr::u16> indices;
};

}  // namespace irr3D
