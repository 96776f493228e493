/*
 * Checks where the dowel layout puts dowels in the logs of a wall, how single dowels or all of
 * them are removed, and how placements are counted in the house. A layout works on windows of
 * courses that one dowel joins: it steps along the logs from the end distance, moves candidates
 * out of notch zones and away from existing dowels, and adds a closing dowel near the far end.
 * Most expected positions follow from the fixed distances in the fixture's place helper, with the
 * dowel length deciding how many courses a window holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/tests/model_test_support.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace {

using namespace logic_model;
using math::geometry3D::Affine;
using math::geometry3D::Point;

std::vector<double> dowelsOf(const Beam& log)
{
    std::vector<double> positions;
    for (const DowelHole& dowel : log.getDowels())
        positions.push_back(dowel.position);
    return positions;
}

void expectDowels(const Beam& log, const std::vector<double>& expected, const char* what)
{
    const std::vector<double> actual = dowelsOf(log);
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << " dowel " << i;
}

// Walls of round logs 220 with row height 170 (the default wall profile); the
// project's dowel defaults.
class DowelLayoutTest : public ::testing::Test {
protected:
    Wall& makeWall(int courses, double length)
    {
        // The last argument is the index of the top course, so three courses are 0 to 2.
        wall = std::make_unique<Wall>(nullptr, Affine(), length, &profile, Wall::kAllFull, 0, courses - 1);
        return *wall;
    }

    // In order: step 1500, distance from the ends 250, distance from notches 1000, least distance
    // between dowels 750, then the dowel's length and diameter.
    void place(double dowelLength = 50) { wall->placeDowels(1500, 250, 1000, 750, dowelLength, 30); }

    Beam& logOf(int course, std::size_t index = 0) { return *wall->getRow(course)->getBeam(index); }

    Profile profile;
    std::unique_ptr<Wall> wall;
};

TEST_F(DowelLayoutTest, StepFromTheEndsAndAClosingDowel)
{
    makeWall(3, 6000);
    place();
    for (int course = 0; course < 3; ++course)
        expectDowels(logOf(course), {250, 1750, 3250, 4750, 5750}, "course");
    for (const DowelHole& dowel : logOf(1).getDowels())
        EXPECT_EQ(dowel.kind, DowelHole::kPlacedKind);
}

TEST_F(DowelLayoutTest, NotchZonesPushTheCandidateOn)
{
    makeWall(3, 6000);
    NotchRequest r;
    r.position = 2000;
    r.width = 220;
    r.depth = 85;
    for (BeamsRow& course : wall->getRows())
        course.addNotch(r);
    place();
    // The notch at 2000 keeps 1000..3000 free, so the candidate at 1750 moves to 3000 and stepping
    // goes on from there to 4500. The closing dowel at 5750 is 1250 further on.
    for (int course = 0; course < 3; ++course)
        expectDowels(logOf(course), {250, 3000, 4500, 5750}, "course");
}

TEST_F(DowelLayoutTest, ShortOverlapTakesOnlyTheClosingDowel)
{
    makeWall(3, 1200);
    place();
    // 250 and 1200 - 250 = 950 are 700 apart, less than the minimum of 750, so both cannot stand
    // and the closing dowel wins.
    for (int course = 0; course < 3; ++course)
        expectDowels(logOf(course), {950}, "course");
}

TEST_F(DowelLayoutTest, WallNoTallerThanOneDowelGetsNone)
{
    // A dowel of 50 joins two courses, which is the whole of this wall.
    makeWall(2, 6000);
    logOf(0).addDowel(100, 1);  // the layout replaces every dowel
    place();
    EXPECT_TRUE(logOf(0).getDowels().empty());
    EXPECT_TRUE(logOf(1).getDowels().empty());
}

TEST_F(DowelLayoutTest, LongDowelsJoinThreeCoursesInOverlappingWindows)
{
    // 400 / 170 gives three courses per dowel without snapping: the windows
    // [0, 3), [2, 5) and [4, 7) share courses 2 and 4, whose dowels keep the
    // next window's candidates 750 away.
    makeWall(7, 6000);
    place(400);
    const std::vector<double> single{250, 1750, 3250, 4750, 5750};
    const std::vector<double> shared{250, 1000, 1750, 2500, 3250, 4000, 4750, 5750};
    expectDowels(logOf(0), single, "course 0");
    expectDowels(logOf(1), single, "course 1");
    expectDowels(logOf(2), shared, "course 2");
    // Course 3 belongs to the middle window alone. There 250 is taken in course 2, so the row
    // starts 750 further on at 1000 and continues to 2500 and 4000, each 750 from its neighbours
    // in course 2. The next step, 5500, would be 250 from the dowel at 5750.
    expectDowels(logOf(3), {1000, 2500, 4000}, "course 3");
    expectDowels(logOf(4), shared, "course 4");
    expectDowels(logOf(5), single, "course 5");
    expectDowels(logOf(6), single, "course 6");
}

TEST_F(DowelLayoutTest, OverlapShorterThanTheEndDistanceGetsNoClosingDowel)
{
    makeWall(3, 6000);
    BeamsRow& middle = *wall->getRow(1);
    middle.cutGap(middle.getBeam(0), 3000, 2900);  // logs 0..3000 and 5900..6000
    ASSERT_EQ(middle.getBeamCount(), 2u);
    place();
    // The first log ends at 3000, so its closing dowel is at 2750. The second log is 100 long,
    // less than the end distance of 250, and takes none.
    expectDowels(*middle.getBeam(0), {250, 1750, 2750}, "first log of course 1");
    EXPECT_TRUE(middle.getBeam(1)->getDowels().empty());
    // Without the 100 mm stack the closing dowel would land at 5750 on the
    // logs below and above, with no partner in course 1.
    for (int course : {0, 2})
        for (double position : dowelsOf(logOf(course)))
            EXPECT_LT(position, 5000) << "course " << course;
}

TEST_F(DowelLayoutTest, RemoveNearTakesADowelCloserThan50)
{
    makeWall(3, 6000);
    place();
    const double level = 170 + 85;  // inside course 1
    // A distance of exactly 50 is too far; 49 is near enough. The point's height picks course 1,
    // and the neighbouring courses keep their dowels even though they were placed together.
    wall->removeDowelNear(Point(110, level, 1750 + 50));
    EXPECT_EQ(logOf(1).getDowels().size(), 5u);
    wall->removeDowelNear(Point(110, level, 1750 + 49));
    expectDowels(logOf(1), {250, 3250, 4750, 5750}, "course 1");
    EXPECT_EQ(logOf(0).getDowels().size(), 5u);
    EXPECT_EQ(logOf(2).getDowels().size(), 5u);

    wall->removeDowelNear(Point(110, -10, 250));  // below the wall: nothing
    wall->removeDowelNear(Point(110, level, 6000.5));  // beyond the log: nothing
    EXPECT_EQ(logOf(1).getDowels().size(), 4u);
}

TEST_F(DowelLayoutTest, ClearDropsEveryDowel)
{
    makeWall(3, 6000);
    place();
    wall->clearDowels();
    for (int course = 0; course < 3; ++course)
        EXPECT_TRUE(logOf(course).getDowels().empty());
}

class DowelCountTest : public model_test::ProjectFixture {};

TEST_F(DowelCountTest, PlacementsAreCountedIntoTheWallsOwnHouse)
{
    Profile profile;
    Wall wall(&house(), Affine(), 6000, &profile, Wall::kAllFull, 0, 2);
    // Starts from a number other than 0 to show that a layout adds to the count and does not
    // replace it.
    house().setDowelCount(7);
    wall.placeDowels(1500, 250, 1000, 750, 50, 30);
    // Two windows of two logs, five dowels on each log of each window.
    EXPECT_EQ(house().getDowelCount(), 7u + 2 * 2 * 5);

    // With no parent there is no house to count into, so the 20 from the first wall stay as they
    // are.
    Wall loose(nullptr, Affine(), 6000, &profile, Wall::kAllFull, 0, 2);
    loose.placeDowels(1500, 250, 1000, 750, 50, 30);
    EXPECT_EQ(house().getDowelCount(), 7u + 20);
}

}  // namespace
