#pragma once
// Tool 11 of the plan: one wall along a drawn line, over the plan's course range.
#include "editor/tools/line_tool.h"

namespace model_editor {

class FloorEditor;

class AddWallLineTool : public LineTool {
public:
    explicit AddWallLineTool(FloorEditor& editor);
    void apply() override;
    std::string prompt() const override;

private:
    FloorEditor& plan_;
};

}  // namespace model_editor
