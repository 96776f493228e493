#include "model/core/profile_users.h"

#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/cover_beam.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"

// The element classes join the model one kind at a time; until a kind is there
// no element of it can register, so its operations have nothing to do. A
// profile that detaches a user drops the entry itself when the user does not.

namespace logic_model {

// A wall holding courses keeps its own section copy when its profile goes.
void takeProfile(Wall* user, Profile* profile)
{
    if (profile)
        user->linkProfile(profile);
    else
        user->detachProfile();
}
void takeProfile(CoverBeam* user, Profile* profile) { user->linkProfile(profile); }
void takeProfile(Truss* user, Profile* profile) { user->setProfile(profile); }
void takeProfile(EndaBeam* user, Profile* profile) { user->setProfile(profile); }
void takeProfile(RidgeBeam* user, Profile* profile) { user->setProfile(profile); }
void takeProfile(Column* user, Profile* profile) { user->linkProfile(profile); }
void takeProfile(Dish* user, Profile* profile) { user->setProfile(profile); }

void refitToProfile(Wall* user, Profile* profile) { user->setProfile(profile); }
void refitToProfile(CoverBeam* user, Profile* profile) { user->setProfile(profile); }
void refitToProfile(Truss* user, Profile* profile) { user->relinkProfile(profile); }
void refitToProfile(EndaBeam* user, Profile* profile) { user->relinkProfile(profile); }
void refitToProfile(RidgeBeam* user, Profile* profile) { user->relinkProfile(profile); }
void refitToProfile(Column* user, Profile* profile) { user->setProfile(profile); }
void refitToProfile(Dish* user, Profile* profile) { user->updateFromProfile(profile); }

void keepProfileSlot(Dish* user, std::size_t slot) { user->profileSlot = slot; }
std::size_t profileSlotOf(const Dish* user) { return user->profileSlot; }

}  // namespace logic_model
