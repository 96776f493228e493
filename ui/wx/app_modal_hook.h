#pragma once
// Counts the modal dialogs of the toolkit while they are open, so the
// autosave timer never writes behind a question.
#include <wx/modalhook.h>

namespace gui {

class ModalDialogCounter : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};

}  // namespace gui
