#include "ui/commands/mark_edit_commands.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/basement_editor.h"
#include "editor/editors/plan_editor.h"
#include "editor/editors/report_editor.h"
#include "editor/editors/roof_editor.h"
#include "editor/editors/slab_editor.h"
#include "editor/editors/wall_editor.h"
#include "editor/tools/dimension/drawing_annotations.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

using namespace model_editor;

View2D::WallsMediator* walls()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->walls.get() : nullptr;
}

// The stairs dialog on the one selected staircase of the plan: the mediator
// writes the answer in one undo step, Cancel changes nothing.
void editSelectedStairs(MainView& view)
{
    ModelEditor* editor = view.editor();
    if (!editor || !walls() || view.selectedCount(kStairsPlanKind) != 1)
        return;
    ViewList stairs;
    editor->getSelectedViews(kStairsPlanKind, stairs);
    walls()->editStairs(stairs);
}

// The checks run one after the other: one opening and one column selected
// open both dialogs in turn.
void editSelection(MainView& view)
{
    ModelEditor* editor = view.editor();
    if (!editor)
        return;
    if (auto* plan = dynamic_cast<FloorEditor*>(editor)) {
        if (view.selectedCount(kEmbrasureKind) == 1)
            plan->editEmbrasure();
        if (view.selectedCount(kColumnKind) == 1)
            plan->editColumn();
        editSelectedStairs(view);
    } else if (auto* wall = dynamic_cast<WallEditor*>(editor)) {
        if (view.selectedCount(kEmbrasureKind) == 1)
            wall->editEmbrasure();
        if (view.selectedCount(kColumnKind) == 1 && editorDialogs().canAskColumnOnWall())
            wall->editColumn();
        if (view.selectedCount(kBeamKind) > 0 && walls()) {
            ViewList logs;
            editor->getSelectedViews(kBeamKind, logs);
            walls()->editBeamEnds(logs);
        }
    } else if (auto* slab = dynamic_cast<SlabEditor*>(editor)) {
        if (view.selectedCount(kFloorKind) > 0)
            slab->editFloors();
    } else if (auto* basement = dynamic_cast<BasementEditor*>(editor)) {
        basement->editBandLedges();
    } else if (auto* roof = dynamic_cast<RoofEditor*>(editor)) {
        // "Редактировать" on one roof point: its point dialog.
        if (view.selectedCount(kRoofPointKind) == 1)
            roof->editRoofPoint();
    } else if (dynamic_cast<ReportEditor*>(editor)) {
        // "Редактировать" on one text label of a drawing: its label dialog.
        drawing::editSelectedTextLabel(*editor);
    } else {
        return;
    }
    editor->update();
}

void markSelection(MainView& view)
{
    ModelEditor* editor = view.editor();
    if (dynamic_cast<FloorEditor*>(editor) && view.selectedCount(kColumnKind) > 0)
        editor->setTool(kColumnMarkToolCode);
    else if (dynamic_cast<SlabEditor*>(editor) && view.selectedCount(kSlabBeamKind) > 0)
        editor->setTool(kSlabBeamsMarkToolCode);
    else if (dynamic_cast<RoofEditor*>(editor)) {
        // Trusses first, then valley beams, then ridge beams.
        if (view.selectedCount(kTrussKind) > 0)
            editor->setTool(kTrussMarkToolCode);
        else if (view.selectedCount(kEndaBeamKind) > 0)
            editor->setTool(kValleyMarkToolCode);
        else if (view.selectedCount(kRidgeBeamKind) > 0)
            editor->setTool(kRidgeMarkToolCode);
    }
}

}  // namespace

void registerMarkEditCommands(MainView& view)
{
    CommandTable& table = view.commands();
    table.add({kCmdEdit, 2900}, [&view] { editSelection(view); });
    table.add({kCmdMark, 2911}, [&view] { markSelection(view); });
    // The stairs dialog by its own number, in the plan editor only.
    table.add({2876}, [&view] {
        if (dynamic_cast<FloorEditor*>(view.editor()))
            editSelectedStairs(view);
    });
    // The column-mark tool by its own number.
    table.add({2762}, [&view] {
        if (dynamic_cast<FloorEditor*>(view.editor())) {
            view.editor()->setTool(kColumnMarkToolCode);
            view.editor()->update();
        }
    }, enabledWhen([&view] { return view.selectedCount(kColumnKind) > 0; }));
}

}  // namespace gui
