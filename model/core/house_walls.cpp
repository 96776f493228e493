// Walls of the house: drawing, removal, joints and dowels.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/update_guard.h"
#include "model/core/wall_line_shares.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/cover_beam.h"
#include "model/walls/cover_beam_seats.h"
#include "model/walls/house_axis_names.h"
#include "model/walls/wall_joints.h"
#include "model/walls/wall_set_utils.h"

namespace logic_model {

namespace {

constexpr double kEps = 0.00001;
// Shorter pieces are left-overs of edits, not logs.
constexpr double kShortestLog = 10.0;

math::geometry3D::Vector unitOf(math::geometry3D::Vector v)
{
    v.normalize();
    return v;
}

math::geometry3D::Vector directionOf(const ObjectGuidedBy2Points& element)
{
    return unitOf(element.getEndPoint() - element.getStartPoint());
}

bool startsWithHalfCourse(const Wall& wall)
{
    return wall.getWallType() == Wall::kBottomHalf || wall.getWallType() == Wall::kBothHalves;
}

// Parallel lines, either way round: such walls never cross.
bool parallel(const math::geometry3D::Vector& a, const math::geometry3D::Vector& b)
{
    return math::isEqual(std::fabs(a.dot(b)), 1.0, kEps);
}

bool sameDirection(const math::geometry3D::Vector& a, const math::geometry3D::Vector& b)
{
    return math::isEqual(a.dot(b), 1.0, kEps);
}

double slabLevelOf(const Slab& slab) { return slab.getElevationTransform().m[3][1]; }

// Which pairs of walls the refit tries, each as (lower index, higher index),
// in ascending order. Two walls without tenons interlock only where their
// guide lines cross on each wall or less than the other's width beyond its
// ends, so their plan boxes, each grown by the widest wall's width, overlap
// there: a grid over the plan finds those pairs without trying every pair of
// a large house. Tried with every other wall as well, because there the
// crossing can lie anywhere: walls with tenons (their sockets go into any
// square wall on their line), walls not level or shorter than a millimetre in
// plan (the crossing of such lines may not be found, and the fit then takes it
// at the start of both). Walls whose directions differ by a hair more than
// the parallel test allows are tried too, for the same reason.
using WallPairs = std::vector<std::pair<std::size_t, std::size_t>>;

struct PlanBox {
    double x0;
    double y0;
    double x1;
    double y1;
};

bool overlap(const PlanBox& a, const PlanBox& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// Beyond the widest wall: what rounding may add to a crossing's position.
constexpr double kReachMargin = 1.0;
constexpr double kShortestInPlan = 1.0;
// Directions closer than the first are parallel to the refit; between the two
// the lines' crossing may be missed; beyond the second it is always found.
constexpr double kSurelyParallel = 1e-3;
constexpr double kCrossingFound = 2e-2;

void addPairsAtAnyDistance(const std::vector<std::size_t>& anyDistance, std::size_t count, WallPairs& pairs)
{
    for (const std::size_t i : anyDistance) {
        for (std::size_t j = 0; j < count; ++j) {
            if (j != i)
                pairs.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
}

void addPairsNearInPlan(const std::vector<PlanBox>& boxes, WallPairs& pairs)
{
    std::vector<double> sides;
    sides.reserve(boxes.size());
    for (const PlanBox& b : boxes)
        sides.push_back(std::max(b.x1 - b.x0, b.y1 - b.y0));
    std::nth_element(sides.begin(), sides.begin() + static_cast<long>(sides.size() / 2), sides.end());
    const double cell = std::max(sides[sides.size() / 2], 1.0);
    // (cell, wall) entries sorted by cell: the walls of one cell are a run.
    std::vector<std::pair<std::pair<long long, long long>, std::size_t>> entries;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PlanBox& b = boxes[i];
        const auto first = [cell](double v) { return static_cast<long long>(std::floor(v / cell)); };
        for (long long cx = first(b.x0); cx <= first(b.x1); ++cx) {
            for (long long cy = first(b.y0); cy <= first(b.y1); ++cy)
                entries.push_back({{cx, cy}, i});
        }
    }
    std::sort(entries.begin(), entries.end());
    for (std::size_t run = 0; run < entries.size();) {
        std::size_t end = run;
        while (end < entries.size() && entries[end].first == entries[run].first)
            ++end;
        for (std::size_t a = run; a < end; ++a) {
            for (std::size_t b = a + 1; b < end; ++b) {
                const std::size_t i = entries[a].second;
                const std::size_t j = entries[b].second;
                if (overlap(boxes[i], boxes[j]))
                    pairs.emplace_back(std::min(i, j), std::max(i, j));
            }
        }
        run = end;
    }
}

// Plan directions folded into [0, pi).
void addPairsAlmostParallel(const std::vector<double>& angles, WallPairs& pairs)
{
    std::vector<std::pair<double, std::size_t>> sorted;
    sorted.reserve(angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i)
        sorted.emplace_back(angles[i], i);
    std::sort(sorted.begin(), sorted.end());
    const auto addWithin = [&](std::size_t i, double from, double to) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(from, std::size_t{0}));
        for (; it != sorted.end() && it->first <= to; ++it) {
            const std::size_t j = it->second;
            double apart = std::fabs(angles[i] - angles[j]);
            apart = std::min(apart, math::pi - apart);
            if (j != i && apart >= kSurelyParallel)
                pairs.emplace_back(std::min(i, j), std::max(i, j));
        }
    };
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double a = angles[i];
        for (const double turn : {-math::pi, 0.0, math::pi}) {
            addWithin(i, a + turn + kSurelyParallel / 2.0, a + turn + kCrossingFound);
            addWithin(i, a + turn - kCrossingFound, a + turn - kSurelyParallel / 2.0);
        }
    }
}

WallPairs pairsThatMayMeet(const std::vector<Wall*>& walls)
{
    WallPairs pairs;
    if (walls.size() < 2)
        return pairs;
    double reach = 0.0;
    for (const Wall* wall : walls)
        reach = std::max(reach, wall->getWidth());
    reach += kReachMargin;
    std::vector<PlanBox> boxes;
    std::vector<double> angles;
    std::vector<std::size_t> anyDistance;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Wall& wall = *walls[i];
        const math::geometry3D::Point s = wall.getStartPoint();
        const math::geometry3D::Point e = wall.getEndPoint();
        const math::geometry2D::Point a = toPlanPoint(s);
        const math::geometry2D::Point b = toPlanPoint(e);
        boxes.push_back(PlanBox{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
                                std::max(a.y, b.y) + reach});
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        double angle = std::atan2(dy, dx);
        if (angle < 0.0)
            angle += math::pi;
        if (angle >= math::pi)
            angle -= math::pi;
        angles.push_back(angle);
        if (s.y() != e.y() || std::hypot(dx, dy) < kShortestInPlan || hasTenonEnds(wall))
            anyDistance.push_back(i);
    }
    addPairsAtAnyDistance(anyDistance, walls.size(), pairs);
    addPairsNearInPlan(boxes, pairs);
    addPairsAlmostParallel(angles, pairs);
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

}  // namespace

