#pragma once
// Guide segments ("притяжки"): adding one along a drawn line (code 7), as a
// horizontal, vertical or inclined guide as the user chooses, and deleting
// every guide under a click (code 8).
#include "editor/tools/click_tool.h"
#include "editor/tools/line_tool.h"

namespace model_editor {

class AddSegmentTool : public LineTool {
public:
    explicit AddSegmentTool(ModelEditor& editor) : LineTool(editor) {}
    std::string prompt() const override;

    // Asks the kind of guide, adds it through the mediator and updates the
    // editor. In the wall editor the guide belongs to the shown axis, and
    // none is added without one.
    void apply() override;
};

class DelSegmentTool : public ClickTool {
public:
    explicit DelSegmentTool(ModelEditor& editor) : ClickTool(editor) {}
    std::string prompt() const override;

    // Removes every guide segment drawn under the point.
    void onLButtonDown(double x, double y, int flags) override;
};

}  // namespace model_editor
