#pragma once
// The toolkit's bitmaps of the command and panel pictures: the desktop's
// icons through the art provider, so they follow the user's icon theme; our
// drawings read from their SVG files under the program folder, drawn at the
// size the screen asks for.
#include <wx/artprov.h>
#include <wx/bmpbndl.h>

#include "ui/frame/command_picture.h"
#include "ui/panels/panel_button_looks.h"

class wxButton;
class wxWindow;

namespace gui {

// An empty bundle where the theme lacks the icon or the drawing is missing
// or unreadable; nothing is reported then, the caller shows no picture.
// client: wxART_TOOLBAR, wxART_MENU or wxART_BUTTON.
wxBitmapBundle pictureBundle(const CommandPicture& picture, const wxSize& size, const wxArtClient& client);

// The picture at the toolbars' size; where it is missing, a plain light tile
// that keeps the tool's place (its tooltip still names it).
wxBitmapBundle toolPicture(const CommandPicture& picture);

// A panel's button showing its picture, by default at the menus' size so
// that the panel keeps the width its text buttons gave it; its tooltip names
// what it does and stands in for a missing picture.
wxButton* newPictureButton(wxWindow* parent, PanelButton button, int pictureSize = 16);

}  // namespace gui
