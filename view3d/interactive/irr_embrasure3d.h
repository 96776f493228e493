#pragma once
// The pane of a window or the leaf of a door: a flat double-sided polygon
// filling the opening's contour, in scene coordinates.
#include <vector>

#include "geometry/values/affine3d.h"
#include "model/walls/embrasure.h"
#include "view3d/interactive/mesh_node_base.h"

namespace irr3D {

class irrEmbrasure3D : public MeshNodeBase {
public:
    irrEmbrasure3D(logic_model::Embrasure* opening, irr::video::SMaterial* material,
                   math::geometry3D::Affine placement, irr::scene::ISceneNode* parent,
                   irr::scene::ISceneManager* manager, irr::s32 id, irr::video::SColor colour);

    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override;

    // Doors take the paint; window glass keeps its transparency.
    void setVertexColor(irr::video::SColor colour);
    bool isDoor() const { return door; }

private:
    std::vector<math::geometry3D::Point> contour;
    double width = 0.0;
    double height = 0.0;
    bool door = false;
    logic_model::Embrasure* opening;
    irr::video::SColor colour;
};

}  // namespace irr3D
