/*
 * Fills the view's command table with the handlers of the report sheet and the print editor. Print
 * preparation rebuilds the current report and moves on to editor 7, and a second command leads
 * back to editor 6. The drawing commands hand a tool code to whatever editor is current, under
 * rules that look at the editor's kind, the selection or the label dialog. The handlers refer to
 * the view long after this function has returned, so the view must outlive them.
 */
#include "ui/commands/report_commands.h"

#include "editor/editor_dialogs.h"
#include "editor/editors/report_editor.h"
#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tools/dimension/drawing_annotations.h"
#include "report/report_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

void registerReportCommands(MainView& view)
{
    CommandTable& table = view.commands();
    auto inReportEditor = [&view] { return view.editorKind() == kReportEditor; };

    // Print preparation: the report's pages anew from the first, in the
    // print editor.
    auto prepare = [&view] {
        view.frame().uncheckEditorToolBar();
        view.frame().uncheckMainToolBar();
        // The rebuild precedes the switch, so the print editor is entered with the pages already
        // made. Without a report mediator the switch still takes place.
        if (View2D::ReportMediator* reports = View2D::reportMediator())
            reports->rebuildCurrentReport();
        if (auto* manager = view.manager())
            manager->switchEditor(7u);
    };
    // From the sheet; the print editor shows the prepared pages already.
    table.add({kCmdPrepareReport, 2478}, prepare, enabledWhen(inReportEditor));
    table.add({2484}, [&view] {
        if (auto* manager = view.manager())
            manager->switchEditor(6u);
    }, enabledWhen([&view] { return view.editorKind() == kPrintEditor; }));

    // Only the sheet takes these tools; the print editor shows its pages
    // under the same menu and toolbar, and would take none.
    struct ToolCommand {
        int command;
        unsigned tool;
    };
    // One row for each tool command; the loop below turns the rows into handlers, so a further
    // tool of this kind needs just a row here.
    const ToolCommand tools[] = {
        {2447, model_editor::kAxisDimensionToolCode},
        {2448, model_editor::kAlignedDimensionToolCode},
        {2387, model_editor::kChainDimensionToolCode},
        {2569, model_editor::kPerpendicularDimensionToolCode},
        {2559, model_editor::kAngleDimensionToolCode},
        {2404, model_editor::kTextLabelToolCode},
        {2465, model_editor::kRectAreaLabelToolCode},
        {2466, model_editor::kPolygonAreaLabelToolCode},
    };
    // The label tools and "Изменить текст" need the label dialog.
    const auto labelDialogShown = [] {
        return model_editor::editorDialogs().canAsk(model_editor::EditorDialogs::Dialog::TextLabel);
    };
    for (const ToolCommand& t : tools) {
        // Copied out of the row because the handler outlives the local array; a captured reference
        // to the row would dangle once this function returns.
        const unsigned tool = t.tool;
        // Tells which rows depend on the dialog. For 2404 this is true, so the command needs both
        // the report editor and the dialog; for 2447 it is false and the report editor is enough.
        const bool labels = tool == model_editor::kTextLabelToolCode || tool == model_editor::kRectAreaLabelToolCode ||
                            tool == model_editor::kPolygonAreaLabelToolCode;
        auto choose = [&view, tool] {
            if (view.editor())
                view.editor()->setTool(tool);
        };
        table.add({t.command}, choose, enabledWhen([inReportEditor, labels, labelDialogShown] {
                      return inReportEditor() && (!labels || labelDialogShown());
                  }));
    }
    // The prompts "Добавить/изменить размер" and "Добавить/изменить текст".
    table.add({2386}, [&view] { view.editor()->setTool(model_editor::kAxisDimensionToolCode); },
              enabledWhen(inReportEditor));
    table.add({2413}, [&view] { view.editor()->setTool(model_editor::kAxisDimensionToolCode); });
    table.add({2415}, [&view] { view.editor()->setTool(model_editor::kTextLabelToolCode); },
              enabledWhen(labelDialogShown));

    table.add({2407}, [&view] { model_editor::drawing::editSelectedTextLabel(*view.editor()); },
              enabledWhen([inReportEditor, labelDialogShown] { return inReportEditor() && labelDialogShown(); }));
    // One selected dimension or more enables the line edit, whereas the text position command
    // below acts on exactly one.
    table.add({2392}, [&view] { view.editor()->setTool(model_editor::kDimensionLineEditToolCode); },
              enabledWhen([&view] { return view.selectedCount(model_editor::kThreePointsDimensionKind) > 0; }));
    table.add({2738}, [&view] {
        // The count is tested inside the handler because the command is registered without a rule.
        // With none or two selected the tool stays as it was and the editor is just updated.
        if (view.selectedCount(model_editor::kThreePointsDimensionKind) == 1)
            view.editor()->setTool(model_editor::kDimensionTextToolCode);
        view.editor()->update();
    });
    // Kept for the workshop's habits: they do nothing.
    table.add({2193}, [] {}, enabledWhen(inReportEditor));
    table.add({2414, 2416, 2445, 2486}, [] {});
}

}  // namespace gui
