#include "editor/editors/wall_editor.h"

#include "editor/editor_frame.h"

namespace model_editor {

WallEditor::WallEditor() : StandInEditor(1, kWallMenu, true) {}

void WallEditor::takeAxisFrom(const ViewList& picks)
{
    for (const auto& view : picks) {
        if (view->getKind() == kWallKind) {
            axisWall_ = view->getModelElement();
            return;
        }
    }
}

}  // namespace model_editor
