// The levels an element of a house may be given: a storey beyond the
// house's lowest and highest parts, whatever part reaches them.
#include "ui/dialogs/house_levels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/wall.h"

namespace {

TEST(HouseLevels, AStoreyBeyondTheLowestAndHighestPartsOfTheHouse) {
    EXPECT_DOUBLE_EQ(-3000.0, gui::houseLevels(nullptr).min());
    EXPECT_DOUBLE_EQ(3000.0, gui::houseLevels(nullptr).max());

    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    logic_model::House& house = *project.getHouse();
    house.getProfileLibrary()->addProfile(logic_model::Profile());
    {
        logic_model::HouseUpdateGuard guard;
        house.createWall({0.0, 0.0, 0.0}, {6000.0, 0.0, 0.0}, 0, 9);
    }
    ASSERT_EQ(1, house.getWallsCount());
    const double top = house.getWall(0)->getStartPoint().y() + house.getWall(0)->getHeight();
    ASSERT_GT(top, 1000.0);
    EXPECT_DOUBLE_EQ(top, gui::houseHeights(&house).highest);
    // A slab below the walls' base is the lowest part; one above their top
    // the highest.
    house.addSlab(-500.0, "Подвал");
    house.addSlab(top + 2000.0, "Чердак");
    const gui::HouseHeights heights = gui::houseHeights(&house);
    EXPECT_DOUBLE_EQ(-500.0, heights.lowest);
    EXPECT_DOUBLE_EQ(top + 2000.0, heights.highest);
    const gui::NumberRange levels = gui::currentHouseLevels(true);
    EXPECT_DOUBLE_EQ(-3500.0, levels.min());
    EXPECT_DOUBLE_EQ(std::ceil(top + 5000.0), levels.max());
    EXPECT_TRUE(levels.whole());
    project.newProject();
}

}  // namespace
