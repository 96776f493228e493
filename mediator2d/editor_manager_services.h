#pragma once
// What the mediator asks of the editor manager and its editors, which live in a
// higher layer. The editor manager installs itself; tests install fakes. While
// none is installed nothing happens and no view is reported.
#include "view2d/framework/view.h"

namespace View2D {

class EditorManagerServices {
public:
    virtual ~EditorManagerServices() = default;

    // Re-syncs the current editor's views with the model (rebuilds them).
    virtual void updateCurrentEditor() = 0;
    // The current editor's views take the model's geometry anew, without a
    // full update (the views and the selection stay).
    virtual void rebuildCurrentEditorViews() {}
    // Draws the current editor again.
    virtual void renderCurrentEditor() = 0;
    // Editor indices: 0 floor, 1 wall, 2 roof, 4 slab, 5 basement, 6 report.
    virtual void switchEditor(int index) = 0;
    // The roof editor's shown roof; -1 for none.
    virtual void setCurrentRoof(int index) = 0;
    // The wall editor re-fits the walls of the axis it shows.
    virtual void refreshAxisWalls() = 0;
    // Appends the current editor's selected views of that view kind
    // (composite children included), in selection order.
    virtual void getSelectedViews(int kind, model_editor::ViewList& out) = 0;
    // Appends every view of that kind of the editor with that index; nothing
    // for an editor not built yet.
    virtual void getViewsOfKind(int editorIndex, int kind, model_editor::ViewList& out) = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installEditorManagerServices(EditorManagerServices* services);
// Null while none is installed.
EditorManagerServices* editorManagerServices();
// The installed services, or one that does nothing and reports no view.
EditorManagerServices& editorManager();

}  // namespace View2D
