/*
 * Keeps one process-wide pointer to the installed services and hands it out in two ways: raw,
 * where null tells the caller that none is installed, or as a reference that falls back to an
 * object doing nothing.
 */
#include "mediator2d/editor_manager_services.h"

namespace View2D {

namespace {

class NoEditors : public EditorManagerServices {
public:
    void updateCurrentEditor() override {}
    void renderCurrentEditor() override {}
    void switchEditor(int) override {}
    void setCurrentRoof(int) override {}
    void refreshAxisWalls() override {}
    void getSelectedViews(int, model_editor::ViewList&) override {}
    void getViewsOfKind(int, int, model_editor::ViewList&) override {}
};

// Borrowed, never deleted here.
EditorManagerServices* g_editorManager = nullptr;

}  // namespace

void installEditorManagerServices(EditorManagerServices* services) { g_editorManager = services; }

EditorManagerServices* editorManagerServices() { return g_editorManager; }

EditorManagerServices& editorManager()
{
    // Made on the first call and kept until exit, so the reference stays valid. The choice is made
    // anew in each call: a reference kept from earlier does not follow a later install.
    static NoEditors none;
    return g_editorManager ? *g_editorManager : none;
}

}  // namespace View2D
