/*
 * Fills the main view's command table with the handlers of the 3D view. Handlers wrapped in
 * withPort look the viewer up when they run, not when they are registered. A toolbar button opens
 * a pop-up whose entries are numbered base plus index; the chosen entry comes back as a command
 * with that id, and the range handlers registered last subtract the base again to get the index
 * for selectMaterial. The view and the pop-ups are captured by reference, so both must outlive the
 * table.
 */
#include "ui/commands/view3d_model_commands.h"

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/view3d_choices.h"
#include "platform/surface/input_box.h"
#include "ui/commands/view3d_exports.h"
#include "ui/dialogs/view3d_list_dialogs.h"
#include "ui/frame/main_view.h"
#include "ui/frame/main_view_commands.h"
#include "ui/frame/view3d_port.h"
#include "view3d/mediator/logic3d_mediator.h"

namespace gui {

namespace {

// Element kinds of the paint families.
constexpr unsigned kWallsKind = 2;
constexpr unsigned kOpeningsKind = 4;
constexpr unsigned kStairsKind = 10;
constexpr unsigned kFloorsKind = 6;
constexpr unsigned kRoofKind = 7;
constexpr unsigned kBasementKind = 0;
constexpr unsigned kSkyKind = 11;
// Passed only to toggleKindVisibility, by the show-all command; no paint or texture family and no
// visibility item uses it.
constexpr unsigned kAllKinds = 12;
// The last id of each range: base + 90.
constexpr int kRangeLength = 91;
// The free colour stands the top byte 1 over red, green and blue.
constexpr std::uint32_t kFreeColourFlag = 0x01000000u;

// Ties a menu's id range to the separate numberings of one family: the kind selectMaterial takes,
// the viewer's custom colour slot and the key of the stored colour. They do not agree: walls are
// kind 2 but viewer family 1.
struct PaintFamily {
    int base;
    unsigned kind;
    int viewerFamily;  // the viewer's custom colours: openings, walls, stairs
    logic_model::View3dCustomColour stored;
};

// The range handlers keep references to these rows, which works because the array has static
// storage; a local array would leave them dangling.
const PaintFamily kPaintFamilies[] = {
    {kWallColourBase, kWallsKind, 1, logic_model::View3dCustomColour::walls},
    {kStairsColourBase, kStairsKind, 2, logic_model::View3dCustomColour::stairs},
    {kOpeningColourBase, kOpeningsKind, 0, logic_model::View3dCustomColour::openings},
};

// Textures have no free choice, so a row needs no custom colour slot and its id range starts at
// the base itself, not one below it.
struct TextureFamily {
    int base;
    unsigned kind;
};

const TextureFamily kTextureFamilies[] = {
    {kRoofTextureBase, kRoofKind},
    {kBasementTextureBase, kBasementKind},
    {kSkyDomeBase, kSkyKind},
    {kFloorTextureBase, kFloorsKind},
};

struct CameraItem {
    int command;
    int mode;
};

// The modes do not follow the order of the ids: 3020 selects mode 4 and 3021 mode 2, so the pairs
// have to be listed.
const CameraItem kCameraItems[] = {{2983, 0}, {2984, 1}, {3020, 4}, {3021, 2}, {3022, 5}, {3023, 3}, {3024, 6}};

std::vector<MenuItem> groupedMenu(const std::vector<TextureChoices::Group>& groups, int base)
{
    // Ids run over all groups in order: an entry's id is its index in the
    // flat list of paths.
    std::vector<MenuItem> items;
    // Kept outside the loop so that numbering runs on across groups: with base 10300 and a first
    // group of three entries, the second group starts at 10303. A group without entries uses up no
    // id.
    int next = base;
    for (const TextureChoices::Group& group : groups) {
        // The group header carries id 0; only its entries carry command ids.
        MenuItem sub{0, group.first, {}};
        for (const std::string& entry : group.second)
            sub.items.push_back(MenuItem{next++, entry, {}});
        // A group without entries has nothing to offer.
        if (!sub.items.empty())
            items.push_back(std::move(sub));
    }
    return items;
}

// The flat counterpart of groupedMenu: entry i gets base + i, so the third floor texture gets
// 10602.
std::vector<MenuItem> plainMenu(const std::vector<std::string>& names, int base)
{
    std::vector<MenuItem> items;
    for (std::size_t i = 0; i < names.size(); ++i)
        items.push_back(MenuItem{base + static_cast<int>(i), names[i], {}});
    return items;
}

// Makes a colour from the dialog the family's paint. The viewer receives it, the project
// parameters keep it, and only then is index -1 selected, so the new colour is already set at that
// point. A cancelled dialog changes none of the three.
void freeColour(View3DPort* port, View3DPopups& popups, const PaintFamily& family)
{
    std::uint32_t rgb = 0;
    if (!popups.chooseColour(rgb))
        return;
    // The mask clears the top byte before the flag goes in: 0x00336699 becomes 0x01336699. Black
    // becomes 0x01000000 and so stays distinct from zero.
    const std::uint32_t colour = kFreeColourFlag | (rgb & 0x00FFFFFFu);
    port->setCustomColour(family.viewerFamily, colour);
    logic_model::setView3dCustomColour(logic_model::getProjectParams().views3d, family.stored, colour);
    port->selectMaterial(family.kind, -1);
}

}  // namespace

// Ids and kinds share no order (2761 is kind 9, 2749 is kind 0), so this list is the mapping. It
// is built on the first call and lives until the program ends, so the reference may be kept.
const std::vector<KindItem>& kindVisibilityItems()
{
    static const std::vector<KindItem> items{{2761, 9}, {2749, 0}, {2756, 1}, {2750, 2}, {2751, 3}, {2752, 4},
                                             {2753, 5}, {2754, 6}, {2892, 10}, {2782, 7}, {2783, 8}};
    return items;
}

// Index -1 is the free choice, which the range handlers expect under the id just below the first
// one. The named colours follow from index 0, in the order of the names.
CColorMenu makeColourMenu(int firstCommandId, const std::vector<std::string>& names,
                          const std::vector<std::uint32_t>& argbValues)
{
    CColorMenu menu(firstCommandId);
    menu.addColor(-1, 0, "");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name without a value still gets its entry, with 0 as the value, so the indexes after
        // it keep matching the viewer's list. Values beyond the last name are ignored.
        const std::uint32_t argb = i < argbValues.size() ? argbValues[i] : 0;
        menu.addColor(static_cast<int>(i), CColorMenu::fromRgb(argb), names[i]);
    }
    return menu;
}

