/*
 * Steps the course range shown by the plan and changes the length of selected walls. The two jobs
 * reach their editor differently: the range goes to the editor at index 0, the length to whichever
 * editor is current. The arrows step the panel's own copy of the range and write both ends back,
 * so updateFromEditor has to fill that copy first.
 */
#include "ui/panels/floor_editor_panel.h"

#include "editor/editors/plan_editor.h"
#include "editor/editors_manager.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "ui/panels/side_panel_rules.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

model_editor::FloorEditor* planEditor()
{
    auto* manager = model_editor::EditorsManagerImpl::Instance();
    return manager ? dynamic_cast<model_editor::FloorEditor*>(manager->editorByIndex(0)) : nullptr;
}

}  // namespace

void FloorEditorPanel::updateFromEditor()
{
    // Without a plan editor the panel keeps the range it had.
    if (model_editor::FloorEditor* plan = planEditor()) {
        bottomRow_ = plan->getFirstRowNumber();
        topRow_ = plan->getLastRowNumber();
    }
}

void FloorEditorPanel::stepTopRow(bool up)
{
    // Raising has no limit here. Lowering stops when both ends meet, so a range of 3 to 3 stays as
    // it is and still shows one course.
    if (up)
        ++topRow_;
    else if (bottomRow_ < topRow_)
        --topRow_;
    applyRange();
}

void FloorEditorPanel::stepBottomRow(bool up)
{
    // The bottom may rise until it equals the top and fall until it is 1; a step past either limit
    // changes nothing, yet the range is applied again.
    if (up && bottomRow_ != topRow_)
        ++bottomRow_;
    else if (!up && bottomRow_ > 1)
        --bottomRow_;
    applyRange();
}

void FloorEditorPanel::applyRange()
{
    if (model_editor::FloorEditor* plan = planEditor()) {
        plan->setRowRange(bottomRow_, topRow_);
        plan->update();
    }
}

std::string FloorEditorPanel::getLengthText() const
{
    return View2D::Service::numberToString(math::round(length_, 0), 0);
}

void FloorEditorPanel::changeLength(bool atStart, double sign)
{
    refused_ = readPanelNumber(numberFields()[0], length_) ? -1 : 0;
    if (refused_ >= 0)
        return;
    auto* manager = model_editor::EditorsManagerImpl::Instance();
    model_editor::ModelEditor* editor = manager ? manager->currentEditor() : nullptr;
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    if (!editor || !mediator)
        return;
    model_editor::ViewList views;
    editor->getSelectedViews(model_editor::kWallKind, views);
    View2D::WallsMediator::WallList walls;
    for (const auto& view : views)
        if (auto* wall = dynamic_cast<View2D::WallView*>(view.get()))
            walls.push_back(wall->getWall());
    // A negative value moves the wall's start outward, so lengthening passes minus the length here
    // and plus the length at the end.
    if (atStart)
        mediator->walls->changeWallLengthAtStart(walls, sign * length_);
    else
        mediator->walls->changeWallLengthAtEnd(walls, sign * length_);
    // The views are rebuilt from the changed walls before the editor is updated.
    editor->rebuildViews();
    editor->update();
}

}  // namespace gui
