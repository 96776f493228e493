/*
 * Checks how walls on one line are gathered into a house axis, kept in order and named, and how
 * axis letters and labels are written. The fixture creates and owns the walls, while an axis
 * starts from one wall and takes more through addWall, which accepts only walls on its line. The
 * start, end and order of the walls follow from their positions, and nameWalls numbers them in
 * that order.
 */
#include "model/walls/house_axis.h"

#include <gtest/gtest.h>

#include "model/walls/house_axis_names.h"
#include "model/walls/tests/wall_test_support.h"

using logic_model::HouseAxis;
using logic_model::Wall;
using math::geometry3D::Point;

namespace {

class HouseAxisTest : public wall_test::WallFixture {
protected:
    Wall* wall(const Point& a, const Point& b)
    {
        walls.push_back(std::make_unique<Wall>(nullptr, Wall::wallFrame(a, b, profile.getWidth()), (b - a).length(),
                                               &profile, Wall::kAllFull, 0, 2));
        return walls.back().get();
    }

    // Owns the walls while an axis holds plain pointers to them. Growing the vector moves the
    // owning pointers but not the walls, so pointers returned earlier stay valid.
    std::vector<std::unique_ptr<Wall>> walls;
};

}  // namespace

TEST_F(HouseAxisTest, WallsAddedInAnyOrderLieSortedAlongTheAxis)
{
    Wall* first = wall(Point(0, 0, 0), Point(0, 0, 3000));
    Wall* second = wall(Point(0, 0, 3000), Point(0, 0, 5000));
    Wall* third = wall(Point(0, 0, 6000), Point(0, 0, 8000));
    // The axis starts from the farthest wall, so the order checked below comes from sorting and
    // not from the calls. The gap between 5000 and 6000 does not keep the third wall off the axis.
    HouseAxis axis(third);
    EXPECT_TRUE(axis.addWall(first));
    EXPECT_TRUE(axis.addWall(second));
    EXPECT_EQ(axis.getStartPoint(), Point(0, 0, 0));
    EXPECT_EQ(axis.getEndPoint(), Point(0, 0, 8000));
    EXPECT_EQ(axis.getWalls(), (std::list<Wall*>{first, second, third}));
    axis.nameWalls("А");
    EXPECT_EQ(first->getName(), "А.1");
    EXPECT_EQ(second->getName(), "А.2");
    EXPECT_EQ(third->getName(), "А.3");
    EXPECT_EQ(axis.getName(), "А");
}

TEST_F(HouseAxisTest, LineToleranceAndDrawingDirection)
{
    HouseAxis axis(wall(Point(0, 0, 0), Point(0, 0, 5000)));
    // The tolerance across the line lies between 0.000005, which is accepted, and 0.00002, which
    // is not.
    EXPECT_TRUE(axis.holdsWall(wall(Point(0.000005, 0, 6000), Point(0.000005, 0, 7000))));
    EXPECT_FALSE(axis.holdsWall(wall(Point(0.00002, 0, 6000), Point(0.00002, 0, 7000))));
    // Drawn backwards: only its end can move the axis end.
    EXPECT_TRUE(axis.addWall(wall(Point(0, 0, 8000), Point(0, 0, 6000))));
    // The axis ended at 5000. The new wall's end at 6000 extends it, but its start at 8000 does
    // not count.
    EXPECT_EQ(axis.getEndPoint(), Point(0, 0, 6000));
    // A wall that left the line is dropped.
    Wall* moved = wall(Point(0, 0, 9000), Point(0, 0, 9500));
    EXPECT_TRUE(axis.addWall(moved));
    moved->setGuidePoints(Point(500, 0, 9000), Point(500, 0, 9500));
    // Adding a wall the axis already holds checks its position again. It is now 500 off the line,
    // so it is taken out, and removeWall then finds nothing to remove.
    EXPECT_FALSE(axis.addWall(moved));
    EXPECT_FALSE(axis.removeWall(moved));
}

TEST_F(HouseAxisTest, ObliqueAxisTakesCollinearObliqueSegmentsOnly)
{
    HouseAxis axis(wall(Point(0, 0, 0), Point(1000, 0, 1000)));
    EXPECT_EQ(axis.getKind(), 2);
    EXPECT_TRUE(axis.holdsSegment(Point(2000, 0, 2000), Point(3000, 0, 3000)));
    // This segment touches the axis at the origin but runs along z, so one shared point is not
    // enough.
    EXPECT_FALSE(axis.holdsSegment(Point(0, 0, 0), Point(0, 0, 1000)));
}

TEST_F(HouseAxisTest, ZeroLengthWallIsKindZero)
{
    // Start and end coincide, so there is no direction to classify.
    EXPECT_EQ(logic_model::wallDirectionKind(*wall(Point(5, 0, 5), Point(5, 0, 5))), 0);
}

TEST(AxisLetterName, CountsInBase27OverTheDrawingAlphabet)
{
    // The digits are those of the number less one: 28 gives 27 = 1 * 27 + 0, so the letters are Б
    // and А, and 730 gives 729 = 1 * 729, so БАА. Zero is treated like 1.
    const std::pair<unsigned, const char*> cases[] = {{0, "А"},  {1, "А"},   {2, "Б"},   {27, "Я"},
                                                      {28, "БА"}, {55, "ВА"}, {729, "ЯЯ"}, {730, "БАА"}};
    for (const auto& c : cases)
        EXPECT_EQ(logic_model::axisLetterName(c.first), c.second) << c.first;
}

TEST(AxisLabels, PositionsNumbersAndStoredNames)
{
    EXPECT_EQ(logic_model::writeAxisLabel(false, true, 1, 4), "1");
    // With the second flag false the position counts from the other end: the first of four becomes
    // 4.
    EXPECT_EQ(logic_model::writeAxisLabel(false, false, 1, 4), "4");
    EXPECT_EQ(logic_model::writeAxisLabel(true, true, 2, 3), "Б");
    EXPECT_EQ(logic_model::writeStoredAxisName(2, {"X", "Y"}), "Y");
    // Stored names are counted from 1, so position 3 lies past the two names and gives a question
    // mark.
    EXPECT_EQ(logic_model::writeStoredAxisName(3, {"X", "Y"}), "?");
}
