/*
 * Works out the range of levels allowed for an element from the extent of the house's walls,
 * columns and slabs, widened by a storey at both ends.
 */
#include "ui/dialogs/house_levels.h"

#include <algorithm>
#include <cmath>

#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"

namespace gui {

HouseHeights houseHeights(const logic_model::House* house) {
    // Both ends start at 0, so level 0 is within the result even when the whole house stands above
    // or below it: walls from 500 to 3000 give 0 and 3000.
    HouseHeights heights;
    if (!house)
        return heights;
    const auto reach = [&heights](double level) {
        heights.lowest = std::min(heights.lowest, level);
        heights.highest = std::max(heights.highest, level);
    };
    for (const logic_model::Wall* wall : house->getWalls()) {
        const double bottom = wall->getStartPoint().y();
        reach(bottom);
        reach(bottom + wall->getHeight());
    }
    for (int i = 0; i < house->getColumnsCount(); ++i) {
        if (const logic_model::Column* column = house->getColumn(i)) {
            reach(column->getStartPoint().y());
            reach(column->getEndPoint().y());
        }
    }
    for (int i = 0; i < house->getSlabsCount(); ++i) {
        if (const logic_model::Slab* slab = house->getSlab(i))
            reach(slab->getLevel());
    }
    return heights;
}

NumberRange houseLevels(const logic_model::House* house, bool whole) {
    const HouseHeights heights = houseHeights(house);
    // Rounded outwards, so no part of the storey is cut off: heights of -200 and 5400.5 give -3200
    // to 8401. Without a house the range is -3000 to 3000.
    return NumberRange(std::floor(heights.lowest - kStoreyHeight), std::ceil(heights.highest + kStoreyHeight), whole);
}

NumberRange currentHouseLevels(bool whole) {
    return houseLevels(logic_model::currentHouse(), whole);
}

}  // namespace gui
