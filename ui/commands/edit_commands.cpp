/*
 * Fills the main view's command table with the actions that choose a 2D editor, undo and redo,
 * start the selection tools and switch snapping and the grid. An entry ties one or more command
 * numbers to an action and, where given, to an update function whose CommandState holds enabled
 * first and checked second. The lambdas keep a reference to the view and ask it for the current
 * editor when they run, so an editor switch needs no new registration, but the view must outlive
 * them. Undo goes through the mediator singleton, not through the editor.
 */
#include "ui/commands/edit_commands.h"

#include "editor/editor_dialogs.h"
#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

using namespace model_editor;

// Can be null; selectEditor and the canUndo and canRedo rules test it before use.
View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

// Chooses an editor: undo never crosses an editor switch.
void selectEditor(MainView& view, int editorKind)
{
    // Comes before the switch and without comparing kinds, so choosing the editor that is already
    // open empties the history too.
    if (auto* m = mediator())
        m->clearHistory();
    if (auto* manager = view.manager())
        manager->switchEditor(static_cast<unsigned>(editorKind));
    // The mode is set only when it differs, so going from one 2D editor to another does not set it
    // again.
    if (view.viewMode() != kViewMode2D)
        view.setViewMode(kViewMode2D);
}

void registerEditorSelection(MainView& view)
{
    CommandTable& table = view.commands();
    struct Selection {
        int command;
        int editorKind;
    };
    const Selection selections[] = {{kCmdBasementEditor, kBasementEditor}, {kCmdPlanEditor, kPlanEditor},
                                    {kCmdSlabEditor, kSlabEditor},         {kCmdRoofEditor, kRoofEditor},
                                    {kCmdWallEditor, kWallEditor}};
    for (const Selection& s : selections) {
        // Copied out of the loop because the lambdas live on in the table; a reference to s would
        // dangle once this function returns.
        const int kind = s.editorKind;
        auto update = [&view, kind] {
            bool enabled = view.editorAvailable(kind);
            // The wall editor opens on one particular wall: with two walls selected elsewhere the
            // command greys. Once inside that editor the selection no longer matters.
            if (kind == kWallEditor)
                enabled = enabled && (view.selectedCount(kWallKind) == 1 || view.editorKind() == kWallEditor);
            return CommandState{enabled, false};
        };
        table.add({s.command}, [&view, kind] { selectEditor(view, kind); }, update);
    }
}

void registerUndo(MainView& view)
{
    CommandTable& table = view.commands();
    auto canUndo = [] { return mediator() && mediator()->canUndo(); };
    auto canRedo = [] { return mediator() && mediator()->canRedo(); };
    // Uses the mediator untested and so leans on canUndo, which is true only when there is one;
    // redo leans on canRedo in the same way.
    auto undo = [&view] {
        mediator()->undo();
        view.onPaint();
    };
    auto redo = [&view] {
        mediator()->redo();
        view.onPaint();
    };
    table.add({kCmdUndo, kCmdUndoButton}, undo, enabledWhen(canUndo));
    table.add({kCmdRedo, kCmdRedoButton}, redo, enabledWhen(canRedo));
}

bool anySelected(const MainView& view, std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        if (view.selectedCount(kind) > 0)
            return true;
    return false;
}

// Starts a copy by handing the editor a tool number picked from the selection. In the plan, walls,
// columns and stairs take precedence: a wall and an opening together give tool 9, one opening
// alone gives 18, and two openings alone change nothing. The command is registered without an
// enabling rule, so an unsuitable selection simply falls through here.
void copySelection(MainView& view)
{
    ModelEditor* e = view.editor();
    switch (e->getKind()) {
    case kPlanEditor:
        if (anySelected(view, {kWallKind, kColumnKind, kStairsPlanKind}))
            e->setTool(9);
        else if (view.selectedCount(kEmbrasureKind) == 1)
            e->setTool(18);
        break;
    case kWallEditor:
        if (anySelected(view, {kEmbrasureKind, kColumnKind}))
            e->setTool(9);
        break;
    case kSlabEditor:
        if (anySelected(view, {kSlabBeamKind, kFloorKind}))
            e->setTool(9);
        break;
    case kBasementEditor:
        if (anySelected(view, {kBandKind, kBasementPlateKind, kSubstrateBeamKind}))
            e->setTool(9);
        break;
    default:
        break;
    }
}

