#include "editor/editors/slab_editor.h"

#include "editor/editor_frame.h"

namespace model_editor {

SlabEditor::SlabEditor() : StandInEditor(4, kSlabMenu, false) {}

}  // namespace model_editor
