/*
 * Adds three commands to the view's command table, each with a handler and a test for when it is
 * enabled. The two adding commands show a dialog through a callback, pass its values to the
 * mediator's slab or roof part on OK, and then refresh the current editor. The third has no
 * callback and lets the roof part do the editing.
 */
#include "ui/slab_roof_dialog_commands.h"

#include "editor/editors/roof_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "mediator2d/slab_mediator.h"
#include "model/core/house.h"
#include "ui/main_frame_ids.h"
#include "ui/main_view.h"
#include "ui/roof_dialogs.h"
#include "ui/slab_dialogs.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

constexpr int kCmdAddSlabHidden = 2441;
constexpr int kCmdAddSlabButton = 2934;
constexpr int kCmdAddRoofButton = 2772;
constexpr int kCmdRoofBeamEnds = 2833;

// Looked up at each use, since the instance may be null; callers check it before using its parts.
View2D::Logic2DMediatorImpl* mediator() {
    return View2D::Logic2DMediatorImpl::Instance();
}

}  // namespace

void registerSlabRoofDialogCommands(MainView& view, SlabRoofDialogs dialogs) {
    CommandTable& table = view.commands();
    // The handlers outlive this call, so they capture copies of the callbacks and not the
    // parameter.
    auto slabDialog = dialogs.slabParams;
    auto roofDialog = dialogs.createRoof;

    table.add({kCmdAddSlab, kCmdAddSlabButton, kCmdAddSlabHidden}, [slabDialog] {
        View2D::Logic2DMediatorImpl* parts = mediator();
        if (!slabDialog || !parts)
            return;
        CSlabParamDlg dialog(logic_model::currentHouse());
        // Set before initDialog(), so the dialog's starting values can depend on it; -1 is no
        // index of an existing slab.
        dialog.slabIndex = -1;
        dialog.initDialog();
        if (!slabDialog(dialog))
            return;
        parts->slab->addSlab({dialog.level, dialog.name});
        View2D::editorManager().updateCurrentEditor();
    }, enabledWhen([slabDialog] { return slabDialog != nullptr && mediator() != nullptr; }));

    table.add({kCmdAddRoof, kCmdAddRoofButton}, [roofDialog] {
        View2D::Logic2DMediatorImpl* parts = mediator();
        if (!roofDialog || !parts)
            return;
        RoofCreateDlg dialog;
        if (!roofDialog(dialog))
            return;
        parts->roof->addRoof(dialog.name, dialog.height);
        // The new roof is the last one: the roof editor shows it.
        model_editor::EditorsManagerImpl* editors = model_editor::EditorsManagerImpl::Instance();
        // A missing manager, a missing editor and an editor of another type all give null here.
        // The roof is then still added, just not selected. With three roofs after the addition,
        // the one selected is index 2.
        if (auto* roofEditor = dynamic_cast<model_editor::RoofEditor*>(editors ? editors->editorByIndex(2) : nullptr))
            roofEditor->setCurrentRoof(parts->roof->getRoofCount() - 1);
        View2D::editorManager().updateCurrentEditor();
    }, enabledWhen([roofDialog] { return roofDialog != nullptr && mediator() != nullptr; }));

    table.add({kCmdRoofBeamEnds}, [] {
        if (View2D::Logic2DMediatorImpl* parts = mediator()) {
            parts->roof->editBeamEnds();
            View2D::editorManager().updateCurrentEditor();
        }
    }, enabledWhen([&view] {
        // The three counts are summed before the comparison, so one selected truss or beam of
        // either kind is enough.
        return view.editorKind() == kRoofEditor &&
               view.selectedCount(model_editor::kTrussKind) + view.selectedCount(model_editor::kEndaBeamKind) +
                       view.selectedCount(model_editor::kRidgeBeamKind) > 0;
    }));
}

}  // namespace gui
