#include "ui/wx/app_modal_hook.h"

#include "ui/autosave.h"

namespace gui {

int ModalDialogCounter::Enter(wxDialog*) {
    modalDialogOpened();
    return wxID_NONE;  // the dialog shows as usual
}

void ModalDialogCounter::Exit(wxDialog*) {
    modalDialogClosed();
}

}  // namespace gui
