#include "ui/wx/session/app_modal_hook.h"

#include "ui/session/autosave.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace gui {

int ModalDialogCounter::Enter(wxDialog* dialog) {
    open_.push_back(dialog);
    modalDialogOpened();
    return wxID_NONE;  // the dialog shows as usual
}

void ModalDialogCounter::Exit(wxDialog* dialog) {
    // Dialogs end in the reverse order of their opening, but a dialog ended
    // from outside may leave out of turn.
    const auto found = std::find(open_.rbegin(), open_.rend(), dialog);
    if (found != open_.rend())
        open_.erase(std::next(found).base());
    modalDialogClosed();
}

bool ModalDialogCounter::cancelInnermost() {
    if (open_.empty())
        return false;
    wxDialog* dialog = open_.back();
    if (dialog->IsModal()) {
        dialog->EndModal(wxID_CANCEL);
    } else if (dialog->m_widget && GTK_IS_DIALOG(dialog->m_widget)) {
        // Message and colour boxes run GTK's own loop (gtk_dialog_run), which
        // only a response ends; wx reads Cancel from it.
        gtk_dialog_response(GTK_DIALOG(dialog->m_widget), GTK_RESPONSE_CANCEL);
    }
    return true;
}

bool inOutermostLoop() {
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    if (wxTheApp && active && active != wxTheApp->GetMainLoop())
        return false;
    // Nested GTK loops (pop-up menus, gtk_dialog_run, yields) dispatch from
    // inside a dispatch of the outer one.
    return g_main_depth() <= 1;
}

bool closeOpenPopupMenu() {
    GtkWidget* grab = gtk_grab_get_current();
    if (!grab || !GTK_IS_MENU_SHELL(grab))
        return false;
    gtk_menu_shell_cancel(GTK_MENU_SHELL(grab));
    return true;
}

}  // namespace gui
