/*
 * Passes activation, window and panel events on to the side panel of the editor's kind, behind a
 * flag fixed at construction, and leaves the rest to the base editor.
 */
#include "editor/editors/stand_in_editor.h"

#include "editor/editor_frame.h"
#include "editor/side_panel.h"

namespace model_editor {

StandInEditor::StandInEditor(int kind, int menuId, bool hasSidePanel)
    : kind_(kind), menuId_(menuId), hasSidePanel_(hasSidePanel)
{
}

void StandInEditor::update()
{
    // The views of the last update are dropped first, so the base starts from an empty list.
    resetViews();
    ModelEditor::update();
}

void StandInEditor::activate()
{
    editorFrame().setMenu(menuId_);
    editorFrame().setEditorToolBar(kind_);
    // The panel is looked up by kind, so a kind without one must not ask for it; the same flag
    // guards the other panel calls.
    if (hasSidePanel_)
        sidePanel(kind_).showPanel();
    ModelEditor::activate();
}

void StandInEditor::deactivate()
{
    if (hasSidePanel_)
        sidePanel(kind_).hidePanel();
}

void StandInEditor::resize(int width, int height)
{
    ModelEditor::resize(width, height);
    if (hasSidePanel_)
        sidePanel(kind_).updatePosition();
}

void StandInEditor::onWindowPosChanged()
{
    if (hasSidePanel_)
        sidePanel(kind_).updatePosition();
}

void StandInEditor::refreshPanel()
{
    if (hasSidePanel_)
        sidePanel(kind_).refresh();
}

// Without views there is nothing to move, copy or rotate.
void StandInEditor::moveSelection(ViewPointerList, const math::geometry2D::Vector&) {}

void StandInEditor::copySelection(ViewPointerList, const math::geometry2D::Vector&) {}

void StandInEditor::rotateSelection(ViewPointerList, const math::geometry2D::Point&, double) {}

}  // namespace model_editor