void House::createWall(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2, int firstCourse,
                       int lastCourse)
{
    const bool half0 = getProjectParams().basic.halfLogPosition != 1;
    const math::geometry3D::Vector d = p2 - p1;
    math::geometry3D::Point a;
    math::geometry3D::Point b;
    if (std::fabs(d.z) < std::fabs(d.x)) {
        a = p1.x() >= p2.x() ? p1 : p2;
        b = p1.x() >= p2.x() ? p2 : p1;
    } else {
        a = p1.z() < p2.z() ? p1 : p2;
        b = p1.z() < p2.z() ? p2 : p1;
    }
    const bool sameX = math::round(a.x(), 0) == math::round(b.x(), 0);
    const bool sameZ = math::round(a.z(), 0) == math::round(b.z(), 0);

    std::vector<Wall*> crossed;
    findCrossedWalls(p1, p2, crossed);
    const auto halves = std::count_if(crossed.begin(), crossed.end(), [](const Wall* w) { return startsWithHalfCourse(*w); });
    bool halfStart;
    if (!crossed.empty() && halves == 0)
        halfStart = true;
    else if (!crossed.empty() && halves == static_cast<long>(crossed.size()))
        halfStart = false;
    else
        halfStart = (sameX && half0) || (sameZ && !half0);

    // A line on the line of walls goes on from their logs: drawn over a wall
    // or on from its end it is no second wall lying in it.
    Profile* profile = impl->profileLibrary->getActiveProfile(Profile::kWalls);
    const std::vector<WallShare> shares = shareLineAmongWalls(getWalls(), a, b, profile);
    UpdateGuard guard(this);
    if (!shares.empty()) {
        for (const WallShare& share : shares)
            share.wall->extendRows(share.from, share.to, firstCourse, lastCourse);
        return;
    }
    if (!profile)
        return;  // no wall section chosen: nothing to build
    const math::geometry3D::Vector v = b - a;
    const double angle = math::radToDeg(std::atan2(v.x, v.z));
    math::geometry3D::Point start = a + unitOf(math::geometry3D::Vector(-v.z, -v.y, v.x)) * (profile->getWidth() * 0.5);
    start.setY(0.0);
    if (addWall(start, angle, v.length(), halfStart, firstCourse, lastCourse, profile))
        impl->nameAxes();
}

