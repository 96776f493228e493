#pragma once
// How a library profile reaches the elements that use it, one overload per
// kind of user, so the profile itself needs none of the element classes.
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

}  // namespace logic_model
