#include "editor/editors/print_editor.h"

#include "editor/editor_frame.h"

namespace model_editor {

PrintEditor::PrintEditor() : StandInEditor(7, kReportMenu, true)
{
    setBackgroundColor(0.5, 0.5, 0.5, 1.0);
    hideGrid();
    setGridSnapOff();
    showAnchor(false);
}

void PrintEditor::update()
{
    // The print layout draws its sheet itself; no guide segments or snap
    // data of the base.
    resetViews();
}

}  // namespace model_editor
