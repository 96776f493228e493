#pragma once
// Selecting: by click (SelectTool, code 1) and by click or window
// (SelectRectTool, code 2, every editor's default tool).
#include "editor/tools/editor_tool.h"
#include "editor/tools/rect_tools.h"

namespace model_editor {

class SelectTool : public EditorTool {
public:
    explicit SelectTool(ModelEditor& editor) : EditorTool(editor) {}

    int getId() const override { return kSelectToolId; }
    // Every editor rests here: a command's message stands.
    std::string prompt() const override { return {}; }
    void onLButtonDown(double x, double y, int flags) override;
    // Empties the selection.
    void onRButtonDown(double x, double y, int flags) override;
    // A click with Shift or Ctrl held selects nothing.
    void finish() override;
    void cancel() override;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    int flags_ = 0;
};

class SelectRectTool : public RectOneClickTool {
public:
    explicit SelectRectTool(ModelEditor& editor) : RectOneClickTool(editor) {}

    int getId() const override { return kSelectRectToolId; }
    std::string prompt() const override { return {}; }
    // A drag under 10 window pixels is a click at the press point; otherwise
    // the window (widened by one unit when it has no width or height) picks.
    void apply() override;
    void onRButtonDown(double x, double y, int flags) override;
    // Empties the selection; a drag in progress goes on.
    void cancel() override;
};

}  // namespace model_editor
