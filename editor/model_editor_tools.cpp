// The common tools of every editor.
#include "editor/editor_frame.h"
#include "editor/model_editor.h"
#include "editor/tools/common_tools.h"
#include "editor/tools/tool.h"

namespace model_editor {

void ModelEditor::uncheckToolBars()
{
    editorFrame().uncheckEditorToolBar();
    editorFrame().uncheckMainToolBar();
}

void ModelEditor::setTool(unsigned id)
{
    uncheckToolBars();
    switch (id) {
    case 1:
    case 2:
        clearSelection();
        editorFrame().checkMainToolBarButton(kCommandSelectMode);
        break;
    case 3:
        editorFrame().checkMainToolBarButton(kCommandMoveCanvas);
        break;
    case 5:
        editorFrame().checkMainToolBarButton(kCommandMeasure);
        break;
    case 6:
        editorFrame().checkMainToolBarButton(kCommandMove);
        break;
    default:
        break;
    }
    boost::shared_ptr<Tool> tool;
    if (id >= 1 && id <= 9)
        tool = makeCommonTool(id, *this);
    // An id without a tool keeps the current one, with a fresh view.
    replaceTool(tool);
}

}  // namespace model_editor
