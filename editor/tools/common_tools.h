#pragma once
// The tools every editor offers, by code: 1 select, 2 window select, 3 pan,
// 4 zoom, 5 ruler, 6 move, 7 add guide, 8 delete guide, 9 copy.
#include "editor/tools/tool.h"

namespace model_editor {

class ModelEditor;

// A new tool for codes 1 to 9; null for any other code.
ToolPtr makeCommonTool(unsigned id, ModelEditor& editor);

}  // namespace model_editor
