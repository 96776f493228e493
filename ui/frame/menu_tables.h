#pragma once
// The menu bars of the main frame as plain tables: seven bars, one per editor
// (and one for the 3D view), each with the same twelve entries. The wx frame
// only builds what these tables say.
#include <string>
#include <vector>

namespace gui {

// A command item (command != 0), a submenu (items not empty) or a separator
// (neither). The text carries the key after a tab, as shown to the user.
struct MenuItem {
    int command = 0;
    std::string text;
    std::vector<MenuItem> items;

    bool isSeparator() const { return command == 0 && items.empty(); }
    bool isSubmenu() const { return !items.empty(); }
};

// A top-level entry; an inactive one is greyed as a whole.
struct MenuEntry {
    std::string text;
    bool active = false;
    std::vector<MenuItem> items;
};

// The seven menu bar numbers, in the order the editors are listed.
const std::vector<int>& menuBarIds();

// The twelve entries of that bar; empty for a number that names no bar.
std::vector<MenuEntry> menuBar(int menuId);

// The menu bar an editor kind shows (kind 3 is the 3D view); 0 for none.
int menuBarOfEditor(int editorKind);

// Position of entries the toolbar drop-downs open, counted from 0.
constexpr int kPlanEntry = 5;
constexpr int kWallEntry = 6;
// Submenus inside those entries, counted with separators.
constexpr int kPlanOpeningItem = 7;
constexpr int kPlanHalfLogItem = 8;
constexpr int kWallOpeningItem = 0;
constexpr int kWallTrimItem = 3;
constexpr int kWallRowItem = 4;
constexpr int kSlabEntry = 7;
constexpr int kSlabLevelItem = 12;
constexpr int kModel3DEntry = 9;
constexpr int kModel3DObjectsItem = 0;
constexpr int kModel3DCameraItem = 1;
constexpr int kRoofEntry = 8;
constexpr int kRoofEdgesItem = 5;
constexpr int kRoofRaftersItem = 8;

// Every command id named anywhere in the bars, each once.
std::vector<int> menuCommands(int menuId);

}  // namespace gui
