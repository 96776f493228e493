#include "ui/wx/common/command_bitmaps.h"

#include <filesystem>

#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/folders.h"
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

wxButton* newPictureButton(wxWindow* parent, PanelButton which)
{
    const PanelButtonLook& look = panelButtonLook(which);
    const wxSize size(kToolbarPictureSize, kToolbarPictureSize);
    const wxBitmapBundle bitmap = pictureBundle(look.picture, size, wxART_BUTTON);
    const wxString text = wxString::FromUTF8(look.tooltip);
    wxButton* button = bitmap.IsOk()
                           ? new wxBitmapButton(parent, wxID_ANY, bitmap, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT)
                           : new wxButton(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    button->SetToolTip(text);
    return button;
}

}  // namespace gui
