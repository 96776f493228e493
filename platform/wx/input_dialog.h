#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxTextCtrl;

namespace platform {

// The input box: one edit line, "OK" and "Отмена", the caption as title.
class InputDialog : public wxDialog {
public:
    InputDialog(wxWindow* parent, const wxString& caption, const wxString& value);
    wxString value() const;

private:
    wxTextCtrl* edit_;
};

}  // namespace platform
