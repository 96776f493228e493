#pragma once
// Houses of the family whose drawings go on over several sheets: walls long
// and tall under high roofs, where a cut of a drawing may fall where nothing
// but the roof's section line or an outline runs.
#include <vector>

#include "model/testing/house_family.h"

namespace model_testing {

// A 36 x 24 m lodge under a hip 7 m high over walls across and along, a
// 20 x 14 m house under a hip, and two storeys under a hip of 50 degrees:
// their wall elevations, course plans and rafter schemes go on over sheets.
std::vector<HouseDescription> continuedDrawingHouses();

// Odd input of the same kind: one wall 200 m long across the plan, one up
// it, and walls of 80 courses.
std::vector<HouseDescription> longAndTallBadInputHouses();

}  // namespace model_testing
