#pragma once
// Where a dialog puts the user after its model refused a field: the focus in
// that edit and its whole text selected, so the next key replaces it.
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

namespace gui {

inline void showRefusedField(wxTextCtrl* edit) {
    if (!edit)
        return;
    edit->SetFocus();
    edit->SelectAll();
}

// The edit at the model's field index, when there is one.
inline void showRefusedField(const std::vector<wxTextCtrl*>& edits, int field) {
    if (field >= 0 && field < static_cast<int>(edits.size()))
        showRefusedField(edits[field]);
}

// The dialog's button okId asks confirm: -1 ends the dialog with OK, the
// index of one of the edits shows that edit refused, anything else leaves the
// dialog as it is. The edits are read when the button is pressed.
inline void confirmOrShowRefused(wxDialog& dialog, int okId, std::function<int()> confirm,
                                 const std::vector<wxTextCtrl*>& edits) {
    dialog.Bind(wxEVT_BUTTON, [&dialog, &edits, confirm](wxCommandEvent&) {
        const int refused = confirm();
        if (refused == -1)
            dialog.EndModal(wxID_OK);
        else
            showRefusedField(edits, refused);
    }, okId);
}

}  // namespace gui
