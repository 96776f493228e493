#include "ui/wx/frame/flat_toolbar_art.h"

#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>
#include <wx/dc.h>

namespace gui {

wxColour toolbarGround()
{
    // The docking manager paints its docks in its art's colour; a fresh art
    // computes it from the desktop's colours as the manager's own does.
    wxAuiDefaultDockArt dockArt;
    return dockArt.GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR);
}

FlatToolbarArt::FlatToolbarArt() : ground_(toolbarGround()) {}

wxAuiToolBarArt* FlatToolbarArt::Clone() { return new FlatToolbarArt(*this); }

void FlatToolbarArt::DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect)
{
    DrawPlainBackground(dc, window, rect);
}

void FlatToolbarArt::DrawPlainBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ground_));
    // One pixel more, as the toolkit's own art fills, so no seam shows.
    dc.DrawRectangle(rect.x, rect.y, rect.width, rect.height + 1);
}

}  // namespace gui
