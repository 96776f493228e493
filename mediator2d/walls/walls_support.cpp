/*
 * Links the editors' views to the house model for the wall commands. One group of helpers resolves
 * a view to the wall, log or opening behind it by testing its concrete type, and gives null for
 * other views. The rest look up the walls of an axis or of the current house, and refresh the wall
 * editor when it is the current one. Nothing is cached here, so each lookup reflects the house at
 * the time of the call.
 */
#include "mediator2d/walls/walls_support.h"

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_embrasure_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/wall_side_view.h"
#include "view2d/elements/wall_view.h"

namespace View2D {
namespace mediator_support {

void refreshWallEditor()
{
    if (isWallEditorCurrent())
        editorManager().refreshAxisWalls();
}

logic_model::Wall* wallOfView(const model_editor::View& view)
{
    if (const auto* plan = dynamic_cast<const WallView*>(&view))
        return plan->getWall();
    if (const auto* elevation = dynamic_cast<const CompositeWallView*>(&view))
        return elevation->getWall();
    // The static cast is unchecked: it relies on the model element of a side view being a wall.
    if (const auto* side = dynamic_cast<const WallSideView*>(&view))
        return const_cast<logic_model::Wall*>(static_cast<const logic_model::Wall*>(side->getModelElement()));
    return nullptr;
}

logic_model::Beam* logOfView(const model_editor::View& view)
{
    const auto* log = dynamic_cast<const ChildBeamView*>(&view);
    return log ? log->getBeam() : nullptr;
}

logic_model::Embrasure* embrasureOfView(const model_editor::View& view)
{
    const auto* opening = dynamic_cast<const ChildEmbrasureView*>(&view);
    return opening ? opening->getEmbrasure() : nullptr;
}

std::vector<logic_model::Wall*> axisWalls(const WallsMediator& walls, const math::geometry3D::Point& a,
                                          const math::geometry3D::Point& b)
{
    const logic_model::HouseAxis* axis = walls.findAxis(a, b);
    if (!axis)
        return {};
    // The pointers are copied out in the axis's own order. Joining walls depends on that order,
    // since it compares each wall with the run before it.
    return std::vector<logic_model::Wall*>(axis->getWallsConst().begin(), axis->getWallsConst().end());
}

bool houseHoldsWall(const logic_model::Wall* wall)
{
    // Compares addresses only and never reads through the pointer, so callers can ask about a wall
    // that an earlier join has already removed.
    const std::vector<logic_model::Wall*> all = logic_model::currentHouse()->getWalls();
    return std::find(all.begin(), all.end(), wall) != all.end();
}

}  // namespace mediator_support
}  // namespace View2D
