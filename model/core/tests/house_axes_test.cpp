/*
 * Checks how a house gathers its walls into named axes while walls are drawn and moved. Walls on
 * one line share an axis; name list 0 belongs to the axes at a fixed x and list 1 to those at a
 * fixed z. The tests set the naming parameters, draw walls through the fixture and read the names
 * back. The parameters are shared by the whole program, and the fixture puts them back after each
 * test.
 */
#include <gtest/gtest.h>

#include "model/core/tests/house_test_support.h"
#include "model/walls/house_axis.h"

using house_test::HouseFixture;
using logic_model::Wall;
using math::geometry3D::Point;

namespace {

class HouseAxes : public HouseFixture {
protected:
    // Follows the house's own axis order, so comparing the whole vector catches a wrong order as
    // well as a wrong name.
    std::vector<std::string> axisNames() const
    {
        std::vector<std::string> names;
        for (const auto& axis : house().getAxes())
            names.push_back(axis.getName());
        return names;
    }
};

}  // namespace

TEST_F(HouseAxes, DefaultNamesNumberXAndLetterZ)
{
    for (double x : {6000.0, 0.0, 3000.0})
        draw(Point(x, 0, 0), Point(x, 0, 9000));
    for (double z : {4000.0, 0.0, 8000.0})
        draw(Point(0, 0, z), Point(6000, 0, z));
    EXPECT_EQ(axisNames(), (std::vector<std::string>{"1", "2", "3", "А", "Б", "В"}));
    EXPECT_EQ(house().getAxisNames(1), (std::vector<std::string>{"А", "Б", "В"}));
    // The second wall drawn lies at x = 0, the smallest x, so its axis is "1" and it is that
    // axis's first wall: "1.1".
    EXPECT_EQ(house().getWall(1)->getName(), "1.1");
}

TEST_F(HouseAxes, DescendingOrderGivesTheSmallestXTheLastLabel)
{
    // Set before drawing, because the axes are named as the walls go in and no rebuild follows.
    basic().horizontalAxisOrder = 1;
    for (double x : {0.0, 1000.0, 2000.0, 3000.0})
        draw(Point(x, 0, 0), Point(x, 0, 5000));
    EXPECT_EQ(axisNames(), (std::vector<std::string>{"4", "3", "2", "1"}));
}

TEST_F(HouseAxes, ManualNamingReadsStoredNamesByPosition)
{
    for (double z : {0.0, 3000.0})
        draw(Point(0, 0, z), Point(6000, 0, z));
    basic().markMode = 1;
    house().rebuildAxes();
    EXPECT_EQ(house().getAxisNames(1), (std::vector<std::string>{"А", "Б"}));
    draw(Point(0, 0, 6000), Point(6000, 0, 6000));
    // The wall at z = 6000 is third in line, but just two names are stored, so its axis shows a
    // question mark.
    EXPECT_EQ(axisNames(), (std::vector<std::string>{"А", "Б", "?"}));
}

TEST_F(HouseAxes, NewAxisInManualNamingGetsAQuestionMarkAtItsPlace)
{
    for (double x : {0.0, 6000.0})
        draw(Point(x, 0, 0), Point(x, 0, 5000));
    basic().markMode = 1;
    draw(Point(3000, 0, 0), Point(3000, 0, 5000));
    // The new axis takes position 1 and moves "2" to position 2. Without that shift, reading by
    // position would give "2" to the wall at x = 3000.
    EXPECT_EQ(house().getAxisNames(0), (std::vector<std::string>{"1", "?", "2"}));
    EXPECT_EQ(axisNames(), (std::vector<std::string>{"1", "?", "2"}));
    // Naming again neither shifts nor grows the names.
    house().rebuildAxes();
    EXPECT_EQ(house().getAxisNames(0), (std::vector<std::string>{"1", "?", "2"}));
}

TEST_F(HouseAxes, MovingAWallKeepsTheAxesInStep)
{
    Wall* a = draw(Point(0, 0, 0), Point(0, 0, 3000));
    // Shares the line x = 0 with the first wall and keeps that axis alive once the first wall has
    // moved away.
    draw(Point(0, 0, 4000), Point(0, 0, 7000));
    draw(Point(5000, 0, 0), Point(5000, 0, 3000));
    ASSERT_EQ(house().getAxes().size(), 2u);
    a->setGuidePoints(Point(5000, 0, 4000), Point(5000, 0, 7000));  // onto the other axis
    EXPECT_EQ(house().getAxes().size(), 2u);
    a->setGuidePoints(Point(9000, 0, 0), Point(9000, 0, 3000));  // onto a new line
    EXPECT_EQ(house().getAxes().size(), 3u);
    EXPECT_EQ(axisNames(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(HouseAxes, ObliqueAxesKeepTheirLettersAcrossNamingPasses)
{
    Wall* first = draw(Point(0, 0, 0), Point(3000, 0, 1000));
    Wall* second = draw(Point(0, 0, 5000), Point(3000, 0, 7000));
    // Copied as strings, so the expected names can't change along with the walls in the passes
    // below.
    const std::string firstName = first->getName();
    const std::string secondName = second->getName();
    EXPECT_NE(firstName, secondName);
    for (int pass = 0; pass < 3; ++pass) {
        house().rebuildAxes();
        EXPECT_EQ(first->getName(), firstName);
        EXPECT_EQ(second->getName(), secondName);
    }
}

TEST_F(HouseAxes, WallNodeDistanceAndNameEdits)
{
    draw(Point(0, 0, 0), Point(0, 0, 3000));
    Wall* second = draw(Point(0, 0, 4000), Point(0, 0, 7000));
    // The second wall starts at z = 4000 on an axis whose first wall starts at z = 0.
    EXPECT_DOUBLE_EQ(house().distanceToWallNode(second), 4000.0);
    // Has no parent and is never added to the house, so it is on no axis and the distance comes
    // back as -1.
    Wall loose(nullptr, Wall::wallFrame(Point(9000, 0, 0), Point(9000, 0, 1000), 220.0), 1000.0, wallProfile,
               Wall::kAllFull, 0, 1);
    EXPECT_DOUBLE_EQ(house().distanceToWallNode(&loose), -1.0);
    const auto before = house().getAxisNames(0);
    // Each call carries an index out of range, 3 and 99, and must leave the names alone.
    house().insertAxisName(3, 0);
    house().eraseAxisName(0, 99);
    EXPECT_EQ(house().getAxisNames(0), before);
}