bool House::addWall(const math::geometry3D::Point& start, double angle, double length, bool halfStart,
                    int firstCourse, int lastCourse, Profile* profile)
{
    UpdateGuard guard(this);
    const math::geometry3D::Affine frame =
        math::geometry3D::translation(start.x(), 0.0, start.z()) * math::geometry3D::Affine::rotationY(angle);
    // Built in place: attaching it to the house reports the new wall.
    impl->walls.emplace_back(this, frame, length, profile, halfStart ? Wall::kBottomHalf : Wall::kAllFull,
                             firstCourse, lastCourse);
    return true;
}

void House::addWallCopy(const Wall& wall)
{
    Wall& copy = impl->walls.emplace_back(wall);
    copy.setParent(this);
}

Wall* House::findOverlappingWall(const math::geometry3D::Point& a, const math::geometry3D::Point& b) const
{
    const std::vector<Wall*> onLine = wallsOnLine(getWalls(), a, b);
    return onLine.empty() ? nullptr : onLine.front();
}

void House::findCrossedWalls(const math::geometry3D::Point& a, const math::geometry3D::Point& b,
                             std::vector<Wall*>& crossed) const
{
    findTouchedWalls(a, b, crossed, getWalls());
}

void House::removeWall(Wall* wall)
{
    // A stored name (manual naming) goes only together with its axis: the names
    // are read by position, so erasing one for an axis that stays would shift
    // every later axis onto its neighbour's name.
    const int kind = wallDirectionKind(*wall);
    const int position = countAxesBefore(impl->axes, kind, HouseAxis(wall));
    const int axesBefore = static_cast<int>(impl->axes.size());
    const bool held = detachWallFromAxes(wall);
    if (held && static_cast<int>(impl->axes.size()) < axesBefore && getProjectParams().basic.markMode != 0)
        eraseAxisName(kind, static_cast<unsigned>(position));
    if (Profile* profile = wall->getLinkedProfile())
        profile->removeWall(wall);
    const auto it = std::find_if(impl->walls.begin(), impl->walls.end(), [wall](const Wall& w) { return &w == wall; });
    if (it != impl->walls.end())
        impl->walls.erase(it);
    impl->nameAxes();
}

// Both go through removeWall: the axes hold pointers to their walls and the
// profiles list their users, so a wall erased past them would leave both
// pointing at freed memory.
void House::eraseWallAt(int index)
{
    if (index >= 0 && index < getWallsCount())
        removeWall(&*std::next(impl->walls.begin(), index));
}

void House::removeAllWalls()
{
    UpdateGuard guard(this);
    while (!impl->walls.empty())
        removeWall(&impl->walls.front());
}

void House::removeEmptyWalls()
{
    for (auto it = impl->walls.begin(); it != impl->walls.end();) {
        Wall& wall = *it;
        ++it;  // the pass goes on with the next wall whatever happens to this one
        if (math::isZero(wall.getLength(), kEps)) {
            removeWall(&wall);
            continue;
        }
        bool holdsLog = false;
        for (BeamsRow& course : wall.getRows()) {
            std::vector<const Beam*> shortLogs;
            for (const Beam& log : course.getBeams()) {
                if (log.getLength() < kShortestLog)
                    shortLogs.push_back(&log);
            }
            for (const Beam* log : shortLogs)
                course.removeBeam(log);
            holdsLog = holdsLog || !course.isEmpty();
        }
        if (!holdsLog)
            removeWall(&wall);
    }
    impl->rebuildAxes();
}

