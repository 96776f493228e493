#pragma once
// The house's library of section profiles: the user's profiles in the order
// added, one built-in profile per element kind for elements without a user
// profile, and the active profile of each kind, which new elements take.
#include <array>
#include <list>
#include <stdexcept>

#include "model/core/profile.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class ProfileLibrary {
public:
    // No user profiles and no active ones; the six built-in profiles.
    ProfileLibrary();
    // A fresh library that takes copies of other's profiles (assignFrom).
    ProfileLibrary(const ProfileLibrary& other);
    ProfileLibrary& operator=(const ProfileLibrary&) = delete;
    // Deletes the profiles; each detaches its users.
    ~ProfileLibrary();

    // Copies the built-in sections and appends a copy of every profile of other,
    // taking over which of them are active. Profiles already here stay.
    void assignFrom(const ProfileLibrary& other);

    int getProfilesCount() const { return static_cast<int>(profiles.size()); }
    // 0-based; null for an index outside the list.
    Profile* getProfile(int index) const;
    // 0-based position; -1 when absent (null included).
    int indexOf(const Profile* profile) const;
    const std::list<Profile*>& getProfiles() const { return profiles; }

    // Kinds 0-5; null for any other kind and when none is active.
    Profile* getActiveProfile(int kind) const;
    // Index -1 clears the kind's active profile; an index outside the list and
    // a kind outside 0-5 change nothing.
    void setActiveProfile(int index, int kind);

    // Built-in profiles of kinds 0-5 (null for any other kind).
    Profile* getDefaultProfile(int kind);
    const Profile* getDefaultProfile(int kind) const;

    // Appends a copy of source owned by the library; it becomes the active
    // profile of its kind when that kind has none. Returns the copy.
    Profile* addProfile(const Profile& source);
    // Deletes the profile at the index (its users detached) and clears every
    // active link to it; an index outside the list changes nothing.
    void removeProfileAt(int index);
    // Copies source's sections into target and re-fits the users of source's
    // kind, inside one update bracket on the house.
    void updateProfile(Profile* target, const Profile& source);

    // Every profile's users leave it.
    void clearUsers();
    // Every profile takes this library as its own and its users take it again.
    void relinkUsers();

    // Running 0-based position of an element over the profiles in library order
    // and, within each, its user list of that kind; -1 when no list holds it.
    int getWallNumber(const Wall* wall) const;
    int getCoverBeamNumber(const CoverBeam* beam) const;
    int getTrussMemberNumber(const Truss* truss) const;
    int getEndaBeamNumber(const EndaBeam* beam) const;
    int getRidgeBeamNumber(const RidgeBeam* beam) const;
    int getColumnNumber(const Column* column) const;
    int getDishNumber(const Dish* dish) const;

    // Index of the profile whose user list of that kind holds the element; -1
    // when none does. Elements move to the same index of another library.
    int findWallProfileIndex(const Wall* wall) const;
    int findCoverBeamProfileIndex(const CoverBeam* beam) const;
    int findTrussProfileIndex(const Truss* truss) const;
    int findEndaBeamProfileIndex(const EndaBeam* beam) const;
    int findRidgeBeamProfileIndex(const RidgeBeam* beam) const;
    int findColumnProfileIndex(const Column* column) const;
    int findDishProfileIndex(const Dish* dish) const;

    // Back links, then the last profile of each kind becomes its active one.
    void onAfterLoad(unsigned version);

private:
    std::list<Profile*> profiles;  // owned
    std::array<Profile, Profile::kKindCount> defaultProfiles;
    std::array<Profile*, Profile::kKindCount> activeProfiles{};

    void deleteProfiles();
    // Drops empty places and repeated entries from the list, which owns each
    // profile once; false when there were any.
    bool keepEachProfileOnce();

    friend class boost::serialization::access;
    // Only the user's profiles are stored: the built-ins are rebuilt and the
    // active ones restored by the load hook.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        ar& boost::serialization::make_nvp("profiles", profiles);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        deleteProfiles();
        // A damaged archive may name one profile twice or none at a place; the
        // list must own each profile once before anything deletes them.
        try {
            ar& boost::serialization::make_nvp("profiles", profiles);
        } catch (...) {
            keepEachProfileOnce();
            throw;
        }
        if (!keepEachProfileOnce())
            throw std::runtime_error("profile library lists a profile twice or an empty place");
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::ProfileLibrary, 0)
