/*
 * Fills the command table with the slab handlers, often giving several numbers one handler. Adding
 * a slab or changing its level asks a dialog, writes through the slab mediator and then updates
 * the view's editor, while browsing, deleting and the tools call the slab editor directly. The
 * drawing tools come from a table that pairs command numbers with a tool, a refresh flag and the
 * dialog they depend on. Rules and handlers look the editor up each time they run, so they follow
 * the view from one editor to another.
 */
#include "ui/commands/slab_commands.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/slab_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

model_editor::SlabEditor* currentSlabEditor(MainView& view)
{
    // Null whenever the view shows something else. Adding a slab and changing its level use
    // model_editor::slabEditor() instead, which does not go through the view.
    return dynamic_cast<model_editor::SlabEditor*>(view.editor());
}

View2D::SlabMediator* slabs()
{
    // Null when the mediator or its slab part is absent; callers test the result before using it.
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->slab.get() : nullptr;
}

void addSlab(MainView& view)
{
    model_editor::SlabEditor* editor = model_editor::slabEditor();
    model_editor::SlabParamsRequest request;
    // The dialog comes last in the test, so the user is not asked for parameters that could not be
    // used.
    if (!editor || !slabs() || !model_editor::editorDialogs().askSlabParams(request))
        return;
    const int index = slabs()->addSlab({request.level, request.name});
    // A negative index means that no slab was added, so the current slab and the toolbars are left
    // alone.
    if (index < 0)
        return;
    // The new slab is made current before the update, so the refreshed view already works with it.
    editor->setCurrentSlab(index);
    view.editor()->update();
    view.frame().uncheckEditorToolBar();
    view.frame().uncheckMainToolBar();
    // Has to follow the unchecking, which would otherwise clear the Select button as well.
    view.frame().checkMainToolBarButton(kCmdSelectButton);
}

void changeSlabLevel(MainView& view)
{
    model_editor::SlabEditor* editor = model_editor::slabEditor();
    // A negative index means that no slab is current.
    if (!editor || !slabs() || editor->getCurrentSlab() < 0)
        return;
    model_editor::SlabParamsRequest request;
    request.slab = editor->getCurrentSlab();
    // The dialog starts from the slab's present level, so an OK without edits writes the same
    // value back. The request's name is not read here.
    request.level = slabs()->getSlabLevel(request.slab);
    if (!model_editor::editorDialogs().askSlabParams(request))
        return;
    slabs()->setSlabLevel(request.slab, request.level);
    view.editor()->update();
}

}  // namespace

