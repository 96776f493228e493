/*
 * Narrows a view's host to an editor by dynamic_cast, which passes null through.
 */
#include "editor/overlays/drawing_editor.h"

#include "editor/model_editor.h"
#include "view2d/framework/view.h"

namespace model_editor {

const ModelEditor* drawingEditor(const View& view) { return dynamic_cast<const ModelEditor*>(view.getEditor()); }

}  // namespace model_editor
