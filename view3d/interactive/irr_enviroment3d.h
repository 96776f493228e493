#pragma once
// The ground: a square of 100 x 100 m around the origin at the foundation's
// level, its texture repeated every 2 m.
#include "view3d/interactive/mesh_node_base.h"

namespace irr3D {

class irrEnviroment3D : public MeshNodeBase {
public:
    irrEnviroment3D(irr::video::SMaterial* material, int groundHeight, irr::scene::ISceneNode* parent,
                    irr::scene::ISceneManager* manager, irr::s32 id);
};

}  // namespace irr3D
