#include "editor/editors/roof_editor.h"

#include "editor/editor_frame.h"

namespace model_editor {

RoofEditor::RoofEditor() : StandInEditor(2, kRoofMenu, true) {}

}  // namespace model_editor
