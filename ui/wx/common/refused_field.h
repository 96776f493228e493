#pragma once
// Where a dialog puts the user after its model refused a field: the focus in
// that edit and its whole text selected, so the next key replaces it.
#include <wx/textctrl.h>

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

}  // namespace gui
