#include "editor/tools/plan_column_stairs_tools.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/plan_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"

namespace model_editor {

AddColumnTool::AddColumnTool(FloorEditor& editor) : ClickTool(editor), plan_(editor) {}

void AddColumnTool::apply()
{
    const math::geometry2D::Vector r = plan_.getReferencePoint();
    ColumnRequest request;
    request.x = getPoint().x - r.x;
    request.y = getPoint().y - r.y;
    request.firstCourse = plan_.getFirstRow();
    request.courseAfter = plan_.getLastRow() + 1;
    request.courseCount = request.courseAfter - request.firstCourse;
    logic_model::House* house = logic_model::currentHouse();
    if (!house || !editorDialogs().askNewColumn(request))
        return;
    math::geometry3D::Point base =
        View2D::Logic2DMediatorImpl::toModelPoint(math::geometry2D::Point(request.x + r.x, request.y + r.y));
    base.setY(request.baseHeight);
    {
        logic_model::HouseUpdateGuard bracket;
        house->addColumn(base, request.height);
    }
    plan_.update();
}

AddStairsTool::AddStairsTool(FloorEditor& editor) : ClickTool(editor), plan_(editor) {}

void AddStairsTool::apply()
{
    logic_model::House* house = logic_model::currentHouse();
    logic_model::Stairs stairs;
    int level = 0;
    if (!house || !editorDialogs().askStairs(stairs, level))
        return;
    stairs.updateDerivedParams();
    stairs.setPosition(getPoint(), level);
    {
        // A staircase added is one undo step.
        logic_model::HouseUpdateGuard bracket;
        house->addStairs(stairs);
    }
    plan_.update();
}

}  // namespace model_editor
