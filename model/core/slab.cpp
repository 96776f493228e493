/*
 * Keeps a slab's joists, floors and joist groups consistent while they are edited, copied and
 * loaded. Groups refer to joists by position in the joist list, so removing a joist also rewrites
 * the groups, and loading drops positions that name no joist. Joists and groups carry a parent
 * pointer to the slab, which is set again after copying or loading. The height range is computed
 * from the lists on each call. Slabs from older files are brought up to date after reading, and
 * their names are given later, when the other slabs can be compared.
 */
#include "model/core/slab.h"

#include <algorithm>
#include <iterator>

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon_crossings3d.h"
#include "model/core/house.h"
#include "model/core/list_positions.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"

namespace logic_model {

using math::geometry3D::Affine;
using math::geometry3D::Point;

namespace {

const char* const kLoadNamePrefix = "Перекрытие №";

}  // namespace

Slab::Slab() : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
}

Slab::Slab(ModelElement* parent, double slabLevel, const std::string& slabName, int slabNumber)
    : ModelElement(nullptr)
{
    // The update state is reset first because setLevel and setName below each open an UpdateGuard
    // on this slab.
    resetUpdateState();
    clearChangePending();
    setParent(parent);
    setLevel(slabLevel);
    setName(slabName);
    lowerLevel = 0.0;
    upperLevel = 0.0;
    number = slabNumber;
    levelMode = true;
}

Slab::Slab(const Slab& other) : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
    setParent(other.getParent());
    transform = other.transform;
    setLevel(other.level);
    setName(other.name);
    number = other.number;
    levelMode = other.levelMode;
    upperLevel = other.upperLevel;
    lowerLevel = other.lowerLevel;
    coverBeams = other.coverBeams;
    elevationTransform = other.elevationTransform;
    floors = other.floors;
    beamGroups = other.beamGroups;
    awaitingLoadName = other.awaitingLoadName;
    // The copied joists and groups are new objects, so they must be pointed at this slab. Floors
    // are not linked to a parent.
    relinkChildren();
}

// Fields are written directly, not through the guarded setters. The base assignment stays last so
// that re-linking meets the joists and groups just copied.
Slab& Slab::operator=(const Slab& other)
{
    if (&other == this)
        return *this;
    transform = other.transform;
    elevationTransform = other.elevationTransform;
    name = other.name;
    level = other.level;
    levelMode = other.levelMode;
    lowerLevel = other.lowerLevel;
    upperLevel = other.upperLevel;
    coverBeams = other.coverBeams;
    floors = other.floors;
    number = other.number;
    beamGroups = other.beamGroups;
    awaitingLoadName = other.awaitingLoadName;
    ModelElement::operator=(other);  // the source's parent; the children re-linked
    return *this;
}

Slab::~Slab()
{
    beamGroups.clear();
    floors.clear();
    coverBeams.clear();
}

Affine Slab::localTransform() const { return Affine::product(elevationTransform, transform); }

void Slab::onChildChanged(ModelElement* source)
{
    if (dynamic_cast<CoverBeam*>(source))
        notifyParent(this);
}

void Slab::relinkChildren()
{
    for (CoverBeam& beam : coverBeams)
        beam.setParent(this);
    for (SlabBeamsGroup& group : beamGroups)
        group.setParent(this);
}

House* Slab::getOwningHouse() const
{
    // Climbs the whole parent chain, so the house need not be the direct parent.
    for (ModelElement* e = getParent(); e; e = e->getParent())
        if (auto* house = dynamic_cast<House*>(e))
            return house;
    return nullptr;
}

void Slab::setName(const std::string& value)
{
    UpdateGuard guard(this);
    name = value;
}

void Slab::setLevel(double value)
{
    UpdateGuard guard(this);
    level = value;
}

void Slab::moveToLevel(double value)
{
    // The comparison is with the stored level, which the early return leaves alone, so tiny steps
    // in one direction take effect once their sum passes the tolerance.
    if (math::isEqual(value, level, 1e-5))
        return;
    level = value;
    for (CoverBeam& beam : coverBeams)
        beam.setTopLevel(value);
    for (Floor& floor : floors)
        floor.setLevel(value);
}

void Slab::setElevationOffset(double offset) { elevationTransform.m[3][1] = offset; }

// --- Joists

