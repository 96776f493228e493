#pragma once
// What the solid nodes of the view share: one material of the texture table,
// one mesh in scene coordinates drawn buffer by buffer with no world
// transform of their own.
#include <irrlicht.h>

namespace irr3D {

class MeshNodeBase : public irr::scene::ISceneNode {
public:
    MeshNodeBase(irr::video::SMaterial* material, irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager,
                 irr::s32 id);
    ~MeshNodeBase() override;

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override;
    irr::video::SMaterial& getMaterial(irr::u32 i) override;
    irr::u32 getMaterialCount() const override;

    irr::scene::IMesh* getMesh() const { return mesh; }

protected:
    // Every vertex normal of every buffer turned round.
    void negateNormals();

    irr::video::SMaterial* material;
    irr::scene::SMesh* mesh;
};

}  // namespace irr3D
