#include "ui/wx/common/return_presses_default.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <vector>

namespace gui {

namespace {

gboolean pressDefault(GtkWidget*, GdkEventKey* event, gpointer data)
{
    if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter && event->keyval != GDK_KEY_ISO_Enter)
        return FALSE;
    auto* list = static_cast<wxChoice*>(data);
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(list));
    auto* button = top ? dynamic_cast<wxButton*>(top->GetDefaultItem()) : nullptr;
    if (button && button->IsEnabled()) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // With the default button disabled the key does nothing, as on Windows;
    // it never opens the list.
    return TRUE;
}

// The drop-down's own button, deep inside the combo box wx listens on, takes
// the focus and the keys.
void watchInnerButton(GtkWidget* child, gpointer list)
{
    if (GTK_IS_BUTTON(child))
        g_signal_connect(child, "key-press-event", G_CALLBACK(pressDefault), list);
    else if (GTK_IS_CONTAINER(child))
        gtk_container_forall(GTK_CONTAINER(child), watchInnerButton, list);
}

void returnPressesDefault(wxChoice& list)
{
    GtkWidget* combo = list.GetHandle();
    if (combo && GTK_IS_CONTAINER(combo))
        gtk_container_forall(GTK_CONTAINER(combo), watchInnerButton, &list);
}

}  // namespace

void returnConfirms(wxButton& ok)
{
    ok.SetDefault();
    wxWindow* top = wxGetTopLevelParent(&ok);
    if (!top)
        return;
    std::vector<wxWindow*> pending{top};
    while (!pending.empty()) {
        wxWindow* window = pending.back();
        pending.pop_back();
        if (auto* list = dynamic_cast<wxChoice*>(window))
            returnPressesDefault(*list);
        for (wxWindow* child : window->GetChildren())
            pending.push_back(child);
    }
}

}  // namespace gui
