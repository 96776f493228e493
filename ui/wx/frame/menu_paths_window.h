#pragma once
// The menu-path manager's view of the main frame's wx menu bar.
#include "ui/frame/menu_paths.h"

#include <map>
#include <memory>

class wxFrame;
class wxMenu;
class wxMenuBar;

namespace gui {

class WxMenuWindow : public MenuWindow {
public:
    explicit WxMenuWindow(wxFrame* frame);
    ~WxMenuWindow() override;

    MenuLevel* menuBar() override;
    MenuLevel* createMenuBar() override;
    void redrawMenuBar() override;

    // The view of a popup, made on first use and kept while this window lives.
    MenuLevel* levelOf(wxMenu* menu);

private:
    class BarLevel;
    class PopupLevel;

    wxFrame* frame_;
    std::unique_ptr<BarLevel> bar_;
    std::map<wxMenu*, std::unique_ptr<PopupLevel>> popups_;
};

}  // namespace gui
