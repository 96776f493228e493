#pragma once
// The levels an element of a house can be given: from a storey below the
// lowest part of the house (a cellar) to a storey above its highest part (an
// attic). A slab, a joist, a column base or a staircase typed outside them
// would stand off the house, where no one would find it.
#include "ui/common/field_number.h"

namespace logic_model {
class House;
}

namespace gui {

// No storey of a log house is higher.
constexpr double kStoreyHeight = 3000.0;

// The lowest and the highest level the house reaches: its walls' bottoms and
// tops, its columns' ends and its slabs; both 0 for an empty house (or none).
struct HouseHeights {
    double lowest = 0.0;
    double highest = 0.0;
};
HouseHeights houseHeights(const logic_model::House* house);

// A storey beyond either end, in whole millimetres.
NumberRange houseLevels(const logic_model::House* house, bool whole = false);
// The same for the project's house.
NumberRange currentHouseLevels(bool whole = false);

}  // namespace gui
