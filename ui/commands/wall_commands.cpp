/*
 * Registers the wall editing commands with the main view, each with a rule for when it is enabled.
 * The rules build on one another: the base rule asks for the wall editor, and stricter ones add a
 * selection count or an available dialog. The handlers use the editor without testing it
 * themselves, so a new command needs a rule that includes the base one. The course commands go
 * through a shared helper instead, which does its own checks and calls the walls mediator.
 */
#include "ui/commands/wall_commands.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/wall_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

// Null when there is no current editor or it is of another type.
model_editor::WallEditor* wallEditor(MainView& view)
{
    return dynamic_cast<model_editor::WallEditor*>(view.editor());
}

// Null while there is no 2D mediator. The mediator keeps ownership, so the pointer is fetched for
// each command and not stored.
View2D::WallsMediator* walls()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->walls.get() : nullptr;
}

// The courses of the selected logs and courses, each once: one mediator
// call, one undo step.
void onSelectedRows(MainView& view, void (View2D::WallsMediator::*operation)(const View2D::WallsMediator::RowList&))
{
    View2D::WallsMediator* m = walls();
    model_editor::WallEditor* editor = wallEditor(view);
    if (!m || !editor)
        return;
    View2D::WallsMediator::RowList rows;
    m->collectSelectedRows(rows);
    if (!rows.empty())
        (m->*operation)(rows);
    // Reached even when no rows were collected: an empty selection skips the operation but still
    // refreshes the editor and repaints.
    editor->update();
    view.onPaint();
}

}  // namespace

void registerWallCommands(MainView& view)
{
    CommandTable& table = view.commands();
    // The cast is tested as well as the kind because the handlers dereference its result directly.
    auto inWallEditor = [&view] { return view.editorKind() == kWallEditor && wallEditor(view) != nullptr; };

    struct WallTool {
        // Places left out of an initialiser become zero, so {2384} is {2384, 0, 0} and the loop
        // skips the last two.
        int commands[3];  // 0: none
        unsigned tool;
    };
    const WallTool wallTools[] = {
        {{2418, 2949}, model_editor::kAddEmbrasureWallToolCode},
        {{2384}, model_editor::kAddRectEmbrasureWallToolCode},
        {{2385}, model_editor::kAddBrokenLineEmbrasureWallToolCode},
        {{2410, 2421, 2930}, model_editor::kDelHoleToolCode},
        {{2455}, model_editor::kCopyEmbrasureWallToolCode},
        {{2667}, model_editor::kCutBeamBrokenLineToolCode},
        {{3028}, model_editor::kDelNagelToolCode},
        {{3030}, model_editor::kCutDishToolCode},
    };
    for (const WallTool& w : wallTools) {
        // Copied out because the handlers outlive this local array.
        const unsigned tool = w.tool;
        for (int command : w.commands) {
            // A button registered with its menu item already has the same rule.
            if (command == 0 || table.handles(command))
                continue;
            table.add({command}, [&view, tool] {
                view.editor()->setTool(tool);
                view.frame().uncheckMainToolBar();
            }, enabledWhen(inWallEditor));
        }
    }

    table.add({2857}, [&view] { wallEditor(view)->cutUnderRoof(); }, enabledWhen(inWallEditor));
    // Fewer than two logs picked join nothing.
    table.add({2799, 2926}, [&view] { wallEditor(view)->mergeBeams(); }, enabledWhen([&view, inWallEditor] {
                  return inWallEditor() && view.selectedCount(model_editor::kBeamKind) > 1;
              }));
    // The cut by openings cannot do without its parameter dialog.
    auto canCutByOpening = [inWallEditor] { return inWallEditor() && model_editor::editorDialogs().canAskOpeningCut(); };
    // The menu item asks for its parameters only when there are openings to cut along.
    table.add({2388, 2420}, [&view] { wallEditor(view)->cutBeamsByEmbrasure(); },
              enabledWhen([&view, canCutByOpening] {
                  return canCutByOpening() && view.selectedCount(model_editor::kEmbrasureKind) > 0;
              }));
    table.add({3034, 3035}, [&view] { wallEditor(view)->splitLongBeams(); }, enabledWhen(inWallEditor));
    // Columns in the wall cannot do without their dialog.
    auto canPlaceColumn = [inWallEditor] {
        return inWallEditor() && model_editor::editorDialogs().canAskColumnOnWall();
    };
    table.add({2853, 2925}, [&view] { wallEditor(view)->addColumn(); }, enabledWhen(canPlaceColumn));
    // Gated exactly like adding a column; the number of selected items plays no part in the rule.
    table.add({2854}, [&view] { wallEditor(view)->editColumn(); }, enabledWhen(canPlaceColumn));

    // One picked log or one picked course is enough, since the helper gathers the rows from both.
    auto rowsSelected = [&view, inWallEditor] {
        return inWallEditor() && (view.selectedCount(model_editor::kBeamKind) > 0 ||
                                  view.selectedCount(model_editor::kBeamRowKind) > 0);
    };
    // The operation travels as a member pointer, so the four course commands share the collecting
    // and refreshing and differ only in the mediator method named here.
    table.add({2733}, [&view] { onSelectedRows(view, &View2D::WallsMediator::fillRows); }, enabledWhen(rowsSelected));
    table.add({kCmdClearRows}, [&view] { onSelectedRows(view, &View2D::WallsMediator::clearRows); },
              enabledWhen(rowsSelected));
    table.add({kCmdCopyRows}, [&view] { onSelectedRows(view, &View2D::WallsMediator::copyRows); },
              enabledWhen(rowsSelected));
    table.add({2736}, [&view] { onSelectedRows(view, &View2D::WallsMediator::deleteRows); },
              enabledWhen(rowsSelected));
}

}  // namespace gui
