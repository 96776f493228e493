#include "model/core/profile_users.h"

#include "model/walls/column.h"
#include "model/walls/cover_beam.h"
#include "model/walls/dish.h"

// The element classes join the model one kind at a time; until a kind is there
// no element of it can register, so its operations have nothing to do. A
// profile that detaches a user drops the entry itself when the user does not.

namespace logic_model {

void takeProfile(Wall*, Profile*) {}
void takeProfile(CoverBeam* user, Profile* profile) { user->linkProfile(profile); }
void takeProfile(Truss*, Profile*) {}
void takeProfile(EndaBeam*, Profile*) {}
void takeProfile(RidgeBeam*, Profile*) {}
void takeProfile(Column* user, Profile* profile) { user->linkProfile(profile); }
void takeProfile(Dish* user, Profile* profile) { user->setProfile(profile); }

void refitToProfile(Wall*, Profile*) {}
void refitToProfile(CoverBeam* user, Profile* profile) { user->setProfile(profile); }
void refitToProfile(Truss*, Profile*) {}
void refitToProfile(EndaBeam*, Profile*) {}
void refitToProfile(RidgeBeam*, Profile*) {}
void refitToProfile(Column* user, Profile* profile) { user->setProfile(profile); }
void refitToProfile(Dish* user, Profile* profile) { user->updateFromProfile(profile); }

}  // namespace logic_model
