/*
 * Reuses the move gesture unchanged and overrides only its last step, so the plan copies walls and
 * columns.
 */
#include "editor/tools/plan_copy_wall_tool.h"

#include "editor/editors/plan_editor.h"

namespace model_editor {

CopyWallTool::CopyWallTool(FloorEditor& editor) : MoveTool(editor), plan_(editor) {}

void CopyWallTool::place(const math::geometry2D::Vector& offset)
{
    // Zero height offset: the copies shift only within the plan.
    plan_.copyWallsAndColumns(math::geometry3D::Vector(offset.x, offset.y, 0.0));
}

std::string CopyWallTool::prompt() const
{
    return nextPointPrompt("Укажите, куда скопировать выделенные стены");
}

}  // namespace model_editor
