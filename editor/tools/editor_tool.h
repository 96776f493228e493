#pragma once
// A tool working in one editor: the editor that created it, which outlives it.
#include "editor/tools/tool.h"

namespace model_editor {

class ModelEditor;

class EditorTool : public Tool {
public:
    ModelEditor& getEditor() const { return editor_; }

protected:
    explicit EditorTool(ModelEditor& editor) : editor_(editor) {}

private:
    ModelEditor& editor_;
};

}  // namespace model_editor
