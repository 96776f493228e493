/*
 * Places a column or a staircase where the user clicks, once a dialog has supplied the remaining
 * values. Both tools follow one path: obtain the mediator, ask, build the record, add it and
 * refresh the plan; a declined dialog leaves the plan unchanged.
 */
#include "editor/tools/plan_column_stairs_tools.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/plan_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/stairs.h"

namespace model_editor {

AddColumnTool::AddColumnTool(FloorEditor& editor) : ClickTool(editor), plan_(editor) {}

void AddColumnTool::apply()
{
    // The dialog works relative to the reference point: with it at (1000, 500), a click at (1500,
    // 700) is offered as (500, 200).
    const math::geometry2D::Vector r = plan_.getReferencePoint();
    ColumnRequest request;
    request.x = getPoint().x - r.x;
    request.y = getPoint().y - r.y;
    request.firstCourse = plan_.getFirstRow();
    // The end is exclusive: rows 3 to 7 give courseAfter 8 and courseCount 5.
    request.courseAfter = plan_.getLastRow() + 1;
    request.courseCount = request.courseAfter - request.firstCourse;
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    // The mediator is tested first, so no dialog opens when the result could not be stored.
    if (!mediator || !editorDialogs().askNewColumn(request))
        return;
    View2D::ColumnRecord column;
    // Adds the reference point back to whatever position the dialog left in the request.
    column.position = math::geometry2D::Point(request.x + r.x, request.y + r.y);
    column.level = request.baseHeight;
    column.length = request.height;
    mediator->plan->addColumn(column);
    plan_.update();
}

AddStairsTool::AddStairsTool(FloorEditor& editor) : ClickTool(editor), plan_(editor) {}

void AddStairsTool::apply()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    logic_model::Stairs stairs;
    int level = 0;
    if (!mediator || !editorDialogs().askStairs(stairs, level))
        return;
    // Must follow the dialog, which may have changed the values the derived ones depend on.
    stairs.updateDerivedParams();
    stairs.setPosition(getPoint(), level);
    mediator->plan->addStairs(stairs);
    plan_.update();
}

std::string AddColumnTool::prompt() const
{
    return pointPrompt("Укажите место столба");
}

std::string AddStairsTool::prompt() const
{
    return pointPrompt("Укажите место лестницы");
}

}  // namespace model_editor