void registerView3DModelCommands(MainView& view, View3DPopups& popups)
{
    CommandTable& table = view.commands();
    // Every command needs the viewer; without one it does nothing.
    auto withPort = [&view](auto action) {
        // The action is copied into the handler while the viewer is fetched on each call, so one
        // installed or replaced after registration is picked up.
        return [&view, action] {
            if (View3DPort* port = view.view3D())
                action(*port);
        };
    };

    for (const KindItem& item : kindVisibilityItems()) {
        const unsigned kind = item.kind;
        table.add({item.command}, withPort([kind](View3DPort& port) { port.toggleKindVisibility(kind); }),
                  [&view, kind] {
                      // The state is asked for apart from the action, so it does its own lookup;
                      // without a viewer the second field is false.
                      View3DPort* port = view.view3D();
                      return CommandState{true, port && port->isKindVisible(kind)};
                  });
    }
    table.add({kCmdShowAllKinds}, withPort([](View3DPort& port) { port.toggleKindVisibility(kAllKinds); }));
    for (const CameraItem& item : kCameraItems) {
        const int mode = item.mode;
        table.add({item.command}, withPort([mode](View3DPort& port) { port.setCameraMode(mode); }));
    }

    table.add({kCmdAddView, kCmdAddViewButton}, withPort([](View3DPort& port) {
        std::string name;
        if (InputBox::ask("Название 3D вида", &name))
            port.storeCurrentView(name);
    }));
    // The stored views and the two files need the view shown.
    const auto shown = enabledWhen([&view] { return view.view3D() && view.viewMode() == kViewMode3D; });
    table.add({kCmdViewList}, withPort([&popups](View3DPort& port) {
                  // The dialog's callback borrows the port of this call, which holds because
                  // showViewList does not return until the user closes the list.
                  Edit3dViewsDlg dialog(logic_model::getProjectParams().views3d.savedViews,
                                        [&port](const irr3D::SnapParams& stored) { port.showView(stored); });
                  popups.showViewList(dialog);
              }),
              shown);
    table.add({kCmdSaveViewJpeg, kCmdSaveViewJpegButton}, withPort([](View3DPort& port) { saveViewAsJpeg(port); }),
              shown);
    table.add({kCmdSaveModelObj, kCmdSaveModelObjButton}, withPort([](View3DPort& port) { saveModelAsObj(port); }),
              shown);
    // Unlike the commands above, this one reaches the mediator's singleton instead of the port,
    // and looks it up only after the prompt has been answered.
    table.add({kCmdStoreNamedView}, [] {
        std::string name = "Трехмерный вид";
        if (!InputBox::ask("Введите название вида", &name))
            return;
        if (View3D::Logic3DMediator* mediator = View3D::Logic3DMediator::Instance())
            mediator->storeNamedView(name);
    });

    // The pop-ups of the toolbar.
    struct ColourButton {
        int button;
        int base;
    };
    for (const ColourButton b : {ColourButton{kCmdWallColourMenu, kWallColourBase},
                                 ColourButton{kCmdOpeningColourMenu, kOpeningColourBase},
                                 ColourButton{kCmdStairsColourMenu, kStairsColourBase}}) {
        // The pair is captured by value because the list it comes from is gone once the loop ends.
        table.add({b.button}, withPort([&popups, b](View3DPort& port) {
            // Read at each press, so the menu shows the viewer's current lists; names and values
            // come from the same call and match by index.
            const TextureChoices choices = port.textureChoices();
            popups.popupColourMenu(b.button, makeColourMenu(b.base, choices.colourNames, choices.colourValues));
        }));
    }
    table.add({kCmdRoofTextureMenu}, withPort([&popups](View3DPort& port) {
        popups.popupMenu(kCmdRoofTextureMenu, groupedMenu(port.textureChoices().roofGroups, kRoofTextureBase));
    }));
    table.add({kCmdBasementTextureMenu}, withPort([&popups](View3DPort& port) {
        popups.popupMenu(kCmdBasementTextureMenu,
                         groupedMenu(port.textureChoices().basementGroups, kBasementTextureBase));
    }));
    table.add({kCmdFloorTextureMenu}, withPort([&popups](View3DPort& port) {
        popups.popupMenu(kCmdFloorTextureMenu, plainMenu(port.textureChoices().floorNames, kFloorTextureBase));
    }));
    table.add({kCmdSkyDomeMenu}, withPort([&popups](View3DPort& port) {
        popups.popupMenu(kCmdSkyDomeMenu, plainMenu(port.textureChoices().skyDomeNames, kSkyDomeBase));
    }));

    // The chosen items: one handler per range.
    for (const PaintFamily& family : kPaintFamilies) {
        // Starts one below the base to take in the free choice: walls cover 9999 to 10090, where
        // 9999 gives index -1 and 10005 gives index 5. The stairs range begins at 10099, so the
        // two do not meet.
        for (int id = family.base - 1; id < family.base + kRangeLength; ++id) {
            const int index = id - family.base;
            table.add({id}, withPort([&popups, &family, index](View3DPort& port) {
                if (index < 0)
                    freeColour(&port, popups, family);
                else
                    port.selectMaterial(family.kind, index);
            }));
        }
    }
    for (const TextureFamily& family : kTextureFamilies) {
        // The whole range is registered whatever the viewer offers, since the texture lists are
        // read only when a menu opens. Roof textures take 10300 to 10390.
        for (int index = 0; index < kRangeLength; ++index) {
            const unsigned kind = family.kind;
            table.add({family.base + index},
                      withPort([kind, index](View3DPort& port) { port.selectMaterial(kind, index); }));
        }
    }
}

}  // namespace gui
