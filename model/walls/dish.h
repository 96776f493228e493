#pragma once
// A notch: the cut-out a log or bar receives where a member of another wall, or
// a cover beam of a slab, crosses it. A small polymorphic value owned by one
// list (a log's or a course's); it registers itself with the library profile of
// the crossing member, so that a profile knows the notches cut for it.
#include <cstddef>
#include <memory>
#include <string>

#include <boost/serialization/export.hpp>

#include "model/core/profile.h"
#include "model/core/profile_position.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Dish {
public:
    // Notch kinds.
    enum Kind : int {
        kLowerHalfBowl = 1,  // cut from below
        kUpperHalfBowl = 2,  // cut from above
        kBowl = 3,           // cut from both sides (squared bars)
        kSlabSeat = 4,       // seat of a cover beam: DishSlab
        kDovetail = 5,       // dovetail socket: DishDovetail
        kEndHalfBowl = 6,    // half-bowl of a round log beside an end of the crossing log
        kEndHalfBowlMirrored = 7,
    };
    static constexpr double kDefaultAngle = 90.0;

    // Position, width and depth 0, no profile, kind 0, angle 90, empty mark.
    Dish();
    // The angle goes through setAngle, the profile through setProfile.
    Dish(double position, double width, double depth, Profile* profile, double angle, int kind);
    // Copies every field (the angle as stored) and registers the copy with the
    // same profile.
    Dish(const Dish& other);
    Dish& operator=(const Dish&) = delete;
    // Leaves its profile's notch list.
    virtual ~Dish();

    virtual std::unique_ptr<Dish> clone() const;
    // Sizes of the subclasses; 0, 0 and true for a plain notch.
    virtual double getSize1() const;
    virtual double getSize2() const;
    virtual bool getFlag() const;

    // The fields of other into this notch, as the copy constructor takes them.
    void assign(const Dish& other);

    double getPosition() const { return position; }
    void setPosition(double value) { position = value; }
    double getWidth() const { return width; }
    double getDepth() const { return depth; }
    Profile* getProfile() const { return profile; }
    const Profile* getProfileConst() const { return profile; }
    int getKind() const { return kind; }
    double getAngle() const { return angle; }
    std::string getMark() const { return mark; }
    void setMark(const std::string& m) { mark = m; }

    // Moves the notch from the old profile's notch list to the new one's (none
    // for null); the same profile changes nothing.
    void setProfile(Profile* newProfile);
    // -90 becomes 90; the angle is kept in whole degrees.
    void setAngle(double degrees);
    // After a load: links to the profile of library at the place the archive
    // named (none when the library lacks it). Nothing for a notch not read.
    void resolveProfileLink(const ProfileLibrary& library);
    const ProfilePosition& getStoredProfilePosition() const { return storedProfile; }

    // The profile's sections were edited: a notch keeps its sizes until the
    // joints are computed again.
    void updateFromProfile(Profile* edited);

    // Positions within 1.0, same kind and profile, exactly equal sizes, flag,
    // depth and angle; the width does not count.
    bool equals(const Dish& other) const;

private:
    [[noreturn]] static void throwUnsupportedVersion();

    double position = 0.0;
    double width = 0.0;
    double depth = 0.0;
    Profile* profile = nullptr;  // not owned
    int kind = 0;
    double angle = kDefaultAngle;
    std::string mark;

    // The place of the profile an archive named, until the house resolves it.
    ProfilePosition storedProfile;

    // Where the profile's notch list holds this notch; the profile keeps it.
    std::size_t profileSlot = static_cast<std::size_t>(-1);
    friend void keepProfileSlot(Dish* user, std::size_t slot);
    friend std::size_t profileSlotOf(const Dish* user);

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar, ProfilePosition& profilePosition)
    {
        ar& boost::serialization::make_nvp("position", position);
        ar& boost::serialization::make_nvp("width", width);
        ar& boost::serialization::make_nvp("depth", depth);
        ar& boost::serialization::make_nvp("profile", profilePosition);
        ar& boost::serialization::make_nvp("kind", kind);
        ar& boost::serialization::make_nvp("angle", angle);
        ar& boost::serialization::make_nvp("mark", mark);
    }
    // The profile is stored by its place in the library, never by pointer.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        ProfilePosition place = profile ? ProfilePosition::of(profile) : storedProfile;
        const_cast<Dish*>(this)->fields(ar, place);
    }
    // A read notch is unlinked until resolveProfileLink. Version 0 stored the
    // profile as a pointer, which this reader does not take.
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        if (version < 1)
            throwUnsupportedVersion();
        ProfilePosition place;
        fields(ar, place);
        setProfile(nullptr);
        storedProfile = place;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// Bowls and half-bowls: a notch with no data of its own.
class DishBeam : public Dish {
public:
    DishBeam() = default;
    DishBeam(double position, double width, double depth, Profile* profile, double angle, int kind)
        : Dish(position, width, depth, profile, angle, kind)
    {
    }
    DishBeam(const DishBeam&) = default;
    ~DishBeam() override;

    std::unique_ptr<Dish> clone() const override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Dish", boost::serialization::base_object<Dish>(*this));
    }
};

}  // namespace logic_model

// Version 1: the profile is stored as its place in the library.
BOOST_CLASS_VERSION(logic_model::Dish, 1)
BOOST_CLASS_EXPORT_KEY(logic_model::Dish)
BOOST_CLASS_EXPORT_KEY(logic_model::DishBeam)
