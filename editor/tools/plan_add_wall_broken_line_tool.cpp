/*
 * Turns a finished broken line into walls through the mediator, then refreshes the plan and brings
 * the drawn points into view.
 */
#include "editor/tools/plan_add_wall_broken_line_tool.h"

#include <vector>

#include "editor/editors/plan_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"

namespace model_editor {

AddWallBrLineTool::AddWallBrLineTool(FloorEditor& editor) : BrokenLineTool(editor), plan_(editor) {}

std::string AddWallBrLineTool::prompt() const
{
    return gesturePrompt("Укажите начало стен",
                         "Укажите следующую точку; щелчок по последней точке завершает стены, "
                         "по первой замыкает их");
}

void AddWallBrLineTool::apply()
{
    const std::vector<math::geometry2D::Point> points(getPoints().begin(), getPoints().end());
    // A single point has no segment, so neither the model nor the view is touched.
    if (points.size() < 2)
        return;
    // Without a mediator no wall is added, yet the refresh below still runs.
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->walls->addWallPolyline(points, plan_.getFirstRow(), plan_.getLastRow());
    plan_.update();
    plan_.bringIntoView(points);
}

}  // namespace model_editor
