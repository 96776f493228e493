/*
 * Converts two clicked corners and the plan's row range into one rectangle request for the
 * mediator, then refreshes the plan and shows the corners.
 */
#include "editor/tools/plan_add_wall_rect_tool.h"

#include <algorithm>

#include "editor/editors/plan_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"

namespace model_editor {

AddWallRectTool::AddWallRectTool(FloorEditor& editor) : RectTwoClickTool(editor), plan_(editor) {}

std::string AddWallRectTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольника стен", "Укажите противоположный угол");
}

void AddWallRectTool::apply()
{
    const math::geometry2D::Point first = getFirst();
    const math::geometry2D::Point second = getSecond();
    View2D::WallRect rect;
    // The base tool's second click has already sorted the corners, so x1 is the left side.
    rect.x1 = first.x;
    rect.x2 = second.x;
    // Clicks at y 700 and 200 give y1 200 and y2 700.
    rect.y1 = std::min(first.y, second.y);
    rect.y2 = std::max(first.y, second.y);
    rect.firstCourse = plan_.getFirstRow();
    rect.lastCourse = plan_.getLastRow();
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->walls->addWallRect(rect);
    plan_.update();
    plan_.bringIntoView({first, second});
}

}  // namespace model_editor
