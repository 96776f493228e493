/*
 * Translates between a profile's address and a place that means the same in another library.
 * Searching by address gives the place, and resolving it looks that place up again, so relinking
 * an element is one step after the other.
 */
#include "model/core/profile_position.h"

#include "model/core/profile.h"
#include "model/core/profile_library.h"

namespace logic_model {

ProfilePosition ProfilePosition::of(const Profile* profile)
{
    if (!profile || !profile->getLibrary())
        return ProfilePosition();
    return in(profile, *profile->getLibrary());
}

ProfilePosition ProfilePosition::in(const Profile* profile, const ProfileLibrary& library)
{
    ProfilePosition position;
    if (!profile)
        return position;
    const int index = library.indexOf(profile);
    if (index >= 0) {
        position.place = kLibrary;
        position.index = index;
        return position;
    }
    // The slot number is stored, not the profile's own kind, which the library's constructor
    // leaves at 0 for every built-in.
    for (int kind = 0; kind < Profile::kKindCount; ++kind) {
        if (library.getDefaultProfile(kind) == profile) {
            position.place = kBuiltIn;
            position.index = kind;
            return position;
        }
    }
    return position;
}

Profile* ProfilePosition::resolve(const ProfileLibrary& library) const
{
    switch (place) {
    case kLibrary:
        // An index beyond this library's list gives null, so a second user profile finds no match
        // in a library of one.
        return library.getProfile(index);
    case kBuiltIn:
        return const_cast<ProfileLibrary&>(library).getDefaultProfile(index);
    default:
        return nullptr;
    }
}

Profile* relinkedProfile(const Profile* profile, const ProfileLibrary* oldLibrary, const ProfileLibrary* newLibrary)
{
    if (!profile || !oldLibrary || !newLibrary)
        return nullptr;
    return ProfilePosition::in(profile, *oldLibrary).resolve(*newLibrary);
}

}  // namespace logic_model
