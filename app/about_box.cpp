/*
 * Builds a small modal dialog on the stack, with an icon, the program's name and version and one
 * OK button, and returns once it is closed.
 */
#include "app/about_box.h"

#include "platform/wx/caption_fit.h"
#include "ui/static_tables.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <string>

void showAboutBox(wxWindow* owner) {
    wxDialog box(owner, wxID_ANY, wxString::FromUTF8("О программе"));
    auto* icon = new wxStaticBitmap(&box, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX));
    auto* name = new wxStaticText(&box, wxID_ANY,
                                  wxString::FromUTF8(std::string(gui::kProgramName) + " " + gui::kProgramVersion));
    auto* ok = new wxButton(&box, wxID_OK, "OK");
    ok->SetDefault();
    // There is no Cancel button, so Escape is tied to OK.
    box.SetEscapeId(wxID_OK);

    auto* message = new wxBoxSizer(wxHORIZONTAL);
    message->Add(icon, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, box.FromDIP(12));
    message->Add(name, 1, wxALIGN_CENTER_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(message, 1, wxEXPAND | wxALL, box.FromDIP(12));
    column->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, box.FromDIP(12));
    // Comes before the fit below, which sizes the box from this sizer's minimum.
    platform::fitCaption(box, *column);
    box.SetSizerAndFit(column);
    // Centring needs the final size, so it follows the fit.
    box.CentreOnParent();
    ok->SetFocus();
    box.ShowModal();
}
