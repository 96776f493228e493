#pragma once
// The OK and Cancel buttons a dialog ends with, and the keys that press them:
// OK becomes the dialog's default, pressed by Return from wherever the focus
// is typed into (see returnConfirms), and Esc presses the button of
// wxID_CANCEL, as wx wires it. Make them after the dialog's other controls,
// so that its drop-down lists press OK on Return too.
#include <wx/defs.h>

class wxBoxSizer;
class wxButton;
class wxWindow;

namespace gui {

struct OkCancelButtons {
    wxBoxSizer* sizer = nullptr;
    wxButton* ok = nullptr;
    wxButton* cancel = nullptr;
};

// The buttons' words and ids, where a dialog has others than OK and "Отмена".
struct OkCancelWords {
    const char* ok = "OK";
    const char* cancel = "Отмена";
    int okId = wxID_OK;
    int cancelId = wxID_CANCEL;
};

// OK, then Cancel 6 pixels on, at the right end of a row.
OkCancelButtons okCancelRow(wxWindow* parent, const OkCancelWords& words = {});
// OK over Cancel, 4 pixels apart, each as wide as the column.
OkCancelButtons okCancelColumn(wxWindow* parent, const OkCancelWords& words = {});

}  // namespace gui
