#pragma once
// Tool 16 of the plan: the move gesture whose click copies the selected
// walls by the displacement; then the tool gives way to window selection.
#include "editor/tools/move_tool.h"

namespace model_editor {

class FloorEditor;

class CopyWallTool : public MoveTool {
public:
    explicit CopyWallTool(FloorEditor& editor);
    std::string prompt() const override;

protected:
    void place(const math::geometry2D::Vector& offset) override;

private:
    FloorEditor& plan_;
};

}  // namespace model_editor
