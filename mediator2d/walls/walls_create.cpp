// Drawing walls on the plan, and finding the axis that holds a wall.
#include "mediator2d/walls/walls_mediator.h"

#include <cmath>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/walls/house_axis.h"

namespace View2D {

namespace {

// Lines not longer than this make no wall.
constexpr double kShortestWall = 100.0;

// The limit itself is too short: a line from (0, 0) to (60, 80) is exactly 100 long and makes no
// wall, one to (60, 81) does.
bool isLongEnough(const math::geometry2D::Point& a, const math::geometry2D::Point& b)
{
    return std::hypot(b.x - a.x, b.y - a.y) > kShortestWall;
}

}  // namespace

void WallsMediator::addWallLine(const Point2& start, const Point2& end, int firstCourse, int lastCourse)
{
    if (!activeProfileOrAsk(logic_model::Profile::kWalls))
        return;
    if (!isLongEnough(start, end))
        return;
    logic_model::HouseUpdateGuard guard;
    guard.house()->createWall(Logic2DMediatorImpl::toModelPoint(start), Logic2DMediatorImpl::toModelPoint(end),
                              firstCourse, lastCourse);
}

void WallsMediator::addWallRect(const WallRect& rect)
{
    // The differences are signed, so the corners must come ordered, x1 below x2 and y1 below y2.
    // Tested ahead of the profile, so a rejected rectangle opens no dialog.
    if (!(rect.x2 - rect.x1 > kShortestWall) || !(rect.y2 - rect.y1 > kShortestWall))
        return;
    if (!activeProfileOrAsk(logic_model::Profile::kWalls))
        return;
    // Held around the four calls so that the guards opened by addWallLine nest in this one and the
    // rectangle is one undo step. Each side starts where the one before ended, closing the loop at
    // (x1, y2).
    logic_model::HouseUpdateGuard guard;
    addWallLine(Point2(rect.x1, rect.y2), Point2(rect.x1, rect.y1), rect.firstCourse, rect.lastCourse);
    addWallLine(Point2(rect.x1, rect.y1), Point2(rect.x2, rect.y1), rect.firstCourse, rect.lastCourse);
    addWallLine(Point2(rect.x2, rect.y1), Point2(rect.x2, rect.y2), rect.firstCourse, rect.lastCourse);
    addWallLine(Point2(rect.x2, rect.y2), Point2(rect.x1, rect.y2), rect.firstCourse, rect.lastCourse);
}

void WallsMediator::addWallPolyline(const std::vector<Point2>& points, int firstCourse, int lastCourse)
{
    if (!activeProfileOrAsk(logic_model::Profile::kWalls))
        return;
    bool makesWall = false;
    // addWallLine drops short segments one by one; this pass only finds whether at least one will
    // survive, so no update opens for nothing. An empty list or a single point has no segment.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        makesWall = makesWall || isLongEnough(points[i], points[i + 1]);
    if (!makesWall)
        return;
    logic_model::HouseUpdateGuard guard;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        addWallLine(points[i], points[i + 1], firstCourse, lastCourse);
}

logic_model::HouseAxis* WallsMediator::findAxis(Point3 a, Point3 b) const
{
    // Taken by reference because the element's address is returned; a by-value loop variable would
    // leave it dangling.
    for (logic_model::HouseAxis& axis : logic_model::currentHouse()->getAxes())
        if (axis.holdsSegment(a, b))
            return &axis;
    return nullptr;
}

}  // namespace View2D
