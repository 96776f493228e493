/*
 * Checks how walls are drawn, typed, extended, named and removed. A wall's type says whether its
 * first and last courses are half logs. For a new wall the first course follows from its direction
 * and the halfLogPosition setting, unless it crosses a wall that is already there. Later edits
 * such as toggling, removing and refitting work on the whole house, so the tests often clear it
 * between cases to keep earlier walls from having a say.
 */
#include <gtest/gtest.h>

#include "model/core/tests/house_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall_set_utils.h"

using house_test::HouseFixture;
using logic_model::Wall;
using math::geometry3D::Point;

namespace {

class HouseWalls : public HouseFixture {};

// Image of the wall's local z axis (row 2 of the frame): the direction it runs.
double frameAngle(const Wall& wall)
{
    const math::geometry3D::Affine f = wall.localTransform();
    // The angle is 0 along +z and grows towards +x. A wall running towards -x gives atan2(-1, 0),
    // which is -90 degrees.
    return math::radToDeg(std::atan2(f.m[2][0], f.m[2][2]));
}

// Row 3 of the frame holds its translation, the place of the wall's local origin.
Point frameOrigin(const Wall& wall)
{
    const math::geometry3D::Affine f = wall.localTransform();
    return Point(f.m[3][0], f.m[3][1], f.m[3][2]);
}

}  // namespace

TEST_F(HouseWalls, DrawnWallRunsFromLargerXOrSmallerZ)
{
    Wall* alongX = draw(Point(0, 0, 0), Point(6000, 0, 0));
    // Drawn from x = 0 to 6000 but stored the other way round, so code reading start and end can't
    // count on the order in which the points were given.
    EXPECT_EQ(alongX->getStartPoint(), Point(6000, 0, 0));
    EXPECT_EQ(alongX->getEndPoint(), Point(0, 0, 0));
    EXPECT_NEAR(frameAngle(*alongX), -90.0, 1e-9);
    // The drawn line is the middle of the wall, and the frame starts at one face: half of the 220
    // thickness to the side gives z = -110.
    EXPECT_EQ(frameOrigin(*alongX), Point(6000, 0, -110));

    Wall* alongZ = draw(Point(0, 0, 5000), Point(0, 0, 0));
    EXPECT_EQ(alongZ->getStartPoint(), Point(0, 0, 0));
    EXPECT_EQ(alongZ->getEndPoint(), Point(0, 0, 5000));
    EXPECT_NEAR(frameAngle(*alongZ), 0.0, 1e-9);
}

TEST_F(HouseWalls, FirstWallTypeFollowsTheHalfLogPosition)
{
    struct Case {
        int halfLogPosition;
        int typeAlongZ;
        int typeAlongX;
    };
    for (const Case c : {Case{0, Wall::kBottomHalf, Wall::kAllFull}, Case{1, Wall::kAllFull, Wall::kBottomHalf}}) {
        basic().halfLogPosition = c.halfLogPosition;
        // Cleared before each draw, since a wall left from the last case could cross the new one
        // and override the setting.
        house().removeAllWalls();
        EXPECT_EQ(draw(Point(0, 0, 0), Point(0, 0, 4000))->getWallType(), c.typeAlongZ);
        house().removeAllWalls();
        EXPECT_EQ(draw(Point(0, 0, 0), Point(4000, 0, 0))->getWallType(), c.typeAlongX);
    }
}

TEST_F(HouseWalls, CrossedWallsDecideTheNewWallsFirstCourse)
{
    basic().halfLogPosition = 0;
    draw(Point(0, 0, 3000), Point(6000, 0, 3000));  // along x: whole first course
    house().toggleFirstHalfCourses();                // now it starts with a half course
    // Along z the settings alone would give a half course; the crossed wall wins.
    EXPECT_EQ(draw(Point(3000, 0, 0), Point(3000, 0, 6000))->getWallType(), Wall::kAllFull);

    house().removeAllWalls();
    draw(Point(3000, 0, 0), Point(3000, 0, 6000));  // along z: half first course
    house().toggleFirstHalfCourses();
    // The mirror case: toggling made the wall along z start whole, so this one starts with a half
    // course, where the setting alone would give a whole one.
    EXPECT_EQ(draw(Point(0, 0, 3000), Point(6000, 0, 3000))->getWallType(), Wall::kBottomHalf);
}

TEST_F(HouseWalls, DrawingOverAWallAppendsCourses)
{
    draw(Point(0, 0, 0), Point(0, 0, 6000), 9);
    ASSERT_EQ(house().getWall(0)->getRowCount(), 10);
    // Same line, courses 10 to 14: the existing wall grows from 10 courses to 15 and no second
    // wall appears.
    house().createWall(Point(0, 0, 0), Point(0, 0, 6000), 10, 14);
    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(house().getWall(0)->getRowCount(), 15);
    EXPECT_EQ(house().getWall(0)->getRow(14)->getBeamCount(), 1u);
}

