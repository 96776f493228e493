/*
 * Holds a house's contents in one replaceable Impl and copies them deeply. The Impl assignment
 * copies the element lists, turns the axes' wall pointers to the copied walls and moves the
 * elements to the copied profiles. The House then takes over the finished Impl, sets the active
 * roof again and makes itself the parent of the elements. The active roof is an index with -1 for
 * none inside, while callers see the roof count for none. Archive hooks raise the global
 * serializing flag around loading and saving.
 */
#include "model/core/house.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "geometry/values/numeric.h"
#include "model/core/list_positions.h"
#include "model/core/model_offset.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beams_row.h"

namespace logic_model {

House::House() : ModelElement(nullptr), impl(std::make_unique<Impl>())
{
    resetUpdateState();
    clearChangePending();
    relinkChildren();
}

// The base starts without a parent and the update state is reset before copyFrom, which then
// assigns the base part from the other house.
House::House(const House& other) : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
    copyFrom(other);
}

House& House::operator=(const House& other)
{
    SerializingScope serializing;
    if (&other != this)
        copyFrom(other);
    return *this;
}

House::~House() = default;

void House::copyFrom(const House& other)
{
    SerializingScope serializing;
    // The copy is completed aside, so an exception while copying leaves the present contents in
    // place. The move then destroys the old elements, and pointers to them with it.
    auto contents = std::make_unique<Impl>();
    *contents = *other.impl;
    impl = std::move(contents);
    // Carries "none active" across, which the Impl assignment turns into the first roof. With 3
    // roofs and none active the other gives 3, and the setter stores -1. It needs the new roofs in
    // place, as it checks against their count.
    setActiveRoofIndex(other.getActiveRoofIndex());
    ModelElement::operator=(other);
    relinkChildren();
    resetUpdateState();
    clearChangePending();
}

// Has to run whenever the contents are replaced, so that the elements know this house as their
// parent. Stairs and axes are not given one here.
void House::relinkChildren()
{
    for (Wall& wall : impl->walls)
        wall.setParent(this);
    for (Slab& slab : impl->slabs)
        slab.setParent(this);
    for (Column& column : impl->columns)
        column.setParent(this);
    for (ColumnsGroup& group : impl->columnsGroups)
        group.setParent(this);
    for (SubstrateBeam& beam : impl->substrateBeams)
        beam.setParent(this);
    for (Roof& roof : impl->roofs)
        roof.setParent(this);
    impl->basement.setParent(this);
}

int House::getWallsCount() const { return static_cast<int>(impl->walls.size()); }
int House::getSlabsCount() const { return static_cast<int>(impl->slabs.size()); }
int House::getRoofsCount() const { return static_cast<int>(impl->roofs.size()); }
int House::getColumnsCount() const { return static_cast<int>(impl->columns.size()); }
int House::getColumnsGroupsCount() const { return static_cast<int>(impl->columnsGroups.size()); }
// The elements live in linked lists, so reaching an index means stepping to it; to visit all of
// them, walk the list or getWalls() instead.
Wall* House::getWall(int index) const { return elementAt(impl->walls, index); }
Slab* House::getSlab(int index) const { return elementAt(impl->slabs, index); }
Roof* House::getRoof(int index) const { return elementAt(impl->roofs, index); }
Column* House::getColumn(int index) const { return elementAt(impl->columns, index); }
ColumnsGroup* House::getColumnsGroup(int index) const { return elementAt(impl->columnsGroups, index); }

// The pointers lead into list nodes, so adding or erasing other walls leaves them valid.
std::vector<Wall*> House::getWalls() const
{
    std::vector<Wall*> walls;
    walls.reserve(impl->walls.size());
    for (Wall& wall : impl->walls)
        walls.push_back(&wall);
    return walls;
}

std::list<Column>& House::getColumns() { return impl->columns; }

// Compares addresses, so a copy with equal values is not found.
int House::getColumnIndex(const Column* column) const
{
    int index = 0;
    for (const Column& c : impl->columns) {
        if (&c == column)
            return index;
        ++index;
    }
    return -1;
}

Basement& House::getBasement() { return impl->basement; }
const Basement& House::getBasement() const { return impl->basement; }
std::list<HouseAxis>& House::getAxes() { return impl->axes; }
const std::list<HouseAxis>& House::getAxes() const { return impl->axes; }
std::list<Stairs>& House::getStairsList() { return impl->stairs; }
std::list<SubstrateBeam>& House::getSubstrateBeams() { return impl->substrateBeams; }
std::list<Slab>& House::getSlabs() { return impl->slabs; }
std::list<Roof>& House::getRoofs() { return impl->roofs; }
ProfileLibrary* House::getProfileLibrary() const { return impl->profileLibrary.get(); }
math::geometry3D::Affine House::getTransform() const { return impl->houseTransform; }

