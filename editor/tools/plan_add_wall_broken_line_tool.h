#pragma once
// Tool 15 of the plan: one wall per segment of a drawn broken line, over the
// plan's course range; a line closed on its first point closes the walls.
#include "editor/tools/broken_line_tool.h"

namespace model_editor {

class FloorEditor;

class AddWallBrLineTool : public BrokenLineTool {
public:
    explicit AddWallBrLineTool(FloorEditor& editor);
    std::string prompt() const override;
    // Nothing for fewer than two points.
    void apply() override;

private:
    FloorEditor& plan_;
};

}  // namespace model_editor