TEST_F(HouseWalls, DrawnLineEndNearAFaceTouchesTheWall)
{
    Wall* wall = draw(Point(0, 0, 0), Point(0, 0, 6000));
    struct Case {
        double endX;
        bool touches;
    };
    // The faces lie at x = -110 and 110; lines come from x = -2000.
    for (const Case c : {Case{-105, true}, Case{-115, true}, Case{-125, false}}) {
        std::vector<Wall*> touched;
        EXPECT_EQ(logic_model::findTouchedWalls(Point(-2000, 0, 3000), Point(c.endX, 0, 3000), touched, {wall}),
                  c.touches)
            << c.endX;
    }
}

TEST_F(HouseWalls, NoActiveWallProfileBuildsNothing)
{
    // Index -1 clears the choice that the fixture made by adding its wall profile.
    house().getProfileLibrary()->setActiveProfile(-1, logic_model::Profile::kWalls);
    house().createWall(Point(0, 0, 0), Point(0, 0, 3000), 0, 5);
    EXPECT_EQ(house().getWallsCount(), 0);
}

TEST_F(HouseWalls, ToggleSwapsOnlyTheBottomHalfCourse)
{
    const int types[] = {Wall::kAllFull, Wall::kBottomHalf, Wall::kTopHalf, Wall::kBothHalves};
    // Entry by entry the partner of the list above. The top course keeps its state, so kTopHalf
    // turns into kBothHalves and not into kBottomHalf.
    const int toggled[] = {Wall::kBottomHalf, Wall::kAllFull, Wall::kBothHalves, Wall::kTopHalf};
    for (int i = 0; i < 4; ++i) {
        house().removeAllWalls();
        draw(Point(0, 0, 0), Point(0, 0, 3000))->setWallType(types[i]);
        house().toggleFirstHalfCourses();
        EXPECT_EQ(house().getWall(0)->getWallType(), toggled[i]) << "type " << types[i];
    }
}

TEST_F(HouseWalls, RemoveEmptyWallsDropsLogsShorterThanTen)
{
    draw(Point(0, 0, 0), Point(0, 0, 9.9), 2);
    draw(Point(1000, 0, 0), Point(1000, 0, 10.0), 2);
    // 9.9 is under the limit and goes, while exactly 10.0 stays. The axis of the removed wall goes
    // with it, which leaves one.
    house().removeEmptyWalls();
    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_NEAR(house().getWall(0)->getLength(), 10.0, 1e-9);
    EXPECT_EQ(house().getAxes().size(), 1u);
}

TEST_F(HouseWalls, DowelLengthAndLogLengthChecks)
{
    house().setDowelCount(120);
    // 120 dowels at 50 each make 6000.
    EXPECT_DOUBLE_EQ(house().getDowelsLength(), 6000.0);

    draw(Point(0, 0, 0), Point(0, 0, 6000.0), 2);
    // A log of exactly 6000 still passes; 0.1 more on one wall fails the whole house.
    EXPECT_TRUE(logic_model::allLogsWithinMaxLength(house()));
    draw(Point(3000, 0, 0), Point(3000, 0, 6000.1), 2);
    EXPECT_FALSE(logic_model::allLogsWithinMaxLength(house()));
}

TEST_F(HouseWalls, ManualNamesStayWithTheirAxesWhenAWallGoes)
{
    for (double x : {0.0, 3000.0, 6000.0})
        draw(Point(x, 0, 0), Point(x, 0, 4000));
    basic().markMode = 1;
    // Lies on the line x = 3000 behind an existing wall, so it adds no axis, and removing it must
    // not remove the name "2".
    Wall* extra = draw(Point(3000, 0, 6000), Point(3000, 0, 9000));
    ASSERT_EQ(house().getAxes().size(), 3u);
    house().removeWall(extra);
    EXPECT_EQ(house().getAxisNames(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(house().getWall(2)->getName(), "3.1");
    // A wall that takes its axis with it takes the name too.
    house().removeWall(house().getWall(1));
    EXPECT_EQ(house().getAxisNames(0), (std::vector<std::string>{"1", "3"}));
    // The wall at x = 6000 has moved from index 2 to index 1. Names are read by position, so if
    // "2" had stayed in the list this wall would now be "2.1".
    EXPECT_EQ(house().getWall(1)->getName(), "3.1");
}

TEST_F(HouseWalls, OppositeParallelWallsGetNoNotches)
{
    basic().halfLogPosition = 0;
    Wall* a = draw(Point(0, 0, 0), Point(0, 0, 6000));  // type 1
    Wall* b = draw(Point(0, 0, 3000), Point(6000, 0, 3000));
    b->setWallType(Wall::kAllFull);
    // A type-0 wall on a parallel line, running the other way.
    house().addWall(Point(1000, 0, 6000), 180.0, 6000, false, 0, 9, wallProfile);
    // Run after the last change, so that the notches are worked out from all three walls and their
    // final types.
    house().refitAllWalls();
    Wall* c = house().getWall(2);
    for (const auto& course : c->getRows()) {
        for (const auto& log : course.getBeamsConst()) {
            for (const auto& notch : log.getDishes())
                EXPECT_GT(std::fabs(notch->getPosition() + log.getOrigin().z() - 5000.0), 500.0)
                    << "a notch away from the crossing with b";
        }
    }
    (void)a;
}
