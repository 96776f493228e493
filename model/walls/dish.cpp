/*
 * Keeps a notch's values together with its registration in the notch list of the crossing member's
 * profile. Construction, copying, assignment and link resolving set the profile through
 * setProfile, so that the pointer and the list change together, and the destructor takes the notch
 * off the list. After a load the link is only a stored library position until resolveProfileLink
 * is called.
 */
#include "model/walls/dish.h"

#include "model/core/profile_registration.h"

#include <stdexcept>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace logic_model {

namespace {
// Notches closer than this along the log are the same notch of a part.
constexpr double kSamePositionTolerance = 1.0;
}  // namespace

Dish::Dish() = default;

Dish::Dish(double pos, double w, double d, Profile* p, double a, int k) : position(pos), width(w), depth(d), kind(k)
{
    setAngle(a);
    setProfile(p);
}

// The profile is left out of the initializers on purpose: setProfile must see a change from null,
// or the copy would hold the profile without being in its notch list.
Dish::Dish(const Dish& other)
    : position(other.position),
      width(other.width),
      depth(other.depth),
      kind(other.kind),
      angle(other.angle),
      mark(other.mark),
      storedProfile(other.storedProfile)
{
    setProfile(other.profile);
}

Dish::~Dish()
{
    if (profile)
        profile->removeDish(this);
}

std::unique_ptr<Dish> Dish::clone() const { return std::make_unique<Dish>(*this); }

double Dish::getSize1() const { return 0.0; }

double Dish::getSize2() const { return 0.0; }

bool Dish::getFlag() const { return true; }

void Dish::assign(const Dish& other)
{
    if (&other == this)
        return;
    position = other.position;
    width = other.width;
    depth = other.depth;
    kind = other.kind;
    angle = other.angle;
    mark = other.mark;
    storedProfile = other.storedProfile;
    setProfile(other.profile);
}

void Dish::setProfile(Profile* newProfile)
{
    moveProfileRegistration(this, profile, newProfile, &Profile::addDish, &Profile::removeDish);
}

void Dish::resolveProfileLink(const ProfileLibrary& library)
{
    if (storedProfile.isNone())
        return;
    setProfile(storedProfile.resolve(library));
    // Clearing the position makes a second call do nothing, even when the library lacked the
    // profile.
    storedProfile = ProfilePosition();
}

void Dish::throwUnsupportedVersion()
{
    throw std::runtime_error("notch archived with a profile pointer: format no longer read");
}

void Dish::setAngle(double degrees)
{
    if (math::isEqual(degrees, -90.0, math::kPointTolerance))
        degrees = 90.0;
    // Other negative angles keep their sign; 44.6 is stored as 45.
    angle = math::round(degrees, 0);
}

void Dish::updateFromProfile(Profile*) {}

// The sizes and the flag come from virtual getters, so a subclass's values count even through a
// Dish reference. Profiles are compared by pointer.
bool Dish::equals(const Dish& other) const
{
    return math::isEqual(position, other.position, kSamePositionTolerance) && kind == other.kind &&
           profile == other.profile && getSize1() == other.getSize1() && getSize2() == other.getSize2() &&
           getFlag() == other.getFlag() && depth == other.depth && angle == other.angle;
}

DishBeam::~DishBeam() = default;

std::unique_ptr<Dish> DishBeam::clone() const { return std::make_unique<DishBeam>(*this); }

}  // namespace logic_model
