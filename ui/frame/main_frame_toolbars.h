#pragma once
// The ten toolbars of the main frame: their buttons in order and the picture
// strip each draws its buttons from.
#include <string>
#include <vector>

namespace gui {

struct ToolbarLayout {
    int id = 0;
    // Command of each button in order; 0 stands for a separator.
    std::vector<int> buttons;
    // Number of the picture strip (one 24 x 24 picture per button, separators
    // excluded), "images/toolbar/toolbar<picture>.png" under the program folder.
    int picture = 0;
    // The editor selector stands on the left; all others run along the top.
    bool vertical = false;
};

constexpr int kToolbarPictureSize = 24;

// In the order the frame creates them.
const std::vector<ToolbarLayout>& toolbarLayouts();

// Null for a number that names no toolbar.
const ToolbarLayout* findToolbar(int id);

// Relative path of a toolbar's picture strip inside the program folder.
std::string toolbarPicturePath(const ToolbarLayout& toolbar);

// The tooltip of a button; empty where the button has none.
std::string buttonTooltip(int command);

// Buttons that drop a submenu down instead of running a command.
bool isDropDownButton(int command);

}  // namespace gui
