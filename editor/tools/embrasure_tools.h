#pragma once
// The opening tools the plan and the wall editor share: an opening put into
// the wall under a plan click (tool 17, after the opening dialog), and the
// one selected opening copied to the click (tool 18 in the plan, 24 in the
// wall editor, after the dialog filled from the source).
#include "editor/tools/click_tool.h"

namespace model_editor {

class AddEmbrasureTool : public ClickTool {
public:
    explicit AddEmbrasureTool(ModelEditor& editor) : ClickTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

class CopyEmbrasureTool : public ClickTool {
public:
    explicit CopyEmbrasureTool(ModelEditor& editor) : ClickTool(editor) {}
    std::string prompt() const override;
    // The current editor copies to the click, then the gesture ends.
    void finish() override;
};

}  // namespace model_editor
