#pragma once
// The toolkit started once for a test program on the test display, and a
// watch on the modal dialogs it opens, for tests that run real dialogs.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/modalhook.h>

#include <cstdlib>

namespace wx_testing {

inline bool haveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The toolkit's GUI application (so that GTK opens the display), started
// once for the whole test program on the first call; false without a
// display (the tests then skip).
inline bool startWx() {
    static bool started = false;
    static bool tried = false;
    if (!tried && haveDisplay()) {
        tried = true;
        static int argc = 1;
        static char name[] = "tarvel_wx_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        started = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }
    return started;
}

// Keeps the dialog opened last while it is registered.
class DialogWatch : public wxModalDialogHook {
public:
    DialogWatch() { Register(); }
    ~DialogWatch() override { Unregister(); }
    wxDialog* open = nullptr;

protected:
    int Enter(wxDialog* dialog) override {
        open = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { open = nullptr; }
};

// Whether the dialog's window is on the screen; message boxes and file
// dialogs are GTK's own windows under the wx object.
inline bool onScreen(wxDialog* dialog) {
    return dialog && dialog->m_widget && gtk_widget_get_mapped(dialog->m_widget);
}

inline void cancel(wxDialog* dialog) {
    if (dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
    else if (GTK_IS_DIALOG(dialog->m_widget))
        gtk_dialog_response(GTK_DIALOG(dialog->m_widget), GTK_RESPONSE_CANCEL);
}

}  // namespace wx_testing