void House::updateWallConnections(Wall* wall)
{
    UpdateGuard guard(this);
    wall->clearNotches();
    const math::geometry3D::Vector d = directionOf(*wall);
    for (Wall& other : impl->walls) {
        if (&other == wall)
            continue;
        if (other.getWallType() == wall->getWallType()) {
            fitPerpendicularWalls(*wall, other);
        } else if (!parallel(d, directionOf(other))) {
            fitCrossingWalls(*wall, other);
            other.clearNotches();
        }
    }
    for (Slab& slab : impl->slabs) {
        for (int i = 0; i < slab.getCoverBeamsCount(); ++i) {
            const CoverBeam* beam = slab.getCoverBeam(i);
            if (beam && !sameDirection(d, directionOf(*beam)))
                fitCoverBeams(*wall, *beam, slabLevelOf(slab));
        }
    }
}

void House::refitAllWalls()
{
    UpdateGuard guard(this);
    removeEmptyWalls();
    std::vector<Wall*> walls = getWalls();
    for (Wall* wall : walls)
        wall->clearNotches();
    // The pairs in the order of trying every pair: where two fits cut into
    // one log, the first one's notch stays first.
    const WallPairs pairs = pairsThatMayMeet(walls);
    auto pair = pairs.begin();
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const math::geometry3D::Vector di = directionOf(*walls[i]);
        for (; pair != pairs.end() && pair->first == i; ++pair) {
            Wall& other = *walls[pair->second];
            if (walls[i]->getWallType() != other.getWallType() && !parallel(di, directionOf(other)))
                fitCrossingWalls(*walls[i], other);
        }
        for (Slab& slab : impl->slabs) {
            for (int k = 0; k < slab.getCoverBeamsCount(); ++k) {
                const CoverBeam* beam = slab.getCoverBeam(k);
                if (beam && !sameDirection(di, directionOf(*beam)))
                    fitCoverBeams(*walls[i], *beam, slabLevelOf(slab));
            }
        }
    }
}

void House::clearAllNotches()
{
    for (Wall& wall : impl->walls)
        wall.clearNotches();
}

void House::clearNotchesOf(Wall* wall)
{
    if (wall)
        wall->clearNotches();
}

void House::toggleFirstHalfCourses()
{
    UpdateGuard guard(this);
    for (Wall& wall : impl->walls) {
        switch (wall.getWallType()) {
        case Wall::kAllFull:
            wall.setWallType(Wall::kBottomHalf);
            break;
        case Wall::kBottomHalf:
            wall.setWallType(Wall::kAllFull);
            break;
        case Wall::kTopHalf:
            wall.setWallType(Wall::kBothHalves);
            break;
        case Wall::kBothHalves:
            // Only the bottom half course goes; the top one stays.
            wall.setWallType(Wall::kTopHalf);
            break;
        default:
            wall.setWallType(Wall::kAllFull);
            break;
        }
    }
}

void House::placeDowels()
{
    UpdateGuard guard(this);
    impl->dowelCount = 0;
    const ProjectParamsNagel& p = getProjectParams().nagel;
    for (Wall& wall : impl->walls)
        wall.placeDowels(p.step, p.distanceFromEnds, p.distanceFromNotches, p.minDistance, p.length, p.diameter);
}

void House::countDowels()
{
    unsigned int count = 0;
    for (const Wall& wall : impl->walls) {
        for (const BeamsRow& course : wall.getRows()) {
            for (const Beam& log : course.getBeamsConst())
                count += static_cast<unsigned int>(log.getDowels().size());
        }
    }
    impl->dowelCount = count;
}

void House::clearDowels()
{
    UpdateGuard guard(this);
    impl->dowelCount = 0;
    for (Wall& wall : impl->walls)
        wall.clearDowels();
}

unsigned int House::getDowelCount() const { return impl->dowelCount; }

void House::setDowelCount(unsigned int count) { impl->dowelCount = count; }

double House::getDowelsLength() const { return getProjectParams().nagel.length * impl->dowelCount; }

}  // namespace logic_model
