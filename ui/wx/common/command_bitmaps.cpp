#include "ui/wx/common/command_bitmaps.h"

#include <filesystem>

#include <gtk/gtk.h>

#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/files/folders.h"
#include "ui/frame/main_frame_toolbars.h"

namespace gui {

wxBitmapBundle pictureBundle(const CommandPicture& picture, const wxSize& size, const wxArtClient& client)
{
    switch (picture.source) {
    case CommandPicture::Source::Theme:
        return wxArtProvider::GetBitmapBundle(wxString::FromUTF8(picture.name), client, size);
    case CommandPicture::Source::Drawing: {
        const std::filesystem::path file = platform::programFolder() / drawingPath(picture);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return {};
        // A file that does not read is a picture less, not a message box.
        wxLogNull quiet;
        return wxBitmapBundle::FromSVGFile(wxString::FromUTF8(file.string()), size);
    }
    case CommandPicture::Source::None: break;
    }
    return {};
}

wxBitmapBundle toolPicture(const CommandPicture& picture)
{
    const wxSize size(kToolbarPictureSize, kToolbarPictureSize);
    const wxBitmapBundle bundle = pictureBundle(picture, size, wxART_TOOLBAR);
    if (bundle.IsOk())
        return bundle;
    wxImage blank(size);
    blank.SetRGB(wxRect(size), 0xd8, 0xd8, 0xd8);
    return wxBitmapBundle(wxBitmap(blank));
}

namespace {

// The desktop theme pads a picture button as a toolbar's, wider than a text
// button of the same panel; a thin padding keeps the panels as narrow as
// their text buttons made them.
void padThinly(wxButton* button)
{
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "button { padding: 2px; min-width: 0; min-height: 0; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(button->GetHandle()), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    button->InvalidateBestSize();
}

}  // namespace

wxButton* newPictureButton(wxWindow* parent, PanelButton which, int pictureSize)
{
    const PanelButtonLook& look = panelButtonLook(which);
    const wxSize size(pictureSize, pictureSize);
    const wxBitmapBundle bitmap = pictureBundle(look.picture, size, wxART_BUTTON);
    const wxString text = wxString::FromUTF8(look.tooltip);
    wxButton* button = bitmap.IsOk()
                           ? new wxBitmapButton(parent, wxID_ANY, bitmap, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT)
                           : new wxButton(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    if (bitmap.IsOk())
        padThinly(button);
    button->SetToolTip(text);
    return button;
}

}  // namespace gui
