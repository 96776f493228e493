#pragma once
// Half-course sections cut from a whole section at a height the user chose
// (the library's profiles otherwise cut at half the full height).
#include "model/walls/beam_profile.h"

namespace logic_model {

// The part of the whole section above its row height minus height, moved down
// to y = 0: the first half course of a wall, flat underneath, whose row height
// is height. Named "полубрус " and the whole section's name.
BeamProfile makeUpperHalfBeamProfile(const BeamProfile& whole, double height);
// The part of the whole section below height, flat on top: a wall's last half
// course, row height height.
BeamProfile makeLowerHalfBeamProfile(const BeamProfile& whole, double height);

}  // namespace logic_model