// Whether the editor's move tool has something picked to move.
bool movable(const MainView& view)
{
    // Roof points and report dimensions and labels can be moved although copySelection has no case
    // for them; for the other editors both functions name the same kinds, apart from the plan's
    // openings.
    switch (view.editorKind()) {
    case kPlanEditor: return anySelected(view, {kWallKind, kColumnKind, kStairsPlanKind});
    case kWallEditor: return anySelected(view, {kEmbrasureKind, kColumnKind});
    case kRoofEditor: return anySelected(view, {kRoofPointKind});
    case kSlabEditor: return anySelected(view, {kSlabBeamKind, kFloorKind});
    case kBasementEditor: return anySelected(view, {kBandKind, kBasementPlateKind, kSubstrateBeamKind});
    case kReportEditor: return anySelected(view, {kThreePointsDimensionKind, kTextLabelKind});
    default: return false;
    }
}

void registerSelectionTools(MainView& view)
{
    CommandTable& table = view.commands();
    MainFrameState& frame = view.frame();
    table.add({kCmdSelect, kCmdSelectButton, kCmdSelectOther}, [&view, &frame] {
        frame.uncheckEditorToolBar();
        view.editor()->setTool(2);
        view.editor()->rebuildViews();
    });
    table.add({kCmdCopy, 2899}, [&view] { copySelection(view); });
    table.add({kCmdMove}, [&view] { view.editor()->setTool(6); }, enabledWhen([&view] { return movable(view); }));
    // No enabling rule is given, so the action filters by editor kind itself; in the wall editor,
    // for one, the current tool stays.
    table.add({kCmdRotate, 2914}, [&view] {
        const int kind = view.editorKind();
        if (kind == kPlanEditor || kind == kRoofEditor || kind == kSlabEditor || kind == kBasementEditor)
            view.editor()->setTool(10);
    });
    table.add({kCmdDelete}, [&view] { view.editor()->deleteSelected(); }, enabledWhen([&view] {
                  model_editor::ViewList selection;
                  // The list stays empty when there is no editor, which greys the command and lets
                  // the action use the editor without a test.
                  if (view.editor())
                      view.editor()->getSelection(selection);
                  return !selection.empty();
              }));
    table.add({kCmdRuler, 2917, 2472}, [&view, &frame] {
        view.editor()->setTool(5);
        frame.uncheckEditorToolBar();
    });
}

void registerSnapping(MainView& view)
{
    CommandTable& table = view.commands();
    // Shared by the grid commands, which grey in the print editor; geometry snapping has no such
    // limit.
    auto notPrint = [&view] { return view.editorKind() != kPrintEditor; };
    table.add({kCmdGridSnap}, [&view] {
        ModelEditor* e = view.editor();
        if (e->isGridSnapOn())
            e->setGridSnapOff();
        else
            e->setGridSnapOn();
    }, [&view, notPrint] { return CommandState{notPrint(), view.editor()->isGridSnapOn()}; });
    table.add({kCmdGeometrySnap}, [&view] {
        ModelEditor* e = view.editor();
        if (e->isGeometrySnapOn())
            e->setGeometrySnapOff();
        else
            e->setGeometrySnapOn();
    }, [&view] { return CommandState{true, view.editor()->isGeometrySnapOn()}; });
    table.add({kCmdAddSnapLine}, [&view] {
        view.editor()->setTool(7);
        view.frame().uncheckMainToolBar();
    });
    table.add({kCmdDeleteSnapLine}, [&view] { view.editor()->setTool(8); });
    table.add({kCmdShowGrid}, [&view] {
        ModelEditor* e = view.editor();
        if (e->isGridShown())
            e->hideGrid();
        else
            e->showGrid();
        view.onPaint();
    }, [&view, notPrint] { return CommandState{notPrint(), view.editor()->isGridShown()}; });
    // "Шаг сетки ...": the dialog opens on the current editor's step; the
    // step taken on OK is drawn at once.
    table.add({kCmdGridStep}, [&view] {
        ModelEditor* e = view.editor();
        // Passes the present step in and brings the answer back. Writing the test as !(step > 0.0)
        // rejects NaN along with zero and negative values, which step <= 0.0 would let through.
        double step = e->getGridStep();
        if (!editorDialogs().askGridStep(step) || !(step > 0.0))
            return;
        e->setGridStep(step);
        view.onPaint();
    }, enabledWhen([&view, notPrint] { return notPrint() && editorDialogs().canAsk(EditorDialogs::Dialog::GridStep); }));
    table.add({kCmdResetAnchor, kCmdResetAnchorOther}, [&view] {
        view.editor()->resetReferencePoint();
        view.editor()->update();
    });
}

}  // namespace

void registerEditCommands(MainView& view)
{
    registerEditorSelection(view);
    registerUndo(view);
    registerSelectionTools(view);
    registerSnapping(view);
}

}  // namespace gui
