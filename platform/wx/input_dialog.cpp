/*
 * Builds a one-line text prompt in the constructor; the caller shows it, then reads the text
 * through value() while the dialog still exists.
 */
#include "platform/wx/input_dialog.h"

#include "platform/wx/caption_fit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace platform {

InputDialog::InputDialog(wxWindow* parent, const wxString& caption, const wxString& value)
    : wxDialog(parent, wxID_ANY, caption) {
    edit_ = new wxTextCtrl(this, wxID_ANY, value);
    edit_->SetMinSize(wxSize(FromDIP(240), -1));

    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Отмена"));
    ok->SetDefault();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Both buttons have proportion 1, so they widen with the row when a long caption stretches the
    // dialog.
    buttons->Add(ok, 1, wxRIGHT, FromDIP(12));
    buttons->Add(cancel, 1);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(edit_, 0, wxEXPAND | wxALL, FromDIP(10));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    // Raises the column's minimum width first, because SetSizerAndFit sizes the window from that
    // minimum.
    fitCaption(*this, *column);
    SetSizerAndFit(column);
    CentreOnParent();

    edit_->SetFocus();
    // With the initial text selected, typing replaces it.
    edit_->SelectAll();
}

wxString InputDialog::value() const {
    // Reads the live control, so edits show even after Cancel; the caller must check how the
    // dialog ended.
    return edit_->GetValue();
}

}  // namespace platform
