/*
 * Shows the 3D view's menus and its colour chooser over the owner window. Both menu calls build a
 * wxMenu on the stack from toolkit-free items and hand it to popupAt, which turns a toolbar
 * button's command into a point in the owner's client area. The search for that button goes
 * through toolbarButtonRect, and the mouse position is used when no bar gives a rectangle.
 */
#include "ui/wx/frame/view3d_popups.h"

#include <wx/bitmap.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/aui/auibar.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include "platform/wx/wx_ui.h"
#include "ui/wx/dialogs/settings_dialogs_view.h"
#include "ui/wx/frame/gl_canvas.h"

namespace gui {

namespace {

// A swatch as high as a menu line's text.
constexpr int kSwatchWidth = 32;
constexpr int kSwatchHeight = 14;

}  // namespace

wxBitmap swatchBitmap(const SwatchColour& colour)
{
    wxBitmap bitmap(kSwatchWidth, kSwatchHeight);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(colour.red, colour.green, colour.blue)));
    dc.Clear();
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, kSwatchWidth, kSwatchHeight);
    // The bitmap is taken out of the DC before it is returned, since wx wants no bitmap used
    // elsewhere while a DC still holds it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

namespace {

// GTK 3 hides menu pictures unless told otherwise; the swatch is the
// point of the item.
void showImageAlways(wxMenuItem* entry)
{
    GtkWidget* widget = entry->GetMenuItem();
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (widget && GTK_IS_IMAGE_MENU_ITEM(widget))
        gtk_image_menu_item_set_always_show_image(GTK_IMAGE_MENU_ITEM(widget), TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void appendItems(wxMenu& menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.isSeparator()) {
            menu.AppendSeparator();
        } else if (item.isSubmenu()) {
            // The parent menu takes ownership of the submenu in AppendSubMenu, so nothing deletes
            // it here.
            auto* sub = new wxMenu;
            appendItems(*sub, item.items);
            menu.AppendSubMenu(sub, platform::fromUtf8(item.text));
        } else {
            menu.Append(item.command, platform::fromUtf8(item.text));
        }
    }
}

}  // namespace

wxRect toolbarButtonRect(wxAuiToolBar* bar, int command)
{
    if (!bar || !isOnScreen(bar) || !bar->FindTool(command))
        return {};
    const wxRect rect = bar->GetToolRect(command);
    if (rect.IsEmpty())
        return {};
    return wxRect(bar->ClientToScreen(rect.GetTopLeft()), rect.GetSize());
}

namespace {

// A floated toolbar sits in a small frame of its own under the owner.
bool findButtonCorner(wxWindow* owner, int command, wxPoint& corner)
{
    // The first match in child order wins. A child that is no toolbar casts to null and yields an
    // empty rectangle, and the search goes down only into top-level children, so a bar inside an
    // ordinary panel is not found.
    for (wxWindow* child : owner->GetChildren()) {
        const wxRect rect = toolbarButtonRect(dynamic_cast<wxAuiToolBar*>(child), command);
        if (!rect.IsEmpty()) {
            corner = wxPoint(rect.GetLeft(), rect.GetBottom() + 1);
            return true;
        }
        if (child->IsTopLevel() && findButtonCorner(child, command, corner))
            return true;
    }
    return false;
}

}  // namespace

wxPoint popupCornerOf(wxWindow* owner, int command)
{
    wxPoint corner;
    return findButtonCorner(owner, command, corner) ? corner : wxGetMousePosition();
}

void WxView3DPopups::popupAt(int button, wxMenu& menu)
{
    // The corner is in screen coordinates, while PopupMenu wants the owner's client coordinates.
    owner_->PopupMenu(&menu, owner_->ScreenToClient(popupCornerOf(owner_, button)));
}

void WxView3DPopups::popupColourMenu(int button, const CColorMenu& colours)
{
    wxMenu menu;
    for (const CColorMenu::Item& item : colours.items()) {
        if (item.separator) {
            menu.AppendSeparator();
            continue;
        }
        auto* entry = new wxMenuItem(&menu, item.commandId, platform::fromUtf8(item.label));
        if (item.hasSwatch)
            entry->SetBitmap(swatchBitmap(item.swatch()));
        menu.Append(entry);
        // wx creates the item's GTK widget in Append, so this has to come after it.
        showImageAlways(entry);
    }
    popupAt(button, menu);
}

void WxView3DPopups::popupMenu(int button, const std::vector<MenuItem>& items)
{
    wxMenu menu;
    appendItems(menu, items);
    popupAt(button, menu);
}

void WxView3DPopups::showViewList(Edit3dViewsDlg& dialog) { runEdit3dViewsDialog(owner_, dialog); }

bool WxView3DPopups::chooseColour(std::uint32_t& rgb)
{
    wxColourData data;
    // The dialog opens on black whatever rgb held, and cancelling leaves rgb untouched.
    data.SetColour(*wxBLACK);
    wxColourDialog dialog(nullptr, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColour colour = dialog.GetColourData().GetColour();
    // Packed as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
    rgb = (static_cast<std::uint32_t>(colour.Red()) << 16) | (static_cast<std::uint32_t>(colour.Green()) << 8) |
          colour.Blue();
    return true;
}

}  // namespace gui
