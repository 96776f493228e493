#pragma once
// Tools 19 and 20 of the plan: a column or a staircase at the click, after
// its dialog. Each addition is one undo step.
#include "editor/tools/click_tool.h"

namespace model_editor {

class FloorEditor;

class AddColumnTool : public ClickTool {
public:
    explicit AddColumnTool(FloorEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    FloorEditor& plan_;
};

class AddStairsTool : public ClickTool {
public:
    explicit AddStairsTool(FloorEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    FloorEditor& plan_;
};

}  // namespace model_editor
