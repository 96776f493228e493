#include "editor/tools/plan_copy_wall_tool.h"

#include "editor/editors/plan_editor.h"

namespace model_editor {

CopyWallTool::CopyWallTool(FloorEditor& editor) : MoveTool(editor), plan_(editor) {}

void CopyWallTool::finish()
{
    const math::geometry2D::Vector offset = getCurrent() - getBase();
    plan_.copyWallsAndColumns(math::geometry3D::Vector(offset.x, offset.y, 0.0));
    // cancel replaces this tool; nothing of it is touched afterwards.
    cancel();
}

}  // namespace model_editor