CoverBeam* Slab::getCoverBeam(int index) { return elementAt(coverBeams, index); }
const CoverBeam* Slab::getCoverBeam(int index) const { return elementAt(coverBeams, index); }

int Slab::indexOfCoverBeam(const CoverBeam* beam) const
{
    int index = 0;
    for (const CoverBeam& b : coverBeams) {
        if (&b == beam)
            return index;
        ++index;
    }
    return -1;
}

void Slab::addCoverBeam(const Point& start, const Point& end, Profile* profile)
{
    // The guard lives until the method returns, so the regrouping falls within the same bracket as
    // the new joist. Without a house the joist is added ungrouped.
    UpdateGuard guard(this);
    coverBeams.emplace_back(this, profile, start, end);
    if (House* house = getOwningHouse())
        house->groupSlabBeams();
}

// Prepares the groups for the loss of one joist. With fromEveryGroup clear, the walk ends after
// one occurrence in the first group that has the index; with it set, all occurrences go from all
// groups. Removing index 1 from groups {1, 3} and {2, 4} first leaves {3} and {2, 4}, then the
// shift makes them {2} and {1, 3}.
void Slab::eraseBeamIndex(int index, bool fromEveryGroup)
{
    for (auto it = beamGroups.begin(); it != beamGroups.end();) {
        if (it->removeBeamIndex(index)) {
            // The removal itself is the loop condition; it repeats while the group still lists the
            // index.
            while (fromEveryGroup && it->removeBeamIndex(index)) {
            }
            if (it->getBeamIndices()->empty()) {
                // erase already returns the next group, so the increment at the end of the loop
                // must be skipped.
                it = beamGroups.erase(it);
                if (!fromEveryGroup)
                    break;
                continue;
            }
            if (!fromEveryGroup)
                break;
        }
        ++it;
    }
    // Shifting comes after the removal: done earlier, the next joist would take over the removed
    // index and be mistaken for it.
    for (SlabBeamsGroup& group : beamGroups)
        group.shiftIndicesAbove(index);
}

void Slab::removeCoverBeam(int index)
{
    CoverBeam* beam = getCoverBeam(index);
    if (!beam)
        return;
    eraseBeamIndex(index, false);
    eraseByAddress(coverBeams, static_cast<const CoverBeam*>(beam));
}

void Slab::removeCoverBeam(const CoverBeam* beam)
{
    // The position has to be found while the joist is still in the list; a joist of another slab
    // gives -1 and changes nothing.
    const int index = indexOfCoverBeam(beam);
    if (index < 0)
        return;
    eraseBeamIndex(index, true);
    eraseByAddress(coverBeams, beam);
}

void Slab::clearCoverBeams()
{
    coverBeams.clear();
    // Without joists the groups' indices would name nothing, so the groups go too.
    beamGroups.clear();
}

void Slab::relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    // Both libraries are needed, as a profile is matched by its position in the old one; if either
    // is null the links stay as they are.
    if (!newLibrary || !oldLibrary)
        return;
    for (CoverBeam& beam : coverBeams)
        beam.relinkProfile(*newLibrary, *oldLibrary);
}

void Slab::resolveProfileLinks(ProfileLibrary& library)
{
    for (CoverBeam& beam : coverBeams)
        beam.resolveProfileLink(library);
}

// --- Floors

Floor* Slab::getFloor(int index) { return elementAt(floors, index); }
const Floor* Slab::getFloor(int index) const { return elementAt(floors, index); }

bool Slab::isValidFloorOutline(const std::vector<Point>& outline)
{
    return !math::geometry3D::isSelfIntersecting(outline);
}

bool Slab::addFloor(const Floor& floor)
{
    // The guard opens before the outline test, so a refused floor passes through it as well.
    UpdateGuard guard(this);
    if (!isValidFloorOutline(floor.getOutlineRef()))
        return false;
    // The slab stores its own copy; later edits to the caller's floor do not reach it.
    floors.push_back(floor);
    return true;
}

void Slab::removeFloor(const Floor* floor) { eraseByAddress(floors, floor); }

void Slab::removeFloor(int index)
{
    if (const Floor* floor = getFloor(index))
        eraseByAddress(floors, floor);
}

// --- Groups

SlabBeamsGroup* Slab::getBeamsGroup(int index) { return elementAt(beamGroups, index); }
const SlabBeamsGroup* Slab::getBeamsGroup(int index) const { return elementAt(beamGroups, index); }

