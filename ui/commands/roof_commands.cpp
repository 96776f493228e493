/*
 * Fills the command table with the roof editor's handlers and the rules that enable them. A
 * handler reaches the editor by casting the view's current one, or the roof data through the
 * mediator, and in many cases ends by updating the editor. The rules are put together from small
 * tests: a roof is current, edge views exist, elements of a kind are selected, a dialog can be
 * asked. Handlers run after registration has ended, so they copy loop values and shared lambdas
 * but refer to the view, which must outlive them.
 */
#include "ui/commands/roof_commands.h"

#include <string>
#include <vector>

#include "editor/editor_dialogs.h"
#include "editor/editors/roof_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

model_editor::RoofEditor* roofEditor(MainView& view)
{
    // Gives null when no editor is current or when it is of another type, so the same call also
    // serves the rules as the test for the roof editor.
    return dynamic_cast<model_editor::RoofEditor*>(view.editor());
}

View2D::RoofMediator* roofs()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    // Looked up again at each use instead of being kept, so handlers need their own null test:
    // either the mediator or its roof part may be absent.
    return mediator ? mediator->roof.get() : nullptr;
}

bool dialogShown(model_editor::EditorDialogs::Dialog dialog) { return model_editor::editorDialogs().canAsk(dialog); }

}  // namespace

