/*
 * Registers the wall editor's two dialog commands, each enabled only there and with a fitting
 * selection. Beam ends go through the walls mediator, which receives the selected logs, while an
 * opening is left to the editor itself.
 */
#include "ui/commands/element_dialog_commands.h"

#include "editor/editors/wall_editor.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

constexpr int kCmdEditBeamEnds = 2661;

// The pointer is borrowed, the mediator keeps ownership; null when there is no mediator or its
// walls part is unset.
View2D::WallsMediator* wallsMediator() {
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->walls.get() : nullptr;
}

}  // namespace

void registerElementDialogCommands(MainView& view) {
    CommandTable& table = view.commands();
    // Tests the editor pointer as well as the kind, because the beam-end action uses it unchecked.
    auto inWallEditor = [&view] { return view.editorKind() == kWallEditor && view.editor() != nullptr; };

    table.add({kCmdEditBeamEnds}, [&view] {
        model_editor::ViewList logs;
        view.editor()->getSelectedViews(model_editor::kBeamKind, logs);
        if (View2D::WallsMediator* walls = wallsMediator())
            walls->editBeamEnds(logs);
        view.editor()->update();
    }, enabledWhen([&view, inWallEditor] { return inWallEditor() && view.selectedCount(model_editor::kBeamKind) > 0; }));

    table.add({kCmdEditOpeningParams}, [&view] {
        // The editor refreshes its elevation after the dialog.
        if (auto* wallEditor = dynamic_cast<model_editor::WallEditor*>(view.editor()))
            wallEditor->editEmbrasure();
    }, enabledWhen([&view, inWallEditor] {
        // editEmbrasure is given no opening, so exactly one must be selected.
        return inWallEditor() && view.selectedCount(model_editor::kEmbrasureKind) == 1;
    }));
}

}  // namespace gui