void Slab::addBeamsGroup(int slabIndex, const std::list<int>& beamIndices, const math::Extent& extent,
                         bool orientation, const std::string& text, const Point& position)
{
    UpdateGuard guard(this);
    beamGroups.emplace_back(this, beamIndices, extent, orientation, text, position);
    // The constructor does not take the slab index, so it is set on the group just appended.
    beamGroups.back().setSlabIndex(slabIndex);
}

void Slab::removeBeamsGroup(const SlabBeamsGroup* group) { eraseByAddress(beamGroups, group); }

// --- Height range

double Slab::getBottom() const
{
    const double e = elevationTransform.m[3][1];
    double b = level;
    for (const CoverBeam& beam : coverBeams) {
        const double y = beam.getStartPoint().y();
        const double h = beam.getBeamProfile()->getRowHeight();
        b = std::min(b, y - h / 2.0 - e);
    }
    for (const Floor& floor : floors)
        b = std::min(b, floor.getLevel());
    if (coverBeams.empty() && floors.empty()) {
        // An empty slab still stands for the joists it would get.
        const House* house = getOwningHouse();
        const ProfileLibrary* library = house ? house->getProfileLibrary() : nullptr;
        // The full row height is taken below the level, as if the joist's top lay at it. Without a
        // house, library or active profile the level itself is returned.
        if (const Profile* active = library ? library->getActiveProfile(Profile::kFloorBeams) : nullptr)
            return b - active->getBeamProfile(Profile::kFullSection)->getRowHeight();
    }
    return b;
}

// Mirrors getBottom, with each floor's thickness added above its level. An empty slab gives just
// the level, as joists it would get are counted downwards only.
double Slab::getTop() const
{
    const double e = elevationTransform.m[3][1];
    double t = level;
    for (const CoverBeam& beam : coverBeams) {
        const double y = beam.getStartPoint().y();
        const double h = beam.getBeamProfile()->getRowHeight();
        t = std::max(t, y + h / 2.0 - e);
    }
    for (const Floor& floor : floors)
        t = std::max(t, floor.getLevel() + floor.getThickness());
    return t;
}

// --- Loading

void Slab::takeLoadName(const House& house)
{
    // Skips this slab, so its present name never blocks a number. Names are read live, so slabs
    // named one after another get different numbers.
    auto taken = [&](const std::string& candidate) {
        for (int i = 0; i < house.getSlabsCount(); ++i) {
            const Slab* other = house.getSlab(i);
            if (other && other != this && other->name == candidate)
                return true;
        }
        return false;
    };
    int n = 1;
    // If other slabs hold numbers 1 and 3, the loop stops at n = 2 and the slab's number becomes
    // 1. It ends because the house has finitely many slabs.
    while (taken(kLoadNamePrefix + View2D::Service::numberToString(n, 0)))
        ++n;
    name = kLoadNamePrefix + View2D::Service::numberToString(n, 0);
    number = n - 1;
    awaitingLoadName = false;
}

// The version steps build on each other: a version 0 file passes through all three, version 1
// through the last two, version 2 through the last alone.
void Slab::onAfterLoad(unsigned version)
{
    relinkChildren();
    // A damaged or hand-edited file may name joists the slab does not have.
    const int count = getCoverBeamsCount();
    for (auto it = beamGroups.begin(); it != beamGroups.end();) {
        std::list<int>& indices = *it->getBeamIndices();
        // With three joists, indices {0, 2, 5} become {0, 2}; a group left with none is erased.
        indices.remove_if([count](int i) { return i < 0 || i >= count; });
        it = indices.empty() ? beamGroups.erase(it) : std::next(it);
    }

    // Replaces whatever level was read with the vertical translation of the slab's transform.
    if (version == 0)
        level = transform.m[3][1];
    if (version <= 1) {
        if (!coverBeams.empty()) {
            // The first joist sets the height for all floors. Only the vertical translation is
            // replaced, and without joists the floors stay where they were.
            const double height = coverBeams.front().getHeight();
            for (Floor& floor : floors) {
                Affine t = floor.getTransform();
                t.m[3][1] = height;
                floor.setTransform(t);
            }
        }
        awaitingLoadName = true;
    }
    if (version <= 2)
        levelMode = true;
}

}  // namespace logic_model