void registerRoofCommands(MainView& view)
{
    CommandTable& table = view.commands();
    // A roof shown: an index left over from a deleted roof shows none.
    auto roofRule = [&view] {
        const model_editor::RoofEditor* roof = roofEditor(view);
        return roof && roof->hasCurrentRoof();
    };
    auto edgeViewsExist = [&view] {
        if (!roofEditor(view))
            return false;
        // The views are collected afresh whenever a rule asks, so adding or deleting edges shows
        // in the commands' state without any notice being sent here.
        model_editor::ViewList edges;
        view.editor()->getViewsOfKind(model_editor::kRoofEdgeKind, edges);
        return !edges.empty();
    };
    auto update = [&view] {
        if (view.editor())
            view.editor()->update();
    };

    table.add({kCmdAddRoof, 2772}, [&view, update] {
        view.frame().uncheckMainToolBar();
        std::string name = "Крыша";
        double height = 0.0;
        // The name and height above are the dialog's starting values and come back edited. A
        // Cancel leaves before any roof is added, though the main toolbar has been unchecked by
        // then.
        if (!model_editor::editorDialogs().askNewRoof(name, height) || !roofs())
            return;
        roofs()->addRoof(name, height);
        // The new roof is taken to be the last: with two roofs before, the count is now 3 and
        // index 2 becomes current. The editor is fetched by its place in the manager because this
        // command has no rule and may run while another editor is shown. The cast is unchecked, so
        // place 2 must hold the roof editor.
        if (auto* manager = view.manager())
            static_cast<model_editor::RoofEditor*>(manager->editorByIndex(2))
                ->setCurrentRoof(roofs()->getRoofCount() - 1);
        update();
    });
    table.add({kCmdPreviousRoof, 2769}, [&view, update] {
        roofEditor(view)->selectPreviousRoof();
        update();
    }, enabledWhen([&view] { return roofEditor(view) && roofEditor(view)->canSelectPreviousRoof(); }));
    table.add({kCmdNextRoof, 2770}, [&view, update] {
        roofEditor(view)->selectNextRoof();
        update();
    }, enabledWhen([&view] { return roofEditor(view) && roofEditor(view)->canSelectNextRoof(); }));
    table.add({2798}, [&view] {
        if (auto* roof = roofEditor(view))
            roof->deleteCurrentRoof();
    }, enabledWhen(roofRule));

    // The contour tools draw into the shown roof.
    table.add({kCmdRoofEdgesByHand}, [&view, update] {
        view.editor()->setTool(model_editor::kRoofEdgesByHandToolCode);
        view.frame().uncheckMainToolBar();
        update();
    }, enabledWhen(roofRule));
    table.add({kCmdRoofEdgesFromTemplate}, [&view, update] {
        view.editor()->setTool(model_editor::kRoofShapeRectToolCode);
        view.frame().uncheckMainToolBar();
        // The template tool needs the shape dialog besides a current roof, so a missing dialog
        // greys this command while the two other contour commands stay available.
        update();
    }, enabledWhen([roofRule] { return roofRule() && dialogShown(model_editor::EditorDialogs::Dialog::RoofShape); }));
    table.add({kCmdRoofEdgesAutomatic}, [&view, update] {
        view.editor()->setTool(model_editor::kAutoRoofToolCode);
        update();
    }, enabledWhen(roofRule));

    // The overhang is counted from the one picked edge.
    table.add({kCmdRoofOverhang}, [&view] { roofEditor(view)->addOverhang(); }, enabledWhen([&view] {
        // Exactly one edge has to be selected: with none or with two the command is greyed.
        return roofEditor(view) && view.selectedCount(model_editor::kRoofEdgeKind) == 1 &&
               dialogShown(model_editor::EditorDialogs::Dialog::RoofOverhang);
    }));

    // The truss fills need a rafter profile; without one the library opens.
    struct Fill {
        int command;
        unsigned tool;
    };
    // The three fills share handler and rule and differ in the tool code alone. The list is a
    // temporary that ends with the loop, hence the copy of the code for the handler.
    for (const Fill& f : {Fill{kCmdRoofRafters, model_editor::kFillTrussToolCode},
                          Fill{2813, model_editor::kFillTrussAltToolCode},
                          Fill{2820, model_editor::kFillTrussRadToolCode}}) {
        const unsigned tool = f.tool;
        table.add({f.command}, [&view, tool, update] {
            // Tested first, so that without a profile both the selection and the current tool stay
            // as they were.
            if (!View2D::activeProfileOrAsk(logic_model::Profile::kRafters))
                return;
            view.editor()->clearSelection();
            view.editor()->setTool(tool);
            // Numbering comes before the update, so the refreshed view follows the new numbers.
            if (roofs())
                roofs()->numberTrusses();
            update();
        }, enabledWhen(edgeViewsExist));
    }

    // Makes a handler from a profile kind and an editor method, both kept by value. For the valley
    // command it asks for a kValleyBeams profile and, having one, calls placeEndaBeams on the roof
    // editor; without a profile nothing is placed.
    auto beams = [&view](int kind, void (model_editor::RoofEditor::*place)()) {
        return [&view, kind, place] {
            if (!View2D::activeProfileOrAsk(kind))
                return;
            if (auto* roof = roofEditor(view))
                (roof->*place)();
        };
    };
    auto edgesSelected = [&view] { return view.selectedCount(model_editor::kRoofEdgeKind) > 0; };
    table.add({kCmdRoofValleys}, beams(logic_model::Profile::kValleyBeams, &model_editor::RoofEditor::placeEndaBeams),
              enabledWhen(edgesSelected));
    table.add({kCmdRoofRidges}, beams(logic_model::Profile::kRidgeBeams, &model_editor::RoofEditor::placeRidgeBeams),
              enabledWhen(edgesSelected));

    table.add({kCmdRoofSurfaceAngle, 2771}, [&view, update] {
        view.editor()->setTool(model_editor::kSurfaceSlopeToolCode);
        update();
    }, enabledWhen([&view] {
        // The parameters belong to one surface, so a selection of several greys the command just
        // as an empty one does.
        return view.selectedCount(model_editor::kRoofSurfaceKind) == 1 &&
               dialogShown(model_editor::EditorDialogs::Dialog::SurfaceParams);
    }));
    table.add({kCmdRoofHeight, 2786}, [update] {
        // No roof index is passed: the mediator picks the roof from its own state, not from the
        // editor's current index.
        if (roofs())
            roofs()->shiftActiveRoofHeight();
        update();
    }, enabledWhen(edgeViewsExist));
    table.add({2833}, [update] {
        if (roofs())
            roofs()->editBeamEnds();
        update();
    }, enabledWhen([&view] {
        // Any mix of the three kinds will do: one truss and two ridge beams give 3, which enables
        // the command.
        return view.selectedCount(model_editor::kTrussKind) + view.selectedCount(model_editor::kEndaBeamKind) +
                   view.selectedCount(model_editor::kRidgeBeamKind) >
               0;
    }));
    // The check mark tells whether the frame shows.
    table.add({kCmdRoofFrame}, [&view, update] {
        roofEditor(view)->toggleFrame();
        // The first flag enables the command and the second sets the check mark. The second
        // repeats the roof rule so that the editor is not dereferenced when it is null or has no
        // roof.
        update();
    }, [&view, roofRule] { return CommandState{roofRule(), roofRule() && roofEditor(view)->isFrameShown()}; });

    // Commands no menu item, button or key sends.
    table.add({2686}, [&view] { roofEditor(view)->editRoofPoint(); }, enabledWhen([&view] {
                  return view.selectedCount(model_editor::kRoofPointKind) > 0 &&
                         dialogShown(model_editor::EditorDialogs::Dialog::RoofPoint);
              }));
    table.add({2800}, [&view] {
        if (auto* roof = roofEditor(view))
            roof->removeAllRoofBeams();
    });
    table.add({2846}, [&view, update] {
        auto* roof = roofEditor(view);
        // The editor supplies the index and the mediator does the renaming, so the index is read
        // only after the editor has confirmed that it has a current roof.
        if (roof && roof->hasCurrentRoof() && roofs())
            roofs()->renameRoof(roof->getCurrentRoof());
        update();
    }, enabledWhen(roofRule));
    // The mark tools by their own numbers.
    struct Mark {
        int command;
        unsigned tool;
        std::vector<int> kinds;  // any of them selected
    };
    // Two commands set the same truss mark tool under different rules. With just a ridge beam
    // selected, 2778 is enabled and 2767 is greyed, since 2767 accepts trusses alone.
    for (const Mark& m : {Mark{2767, model_editor::kTrussMarkToolCode, {model_editor::kTrussKind}},
                          Mark{2778, model_editor::kTrussMarkToolCode,
                               {model_editor::kTrussKind, model_editor::kEndaBeamKind, model_editor::kRidgeBeamKind}},
                          Mark{2831, model_editor::kRidgeMarkToolCode, {model_editor::kRidgeBeamKind}},
                          Mark{2811, model_editor::kValleyMarkToolCode, {model_editor::kEndaBeamKind}}}) {
        const unsigned tool = m.tool;
        // The rule outlives the temporary list this row belongs to, so it needs its own copy of
        // the kinds.
        const std::vector<int> kinds = m.kinds;
        table.add({m.command}, [&view, tool, update] {
            if (!roofEditor(view))
                return;
            view.editor()->setTool(tool);
            update();
        }, enabledWhen([&view, kinds] {
            // The first kind with a selected element settles it; the kinds are alternatives, not
            // all required.
            for (int kind : kinds)
                if (view.selectedCount(kind) > 0)
                    return true;
            return false;
        }));
    }
    table.add({2824}, [] {}, enabledWhen([&view] { return view.selectedCount(model_editor::kRidgeBeamKind) > 0; }));
    table.add({2815, 2836}, [] {});
}

}  // namespace gui
