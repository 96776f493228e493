/*
 * Keeps the user profiles in an owning list and, beside it, one built-in profile and one active
 * link per kind. A profile is identified by its address, and its position in the list is what
 * carries over to another library. Questions about elements are answered by scanning the profiles'
 * user lists afresh, so no index has to follow registrations. Active links only borrow from the
 * list, so code that deletes a profile must also clear the links to it.
 */
#include "model/core/profile_library.h"

#include <iterator>
#include <unordered_set>

#include "model/core/update_guard.h"

namespace logic_model {

namespace {

// A profile can store a kind outside 0-5, so a stored or passed kind is checked here before it
// indexes a per-kind array.
bool isKind(int kind) { return kind >= 0 && kind < Profile::kKindCount; }

// The running position of user over the lists that list() picks from each
// profile, in library order.
template <class T, class ListOf>
int runningNumber(const std::list<Profile*>& profiles, const T* user, ListOf list)
{
    // With user lists of 3, 0 and 2 entries, the second entry of the third profile gets 4.
    int number = 0;
    for (const Profile* profile : profiles) {
        for (const T* entry : list(*profile)) {
            if (entry == user)
                return number;
            ++number;
        }
    }
    return -1;
}

template <class T, class ListOf>
int holderIndex(const std::list<Profile*>& profiles, const T* user, ListOf list)
{
    // Counts profiles, not entries: with lists of 3, 0 and 2 entries, a user in the third gives 2,
    // as the empty one still takes an index.
    int index = 0;
    for (const Profile* profile : profiles) {
        for (const T* entry : list(*profile)) {
            if (entry == user)
                return index;
        }
        ++index;
    }
    return -1;
}

}  // namespace

ProfileLibrary::ProfileLibrary()
{
    // The built-ins know their library, so an element can name one by its kind.
    for (Profile& builtIn : defaultProfiles)
        builtIn.library = this;
    // Only the log profile has real half sections; the other built-ins use their
    // whole section for every mode and keep kind 0.
    for (int kind = Profile::kFloorBeams; kind < Profile::kKindCount; ++kind) {
        const BeamProfile section = Profile::defaultSection(kind);
        defaultProfiles[kind].sections = {section, section, section};
    }
}

ProfileLibrary::ProfileLibrary(const ProfileLibrary& other) : ProfileLibrary() { assignFrom(other); }

ProfileLibrary::~ProfileLibrary() { deleteProfiles(); }

void ProfileLibrary::deleteProfiles()
{
    // Each destructor detaches its users; clearing the list afterwards frees only its nodes, and
    // the active links would dangle if kept.
    for (Profile* profile : profiles)
        delete profile;
    profiles.clear();
    activeProfiles.fill(nullptr);
}

bool ProfileLibrary::keepEachProfileOnce()
{
    const std::size_t before = profiles.size();
    std::unordered_set<const Profile*> seen;
    // A repeated pointer is dropped without deleting it, because its first entry still owns the
    // profile. A, null, B, A becomes A, B, and the size change from 4 to 2 makes the result false.
    profiles.remove_if([&seen](const Profile* profile) { return profile == nullptr || !seen.insert(profile).second; });
    return profiles.size() == before;
}

void ProfileLibrary::assignFrom(const ProfileLibrary& other)
{
    // Copying from itself would append to the list being walked, and the loop would never reach
    // its end.
    if (&other == this)
        return;
    for (int kind = 0; kind < Profile::kKindCount; ++kind)
        defaultProfiles[kind].sections = other.defaultProfiles[kind].sections;
    for (const Profile* source : other.profiles) {
        Profile* copy = new Profile(*source, this);
        profiles.push_back(copy);
        // All kinds are compared because one profile may be active for several, whatever its own
        // kind. A kind without an active profile in other keeps the link it has here.
        for (int kind = 0; kind < Profile::kKindCount; ++kind) {
            if (other.activeProfiles[kind] == source)
                activeProfiles[kind] = copy;
        }
    }
}

Profile* ProfileLibrary::getProfile(int index) const
{
    // Stepping an iterator past the end is undefined, so the range is checked before the walk.
    if (index < 0 || index >= getProfilesCount())
        return nullptr;
    return *std::next(profiles.begin(), index);
}

int ProfileLibrary::indexOf(const Profile* profile) const
{
    int index = 0;
    for (const Profile* p : profiles) {
        if (p == profile)
            return index;
        ++index;
    }
    return -1;
}

Profile* ProfileLibrary::getActiveProfile(int kind) const { return isKind(kind) ? activeProfiles[kind] : nullptr; }

void ProfileLibrary::setActiveProfile(int index, int kind)
{
    if (!isKind(kind))
        return;
    if (index == -1)
        activeProfiles[kind] = nullptr;
    else if (Profile* profile = getProfile(index))
        activeProfiles[kind] = profile;
}

Profile* ProfileLibrary::getDefaultProfile(int kind) { return isKind(kind) ? &defaultProfiles[kind] : nullptr; }

const Profile* ProfileLibrary::getDefaultProfile(int kind) const
{
    return isKind(kind) ? &defaultProfiles[kind] : nullptr;
}

Profile* ProfileLibrary::addProfile(const Profile& source)
{
    Profile* copy = new Profile(source, this);
    profiles.push_back(copy);
    // Fills only an empty place, so the first profile added of a kind stays active when more
    // follow.
    if (isKind(source.kind) && !activeProfiles[source.kind])
        activeProfiles[source.kind] = copy;
    return copy;
}

void ProfileLibrary::removeProfileAt(int index)
{
    Profile* profile = getProfile(index);
    if (!profile)
        return;
    // The loop runs on after a match, since several kinds may share this profile; the links go
    // before the delete.
    for (Profile*& active : activeProfiles) {
        if (active == profile)
            active = nullptr;
    }
    profiles.remove(profile);
    delete profile;
}

void ProfileLibrary::updateProfile(Profile* target, const Profile& source)
{
    if (!target)
        return;
    // Lives until the function returns, so the section change and the re-fitting share one
    // bracket.
    HouseUpdateGuard guard;
    // A target edited in place is its own source: there is nothing to copy, but its users must
    // still re-fit.
    if (target != &source)
        target->sections = source.sections;
    target->refreshUsers(source.kind);
}

void ProfileLibrary::clearUsers()
{
    for (Profile* profile : profiles)
        profile->clearUsers();
}

void ProfileLibrary::relinkUsers()
{
    for (Profile* profile : profiles) {
        profile->library = this;
        profile->relinkUsers();
    }
}

int ProfileLibrary::getWallNumber(const Wall* wall) const
{
    // Profile's lists are private and open to this class, so the lambda picks the list here, by
    // reference to avoid copying it.
    return runningNumber(profiles, wall, [](const Profile& p) -> const auto& { return p.walls; });
}
int ProfileLibrary::getCoverBeamNumber(const CoverBeam* beam) const
{
    return runningNumber(profiles, beam, [](const Profile& p) -> const auto& { return p.coverBeams; });
}
int ProfileLibrary::getTrussMemberNumber(const Truss* truss) const
{
    return runningNumber(profiles, truss, [](const Profile& p) -> const auto& { return p.trussMembers; });
}
int ProfileLibrary::getEndaBeamNumber(const EndaBeam* beam) const
{
    return runningNumber(profiles, beam, [](const Profile& p) -> const auto& { return p.endaBeams; });
}
int ProfileLibrary::getRidgeBeamNumber(const RidgeBeam* beam) const
{
    return runningNumber(profiles, beam, [](const Profile& p) -> const auto& { return p.ridgeBeams; });
}
int ProfileLibrary::getColumnNumber(const Column* column) const
{
    return runningNumber(profiles, column, [](const Profile& p) -> const auto& { return p.columns; });
}
int ProfileLibrary::getDishNumber(const Dish* dish) const
{
    // getDishes returns a new list without the emptied slots, so removed notches leave no gaps in
    // the numbering.
    return runningNumber(profiles, dish, [](const Profile& p) { return p.getDishes(); });
}

int ProfileLibrary::findWallProfileIndex(const Wall* wall) const
{
    return holderIndex(profiles, wall, [](const Profile& p) -> const auto& { return p.walls; });
}
int ProfileLibrary::findCoverBeamProfileIndex(const CoverBeam* beam) const
{
    return holderIndex(profiles, beam, [](const Profile& p) -> const auto& { return p.coverBeams; });
}
int ProfileLibrary::findTrussProfileIndex(const Truss* truss) const
{
    return holderIndex(profiles, truss, [](const Profile& p) -> const auto& { return p.trussMembers; });
}
int ProfileLibrary::findEndaBeamProfileIndex(const EndaBeam* beam) const
{
    return holderIndex(profiles, beam, [](const Profile& p) -> const auto& { return p.endaBeams; });
}
int ProfileLibrary::findRidgeBeamProfileIndex(const RidgeBeam* beam) const
{
    return holderIndex(profiles, beam, [](const Profile& p) -> const auto& { return p.ridgeBeams; });
}
int ProfileLibrary::findColumnProfileIndex(const Column* column) const
{
    return holderIndex(profiles, column, [](const Profile& p) -> const auto& { return p.columns; });
}
int ProfileLibrary::findDishProfileIndex(const Dish* dish) const
{
    return holderIndex(profiles, dish, [](const Profile& p) { return p.getDishes(); });
}

void ProfileLibrary::onAfterLoad(unsigned)
{
    for (Profile* profile : profiles)
        profile->library = this;
    // Later profiles overwrite earlier ones: with kinds 0, 2, 0 in the list, the third becomes
    // active for kind 0 and the second for kind 2.
    activeProfiles.fill(nullptr);
    for (Profile* profile : profiles) {
        if (isKind(profile->kind))
            activeProfiles[profile->kind] = profile;
    }
}

}  // namespace logic_model
