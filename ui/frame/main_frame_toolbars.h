#pragma once
// The ten toolbars of the main frame: their buttons in order. A button shows
// its command's picture (ui/frame/command_looks.h).
#include <functional>
#include <string>
#include <vector>

#include "ui/frame/main_view_commands.h"

namespace gui {

struct ToolbarLayout {
    int id = 0;
    // Command of each button in order; 0 stands for a separator.
    std::vector<int> buttons;
    // The editor selector stands on the left; all others run along the top.
    bool vertical = false;
};

// The pictures' size on the toolbars, in pixels at the screen's own scale.
constexpr int kToolbarPictureSize = 24;

// In the order the frame creates them.
const std::vector<ToolbarLayout>& toolbarLayouts();

// Null for a number that names no toolbar.
const ToolbarLayout* findToolbar(int id);

// The tooltip of a button; empty where the button has none.
std::string buttonTooltip(int command);

// Buttons that drop a submenu down instead of running a command.
bool isDropDownButton(int command);

// The place of the submenu a drop-down button opens in its editor's menu
// bar: entry and item, counted from 0 with separators. False for any other
// button.
bool dropDownPosition(int button, int& entry, int& item);

// The commands of the submenu a drop-down button opens in that menu bar;
// empty where the bar has no such submenu.
std::vector<int> dropDownCommands(int menuId, int button);

// The drop-down buttons as commands of the table: each is enabled while any
// item of the submenu it opens in the current menu bar (menuId) is, and
// running it opens that submenu (open, with the button).
void addDropDowns(CommandTable& table, std::function<int()> menuId, std::function<void(int)> open);

}  // namespace gui
