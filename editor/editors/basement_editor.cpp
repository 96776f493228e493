#include "editor/editors/basement_editor.h"

#include "editor/editor_frame.h"

namespace model_editor {

BasementEditor::BasementEditor() : StandInEditor(5, kBasementMenu, false) {}

}  // namespace model_editor