void House::setTransform(const math::geometry3D::Affine& transform)
{
    if (transform == impl->houseTransform)
        return;
    UpdateGuard guard(this);
    impl->houseTransform = transform;
}

namespace {

double rowsLength(const std::list<Wall>& walls, const Profile* profile, bool half)
{
    double sum = 0.0;
    // Without this, a null profile would match walls whose linked profile is null.
    if (!profile)
        return sum;
    for (const Wall& wall : walls) {
        // Profiles are matched by address, so the sum is right only while the walls point into
        // this house's own library; relinkProfiles sees to that after a copy.
        if (wall.getLinkedProfile() == profile)
            sum += half ? wall.getHalfLogLength() : wall.getFullLogLength();
    }
    return sum;
}

}  // namespace

double House::getWholeRowsLength(int profileIndex) const
{
    return rowsLength(impl->walls, impl->profileLibrary->getProfile(profileIndex), false);
}

double House::getHalfRowsLength(int profileIndex) const
{
    return rowsLength(impl->walls, impl->profileLibrary->getProfile(profileIndex), true);
}

bool House::isSegmentFreeOfBands(const math::geometry3D::Point& a, const math::geometry3D::Point& b) const
{
    constexpr double eps = 0.00001;
    const Basement& basement = impl->basement;
    for (unsigned i = 0; i < basement.getBandsCount(); ++i) {
        const BasementBand* band = basement.getBand(i);
        const math::geometry3D::Point s = band->getStartPoint();
        const math::geometry3D::Point e = band->getEndPoint();
        bool onLine = false;
        double segLo = 0.0, segHi = 0.0, bandLo = 0.0, bandHi = 0.0;
        // A segment at constant x has no slope in x, so it is compared by x and its overlap
        // measured along z.
        if (math::isEqual(a.x(), b.x(), eps)) {
            onLine = math::isEqual(s.x(), e.x(), eps) && math::isEqual(s.x(), a.x(), eps);
            segLo = std::min(a.z(), b.z()), segHi = std::max(a.z(), b.z());
            bandLo = std::min(s.z(), e.z()), bandHi = std::max(s.z(), e.z());
        } else {
            // A band at constant x cannot lie on a segment that changes x, and its slope would
            // divide by zero.
            if (math::isEqual(s.x(), e.x(), eps))
                continue;
            // Same slope and same z at x = 0 mean one line. For a segment (0, 0) to (6000, 3000)
            // and a band (4000, 2000) to (8000, 4000) in x and z, both slopes are 0.5 and both
            // intercepts 0; the x ranges share 4000 to 6000, so the result is false.
            const double k = (b.z() - a.z()) / (b.x() - a.x());
            const double kb = (e.z() - s.z()) / (e.x() - s.x());
            onLine = math::isEqual(k, kb, eps) && math::isEqual(a.z() - k * a.x(), s.z() - kb * s.x(), eps);
            segLo = std::min(a.x(), b.x()), segHi = std::max(a.x(), b.x());
            bandLo = std::min(s.x(), e.x()), bandHi = std::max(s.x(), e.x());
        }
        // Meeting end to end is no overlap: ranges 0..6000 and 6000..9000 leave the segment free.
        if (onLine && segLo < bandHi - eps && bandLo < segHi - eps)
            return false;
    }
    return true;
}

Roof* House::getActiveRoof() const { return hasNoActiveRoof() ? nullptr : getRoof(impl->activeRoof); }

// A negative index also means none; both cases are stored as -1.
void House::setActiveRoofIndex(int index)
{
    impl->activeRoof = (index >= 0 && index < getRoofsCount()) ? index : -1;
}

int House::getActiveRoofIndex() const { return hasNoActiveRoof() ? getRoofsCount() : impl->activeRoof; }

void House::resetActiveRoof() { impl->activeRoof = impl->roofs.empty() ? -1 : 0; }

// An index past the end counts as none too, so a roof list that has become shorter never leads to
// a missing roof.
bool House::hasNoActiveRoof() const { return impl->activeRoof < 0 || impl->activeRoof >= getRoofsCount(); }

// Stepping on from the last roof leaves none active, and further calls then do nothing: with 3
// roofs the steps are 0, 1, 2, none.
void House::nextActiveRoof()
{
    if (hasNoActiveRoof())
        return;
    setActiveRoofIndex(impl->activeRoof + 1);
}

void House::previousActiveRoof()
{
    if (impl->roofs.empty())
        return;
    // None counts as the place after the last roof, so stepping back from it with 3 roofs gives
    // index 2. The first roof stays active when there is nothing before it.
    const int current = hasNoActiveRoof() ? getRoofsCount() : impl->activeRoof;
    if (current > 0)
        impl->activeRoof = current - 1;
}

// The flag goes up before anything is read; load clears it itself when the archive throws.
void House::onBeforeLoad(unsigned) { g_serializing = 1; }

