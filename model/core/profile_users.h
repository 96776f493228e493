#pragma once
// How a library profile reaches the elements that use it, one overload per
// kind of user, so the profile itself needs none of the element classes.
#include <cstddef>

namespace logic_model {

class Profile;
class Wall;
class CoverBeam;
class Truss;
class EndaBeam;
class RidgeBeam;
class Column;
class Dish;

// The element's take-profile operation: it links to profile and registers with
// it (null: it leaves its profile and unregisters).
void takeProfile(Wall* user, Profile* profile);
void takeProfile(CoverBeam* user, Profile* profile);
void takeProfile(Truss* user, Profile* profile);
void takeProfile(EndaBeam* user, Profile* profile);
void takeProfile(RidgeBeam* user, Profile* profile);
void takeProfile(Column* user, Profile* profile);
void takeProfile(Dish* user, Profile* profile);

// The sections of the element's profile were edited: it re-fits itself to them.
void refitToProfile(Wall* user, Profile* profile);
void refitToProfile(CoverBeam* user, Profile* profile);
void refitToProfile(Truss* user, Profile* profile);
void refitToProfile(EndaBeam* user, Profile* profile);
void refitToProfile(RidgeBeam* user, Profile* profile);
void refitToProfile(Column* user, Profile* profile);
void refitToProfile(Dish* user, Profile* profile);

// A notch keeps its place in its profile's notch list, so that leaving the
// list finds it at once: a large house has tens of thousands of notches, all
// dropped and cut again whenever the joints are fitted.
void keepProfileSlot(Dish* user, std::size_t slot);
std::size_t profileSlotOf(const Dish* user);

}  // namespace logic_model
