#include "editor/editors/print_editor.h"

#include "editor/editor_frame.h"
#include "editor/editors_manager.h"
#include "editor/side_panel.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"

namespace model_editor {

PrintEditor::PrintEditor()
{
    setName("Чертеж: ");
    setBackgroundColor(0.5, 0.5, 0.5, 1.0);
    hideGrid();
    setGridSnapOff();
    showAnchor(false);
}

void PrintEditor::resize(int width, int height)
{
    ModelEditor::resize(width, height);
    sidePanel(getKind()).updatePosition();
}

void PrintEditor::onWindowPosChanged() { sidePanel(getKind()).updatePosition(); }

void PrintEditor::activate()
{
    editorFrame().setMenu(kReportMenu);
    editorFrame().setEditorToolBar(getKind());
    sidePanel(getKind()).showPanel();
    ModelEditor::activate();
}

void PrintEditor::deactivate() { sidePanel(getKind()).hidePanel(); }

void PrintEditor::refreshPanel() { sidePanel(getKind()).showPanel(); }

void PrintEditor::update()
{
    resetViews();
    View2D::ReportMediator* reports = View2D::reportMediator();
    logic_model::report::Report* report = reports ? reports->getCurrentReport() : nullptr;
    if (!report || !reports->getCurrentSheet()) {
        if (EditorsManagerImpl* manager = EditorsManagerImpl::Instance())
            if (manager->currentEditor() == this)
                manager->switchEditor(6u);
        return;
    }
    reports->getCurrentSheetViews(getViews());
    // The caption is not drawn (no anchor); it names the page shown by its
    // number in the report, as its title block does.
    setName("Чертеж: " + report->getTitle() + ". Лист №" + std::to_string(reports->getCurrentSheetNumber()));
    // No base update: the page has no guide segments or snap data.
    for (const auto& view : getViews())
        view->attachEditor(this);
    // The panel shows the page it stands beside: after a rebuild of the
    // reports or another report made current, its values are the new page's.
    sidePanel(getKind()).refresh();
    render();
}

}  // namespace model_editor
