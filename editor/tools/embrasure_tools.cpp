/*
 * Turns one click into a change of the wall openings: a new opening goes through the mediator, a
 * copy through the editor that is current at the click.
 */
#include "editor/tools/embrasure_tools.h"

#include "editor/editors/plan_editor.h"
#include "editor/editors/wall_editor.h"
#include "editor/editors_manager.h"
#include "editor/tools/wall/wall_contour.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"

namespace model_editor {

void AddEmbrasureTool::apply()
{
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->walls->addEmbrasureInPlan(getPoint());
    getEditor().update();
}

void CopyEmbrasureTool::finish()
{
    // The tool's own editor is used only when there is no manager. A null pointer or another
    // editor type fails both casts, so nothing is copied and the gesture still ends.
    ModelEditor* current = EditorsManagerImpl::Instance() ? EditorsManagerImpl::Instance()->currentEditor() : &getEditor();
    if (auto* wallEditor = dynamic_cast<WallEditor*>(current))
        wallEditor->copyEmbrasureAt(wallLocalPoint(getPoint()));
    else if (auto* plan = dynamic_cast<FloorEditor*>(current))
        plan->copyEmbrasureAt(math::geometry3D::Point(getPoint().x, getPoint().y, 0.0));
    cancel();
}

std::string AddEmbrasureTool::prompt() const
{
    return pointPrompt("Укажите на стене место проёма");
}

std::string CopyEmbrasureTool::prompt() const
{
    return pointPrompt("Укажите, куда скопировать выделенный проём");
}

}  // namespace model_editor
