/*
 * Keeps one global pointer to services owned elsewhere, and reports NoEditor instead of calling
 * through it while it is null.
 */
#include "model/core/editor_services.h"

namespace logic_model {

namespace {
EditorServices* g_editorServices = nullptr;
}

void installEditorServices(EditorServices* services) { g_editorServices = services; }

EditorServices* editorServices() { return g_editorServices; }

int currentEditorKind() { return g_editorServices ? g_editorServices->currentEditorKind() : NoEditor; }

}  // namespace logic_model
