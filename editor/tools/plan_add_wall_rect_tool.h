#pragma once
// Tool 14 of the plan: the four walls of a rectangle given by two corners,
// over the plan's course range. The mediator makes nothing for a side of
// 100 mm or less.
#include "editor/tools/rect_tools.h"

namespace model_editor {

class FloorEditor;

class AddWallRectTool : public RectTwoClickTool {
public:
    explicit AddWallRectTool(FloorEditor& editor);
    void apply() override;
    std::string prompt() const override;

private:
    FloorEditor& plan_;
};

}  // namespace model_editor
