#pragma once
// The toolkit started once for the whole test program, on the test display;
// false without one (the tests then skip).
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wx/tests/wx_dialog_testing.h"
#include "platform/wx/toolkit_assertions.h"

namespace gui::testing {

using wx_testing::haveDisplay;

inline bool startWx()
{
    // A toolkit assertion fails the test that caused it instead of opening
    // a box nobody answers.
    if (!wxTheApp)
        platform::reportToolkitAssertions([](const std::string& line) { ADD_FAILURE() << line; });
    return wx_testing::startWx();
}

// Types the text into the edit key by key, as GTK delivers key presses to
// the focused widget: through the toolkit's key handling (and any character
// filter on the edit) into the entry.
inline void typeInto(wxWindow* edit, const std::string& utf8)
{
    GtkWidget* widget = edit->GetHandle();
    const wxString text = wxString::FromUTF8(utf8);
    for (wxUniChar c : text) {
        GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
        key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
        key->key.send_event = TRUE;
        key->key.keyval = gdk_unicode_to_keyval(c.GetValue());
        gtk_widget_event(widget, key);
        gdk_event_free(key);
    }
}

// Return pressed in the widget that has the focus, as GTK delivers it. GTK's
// key bindings (Return activating an edit) match the key's hardware code, so
// the event carries the one the display's keyboard map gives Return.
inline void pressReturnIn(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
    key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    key->key.send_event = TRUE;
    key->key.keyval = GDK_KEY_Return;
    GdkKeymapKey* codes = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gtk_widget_get_display(widget)), GDK_KEY_Return,
                                          &codes, &count) &&
        count > 0)
        key->key.hardware_keycode = static_cast<guint16>(codes[0].keycode);
    g_free(codes);
    gtk_widget_event(widget, key);
    gdk_event_free(key);
}

namespace detail {

inline void findInnerButton(GtkWidget* child, gpointer found)
{
    if (GTK_IS_BUTTON(child))
        *static_cast<GtkWidget**>(found) = child;
    else if (GTK_IS_CONTAINER(child))
        gtk_container_forall(GTK_CONTAINER(child), findInnerButton, found);
}

}  // namespace detail

// Return as GTK delivers it to a focused drop-down: to the list's own button
// inside the combo box. False when the list has none.
inline bool pressReturnOnList(wxChoice& list)
{
    GtkWidget* button = nullptr;
    gtk_container_forall(GTK_CONTAINER(list.GetHandle()), detail::findInnerButton, &button);
    if (!button || !gtk_widget_get_window(button))
        return false;
    GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
    key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(button)));
    key->key.send_event = TRUE;
    key->key.keyval = GDK_KEY_Return;
    gtk_widget_event(button, key);
    gdk_event_free(key);
    return true;
}

// Every window of type T below the window, depth first.
template <class T>
void collect(wxWindow* window, std::vector<T*>& found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
        collect(child, found);
    }
}

// An entry of a drop-down chosen, as the user's choice reaches the dialog.
inline void chooseEntry(wxChoice* choice, int entry)
{
    choice->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(entry);
    choice->GetEventHandler()->ProcessEvent(chosen);
}

// Clears each enabled edit and types the text into it; what each then shows.
template <class Edit>
std::vector<std::string> typeIntoEach(const std::vector<Edit*>& edits, const std::string& utf8)
{
    std::vector<std::string> shown;
    for (Edit* edit : edits) {
        if (!edit->IsEnabled())
            continue;
        edit->Clear();
        typeInto(edit, utf8);
        shown.push_back(edit->GetValue().utf8_string());
    }
    return shown;
}

// The modal dialog open with that title, or null.
inline wxDialog* openDialog(const std::string& utf8Title)
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->GetTitle() == wxString::FromUTF8(utf8Title))
            return dialog;
    }
    return nullptr;
}

// Lets the toolkit handle what is queued.
inline void pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

inline bool aModalDialogIsOpen()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal())
            return true;
    }
    return false;
}

// Ends every open modal dialog as cancelled, the innermost first.
inline void cancelModalDialogs()
{
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        auto* dialog = dynamic_cast<wxDialog*>(*it);
        if (dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }
}

// Runs the step once a modal dialog is open (or after about five seconds
// without one). A step posted with a plain CallAfter may be taken by an event
// pass that runs while the dialog is still being built; the step then finds
// no dialog, and the dialog it was to close waits for ever. A step that
// stops on a failed assertion leaves its dialog open: it is cancelled, so
// the test fails instead of waiting for ever.
inline void whenModal(std::function<void()> step, int triesLeft = 200)
{
    wxTheApp->CallAfter([step = std::move(step), triesLeft]() mutable {
        if (triesLeft > 0 && !aModalDialogIsOpen()) {
            wxMilliSleep(25);
            whenModal(std::move(step), triesLeft - 1);
            return;
        }
        step();
        if (::testing::Test::HasFatalFailure())
            cancelModalDialogs();
    });
}

}  // namespace gui::testing
