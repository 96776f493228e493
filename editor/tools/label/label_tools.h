#pragma once
// The report editor's label tools: a free text at a clicked point (code 61),
// and a label stating the area of a rectangle (62) or of a polygon drawn as a
// broken line (63). The text is asked in the label dialog; the tools stay
// for the next label.
#include "editor/tools/broken_line_tool.h"
#include "editor/tools/click_tool.h"
#include "editor/tools/rect_tools.h"

namespace model_editor {

class AddTextLabel : public ClickTool {
public:
    explicit AddTextLabel(ModelEditor& editor) : ClickTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

class AddTwoPointSquareTextLabelTool : public RectTwoClickTool {
public:
    explicit AddTwoPointSquareTextLabelTool(ModelEditor& editor) : RectTwoClickTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

class AddNPointSquareTextLabelTool : public BrokenLineTool {
public:
    explicit AddNPointSquareTextLabelTool(ModelEditor& editor) : BrokenLineTool(editor) {}
    std::string prompt() const override;
    // The line less its last point: the repeated first one of a closed line,
    // or the vertex clicked twice to end it.
    void apply() override;
};

}  // namespace model_editor
