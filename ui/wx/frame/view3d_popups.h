#pragma once
// The 3D view's pop-ups in wx: menus that open at the pressed toolbar
// button (the colour menu with a swatch beside each name) and the colour
// dialog. A chosen item reaches the owner as its menu command.
#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "ui/commands/view3d_model_commands.h"

class wxMenu;
class wxAuiToolBar;
class wxWindow;

namespace gui {

class WxView3DPopups : public View3DPopups {
public:
    explicit WxView3DPopups(wxWindow* owner) : owner_(owner) {}

    void popupColourMenu(int button, const CColorMenu& menu) override;
    void popupMenu(int button, const std::vector<MenuItem>& items) override;
    bool chooseColour(std::uint32_t& rgb) override;
    void showViewList(Edit3dViewsDlg& dialog) override;

private:
    void popupAt(int button, wxMenu& menu);
    wxWindow* owner_;
};

// The swatch of a colour menu item: the colour framed in grey.
wxBitmap swatchBitmap(const SwatchColour& colour);

// The screen rectangle of a toolbar's button; empty when the bar has no
// such button or it is not shown.
wxRect toolbarButtonRect(wxAuiToolBar* bar, int command);

// The pop-up's corner for a button of any of the window's toolbars: the
// button's left edge, one pixel below it; the pointer when no bar holds it.
wxPoint popupCornerOf(wxWindow* owner, int command);

}  // namespace gui
