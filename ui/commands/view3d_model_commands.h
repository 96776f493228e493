#pragma once
// The commands of the interactive 3D view: the "3D модель" entry and the 3D
// toolbar. They show and hide kinds of elements, choose the camera, the
// paint colours and textures, and store the current camera as a named view.
// Every one works on the installed viewer and none touches the model but
// the stored views and colours.
#include <cstdint>
#include <vector>

#include "ui/common/color_menu.h"
#include "ui/frame/menu_tables.h"

namespace gui {

class Edit3dViewsDlg;
class MainView;

// The toolkit's side: pop-ups that open at the pressed toolbar button (their
// chosen item comes back as its command) and the colour dialog.
class View3DPopups {
public:
    virtual ~View3DPopups() = default;
    virtual void popupColourMenu(int button, const CColorMenu& menu) = 0;
    virtual void popupMenu(int button, const std::vector<MenuItem>& items) = 0;
    // The colour dialog, starting from black; false when cancelled. The
    // answer is 0x00RRGGBB.
    virtual bool chooseColour(std::uint32_t& rgb) = 0;
    // "Список 3D видов" over the 3D view until the user closes it.
    virtual void showViewList(Edit3dViewsDlg& dialog) = 0;
};

// Command ids and bases of the 3D view's menus.
enum View3DCommand : int {
    kCmdShowAllKinds = 2758,
    kCmdAddView = 2990,
    kCmdAddViewButton = 2997,
    kCmdStoreNamedView = 2672,
    kCmdViewList = 2991,
    kCmdSaveViewJpeg = 2868,
    kCmdSaveViewJpegButton = 2962,
    kCmdSaveModelObj = 2866,
    kCmdSaveModelObjButton = 2986,
    kCmdWallColourMenu = 2880,
    kCmdOpeningColourMenu = 2881,
    kCmdStairsColourMenu = 2882,
    kCmdRoofTextureMenu = 2893,
    kCmdBasementTextureMenu = 2894,
    kCmdFloorTextureMenu = 2895,
    kCmdSkyDomeMenu = 2977,
    kWallColourBase = 10000,
    kStairsColourBase = 10100,
    kOpeningColourBase = 10200,
    kRoofTextureBase = 10300,
    kBasementTextureBase = 10400,
    kSkyDomeBase = 10500,
    kFloorTextureBase = 10600,
};

// The visibility items: command and element kind.
struct KindItem {
    int command;
    unsigned kind;
};
const std::vector<KindItem>& kindVisibilityItems();

// The colour menu of a family: the free choice, then every paint colour.
CColorMenu makeColourMenu(int firstCommandId, const std::vector<std::string>& names,
                          const std::vector<std::uint32_t>& argbValues);

void registerView3DModelCommands(MainView& view, View3DPopups& popups);

}  // namespace gui