void registerSlabCommands(MainView& view)
{
    CommandTable& table = view.commands();
    auto inSlabEditor = [&view] { return currentSlabEditor(view) != nullptr; };
    auto slabRule = [&view] {
        auto* editor = currentSlabEditor(view);
        return editor && editor->hasCurrentSlab();
    };
    auto canAskParams = [] { return model_editor::editorDialogs().canAskSlabParams(); };

    // The rule asks for the dialog alone, so a slab can be added while another editor is shown.
    table.add({kCmdAddSlab, 2934, 2441}, [&view] { addSlab(view); }, enabledWhen(canAskParams));
    auto prev = [&view] {
        if (auto* editor = currentSlabEditor(view))
            editor->prevSlab();
    };
    auto next = [&view] {
        if (auto* editor = currentSlabEditor(view))
            editor->nextSlab();
    };
    auto deleteCurrent = [&view, slabRule] {
        // The rule is tested again in the handler, because the editor is dereferenced without a
        // further check.
        if (slabRule())
            currentSlabEditor(view)->deleteCurrentSlab();
    };
    table.add({2428, 2939, 2443}, prev, enabledWhen([&view] {
                  auto* editor = currentSlabEditor(view);
                  return editor && editor->canSelectPrevSlab();
              }));
    table.add({2429, 2940, 2442}, next, enabledWhen([&view] {
                  auto* editor = currentSlabEditor(view);
                  return editor && editor->canSelectNextSlab();
              }));
    table.add({2432, 2943}, deleteCurrent, enabledWhen(slabRule));

    using Ask = bool (model_editor::EditorDialogs::*)() const;
    struct SlabTool {
        int commands[3];  // 0: none
        unsigned tool;
        bool updates;     // the floor tools refresh the editor, the joist tools release the main toolbar
        Ask canAsk;       // the dialog the tool cannot do without, if any
    };
    // Shorter number lists are filled up with zeros: the row with 2931 holds {kCmdSlabBeamsFree,
    // 2931, 0}, and the loop skips the 0. A null last field means that the tool depends on no
    // dialog.
    const SlabTool tools[] = {
        {{kCmdAddSlabBeam, 2935, 2439}, model_editor::kAddSlabBeamToolCode, false, nullptr},
        {{kCmdSlabBeamsRect, 2936, 2440}, model_editor::kFillSlabSquareToolCode, false,
         &model_editor::EditorDialogs::canAskSlabFill},
        {{kCmdSlabBeamsFree, 2931}, model_editor::kFillSlabNPointToolCode, false,
         &model_editor::EditorDialogs::canAskSlabFill},
        {{kCmdFloorRect, 2938, 2438}, model_editor::kAddTwoPointFloorToolCode, true,
         &model_editor::EditorDialogs::canAskFloorThickness},
        {{kCmdFloorFree, 2937}, model_editor::kAddNPointFloorToolCode, true,
         &model_editor::EditorDialogs::canAskFloorThickness},
    };
    for (const SlabTool& t : tools) {
        // The row's values are copied because the handlers outlive this local table.
        const unsigned tool = t.tool;
        const bool updates = t.updates;
        const Ask ask = t.canAsk;
        // A null pointer counts as satisfied and must not be called; otherwise the member function
        // is called on the installed dialogs.
        auto dialogShown = [ask] { return !ask || (model_editor::editorDialogs().*ask)(); };
        auto usable = [slabRule, dialogShown] { return slabRule() && dialogShown(); };
        for (int command : t.commands) {
            // A button registered with its menu item already has the same rule.
            if (command == 0 || table.handles(command))
                continue;
            // Greyed while no slab is shown: the tool would add nothing.
            table.add({command}, [&view, tool, updates, dialogShown] {
                // Editor and dialog are looked up again here, since either may have changed after
                // the state was last computed.
                auto* editor = currentSlabEditor(view);
                if (!editor || !dialogShown())
                    return;
                editor->setTool(tool);
                // For 2938 the flag is true and the editor is updated; for 2935 it is false and
                // the main toolbar's buttons are released instead.
                if (updates)
                    editor->update();
                else
                    view.frame().uncheckMainToolBar();
            }, enabledWhen(usable));
        }
    }
    // Registered without a rule, so the handler itself checks the editor and does nothing outside
    // the slab editor.
    table.add({2553, 2779}, [&view] {
        if (auto* editor = currentSlabEditor(view)) {
            editor->setTool(model_editor::kSlabBeamsMarkToolCode);
            editor->update();
        }
    });

    table.add({2950}, [&view] { changeSlabLevel(view); },
              enabledWhen([slabRule, canAskParams] { return slabRule() && canAskParams(); }));
    // Shared by the next two commands, which differ in their rules: 2694 needs a selected slab
    // beam, 2722 a selected floor. The call names no kind, so it is the same whichever command was
    // run.
    auto changeLevels = [&view] {
        if (auto* editor = currentSlabEditor(view))
            editor->changeSelectionLevel();
    };
    table.add({2694}, changeLevels, enabledWhen([&view, inSlabEditor] {
                  return inSlabEditor() && view.selectedCount(model_editor::kSlabBeamKind) > 0;
              }));
    table.add({2722}, changeLevels, enabledWhen([&view, inSlabEditor] {
                  return inSlabEditor() && view.selectedCount(model_editor::kFloorKind) > 0;
              }));
    table.add({2535}, [&view] {
        if (auto* editor = currentSlabEditor(view))
            editor->editFloors();
    }, enabledWhen([&view, inSlabEditor] {
                  return inSlabEditor() && view.selectedCount(model_editor::kFloorKind) > 0;
              }));
    // Needs the slab editor and the zone dialog, but neither a current slab nor a selection.
    table.add({2674}, [&view] {
        if (auto* editor = currentSlabEditor(view))
            editor->editSlabLevels();
    }, enabledWhen([inSlabEditor] { return inSlabEditor() && model_editor::editorDialogs().canAskSlabZone(); }));
}

}  // namespace gui
