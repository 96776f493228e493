#pragma once
// How an element names its library profile in an archive: by where the profile
// sits in the house's library (a user profile's index, the built-in profile of
// a kind, or none), never by pointer. An element read from an archive keeps the
// position until the house resolves it against its own library; then it links
// and registers with the profile found there.
#include "model/core/serialization_support.h"

namespace logic_model {

class Profile;
class ProfileLibrary;

struct ProfilePosition {
    enum Place : int {
        kNone = 0,
        kLibrary = 1,  // index: position in the library's list of user profiles
        kBuiltIn = 2,  // index: the kind of the built-in profile
    };

    int place = kNone;
    int index = -1;

    // Where profile sits in its own library; none for null or a profile
    // outside any library.
    static ProfilePosition of(const Profile* profile);
    // Where profile sits in library; none when library holds no such profile.
    static ProfilePosition in(const Profile* profile, const ProfileLibrary& library);

    bool isNone() const { return place == kNone; }
    // The profile at this position of library; null for none or a position
    // the library does not have. Like ProfileLibrary::getProfile, a const
    // library hands out its profiles for linking.
    Profile* resolve(const ProfileLibrary& library) const;

    bool operator==(const ProfilePosition& other) const { return place == other.place && index == other.index; }
    bool operator!=(const ProfilePosition& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("place", place);
        ar& boost::serialization::make_nvp("index", index);
    }
};

// The profile of newLibrary at the place profile has in oldLibrary (a built-in
// maps to newLibrary's built-in of the same kind); null when either library is
// missing or oldLibrary does not hold the profile.
Profile* relinkedProfile(const Profile* profile, const ProfileLibrary* oldLibrary, const ProfileLibrary* newLibrary);

}  // namespace logic_model
