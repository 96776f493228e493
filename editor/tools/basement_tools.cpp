/*
 * Turns finished foundation gestures into model changes. The base gestures gather the points, and
 * for broken lines and single clicks their finish() calls apply() here before cancel() resets the
 * gesture, so apply() must read the points while it runs. Except for the embedded board, which
 * goes through the plan mediator, the shapes go to the basement mediator, looked up afresh on each
 * call. The prompts supply only the user's instructions.
 */
#include "editor/tools/basement_tools.h"

#include <algorithm>
#include <vector>

#include "editor/model_editor.h"
#include "geometry/polygons/polygon2d.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"

namespace model_editor {

namespace {

using math::geometry2D::Point;

// Null when there is no 2D mediator or it holds no basement part, so callers test the result
// before use. The mediator keeps ownership.
View2D::BasementMediator* basement()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->basement.get() : nullptr;
}

// The gesture has put the corners in x order; y is ordered here.
View2D::BasementRect rectOf(const Point& first, const Point& second)
{
    // Corners (1, 5) and (4, 2) give x1 = 1, x2 = 4, y1 = 2, y2 = 5.
    View2D::BasementRect rect;
    rect.x1 = first.x;
    rect.x2 = second.x;
    rect.y1 = std::min(first.y, second.y);
    rect.y2 = std::max(first.y, second.y);
    return rect;
}

}  // namespace

void AddBasementBandLineTool::apply()
{
    if (View2D::BasementMediator* m = basement())
        m->addBand(getStart(), getEnd());
    getEditor().update();
}

void AddBasementBandRectTool::apply()
{
    if (View2D::BasementMediator* m = basement())
        m->addBandRect(rectOf(getFirst(), getSecond()));
    getEditor().update();
}

void AddBasementBandBrLineTool::apply()
{
    // The points go over unchanged: a closed line still ends with a copy of its first point, which
    // supplies the closing segment.
    if (View2D::BasementMediator* m = basement())
        m->addBandPolyline(getPoints());
    getEditor().update();
}

void AddBasementPlateRectTool::apply()
{
    if (View2D::BasementMediator* m = basement())
        m->addPlateRect(rectOf(getFirst(), getSecond()));
    getEditor().update();
}

void AddBasementPlateBrLineTool::apply()
{
    // A copy, because getPoints() refers to the gesture's own list. Clicks A, B, C and A again
    // leave the outline A, B, C.
    std::vector<Point> outline = getPoints();
    if (!outline.empty())
        outline.pop_back();
    // Leaves before the update, since nothing in the model has changed.
    if (math::geometry2D::isSelfIntersecting(outline))
        return;
    if (View2D::BasementMediator* m = basement())
        m->addPlatePolygon(outline);
    getEditor().update();
}

void AddSubBeamTool::apply()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    // The board needs a current house as well as the mediator; without either, only the refresh
    // happens.
    if (mediator && logic_model::currentHouse())
        mediator->plan->addEmbeddedBoardBetween(getStart(), getEnd());
    getEditor().update();
}

void AddPlateColumnTool::apply()
{
    // Half the thickness goes to each side of the click: 400 at (1000, 500) gives x from 800 to
    // 1200 and y from 300 to 700.
    const double half = logic_model::getFoundationThickness() / 2.0;
    const Point& p = getPoint();
    View2D::BasementRect rect;
    rect.x1 = p.x - half;
    rect.x2 = p.x + half;
    rect.y1 = p.y - half;
    rect.y2 = p.y + half;
    if (View2D::BasementMediator* m = basement())
        m->addPlateRect(rect);
    getEditor().update();
}

std::string AddBasementBandLineTool::prompt() const
{
    return gesturePrompt("Укажите начало ленты фундамента", "Укажите конец ленты");
}

std::string AddSubBeamTool::prompt() const
{
    return gesturePrompt("Укажите начало закладной доски", "Укажите конец закладной доски");
}

std::string AddBasementBandRectTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольника из лент", "Укажите противоположный угол");
}

std::string AddBasementPlateRectTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольной плиты", "Укажите противоположный угол");
}

std::string AddBasementBandBrLineTool::prompt() const
{
    return gesturePrompt("Укажите начало лент фундамента",
                         "Укажите следующую точку; щелчок по последней точке завершает ленты, "
                         "по первой замыкает их");
}

std::string AddBasementPlateBrLineTool::prompt() const
{
    return gesturePrompt("Укажите первый угол плиты",
                         "Укажите следующий угол плиты; щелчок по первой точке замыкает контур");
}

std::string AddPlateColumnTool::prompt() const
{
    return pointPrompt("Укажите центр столба фундамента");
}

}  // namespace model_editor
