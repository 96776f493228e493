#pragma once
// Keeps the toolkit's modal dialogs while they are open: the autosave timer
// never writes behind a question, and an ending program (SIGTERM, SIGINT)
// closes them one by one, innermost first, as if the user cancelled.
#include <wx/modalhook.h>

#include <vector>

namespace gui {

class ModalDialogCounter : public wxModalDialogHook {
public:
    bool anyOpen() const { return !open_.empty(); }
    // Ends the innermost open dialog with Cancel, whether it is one of ours,
    // a file dialog or a native GTK box (message, colour). False when none is
    // open. A dialog whose own Cancel does nothing ends all the same.
    bool cancelInnermost();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::vector<wxDialog*> open_;
};

// Whether the toolkit runs its outermost loop now: no modal dialog, pop-up
// menu or event pump nested inside a handler.
bool inOutermostLoop();

// Closes the pop-up menu that holds the pointer grab, if any: its nested
// loop then ends. True when one was open.
bool closeOpenPopupMenu();

}  // namespace gui
