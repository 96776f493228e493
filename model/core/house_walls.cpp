// Walls of the house: drawing, removal, joints and dowels.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/update_guard.h"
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

bool between(double lo, double v, double hi) { return lo <= v && v <= hi; }

bool sumsTo(double a, double b, double c) { return math::isEqual(a + b, c, kEps); }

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

    if (Wall* existing = findOverlappingWall(a, b)) {
        UpdateGuard guard(this);
        const math::geometry3D::Point s = existing->getStartPoint();
        const math::geometry3D::Point e = existing->getEndPoint();
        a.setY(s.y());
        b.setY(s.y());
        const double sign = sameDirection(unitOf(e - s), unitOf(a - s)) ? 1.0 : -1.0;
        const double offset = sign * (s - a).length();
        existing->extendRows(offset, offset + (a - b).length(), firstCourse, lastCourse);
        return;
    }

    UpdateGuard guard(this);
    Profile* profile = impl->profileLibrary->getActiveProfile(Profile::kWalls);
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
    const int kind = math::isEqual(a.x(), b.x(), kEps) ? 0 : math::isEqual(a.z(), b.z(), kEps) ? 1 : 2;
    for (Wall& wall : impl->walls) {
        const math::geometry3D::Point s = wall.getStartPoint();
        const math::geometry3D::Point e = wall.getEndPoint();
        bool qualifies = false;
        if (kind == 0) {
            qualifies = math::isEqual(s.x(), e.x(), kEps) && math::isEqual(s.x(), a.x(), kEps) &&
                        (between(s.z(), a.z(), e.z()) || between(s.z(), b.z(), e.z()) ||
                         between(a.z(), s.z(), b.z()) || between(a.z(), e.z(), b.z()));
        } else if (kind == 1) {
            qualifies = math::isEqual(s.z(), e.z(), kEps) && math::isEqual(s.z(), a.z(), kEps) &&
                        (between(e.x(), a.x(), s.x()) || between(e.x(), b.x(), s.x()) ||
                         between(b.x(), s.x(), a.x()) || between(b.x(), e.x(), a.x()));
        } else {
            if (math::isEqual(s.z(), e.z(), kEps) || math::isEqual(s.x(), e.x(), kEps))
                continue;
            const math::geometry3D::Vector ab = unitOf(b - a);
            const double lab = (b - a).length();
            const double les = (e - s).length();
            qualifies = math::isEqual(ab.dot(unitOf(e - s)), 1.0, kEps) &&
                        math::isEqual(ab.dot(unitOf(e - a)), 1.0, kEps) &&
                        (sumsTo((a - s).length(), (b - s).length(), lab) ||
                         sumsTo((a - e).length(), (b - e).length(), lab) ||
                         sumsTo((e - a).length(), (s - a).length(), les) ||
                         sumsTo((e - b).length(), (s - b).length(), les));
        }
        if (qualifies)
            return &wall;
    }
    return nullptr;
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
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const math::geometry3D::Vector di = directionOf(*walls[i]);
        for (std::size_t j = i + 1; j < walls.size(); ++j) {
            if (walls[i]->getWallType() != walls[j]->getWallType() && !parallel(di, directionOf(*walls[j])))
                fitCrossingWalls(*walls[i], *walls[j]);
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
