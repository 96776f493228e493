// Wall-editor operations at a point of the axis elevation, the beam-end
// dialog, and re-fitting the walls of an axis.
#include "mediator2d/walls/walls_mediator.h"

#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/wall.h"

namespace View2D {

using namespace mediator_support;

namespace {

// The first wall of the axis over the elevation point (strictly inside its
// span and height), and the point in that wall's frame.
logic_model::Wall* wallUnder(const WallsMediator& walls, const math::geometry3D::Point& axisStart,
                             const math::geometry3D::Point& axisEnd, const math::geometry3D::Point& point,
                             math::geometry3D::Point& local)
{
    // In the elevation, z runs along the axis and y is the height.
    const double p = point.z();
    const double h = point.y();
    for (logic_model::Wall* wall : axisWalls(walls, axisStart, axisEnd)) {
        const double a = wall->getAxisOffset();
        // All bounds are strict, so a point exactly on the joint of two walls belongs to neither,
        // and the search goes on to the next wall.
        if (a < p && p < a + wall->getLength() && 0.0 < h && h < wall->getHeight()) {
            // With a wall offset of 3000 and a wall start at height 200, the point z = 4500, y =
            // 1000 becomes z = 1500, y = 800 in the wall's frame.
            local = math::geometry3D::Point(0.0, h - wall->getStartPoint().y(), p - a);
            return wall;
        }
    }
    return nullptr;
}

// Both none, the same end, or two equal ends.
bool endsMatch(const logic_model::BeamEnd* a, const logic_model::BeamEnd* b)
{
    // The pointer comparison also covers two missing ends; equals is reached only when both exist.
    return a == b || (a && b && a->equals(b));
}

}  // namespace

void WallsMediator::removeHoleAt(Point3 axisStart, Point3 axisEnd, const Point3& point)
{
    Point3 local;
    logic_model::Wall* wall = wallUnder(*this, axisStart, axisEnd, point, local);
    // The local point is set only when a wall was found. A click beside the walls ends here,
    // before the guard, and so makes no update bracket.
    if (!wall)
        return;
    logic_model::HouseUpdateGuard guard;
    wall->closeCutAt(local);
}

void WallsMediator::removeDowelAt(Point3 axisStart, Point3 axisEnd, const Point3& point)
{
    Point3 local;
    logic_model::Wall* wall = wallUnder(*this, axisStart, axisEnd, point, local);
    if (!wall)
        return;
    logic_model::HouseUpdateGuard guard;
    wall->removeDowelNear(local);
}

void WallsMediator::cutAtNotch(Point3 axisStart, Point3 axisEnd, const Point3& point)
{
    Point3 local;
    logic_model::Wall* wall = wallUnder(*this, axisStart, axisEnd, point, local);
    if (!wall)
        return;
    logic_model::HouseUpdateGuard guard;
    wall->splitLogAtNotch(local);
}

void WallsMediator::editBeamEnds(const model_editor::ViewList& views)
{
    std::list<logic_model::Beam*> logs;
    for (const auto& view : views) {
        logic_model::Beam* log = view ? logOfView(*view) : nullptr;
        if (!log)
            continue;
        // The dialog edits all the logs together, so they must agree at both ends. Each log is
        // compared with the first one, and a single mismatch abandons the whole command without
        // opening the dialog. Views that show no log are passed over and do not count as a
        // mismatch.
        if (!logs.empty() && (!endsMatch(logs.front()->getStartEnd(), log->getStartEnd()) ||
                              !endsMatch(logs.front()->getFinishEnd(), log->getFinishEnd())))
            return;
        logs.push_back(log);
    }
    if (!logs.empty())
        mediatorDialogs().editBeamEnds(logs);
}

void WallsMediator::updateAxisWalls(Point3 axisStart, Point3 axisEnd)
{
    const std::vector<logic_model::Wall*> walls = axisWalls(*this, axisStart, axisEnd);
    if (walls.empty())
        return;
    // One guard spans the loop, so the connections of all the axis's walls are updated within a
    // single bracket.
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : walls)
        guard.house()->updateWallConnections(wall);
}

}  // namespace View2D
