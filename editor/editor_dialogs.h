#pragma once
// The small dialogs the editors and tools open, as requests with answers.
// The program shows real dialogs; tests script the answers. Without an
// installed implementation every request is cancelled.
#include "model/walls/opening_cut_params.h"

namespace View2D {
namespace Service {
class TextLabel;
}
}  // namespace View2D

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
    // The cut of the logs along openings: key grooves, the casing flat and
    // its side, the whole logs above and below that get the casing band.
    // True on OK with the entered values; false on cancel, params unchanged.
    virtual bool askOpeningCut(logic_model::OpeningCutParams& params)
    {
        (void)params;
        return false;
    }
    // Whether askOpeningCut shows a dialog at all: the commands that cannot
    // do without it stay greyed otherwise.
    virtual bool canAskOpeningCut() const { return false; }
    // "Редактирование текста надписи" on the label itself: text, alignment,
    // font and colour. A new label first gets the dialog's default style.
    // True on OK with a non-empty text; false otherwise.
    virtual bool editTextLabel(View2D::Service::TextLabel& label, bool newLabel)
    {
        (void)label;
        (void)newLabel;
        return false;
    }
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installEditorDialogs(EditorDialogs* dialogs);
// The installed dialogs, or ones that cancel every request.
EditorDialogs& editorDialogs();

}  // namespace model_editor
