/*
 * Registers the commands of the plan editor: choosing drawing tools, editing and turning what is
 * selected, deleting by kind, and the dowel operations that cover the whole house. Rows of small
 * local tables feed loops that register similar commands, copying the row's values into the
 * lambdas, which outlive the tables. The view is held by reference and asked for its current
 * editor at run time. Several actions use that editor untested and depend on their enabling rule
 * having held, so a rule and its action must be changed together.
 */
#include "ui/commands/plan_commands.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/plan_editor.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

// Null when there is no editor or another type is current; dynamic_cast passes a null pointer
// through, so callers need just one test.
model_editor::FloorEditor* planEditor(MainView& view)
{
    return dynamic_cast<model_editor::FloorEditor*>(view.editor());
}

// "Отразить" mirrors the plan's selected stairs; the other editors have
// nothing to mirror.
void registerPlanColumnAndStairsCommands(MainView& view)
{
    CommandTable& table = view.commands();
    // Registered twice below, once without an enabling rule; the cast keeps that one without
    // effect outside the plan editor.
    auto mirror = [&view] {
        if (auto* plan = planEditor(view)) {
            plan->mirrorStairs();
            view.frame().uncheckEditorToolBar();
        }
    };
    table.add({kCmdMirror, 2915}, mirror);
    table.add({2870}, mirror, enabledWhen([&view] { return view.selectedCount(model_editor::kStairsPlanKind) > 0; }));
    table.add({2693}, [&view] {
        if (auto* plan = planEditor(view))
            plan->editColumn();
    }, enabledWhen([&view] { return planEditor(view) && view.selectedCount(model_editor::kColumnKind) == 1; }));
}

// House-wide operations of the plan part: whichever editor is current
// shows the result.
void registerHouseWideCommands(MainView& view)
{
    CommandTable& table = view.commands();
    // Turns a pointer to a PlanMediator method into a command action, so both dowel commands share
    // the mediator test and the refresh. The method pointer is copied into the returned lambda,
    // since the parameter is gone by the time the command runs.
    auto houseWide = [&view](void (View2D::PlanMediator::*operation)()) {
        return [&view, operation] {
            View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
            if (!mediator)
                return;
            (mediator->plan.get()->*operation)();
            // Only the refresh needs an editor; the operation has already run without one.
            if (view.editor())
                view.editor()->update();
        };
    };
    table.add({2691}, houseWide(&View2D::PlanMediator::placeDowelsInAllWalls));
    table.add({2690}, houseWide(&View2D::PlanMediator::removeDowelsInAllWalls));
}

}  // namespace

