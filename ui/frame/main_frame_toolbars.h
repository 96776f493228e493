#pragma once
// The ten toolbars of the main frame: their buttons in order. A button shows
// its command's picture (ui/frame/command_looks.h).
#include <string>
#include <vector>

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

}  // namespace gui
