#pragma once
// What the editors ask of the main frame: the menu and toolbar set of the
// active editor and the check state of toolbar buttons. Installed by the
// program, faked by tests; without one installed the calls do nothing.

namespace model_editor {

// Menus of the editors.
enum EditorMenu : int {
    kPlanMenu = 128,
    kWallMenu = 232,
    kBasementMenu = 233,
    kSlabMenu = 234,
    kReportMenu = 236,  // the report and print editors share it
    kRoofMenu = 237,
};

// Commands whose main-toolbar buttons the common tools check.
enum EditorCommand : int {
    kCommandMoveCanvas = 2070,
    kCommandMove = 2135,
    kCommandSelectMode = 2246,
    kCommandMeasure = 2472,
};

class EditorFrame {
public:
    virtual ~EditorFrame() = default;
    // Puts the menu with that id on the frame.
    virtual void setMenu(int menuId) = 0;
    // Shows the toolbar set of that editor kind (6 and 7 share one).
    virtual void setEditorToolBar(int editorKind) = 0;
    // Unchecks every button of the current editor toolbar.
    virtual void uncheckEditorToolBar() = 0;
    // Unchecks every button of the main editing toolbar.
    virtual void uncheckMainToolBar() = 0;
    // Checks the button of that command on the editor toolbar (nothing when
    // the toolbar has no such button).
    virtual void checkEditorToolBarButton(int commandId) = 0;
    // The same on the main editing toolbar.
    virtual void checkMainToolBarButton(int commandId) = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installEditorFrame(EditorFrame* frame);
// The installed frame, or one that does nothing.
EditorFrame& editorFrame();

}  // namespace model_editor
