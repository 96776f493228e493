/*
 * Fills the main view's command table with the foundation editor's tools and its ledge and
 * embedded board actions. Handlers look the editor up when they run and do nothing if another one
 * is open, so commands that are not greyed are harmless elsewhere. They hold the view by reference
 * and must not run after it is gone.
 */
#include "ui/commands/basement_commands.h"

#include "editor/editors/basement_editor.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"

namespace gui {

namespace {

// Gives null when another editor is open and also when there is none, since dynamic_cast passes a
// null pointer through.
model_editor::BasementEditor* basementEditor(MainView& view)
{
    return dynamic_cast<model_editor::BasementEditor*>(view.editor());
}

}  // namespace

void registerBasementCommands(MainView& view)
{
    CommandTable& table = view.commands();
    auto inBasementEditor = [&view] { return basementEditor(view) != nullptr; };

    struct BasementTool {
        int commands[2];
        bool greyedOutside;  // the menu item of the first three is greyed elsewhere
        unsigned tool;
    };
    const BasementTool tools[] = {
        {{kCmdAddBand, 2922}, true, model_editor::kAddBandLineToolCode},
        {{kCmdBandRect, 2923}, true, model_editor::kAddBandRectToolCode},
        {{kCmdBandSequence, 2924}, true, model_editor::kAddBandBrokenLineToolCode},
        {{kCmdPlateRect, 2740}, false, model_editor::kAddPlateRectToolCode},
        {{kCmdPlateFree, 2741}, false, model_editor::kAddPlateBrokenLineToolCode},
    };
    for (const BasementTool& t : tools) {
        // Copied by value into the handler, which outlives both the loop and the local array of
        // tools.
        const unsigned tool = t.tool;
        // Only the foundation editor knows these tool ids.
        auto choose = [&view, tool] {
            if (auto* editor = basementEditor(view)) {
                editor->setTool(tool);
                view.frame().uncheckMainToolBar();
            }
        };
        // Both ids share one handler. The two plate tools get an empty update, so the greying rule
        // is not applied to them.
        table.add({t.commands[0], t.commands[1]}, choose,
                  t.greyedOutside ? enabledWhen(inBasementEditor) : CommandTable::Update());
    }
    table.add({kCmdAddEmbeddedBoard, 2920}, [&view] {
        if (auto* editor = basementEditor(view))
            editor->setTool(model_editor::kAddSubstrateBeamToolCode);
    });
    // "Добавить столб" of the foundation; the plan has its own.
    table.add({2999, 3000}, [&view] {
        if (auto* editor = basementEditor(view))
            editor->setTool(model_editor::kAddPlateColumnToolCode);
    });
    table.add({2551}, [&view] {
        if (auto* editor = basementEditor(view))
            editor->editBandLedges();
    });
    // Asks for the editor again although the command is greyed outside it, so running it by
    // another route still does nothing.
    auto deleteBoards = [&view] {
        if (auto* editor = basementEditor(view))
            editor->deleteEmbeddedBoards();
    };
    // Greyed without boards to delete.
    table.add({kCmdDeleteEmbeddedBoards}, deleteBoards, enabledWhen([inBasementEditor] {
                  return inBasementEditor() && model_editor::BasementEditor::hasEmbeddedBoards();
              }));
    // Needs only the foundation editor, not existing boards, unlike the deletion.
    table.add({kCmdPlaceEmbeddedBoards, 2921}, [&view] {
        if (auto* editor = basementEditor(view))
            editor->arrangeEmbeddedBoards();
    }, enabledWhen(inBasementEditor));
    // "Параметры фундамента..." has no action of its own.
    table.add({2006}, [] {}, enabledWhen(inBasementEditor));
}

}  // namespace gui