void registerPlanCommands(MainView& view)
{
    CommandTable& table = view.commands();
    auto inPlanEditor = [&view] { return view.editorKind() == kPlanEditor && planEditor(view) != nullptr; };
    // inPlanEditor must come first: it proves the editor exists before selectedViewKind is called
    // on it.
    auto singleWallPicked = [&view, inPlanEditor] {
        return inPlanEditor() && view.editor()->selectedViewKind() == model_editor::kWallKind;
    };

    struct WallTool {
        int menuCommand, button, other;
        unsigned tool;
    };
    const WallTool wallTools[] = {
        {kCmdAddWall, 2901, 2020, model_editor::kAddWallLineToolCode},
        {kCmdAddWallBox, 2902, 2031, model_editor::kAddWallRectToolCode},
        {kCmdAddWallSequence, 2903, 2317, model_editor::kAddWallBrokenLineToolCode},
    };
    for (const WallTool& w : wallTools) {
        // The tool code is copied because wallTools ends with this function, while choose is
        // stored under both registrations.
        const unsigned tool = w.tool;
        auto choose = [&view, tool] {
            view.editor()->setTool(tool);
            view.frame().uncheckMainToolBar();
        };
        // The menu item and the toolbar button work wherever the plan editor
        // can take the tool; the third number is the one greyed outside it.
        table.add({w.menuCommand, w.button}, choose, enabledWhen(inPlanEditor));
        table.add({w.other}, choose, enabledWhen(inPlanEditor));
    }

    // "Добавить проем": the menu item and its toolbar button.
    table.add({kCmdAddOpening, model_editor::kButtonAddPlanEmbrasure}, [&view] {
        view.editor()->setTool(model_editor::kAddEmbrasureToolCode);
        view.frame().uncheckMainToolBar();
    }, enabledWhen(inPlanEditor));

    // Looks at the selection alone, not at the editor, which is why the door command casts to the
    // plan editor itself.
    auto doorsOrStairsPicked = [&view] {
        return view.selectedCount(model_editor::kEmbrasureKind) > 0 ||
               view.selectedCount(model_editor::kStairsPlanKind) > 0;
    };
    table.add({kCmdTurnDoor}, [&view] {
        if (auto* plan = planEditor(view)) {
            plan->rotateDoors();
            view.frame().uncheckEditorToolBar();
        }
    }, enabledWhen(doorsOrStairsPicked));
    // Its twin number only follows the same rule; it does nothing.
    table.add({2477}, [] {}, enabledWhen(doorsOrStairsPicked));
    // The result of planEditor is used untested here and in the next command; singleWallPicked
    // guarantees it is not null.
    table.add({2398}, [&view] { planEditor(view)->invertHalfLog(); }, enabledWhen(singleWallPicked));
    table.add({2669}, [&view] { planEditor(view)->invertUpperHalfLog(); }, enabledWhen(singleWallPicked));
    // Asks for a selected wall but not for the plan editor, so it is enabled in whichever editor
    // reports one.
    table.add({2369}, [&view] { view.editor()->deleteSelected(); }, enabledWhen([&view] {
                  return view.editor() && view.editor()->selectedViewKind() == model_editor::kWallKind;
              }));
    // Columns and stairs cannot do without their dialogs.
    struct DialogTool {
        int commands[2];
        unsigned tool;
        // Points to the EditorDialogs query that tells whether the tool's dialog can be shown.
        bool (model_editor::EditorDialogs::*canAsk)() const;
    };
    const DialogTool dialogTools[] = {
        {{2671, 2739}, model_editor::kAddColumnToolCode, &model_editor::EditorDialogs::canAskNewColumn},
        {{2125, 2904}, model_editor::kAddStairsToolCode, &model_editor::EditorDialogs::canAskStairs},
    };
    for (const DialogTool& t : dialogTools) {
        const unsigned tool = t.tool;
        // Serves as the enabling rule and is asked again inside the action, so the tool is not
        // taken up if the dialog cannot be asked at that moment.
        auto canAsk = [inPlanEditor, ask = t.canAsk] { return inPlanEditor() && (model_editor::editorDialogs().*ask)(); };
        table.add({t.commands[0], t.commands[1]}, [&view, tool, canAsk] {
            if (canAsk())
                view.editor()->setTool(tool);
        }, enabledWhen(canAsk));
    }

    // Commands no menu, button or key sends, kept for the message map's sake.
    table.add({2479}, [&view] {
        if (auto* plan = planEditor(view))
            plan->editEmbrasure();
    }, enabledWhen([&view, inPlanEditor] {
        return inPlanEditor() && view.selectedCount(model_editor::kEmbrasureKind) == 1;
    }));
    // Tools the plan editor no longer knows: the tool in hand stays.
    table.add({2540}, [&view] { view.editor()->setTool(12); });
    table.add({2541}, [&view] { view.editor()->setTool(13); });
    table.add({2544}, [&view] { view.editor()->setTool(model_editor::kCopyWallToolCode); },
              enabledWhen([&view, inPlanEditor] { return inPlanEditor() && view.selectedCount(model_editor::kWallKind) > 0; }));
    // Columns use the same tool code as the wall copy above; only the kind in the enabling rule
    // differs.
    table.add({2706}, [&view] { view.editor()->setTool(model_editor::kCopyWallToolCode); },
              enabledWhen([&view, inPlanEditor] {
                  return inPlanEditor() && view.selectedCount(model_editor::kColumnKind) > 0;
              }));
    struct DeleteRule {
        int command;
        int kind;
        bool single;  // the one selected view is of the kind
    };
    // The flag picks the test: 2055 is enabled with three openings selected, as the count is above
    // zero, while 2707 needs selectedViewKind to report a column.
    const DeleteRule deletes[] = {
        {2055, model_editor::kEmbrasureKind, false}, {2010, model_editor::kBandKind, true},
        {2707, model_editor::kColumnKind, true},     {2713, model_editor::kBasementPlateKind, true},
        {2719, model_editor::kSlabBeamKind, true},   {2720, model_editor::kFloorKind, true},
        {2737, model_editor::kBeamKind, false},
    };
    for (const DeleteRule& d : deletes) {
        const int kind = d.kind;
        const bool single = d.single;
        // deleteSelected is given no kind, so a row decides only when its command is enabled, not
        // what is removed: with an opening and a wall selected, 2055 makes the same call as any
        // other row.
        table.add({d.command}, [&view] { view.editor()->deleteSelected(); }, enabledWhen([&view, kind, single] {
                      if (!view.editor())
                          return false;
                      return single ? view.editor()->selectedViewKind() == kind : view.selectedCount(kind) > 0;
                  }));
    }
    // Follows the selection like its neighbours, but the action is empty.
    table.add({2995}, [] {}, enabledWhen([&view] { return view.selectedCount(model_editor::kEmbrasureKind) == 1; }));

    // Kept in the menu for the workshop's habit; they do nothing.
    table.add({2237, 2333}, [] {}, enabledWhen(inPlanEditor));

    registerPlanColumnAndStairsCommands(view);
    registerHouseWideCommands(view);
}

}  // namespace gui
