#pragma once
// The side panel an editor shows next to the plan window (the plan, wall,
// print and roof editors have one). The program makes the panels and
// installs each under its editor's kind; tests install recorders. An editor
// without an installed panel talks to one that does nothing.

namespace model_editor {

class EditorSidePanel {
public:
    virtual ~EditorSidePanel() = default;
    // Fills the controls from the editor and shows the panel.
    virtual void showPanel() = 0;
    virtual void hidePanel() = 0;
    // Aligns the panel to the plan window's top-right corner.
    virtual void updatePosition() = 0;
    // Refills the controls from the editor without showing the panel.
    virtual void refresh() = 0;
    // How many pixels of the plan window's right side the panel covers when
    // it shows (its width and its gap to the edge); 0 for none.
    virtual int coveredWidth() const { return 0; }
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installSidePanel(int editorKind, EditorSidePanel* panel);
// The panel of that editor kind, or one that does nothing.
EditorSidePanel& sidePanel(int editorKind);

}  // namespace model_editor
