#include "ui/wx/common/field_leave_checks.h"

#include <wx/toplevel.h>

#include "ui/wx/common/refused_field.h"

namespace gui {

void FieldLeaveChecks::watch(wxTextCtrl* edit, std::function<bool()> leave)
{
    if (!edit || !leave)
        return;
    edit->Bind(wxEVT_KILL_FOCUS, [this, edit, leave](wxFocusEvent& event) {
        event.Skip();
        // The toolkit is still moving the focus: a message box shown now
        // would fight it for the focus. The check runs once it has landed.
        edit->CallAfter([this, edit, leave] { check(edit, leave); });
    });
    // Return leaves the field as well, for whatever the dialog does with
    // the key: a refused text keeps the key from going further.
    edit->Bind(wxEVT_KEY_DOWN, [this, edit, leave](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !ask(leave)) {
            backTo(edit);
            return;
        }
        event.Skip();
    });
}

bool FieldLeaveChecks::ask(const std::function<bool()>& step)
{
    const bool wasAsking = asking_;
    asking_ = true;
    const bool taken = step();
    asking_ = wasAsking;
    return taken;
}

void FieldLeaveChecks::refuseLater(wxTextCtrl* edit, std::function<bool()> step)
{
    // However many events one click brings, one refusal.
    if (refusing_)
        return;
    refusing_ = true;
    edit->CallAfter([this, edit, step] {
        refusing_ = false;
        if (!ask(step))
            backTo(edit);
    });
}

void FieldLeaveChecks::backTo(wxTextCtrl* edit)
{
    showRefusedField(edit);
    edit->CallAfter([edit] { showRefusedField(edit); });
}

void FieldLeaveChecks::check(wxTextCtrl* edit, const std::function<bool()>& leave)
{
    // A dialog closing (Esc, the close box) takes the focus along; that
    // leaves nothing within it.
    if (asking_ || refusing_ || !edit->IsEnabled() || !edit->IsShownOnScreen())
        return;
    wxWindow* now = wxWindow::FindFocus();
    // Back on the edit (put there by a refusal already shown), or gone to
    // another window: nothing left within the dialog. The toolkit knows no
    // window for some parts of a control (the button inside a drop-down
    // list): no window then, with the dialog still active, is within it.
    auto* dialog = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(edit));
    if (now == edit || (now && wxGetTopLevelParent(now) != dialog) || (!now && !(dialog && dialog->IsActive())))
        return;
    // "Отмена" gives the typing up; it needs no number.
    if (now && now->GetId() == cancelId_)
        return;
    if (!ask(leave))
        backTo(edit);
}

}  // namespace gui
