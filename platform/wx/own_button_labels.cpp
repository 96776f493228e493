#include "platform/wx/own_button_labels.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace platform {

namespace {

// wx marks a mnemonic with '&' ("&&" for the sign itself), GTK with '_'.
wxString toGtkMnemonics(const wxString& label) {
    wxString gtk;
    for (auto it = label.begin(); it != label.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '&') {
            auto next = it + 1;
            if (next != label.end() && *next == '&') {
                gtk += '&';
                it = next;
            } else {
                gtk += '_';
            }
        } else if (c == '_') {
            gtk += "__";
        } else {
            gtk += c;
        }
    }
    return gtk;
}

// Looks at every window GTK realizes; the program keeps one for its life.
class OwnButtonLabels : public wxEventFilter {
public:
    ~OwnButtonLabels() override {
        if (installed_)
            wxEvtHandler::RemoveFilter(this);
    }
    void install() {
        if (installed_)
            return;
        wxEvtHandler::AddFilter(this);
        installed_ = true;
    }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_CREATE) {
            if (auto* button = dynamic_cast<wxButton*>(event.GetEventObject()))
                restoreOwnLabel(*button);
        }
        return Event_Skip;
    }

private:
    bool installed_ = false;
};

// The label as plain text, never a stock id GTK would translate.
void setPlainLabel(GtkWidget* widget, const wxString& gtkLabel) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_button_set_use_stock(GTK_BUTTON(widget), FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_button_set_use_underline(GTK_BUTTON(widget), TRUE);
    gtk_button_set_label(GTK_BUTTON(widget), gtkLabel.utf8_str());
}

void setResponseLabel(GtkWidget* dialog, int response, const char* label) {
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    if (button && GTK_IS_BUTTON(button))
        setPlainLabel(button, wxString::FromUTF8(label));
}

// The dialog was laid out for GTK's text; ours may be wider ("Применить"
// against "Apply"): the row makes room, the window grows if it must.
void makeRoomForLabel(wxButton& button) {
    button.InvalidateBestSize();
    if (button.GetBestSize().x <= button.GetSize().x)
        return;
    wxWindow* top = wxGetTopLevelParent(&button);
    if (!top || !top->GetSizer())
        return;
    const wxSize needed = top->GetSizer()->GetMinSize();
    const wxSize client = top->GetClientSize();
    if (needed.x > client.x || needed.y > client.y)
        top->SetClientSize(wxSize(std::max(needed.x, client.x), std::max(needed.y, client.y)));
    top->Layout();
}

}  // namespace

void restoreOwnLabel(wxButton& button) {
    GtkWidget* widget = button.GetHandle();
    if (!widget || !GTK_IS_BUTTON(widget))
        return;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const bool stock = gtk_button_get_use_stock(GTK_BUTTON(widget));
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (!stock)
        return;
    setPlainLabel(widget, toGtkMnemonics(button.GetLabel()));
    makeRoomForLabel(button);
    // On a loaded display the theme may reach the new label only later, and
    // its text grows then: the row makes room again once it has.
    g_signal_connect(widget, "style-updated", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                         makeRoomForLabel(*static_cast<wxButton*>(data));
                     }),
                     &button);
}

void setRussianButtonLabels(wxFileDialog& box, bool save) {
    GtkWidget* dialog = box.GetHandle();
    if (!dialog || !GTK_IS_DIALOG(dialog))
        return;
    setResponseLabel(dialog, GTK_RESPONSE_CANCEL, "Отмена");
    setResponseLabel(dialog, GTK_RESPONSE_ACCEPT, save ? "Сохранить" : "Открыть");
}

void keepOwnButtonLabels() {
    static OwnButtonLabels filter;
    filter.install();
}

void setRussianButtonLabels(wxMessageDialog& box, long buttons) {
    const wxString ok = "OK";
    const wxString cancel = wxString::FromUTF8("Отмена");
    const wxString yes = wxString::FromUTF8("Да");
    const wxString no = wxString::FromUTF8("Нет");
    if (buttons & wxYES_NO) {
        if (buttons & wxCANCEL)
            box.SetYesNoCancelLabels(yes, no, cancel);
        else
            box.SetYesNoLabels(yes, no);
    } else if (buttons & wxCANCEL) {
        box.SetOKCancelLabels(ok, cancel);
    } else {
        box.SetOKLabel(ok);
    }
}

}  // namespace platform
