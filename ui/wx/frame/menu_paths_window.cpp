/*
 * Presents the frame's wx menus as a tree of levels read and edited by position. The tree starts
 * at menuBar() or createMenuBar(); going down through popup() or insertPopup() hands each wxMenu
 * to levelOf(), which keeps one level per menu pointer. Levels hold no menu data, so counts and
 * labels come from wx on every call. The menus belong to wx, the level objects to the window.
 */
#include "ui/wx/frame/menu_paths_window.h"

#include "platform/wx/wx_ui.h"

#include <wx/frame.h>
#include <wx/menu.h>

namespace gui {

// The frame's current menu bar; wx replaces the bar object when the editor's
// menu changes, so it is looked up on every call.
class WxMenuWindow::BarLevel : public MenuLevel {
public:
    BarLevel(WxMenuWindow& window, wxFrame* frame) : window_(window), frame_(frame) {}

    // Null while the frame has no bar. count() then gives 0, but the calls that take a position
    // need a bar.
    wxMenuBar* bar() const { return frame_->GetMenuBar(); }
    int count() const override { return bar() ? static_cast<int>(bar()->GetMenuCount()) : 0; }
    std::string text(int position) const override { return platform::toUtf8(bar()->GetMenuLabel(position)); }
    int commandId(int) const override { return 0; }
    MenuLevel* popup(int position) override { return window_.levelOf(bar()->GetMenu(position)); }
    // The bar holds popups only: an item placed on it is an empty popup.
    void insertItem(int position, const std::string& text, int) override { insertPopup(position, text); }
    MenuLevel* insertPopup(int position, const std::string& text) override {
        auto* menu = new wxMenu;
        // The bar owns the menu only once Insert() succeeds, so a refused one is deleted here.
        if (!bar()->Insert(position, menu, platform::fromUtf8(text))) {
            delete menu;
            return nullptr;
        }
        return window_.levelOf(menu);
    }
    // Remove() merely detaches the menu and returns it; the delete frees it.
    void remove(int position) override { delete bar()->Remove(position); }
    const void* identity() const override { return bar(); }

private:
    WxMenuWindow& window_;
    wxFrame* frame_;
};

class WxMenuWindow::PopupLevel : public MenuLevel {
public:
    PopupLevel(WxMenuWindow& window, wxMenu* menu) : window_(window), menu_(menu) {}

    int count() const override { return static_cast<int>(menu_->GetMenuItemCount()); }
    std::string text(int position) const override {
        return platform::toUtf8(menu_->FindItemByPosition(position)->GetItemLabel());
    }
    int commandId(int position) const override {
        const wxMenuItem* item = menu_->FindItemByPosition(position);
        // Separators and submenus carry wx ids that are not commands, so they report 0.
        return item->IsSeparator() || item->IsSubMenu() ? 0 : item->GetId();
    }
    MenuLevel* popup(int position) override {
        wxMenu* sub = menu_->FindItemByPosition(position)->GetSubMenu();
        return sub ? window_.levelOf(sub) : nullptr;
    }
    void insertItem(int position, const std::string& text, int id) override {
        menu_->Insert(position, id, platform::fromUtf8(text));
    }
    MenuLevel* insertPopup(int position, const std::string& text) override {
        auto* sub = new wxMenu;
        menu_->Insert(position, wxID_ANY, platform::fromUtf8(text), sub);
        return window_.levelOf(sub);
    }
    // Destroy() deletes the item together with its submenu, where wxMenu::Remove() would only
    // detach it.
    void remove(int position) override { menu_->Destroy(menu_->FindItemByPosition(position)); }
    const void* identity() const override { return menu_; }

private:
    WxMenuWindow& window_;
    wxMenu* menu_;
};

WxMenuWindow::WxMenuWindow(wxFrame* frame) : frame_(frame), bar_(std::make_unique<BarLevel>(*this, frame)) {}

// Defined here because the unique_ptr members need the complete level classes.
WxMenuWindow::~WxMenuWindow() = default;

MenuLevel* WxMenuWindow::menuBar() {
    return frame_->GetMenuBar() ? bar_.get() : nullptr;
}

MenuLevel* WxMenuWindow::createMenuBar() {
    frame_->SetMenuBar(new wxMenuBar);
    // The level finds its bar through the frame, so the one made in the constructor serves the new
    // bar too.
    return bar_.get();
}

void WxMenuWindow::redrawMenuBar() {
    if (wxMenuBar* bar = frame_->GetMenuBar())
        bar->Refresh();
}

MenuLevel* WxMenuWindow::levelOf(wxMenu* menu) {
    if (!menu)
        return nullptr;
    std::unique_ptr<PopupLevel>& level = popups_[menu];
    if (!level)
        level = std::make_unique<PopupLevel>(*this, menu);
    return level.get();
}

}  // namespace gui
