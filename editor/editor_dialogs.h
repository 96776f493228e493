#pragma once
// The small dialogs the editors and tools open, as requests with answers.
// The program shows real dialogs; tests script the answers. Without an
// installed implementation every request is cancelled.

namespace model_editor {

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // "Введите точные значения": shows dx and dy (a point relative to the
    // reference point, or an offset) and lets the user change them. True on
    // OK with the entered values in dx and dy; false on cancel, dx and dy
    // unchanged.
    virtual bool askPosition(double& dx, double& dy) = 0;
    // "Выберите тип притяжки": the kind of a guide segment, 0 horizontal
    // (preselected), 1 vertical, 2 inclined. True on OK with the choice in
    // kind; false on cancel.
    virtual bool askSegmentKind(int& kind) = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installEditorDialogs(EditorDialogs* dialogs);
// The installed dialogs, or ones that cancel every request.
EditorDialogs& editorDialogs();

}  // namespace model_editor