void House::onBeforeSave(unsigned) const { g_serializing = 1; }

// Called by save after a failed write as well as a good one.
void House::onAfterSave(unsigned) const { g_serializing = 0; }

House::Impl::Impl() : houseTransform(modelOffsetTransform()), profileLibrary(std::make_unique<ProfileLibrary>()) {}

// Starts from a complete default Impl because the library is held by unique_ptr: its contents are
// filled by the assignment, not copied with the pointer.
House::Impl::Impl(const Impl& other) : Impl() { *this = other; }

House::Impl& House::Impl::operator=(const Impl& other)
{
    basement = other.basement;
    if (&other == this)
        return *this;
    roofs = other.roofs;
    // Uses the roofs just copied as the range. An index outside it falls back to the first roof,
    // or to -1 without roofs.
    activeRoof = (other.activeRoof >= 0 && other.activeRoof < static_cast<int>(roofs.size())) ? other.activeRoof
                 : roofs.empty() ? -1 : 0;
    walls = other.walls;
    slabs = other.slabs;
    columns = other.columns;
    columnsGroups = other.columnsGroups;
    houseTransform = other.houseTransform;
    dowelCount = other.dowelCount;
    substrateBeams = other.substrateBeams;
    axisNames2 = other.axisNames2;
    axisNames0 = other.axisNames0;
    axisNames1 = other.axisNames1;
    stairs = other.stairs;
    // Needs the walls copied already, since it pairs them with the other's by position.
    copyAxesOf(other);
    // The library takes copies of the other's profiles; every element then
    // moves to the copy at the place its profile has in the other library.
    if (!profileLibrary)
        profileLibrary = std::make_unique<ProfileLibrary>();
    if (other.profileLibrary) {
        profileLibrary->assignFrom(*other.profileLibrary);
        profileLibrary->clearUsers();
        relinkProfiles(profileLibrary.get(), other.profileLibrary.get());
    }
    return *this;
}

House::Impl::~Impl() = default;

// The other's axes are current, so the copy takes them over wall for wall
// instead of finding every axis again: an undo snapshot of a large house
// would otherwise spend most of its time on plan geometry.
void House::Impl::copyAxesOf(const Impl& other)
{
    // Maps each wall of the other house to the copy at the same place in this list. The second
    // iterator has no end check, so both lists must be equally long, as they are right after the
    // assignment.
    std::unordered_map<const Wall*, Wall*> counterpart;
    counterpart.reserve(walls.size());
    auto mine = walls.begin();
    for (const Wall& theirs : other.walls)
        counterpart.emplace(&theirs, &*mine++);
    dropAxisIndex();
    axes = other.axes;
    for (HouseAxis& axis : axes) {
        // The copied axes still point to the other house's walls; the reference lets each pointer
        // be replaced in place.
        for (Wall*& wall : axis.getWalls()) {
            const auto found = counterpart.find(wall);
            // An axis wall missing from the other's list has no counterpart to point to, so all
            // axes are found anew. The loop ends there, as the rebuild changes the list it walks.
            if (found == counterpart.end()) {
                rebuildAxes();
                return;
            }
            wall = found->second;
        }
    }
}

// Both libraries must be non-null, because the columns take them by reference. The new one must
// already hold its copies.
void House::Impl::relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    for (Wall& wall : walls)
        wall.relinkProfiles(newLibrary, oldLibrary);
    for (Slab& slab : slabs)
        slab.relinkProfiles(newLibrary, oldLibrary);
    for (Column& column : columns)
        column.relinkProfile(*newLibrary, *oldLibrary);
    for (Roof& roof : roofs)
        roof.relinkProfiles(newLibrary, oldLibrary);
}

void House::Impl::onAfterLoad(unsigned version)
{
    // Empties lists that older files are not trusted to fill: up to version 2 columns, substrate
    // beams and column groups, in version 3 the groups alone. Later versions keep what was read.
    if (version <= 2) {
        columns.clear();
        substrateBeams.clear();
        columnsGroups.clear();
    } else if (version == 3) {
        columnsGroups.clear();
    }
}

// Gives null for a kind outside 0 to 2, so callers must check before using the list.
std::vector<std::string>* House::Impl::axisNamesOf(int kind)
{
    switch (kind) {
    case 0:
        return &axisNames0;
    case 1:
        return &axisNames1;
    case 2:
        return &axisNames2;
    default:
        return nullptr;
    }
}

const std::vector<std::string>* House::Impl::axisNamesOf(int kind) const
{
    // Casting const away is harmless because the other overload only picks an address, and the
    // result is const again.
    return const_cast<Impl*>(this)->axisNamesOf(kind);
}

House* currentHouse() { return ProjectSingleton::Instance().getHouse(); }

}  // namespace logic_model
