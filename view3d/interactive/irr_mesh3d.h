#pragma once
// A solid that is no beam (floor, roof covering, stairs step, jamb board,
// window bar, foundation) from its triangulated mesh, with a planar texture
// projection per triangle at one repeat per metre.
#include <string>

#include "geometry/values/affine3d.h"
#include "view3d/interactive/mesh_node_base.h"
#include "view3d/scene/mesh.h"

namespace irr3D {

class irrMesh3D : public MeshNodeBase {
public:
    // Only the first three corners of each face are read.
    irrMesh3D(const View3D::Mesh& triangles, irr::video::SMaterial* material,
              const math::geometry3D::Affine& placement, irr::scene::ISceneNode* parent,
              irr::scene::ISceneManager* manager, irr::s32 id, irr::video::SColor colour, std::string name,
              bool flip);

    void setVertexColor(irr::video::SColor colour);
    const std::string& getCategory() const { return name; }

private:
    std::string name;
};

}  // namespace irr3D
