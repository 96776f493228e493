#pragma once
// The toolbars drawn flat on the docks' own ground, as the desktop's
// toolbars are, instead of the toolkit's gradient: the pictures stand on one
// even colour wherever a toolbar is docked or floats.
#include <wx/aui/auibar.h>

namespace gui {

// The docks' ground: what a docked or floating toolbar shows around and
// under its pictures.
wxColour toolbarGround();

class FlatToolbarArt : public wxAuiDefaultToolBarArt {
public:
    FlatToolbarArt();
    wxAuiToolBarArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    void DrawPlainBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;

private:
    wxColour ground_;
};

}  // namespace gui
