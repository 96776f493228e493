/*
 * Routes two command numbers into one routine that runs the caller's chooser for a profile kind
 * and, on true, applies that kind's active library profile to the current editor's selection. Each
 * handler keeps its own copy of the chooser but a reference to the view, which must outlive the
 * table's entries.
 */
#include "ui/commands/profile_commands.h"

#include "editor/model_editor.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view.h"
#include "ui/dialogs/profile_library_dialog.h"

namespace gui {

namespace {

constexpr int kCmdWallProfile = 2268;
constexpr int kCmdSlabBeamProfile = 2264;

void chooseAndApply(MainView& view, const ProfileChooser& choose, int kind) {
    logic_model::House* house = logic_model::currentHouse();
    // The tests run left to right, so without a house the chooser does not open. A Cancel skips
    // the applying, yet the editor below is still updated.
    if (house && choose && choose(kind))
        ProfileLibraryDlg::applyActiveProfileToSelection(view.editor(), house->getProfileLibrary(), kind);
    if (view.editor())
        view.editor()->update();
}

}  // namespace

void registerProfileCommands(MainView& view, ProfileChooser choose) {
    CommandTable& table = view.commands();
    table.add({kCmdWallProfile}, [&view, choose] { chooseAndApply(view, choose, logic_model::Profile::kWalls); },
              enabledWhen([&view] { return view.editorKind() == kPlanEditor && view.editor() != nullptr; }));
    table.add({kCmdSlabBeamProfile},
              [&view, choose] { chooseAndApply(view, choose, logic_model::Profile::kFloorBeams); },
              enabledWhen([&view] { return view.editorKind() == kSlabEditor && view.editor() != nullptr; }));
}

}  // namespace gui
