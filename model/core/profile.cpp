/*
 * Holds a cross-section as a whole and two halves, together with lists of the elements that use
 * it. Changing the section rebuilds the halves but tells no user; refreshUsers or relinkUsers
 * passes it on. Six lists are sorted by address without duplicates, while each dish is told its
 * slot so that it can be removed without a search. Copies take the sections, kind and library but
 * no users, and destruction detaches the users.
 */
#include "model/core/profile.h"

#include <algorithm>
#include <string>

#include "model/core/half_sections.h"
#include "model/core/profile_library.h"
#include "model/core/profile_users.h"

namespace logic_model {

namespace {

template <class T>
void addToSet(std::vector<T*>& list, T* user)
{
    // The list is kept sorted, so one insertion keeps it a set.
    const auto at = std::lower_bound(list.begin(), list.end(), user);
    if (at == list.end() || *at != user)
        list.insert(at, user);
}

template <class T>
void eraseFirst(std::vector<T*>& list, T* user)
{
    // A user that is not listed is ignored, and erasing keeps the order that addToSet's binary
    // search relies on.
    const auto it = std::find(list.begin(), list.end(), user);
    if (it != list.end())
        list.erase(it);
}

// The user normally takes itself off the list; when it does not, the entry is
// dropped here so the loop always ends.
template <class T>
void detachAll(std::vector<T*>& list)
{
    while (!list.empty()) {
        const std::size_t before = list.size();
        takeProfile(list.front(), nullptr);
        if (list.size() == before)
            list.erase(list.begin());
    }
}

// On a copy: taking the profile may re-register the user and reorder the list.
template <class T>
void relinkAll(const std::vector<T*>& list, Profile* profile)
{
    const std::vector<T*> users(list);
    for (T* user : users)
        takeProfile(user, profile);
}

template <class T>
void refitAll(const std::vector<T*>& list, Profile* profile)
{
    // A copy again, so the loop is unaffected if a refit changes the list.
    const std::vector<T*> users(list);
    for (T* user : users)
        refitToProfile(user, profile);
}

}  // namespace

Profile::Profile() { setSection(BeamProfile::makeLogProfile()); }

Profile::Profile(const Profile& other) : sections(other.sections), kind(other.kind), library(other.library) {}

Profile::Profile(const Profile& other, ProfileLibrary* lib) : sections(other.sections), kind(other.kind), library(lib)
{
}

// Users are detached while the lists still exist, so they can take themselves off.
Profile::~Profile() { clearUsers(); }

void Profile::assign(const Profile& other)
{
    if (&other == this)
        return;
    // The users already listed here stay and are not told of the new section.
    sections = other.sections;
    library = other.library;
    kind = other.kind;
}

BeamProfile* Profile::getBeamProfile(int mode)
{
    return const_cast<BeamProfile*>(static_cast<const Profile*>(this)->getBeamProfile(mode));
}

const BeamProfile* Profile::getBeamProfile(int mode) const
{
    if (mode == kFullSection)
        return &sections[0];
    if (mode == kLowerHalfSection)
        return &sections[2];
    // Any mode other than the full and lower-half ones gives the upper half.
    return &sections[1];
}

void Profile::setKind(int newKind)
{
    // A kind outside 0..kKindCount-1 is still stored but leaves the section as it was.
    if (newKind >= 0 && newKind < kKindCount)
        setSection(defaultSection(newKind));
    kind = newKind;
}

void Profile::setSection(const BeamProfile& section)
{
    sections[0] = section;
    // Both halves are derived again from the same whole, so the three sections stay in step.
    sections[1] = upperHalfSection(section);
    sections[2] = lowerHalfSection(section);
}

int Profile::getIndexInLibrary() const { return library ? library->indexOf(this) : -1; }

void Profile::addWall(Wall* wall) { addToSet(walls, wall); }
void Profile::addCoverBeam(CoverBeam* beam) { addToSet(coverBeams, beam); }
void Profile::addTrussMember(Truss* truss) { addToSet(trussMembers, truss); }
void Profile::addEndaBeam(EndaBeam* beam) { addToSet(endaBeams, beam); }
void Profile::addRidgeBeam(RidgeBeam* beam) { addToSet(ridgeBeams, beam); }
void Profile::addColumn(Column* column) { addToSet(columns, column); }
void Profile::addDish(Dish* dish)
{
    // The slot is the index in dishes, so it has to be given after the push. A dish added twice
    // has two entries and keeps the slot of the later one.
    dishes.push_back(dish);
    keepProfileSlot(dish, dishes.size() - 1);
}

void Profile::removeWall(Wall* wall) { eraseFirst(walls, wall); }
void Profile::removeCoverBeam(CoverBeam* beam) { eraseFirst(coverBeams, beam); }
void Profile::removeTrussMember(Truss* truss) { eraseFirst(trussMembers, truss); }
void Profile::removeEndaBeam(EndaBeam* beam) { eraseFirst(endaBeams, beam); }
void Profile::removeRidgeBeam(RidgeBeam* beam) { eraseFirst(ridgeBeams, beam); }
void Profile::removeColumn(Column* column) { eraseFirst(columns, column); }
void Profile::removeDish(Dish* dish)
{
    std::size_t slot = profileSlotOf(dish);
    if (slot >= dishes.size() || dishes[slot] != dish) {
        // Only a notch listed twice gets here (its slot is that of its later
        // entry, already emptied): the first entry left goes, as ever.
        slot = static_cast<std::size_t>(std::find(dishes.begin(), dishes.end(), dish) - dishes.begin());
        if (slot == dishes.size())
            return;
    }
    // Emptying the slot instead of erasing it leaves the slots of all later dishes valid.
    dishes[slot] = nullptr;
    ++emptiedDishes;
    // Closing up waits until more than half the slots are empty: with 10 slots the fifth removal
    // leaves them alone and the sixth closes them up to 4. This spreads the cost of renumbering
    // over many removals.
    if (2 * emptiedDishes > dishes.size())
        closeUpDishes();
}

std::vector<Dish*> Profile::getDishes() const
{
    std::vector<Dish*> listed;
    // The difference is the number of dishes still listed, so the result does not reallocate.
    listed.reserve(dishes.size() - emptiedDishes);
    for (Dish* dish : dishes)
        if (dish)
            listed.push_back(dish);
    return listed;
}

void Profile::closeUpDishes()
{
    if (emptiedDishes == 0)
        return;
    // The write position never passes the read position, so dishes move forward in place and keep
    // their order: a, null, b, null becomes a, b.
    std::size_t to = 0;
    for (std::size_t from = 0; from < dishes.size(); ++from) {
        if (dishes[from])
            dishes[to++] = dishes[from];
    }
    dishes.resize(to);
    emptiedDishes = 0;
    // Positions have shifted, so each dish is told its new slot; with an old one removeDish would
    // miss and have to search. In the example b goes from slot 2 to 1.
    for (std::size_t i = 0; i < dishes.size(); ++i)
        keepProfileSlot(dishes[i], i);
}

bool Profile::hasNoUsers() const
{
    // Dishes are left out: a profile used by dishes alone still counts as having no users.
    return walls.empty() && coverBeams.empty() && trussMembers.empty() && endaBeams.empty() && ridgeBeams.empty() &&
           columns.empty();
}

void Profile::clearUsers()
{
    detachAll(walls);
    detachAll(coverBeams);
    detachAll(trussMembers);
    detachAll(endaBeams);
    detachAll(ridgeBeams);
    detachAll(columns);
    // Each notch takes itself off the list as it leaves.
    closeUpDishes();
    // Walks a copy, because removeDish empties slots and may close up the list during the loop.
    // Closing up first means no null is passed to takeProfile.
    const std::vector<Dish*> notches(dishes);
    for (Dish* notch : notches)
        takeProfile(notch, nullptr);
    // Drops the entry of any dish that did not take itself off and resets the count to match the
    // empty list.
    dishes.clear();
    emptiedDishes = 0;
}

void Profile::relinkUsers()
{
    relinkAll(walls, this);
    relinkAll(coverBeams, this);
    relinkAll(trussMembers, this);
    relinkAll(endaBeams, this);
    relinkAll(ridgeBeams, this);
    relinkAll(columns, this);
    // relinkAll passes on each entry as it stands, so the emptied slots have to go first.
    closeUpDishes();
    relinkAll(dishes, this);
}

void Profile::refreshUsers(int userKind)
{
    // userKind picks which list to refit and need not equal this profile's own kind; an unknown
    // value refits none of the six.
    switch (userKind) {
        case kWalls:
            refitAll(walls, this);
            break;
        case kFloorBeams:
            refitAll(coverBeams, this);
            break;
        case kColumns:
            refitAll(columns, this);
            break;
        case kRafters:
            refitAll(trussMembers, this);
            break;
        case kValleyBeams:
            refitAll(endaBeams, this);
            break;
        case kRidgeBeams:
            refitAll(ridgeBeams, this);
            break;
        default:
            break;
    }
    // Notches keep their sizes until the joints are computed again; they are
    // told all the same.
    closeUpDishes();
    refitAll(dishes, this);
}

BeamProfile Profile::upperHalfSection(const BeamProfile& whole)
{
    // Both halves are made with half the full height, 100 for a section 200 high.
    return makeUpperHalfBeamProfile(whole, whole.getFullHeight() / 2);
}

BeamProfile Profile::lowerHalfSection(const BeamProfile& whole)
{
    return makeLowerHalfBeamProfile(whole, whole.getFullHeight() / 2);
}

BeamProfile Profile::defaultSection(int sectionKind)
{
    switch (sectionKind) {
        case kFloorBeams:
            return BeamProfile::makeFloorBeamProfile();
        case kColumns:
            return BeamProfile::makePostProfile();
        case kRafters:
            return BeamProfile::makeRafterProfile();
        case kValleyBeams:
            return BeamProfile::makeHipRafterProfile();
        case kRidgeBeams:
            return BeamProfile::makeRidgeProfile();
        // Walls have no case of their own and get the log section here, as does an unknown kind.
        default:
            return BeamProfile::makeLogProfile();
    }
}

}  // namespace logic_model
