/*
 * Checks the text list of overlong logs built from a house: a wall is cut into a long piece and a
 * tiny one and added, and the list must then hold a heading and one entry.
 */
#include "model/walls/long_bars_list.h"

#include <gtest/gtest.h>

#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/tests/model_test_support.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace {

using namespace logic_model;

class LongBarsTest : public model_test::ProjectFixture {};

TEST_F(LongBarsTest, ListsOnlyLogsLongerThanSixMetres)
{
    Profile* profile = house().getProfileLibrary()->getDefaultProfile(Profile::kWalls);
    Wall wall(nullptr, math::geometry3D::Affine(), 6000.1, profile, Wall::kAllFull, 0, 1);
    BeamsRow& bottom = wall.getRows().front();
    bottom.cutGap(bottom.getBeam(0), 6000, 0);  // 6000 and 0.1
    house().addWallCopy(wall);
    ASSERT_EQ(house().getWallsCount(), 1);

    std::vector<std::string> lines;
    listLongBars(house(), lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Бруски превышающие длину в 6м.: \n");
    // The name is read from the wall held by the house, not from the local one.
    const std::string expected = "Cтена " + house().getWall(0)->getName() + " брусок 6000";
    EXPECT_EQ(lines[1], expected);
    // One byte is compared, so a Cyrillic letter, two bytes in UTF-8, fails here though it looks
    // the same.
    EXPECT_EQ(lines[1][0], 'C');  // Latin
}

}  // namespace
