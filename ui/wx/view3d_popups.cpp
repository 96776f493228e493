/*
 * Turns toolkit-neutral menu descriptions into wxMenu popups and opens each one just below the
 * toolbar button whose command id it is given, or at the mouse when that button can't be located.
 * Both menu calls fill a menu on the stack and pass it to popupAt, which finds the button through
 * the owner's child toolbars. The colour dialog stands apart and hands its result back as one
 * packed number.
 */
#include "ui/wx/view3d_popups.h"

#include <wx/bitmap.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include "platform/wx/wx_ui.h"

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
    // The bitmap is taken out of the DC before it is returned, since a bitmap still selected into
    // a DC can't be used elsewhere.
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
            // Heap-allocated because the parent menu takes ownership of a submenu. Nested levels
            // are filled by recursion before being attached.
            auto* sub = new wxMenu;
            appendItems(*sub, item.items);
            menu.AppendSubMenu(sub, platform::fromUtf8(item.text));
        } else {
            menu.Append(item.command, platform::fromUtf8(item.text));
        }
    }
}

}  // namespace

wxRect toolbarButtonRect(wxToolBar* bar, int command)
{
    // The bar may be null: popupCornerOf passes on its dynamic_cast result unchecked. An empty
    // rectangle tells it to try the next child.
    if (!bar || !bar->IsShown() || !bar->FindById(command))
        return {};
    const int position = bar->GetToolPos(command);
    GtkToolItem* item = gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), position);
    // An unrealized item has no GDK window yet to ask for an origin.
    if (!item || !gtk_widget_get_realized(GTK_WIDGET(item)))
        return {};
    GtkAllocation allocation;
    gtk_widget_get_allocation(GTK_WIDGET(item), &allocation);
    // A windowless item's allocation counts from its parent's window.
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(item)), &originX, &originY);
    // With the window at (100, 50) and an allocation of 24 x 24 at (40, 2), the result is 24 x 24
    // at (140, 52) on the screen.
    return wxRect(originX + allocation.x, originY + allocation.y, allocation.width, allocation.height);
}

wxPoint popupCornerOf(wxWindow* owner, int command)
{
    for (wxWindow* child : owner->GetChildren()) {
        auto* bar = dynamic_cast<wxToolBar*>(child);
        const wxRect rect = toolbarButtonRect(bar, command);
        // GetBottom is the last row inside the rectangle, so one more is the first row below: top
        // 52 and height 24 give 75, and the menu opens at 76.
        if (!rect.IsEmpty())
            return wxPoint(rect.GetLeft(), rect.GetBottom() + 1);
    }
    return wxGetMousePosition();
}

void WxView3DPopups::popupAt(int button, wxMenu& menu)
{
    // PopupMenu takes client coordinates, while the corner is in screen coordinates.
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
        // Called after Append, because wxGTK creates the item's widget only when the item joins a
        // menu.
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

bool WxView3DPopups::chooseColour(std::uint32_t& rgb)
{
    wxColourData data;
    data.SetColour(*wxBLACK);
    wxColourDialog dialog(nullptr, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColour colour = dialog.GetColourData().GetColour();
    // Packed as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000. A cancelled dialog returns
    // earlier and leaves rgb untouched.
    rgb = (static_cast<std::uint32_t>(colour.Red()) << 16) | (static_cast<std::uint32_t>(colour.Green()) << 8) |
          colour.Blue();
    return true;
}

}  // namespace gui
