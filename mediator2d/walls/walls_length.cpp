// Lengthening and shortening walls, and joining the collinear walls of an axis
// that then meet into one wall.
#include "mediator2d/walls/walls_mediator.h"

#include <algorithm>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"

namespace View2D {

using namespace mediator_support;

namespace {

constexpr double kEps = 0.00001;
// Collinear walls whose ends are closer than this touch.
constexpr double kTouching = 1.0;

math::geometry3D::Vector directionOf(const logic_model::Wall& wall)
{
    return (wall.getEndPoint() - wall.getStartPoint()).getNormalized();
}

enum class JoinResult { kAlone, kNoneJoined, kJoined };

// Joins the walls on the wall's axis that touch or overlap with equal
// sections: the first of each such run takes the others over.
JoinResult joinOnAxis(WallsMediator& mediator, logic_model::Wall* wall)
{
    if (!wall)
        return JoinResult::kAlone;
    const std::vector<logic_model::Wall*> axis = axisWalls(mediator, wall->getStartPoint(), wall->getEndPoint());
    if (axis.size() < 2)
        return JoinResult::kAlone;

    std::vector<logic_model::Wall*> joined;
    logic_model::HouseUpdateGuard guard;
    logic_model::Wall* current = axis.front();
    for (auto it = std::next(axis.begin()); it != axis.end(); ++it) {
        logic_model::Wall* next = *it;
        math::geometry3D::Point from;
        math::geometry3D::Point to;
        const bool overlap = math::geometry3D::collinearOverlap(current->getStartPoint(), current->getEndPoint(),
                                                                next->getStartPoint(), next->getEndPoint(), &from, &to);
        const double gap = (next->getStartPoint() - current->getEndPoint()).length();
        const bool touch = overlap || (gap < kTouching && !math::isEqual(gap, kTouching, kEps));
        if (!touch || !current->getSection().equals(next->getSection())) {
            current = next;
            continue;
        }
        mediator.mergeWalls(current, next, overlap ? (to - from).length() : 0.0);
        joined.push_back(next);
    }
    for (logic_model::Wall* gone : joined)
        guard.house()->removeWall(gone);
    return joined.empty() ? JoinResult::kNoneJoined : JoinResult::kJoined;
}

void refreshAfterJoin()
{
    if (isWallEditorCurrent()) {
        editorManager().refreshAxisWalls();
        editorManager().renderCurrentEditor();
    }
    editorManager().updateCurrentEditor();
}

// After the walls' ends moved: the walls of each one's axis that now touch or
// overlap are joined. Walls joined into another one earlier are gone and skipped.
// Whether any wall had neighbours on its axis.
bool joinAfterLengthChange(WallsMediator& mediator, const std::vector<logic_model::Wall*>& walls)
{
    bool onSharedAxis = false;
    for (logic_model::Wall* wall : walls)
        if (houseHoldsWall(wall))
            onSharedAxis = joinOnAxis(mediator, wall) != JoinResult::kAlone || onSharedAxis;
    return onSharedAxis;
}

void changeLengths(WallsMediator& mediator, const std::list<logic_model::Wall*>& walls, double length, bool atStart)
{
    // A wall that would reach zero or negative length stays as it is.
    const auto changes = [&](const logic_model::Wall* wall) {
        return atStart ? wall->getLength() > length : wall->getLength() > -length;
    };
    const std::vector<logic_model::Wall*> targets = distinct(walls);
    if (std::none_of(targets.begin(), targets.end(), changes))
        return;
    bool onSharedAxis = false;
    {
        // One undo step for the moves and the joins they lead to.
        logic_model::HouseUpdateGuard guard;
        for (logic_model::Wall* wall : targets) {
            const math::geometry3D::Point start = wall->getStartPoint();
            const math::geometry3D::Point end = wall->getEndPoint();
            const math::geometry3D::Vector d = directionOf(*wall);
            if (!changes(wall))
                continue;
            if (atStart)
                wall->setGuidePoints(start + d * length, end);
            else
                wall->setGuidePoints(start, end + d * length);
        }
        onSharedAxis = joinAfterLengthChange(mediator, targets);
    }
    if (onSharedAxis)
        refreshAfterJoin();
}

}  // namespace

void WallsMediator::changeWallLengthAtStart(const WallList& walls, double length)
{
    changeLengths(*this, walls, length, true);
}

void WallsMediator::changeWallLengthAtEnd(const WallList& walls, double length)
{
    changeLengths(*this, walls, length, false);
}

bool WallsMediator::joinAxisNeighbours(logic_model::Wall* wall)
{
    const JoinResult result = joinOnAxis(*this, wall);
    if (result != JoinResult::kAlone)
        refreshAfterJoin();
    return result == JoinResult::kJoined;
}

void WallsMediator::mergeWalls(logic_model::Wall* a, logic_model::Wall* b, double overlap)
{
    if (!a || !b || a == b)
        return;
    logic_model::HouseUpdateGuard guard;
    const double length = a->getLength();
    const math::geometry3D::Vector d = directionOf(*a);
    // How far B reaches back past A's start, or falls short of A's end.
    double correction = 0.0;
    if (d.dot(b->getStartPoint() - a->getStartPoint()) < 0.0)
        correction = (a->getStartPoint() - b->getStartPoint()).length();
    if (d.dot(b->getEndPoint() - a->getEndPoint()) < 0.0)
        correction = (a->getEndPoint() - b->getEndPoint()).length();

    // Plain copies of B's logs, course by course, behind A's own.
    const auto takeCourse = [&](logic_model::BeamsRow& into, const logic_model::BeamsRow& from) {
        bool fromStart = false;
        for (const logic_model::Beam& log : from.getBeamsConst()) {
            const double z = log.getOrigin().z();
            into.addBeam(z - correction + length - overlap, log.getLength());
            fromStart = fromStart || math::isEqual(z, 0.0, kEps);
        }
        if (fromStart)
            correction = 0.0;
        a->refitRows(&into);
    };
    const int shared = std::min(a->getRowCount(), b->getRowCount());
    for (int i = 0; i < shared; ++i)
        takeCourse(*a->getRow(i), *b->getRow(i));
    for (int i = shared; i < b->getRowCount(); ++i) {
        a->duplicateRow(a->getRowCount() - 1);
        logic_model::BeamsRow& top = *a->getRow(a->getRowCount() - 1);
        top.clear();
        takeCourse(top, *b->getRow(i));
    }
    if (overlap != 0.0)
        joinTouchingBeams(a);

    for (const logic_model::Embrasure& opening : b->getEmbrasures()) {
        logic_model::Embrasure moved(opening);
        const math::geometry3D::Point p = moved.getPosition();
        moved.setPosition(math::geometry3D::Point(p.x(), p.y(), p.z() + length - overlap));
        a->addEmbrasure(moved.getPlacement(), moved.getContour(), moved.getKind());
    }
}

void WallsMediator::joinTouchingBeams(logic_model::Wall* wall)
{
    if (!wall)
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::BeamsRow& course : wall->getRows()) {
        std::vector<logic_model::Beam> logs(course.getBeamsConst().begin(), course.getBeamsConst().end());
        std::stable_sort(logs.begin(), logs.end(), [](const logic_model::Beam& x, const logic_model::Beam& y) {
            return x.getOrigin().z() < y.getOrigin().z();
        });
        // Runs of logs each reaching the next one's start, joined run by run.
        std::vector<logic_model::Beam> run;
        double runEnd = 0.0;
        const auto flush = [&]() {
            if (run.size() > 1)
                course.joinBeams(run);
            run.clear();
        };
        for (const logic_model::Beam& log : logs) {
            const double start = log.getOrigin().z();
            if (!run.empty() && !math::isLessOrEqual(start, runEnd, kEps))
                flush();
            runEnd = run.empty() ? start + log.getLength() : std::max(runEnd, start + log.getLength());
            run.push_back(log);
        }
        flush();
        wall->refitRows(&course);
    }
}

}  // namespace View2D
