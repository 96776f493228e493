#pragma once
// A tool working in one editor: the editor that created it, which outlives it.
#include <string>

#include "editor/tools/tool.h"

namespace model_editor {

class ModelEditor;

class EditorTool : public Tool {
public:
    ModelEditor& getEditor() const { return editor_; }

protected:
    explicit EditorTool(ModelEditor& editor) : editor_(editor) {}

    // Whether the gesture has its first point; the gesture bases know.
    virtual bool gestureStarted() const { return false; }
    // A point gesture's prompt: the first point's words until it is given,
    // then the next point's, which Esc abandons.
    std::string gesturePrompt(const std::string& first, const std::string& next) const
    {
        return gestureStarted() ? nextPointPrompt(next) : pointPrompt(first);
    }

private:
    ModelEditor& editor_;
};

}  // namespace model_editor
