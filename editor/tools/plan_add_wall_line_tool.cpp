/*
 * Passes the two ends of a drawn line and the plan's row range to the mediator as one wall, then
 * refreshes the plan and shows both ends.
 */
#include "editor/tools/plan_add_wall_line_tool.h"

#include "editor/editors/plan_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"

namespace model_editor {

AddWallLineTool::AddWallLineTool(FloorEditor& editor) : LineTool(editor), plan_(editor) {}

std::string AddWallLineTool::prompt() const
{
    return gesturePrompt("Укажите начало стены", "Укажите конец стены");
}

void AddWallLineTool::apply()
{
    // A null mediator skips only the addition.
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->walls->addWallLine(getStart(), getEnd(), plan_.getFirstRow(), plan_.getLastRow());
    plan_.update();
    plan_.bringIntoView({getStart(), getEnd()});
}

}  // namespace model_editor
