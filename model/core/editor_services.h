#pragma once
// What the model asks of the editor manager: which kind of editor is active.
// The undo histories follow it. Installed by the program, faked by tests.

namespace logic_model {

// Kind codes of the editors, as the editors report them.
enum EditorKind : int {
    PlanEditor = 0,
    WallEditor = 1,
    RoofEditor = 2,
    SlabEditor = 4,
    FoundationEditor = 5,
    ReportEditor = 6,
    PrintEditor = 7,
    NoEditor = -1,
};

class EditorServices {
public:
    virtual ~EditorServices() = default;
    // The kind code of the active editor.
    virtual int currentEditorKind() const = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installEditorServices(EditorServices* services);
EditorServices* editorServices();

// The kind of the active editor; NoEditor while no editor manager is installed,
// so a model without editors keeps no undo history.
int currentEditorKind();

}  // namespace logic_model
