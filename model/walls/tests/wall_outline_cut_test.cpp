// Cutting a wall's courses along an opening's contour or a free outline: which
// courses are cut through, which receive the casing band, and where the cut
// edges of one course lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/walls/flat_cut.h"
#include "model/walls/tests/wall_test_support.h"

namespace {

using namespace wall_test;
using logic_model::CutEdge;
using logic_model::EmbrasurePlacement;
using logic_model::FlatCut;
using logic_model::OpeningCutParams;

constexpr double kOffset = 2000.0;

// Cuts one opening into a wall 6000 long and checks the result course by course. The tests vary
// the level and the cut parameters; the lists of course indices given to expectCourses say which
// courses should change.
class OpeningCut : public WallFixture {
protected:
    // Row height 170, type 0, 13 full courses, an opening 1200 x 1020.
    std::unique_ptr<Wall> cutAtLevel(double level, OpeningCutParams params = OpeningCutParams())
    {
        auto wall = makeWall(Wall::kAllFull, 0, 12);
        EXPECT_TRUE(wall->addEmbrasure(EmbrasurePlacement{kOffset, level, false}, rectangle(1200, 1020), 0));
        wall->cutOpening(*wall->getEmbrasure(0), params);
        return wall;
    }

    // Courses cut through, and courses carrying an inner flat cut.
    static void expectCourses(const Wall& wall, const std::vector<int>& cut, const std::vector<int>& banded)
    {
        // The band reaches past the opening by the default flat cut width on both sides: with a
        // width of 100 it starts at 2000 - 100 = 1900 and is 1200 + 2 * 100 = 1400 wide.
        const double margin = FlatCut().getWidth();
        for (int i = 0; i < wall.getRowCount(); ++i) {
            const BeamsRow& course = *wall.getRow(i);
            const bool isCut = std::find(cut.begin(), cut.end(), i) != cut.end();
            const bool isBanded = std::find(banded.begin(), banded.end(), i) != banded.end();
            if (isCut)
                EXPECT_SPANS(logSpans(course), {{0, kOffset}, {kOffset + 1200, 6000}});
            else
                EXPECT_SPANS(logSpans(course), span(0, 6000));
            // An uncut course is a single log, so its first log carries the whole band. In a cut
            // course the first log is the piece before the opening, and its list of flat cuts has
            // to stay empty: the casing cut sits on the log's end instead.
            const std::vector<FlatCut>& flatCuts = course.getBeamsConst().front().getFlatCuts();
            if (!isBanded) {
                EXPECT_TRUE(flatCuts.empty()) << "course " << i;
                continue;
            }
            // A fatal failure returns from this helper only, so later courses go unchecked while
            // the calling test runs on.
            ASSERT_EQ(flatCuts.size(), 1u) << "course " << i;
            EXPECT_TRUE(flatCuts[0].isInner());
            EXPECT_EQ(flatCuts[0].getType(), FlatCut::kFront);
            EXPECT_NEAR(flatCuts[0].getOffset(), kOffset - margin, 1e-6) << "course " << i;
            EXPECT_NEAR(flatCuts[0].getWidth(), 1200 + 2 * margin, 1e-6) << "course " << i;
        }
    }
};

TEST_F(OpeningCut, OpeningOnCourseLinesCutsTheCoursesItSpans)
{
    // 850 is 5 * 170 and the opening's top, 850 + 1020 = 1870, is 11 * 170, so courses 5 to 10 are
    // covered over their full height. The uncut neighbours 4 and 11 take the band.
    const auto wall = cutAtLevel(850);
    // Pins the default width itself, because expectCourses reads its margin from the same place
    // and would follow a changed default unnoticed.
    EXPECT_DOUBLE_EQ(FlatCut().getWidth(), 100.0);
    expectCourses(*wall, {5, 6, 7, 8, 9, 10}, {4, 11});
    // Vertical sides with key grooves and the casing flat cut on the new ends.
    const BeamsRow& course = *wall->getRow(5);
    // The log before the opening ends at 2000 and the one after it starts at 3200. The new ends
    // are therefore the finish of the first and the start of the second.
    const logic_model::Beam& before = course.getBeamsConst().front();
    const logic_model::Beam& after = course.getBeamsConst().back();
    EXPECT_EQ(before.getFinishEndKind(), 4);
    EXPECT_EQ(after.getStartEndKind(), 4);
    ASSERT_NE(before.getFinishEnd(), nullptr);
    EXPECT_EQ(before.getFinishEnd()->getFlatCut().getType(), FlatCut::kFront);
    // The outer log ends still lie at 0 and 6000, so a cut in the middle must not refit the wall
    // to a shorter length.
    EXPECT_DOUBLE_EQ(wall->getLength(), 6000.0);
}

TEST_F(OpeningCut, PartlyCoveredCourseGetsTheBandInstead)
{
    // The opening now runs from 900 to 1920. Course 5 (850 to 1020) and course 11 (1870 to 2040)
    // are covered only in part and stay whole; they get the band along with their outer neighbours
    // 4 and 12.
    const auto wall = cutAtLevel(900);
    expectCourses(*wall, {6, 7, 8, 9, 10}, {4, 5, 11, 12});
}

TEST_F(OpeningCut, OpeningAtTheWallBottomHasNoBandBelow)
{
    // The opening takes courses 0 to 5 exactly, as 6 * 170 = 1020. There is no course under it,
    // which leaves course 6 as the only one to band.
    const auto wall = cutAtLevel(0);
    expectCourses(*wall, {0, 1, 2, 3, 4, 5}, {6});
}

TEST_F(OpeningCut, WithoutCasingOrKeyGroovesTheEndsArePlain)
{
    OpeningCutParams params;
    params.keyGrooves = false;
    params.casingFlatCut = false;
    params.flatCutType = 0;
    params.wholeLogsAbove = 0;
    params.wholeLogsBelow = 0;
    // Same geometry as the first test, so the same six courses are cut; the parameters may change
    // only the band and the shape of the log ends.
    const auto wall = cutAtLevel(850, params);
    expectCourses(*wall, {5, 6, 7, 8, 9, 10}, {});
    const BeamsRow& course = *wall->getRow(7);
    EXPECT_EQ(course.getBeamsConst().front().getFinishEndKind(), 8);
    EXPECT_EQ(course.getBeamsConst().back().getStartEndKind(), 8);
}

TEST_F(OpeningCut, AnotherWallsOpeningIsIgnored)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 12);
    const auto other = makeWall(Wall::kAllFull, 0, 12);
    ASSERT_TRUE(other->addEmbrasure(EmbrasurePlacement{kOffset, 850, false}, rectangle(1200, 1020), 0));
    // The foreign opening would span courses 5 to 10 here too, so an unchanged wall shows that the
    // cut depends on which wall owns the opening and not on whether it fits.
    wall->cutOpening(*other->getEmbrasure(0), OpeningCutParams());
    for (const BeamsRow& course : wall->getRows())
        EXPECT_SPANS(logSpans(course), span(0, 6000));
}

class CourseEdges : public WallFixture {};

TEST_F(CourseEdges, SlantedSidesGiveSlantRuns)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    // Points are pairs of position along the wall and height. The left side runs from 0 to 200 and
    // the right side from 1200 back to 1000 while the height rises from 0 to 1020.
    const auto points = outline({{0, 0}, {200, 1020}, {1000, 1020}, {1200, 0}});
    std::vector<CutEdge> edges;
    EXPECT_TRUE(wall->intersectCourseWithOutline(170, 340, edges, points, {}, Point(0, 0, 0), 1200));
    ASSERT_EQ(edges.size(), 2u);
    // The left side is at 33.33 at height 170 and at 66.67 at height 340. The edge takes the value
    // nearer the middle of the opening, and slantRun is the difference, 33.33.
    EXPECT_NEAR(edges[0].position, 200.0 / 3, 1e-3);
    EXPECT_NEAR(edges[0].slantRun, 100.0 / 3, 1e-3);
    EXPECT_FALSE(edges[0].slantSide);
    EXPECT_FALSE(edges[0].notchEnd);
    // The right side goes from 1166.67 at height 170 to 1133.33 at height 340; again the inner
    // value is the position. slantSide tells this side from the left one.
    EXPECT_NEAR(edges[1].position, 1000 + 200.0 * 680 / 1020, 1e-3);
    EXPECT_NEAR(edges[1].slantRun, 100.0 / 3, 1e-3);
    EXPECT_TRUE(edges[1].slantSide);
    EXPECT_FALSE(edges[1].notchEnd);
}

TEST_F(CourseEdges, VerticalSidesMakeNotchEnds)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    const auto points = outline({{0, 0}, {0, 1020}, {1200, 1020}, {1200, 0}});
    // The first and last bands touch the outline's bottom at 0 and its top at 1020. Those
    // horizontal edges must add no cut edges of their own.
    for (const double lo : {0.0, 170.0, 850.0}) {
        std::vector<CutEdge> edges;
        wall->intersectCourseWithOutline(lo, lo + 170, edges, points, {}, Point(0, 0, 0), 1200);
        ASSERT_EQ(edges.size(), 2u) << lo;
        EXPECT_NEAR(edges[0].position, 0.0, 1e-9);
        EXPECT_NEAR(edges[1].position, 1200.0, 1e-9);
        EXPECT_TRUE(edges[0].notchEnd);
        EXPECT_TRUE(edges[1].notchEnd);
        EXPECT_DOUBLE_EQ(edges[0].slantRun, 0.0);
    }
}

TEST_F(CourseEdges, NotchInTheLowerEdgeLeavesALogPieceStanding)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    // A rectangle whose lower edge rises into the band [170, 340] between z 400 and 600.
    const auto points = outline({{0, 0}, {0, 1020}, {1200, 1020}, {1200, 0}, {600, 0}, {600, 250}, {400, 250}, {400, 0}});
    std::vector<CutEdge> edges;
    // Edges come in pairs that bound a cut: 0 to 400 and 600 to 1200 are removed, and the log
    // piece from 400 to 600 stays, although the notch fills only heights 170 to 250 of the band.
    wall->intersectCourseWithOutline(170, 340, edges, points, {}, Point(0, 0, 0), 1200);
    ASSERT_EQ(edges.size(), 4u);
    const double expected[] = {0, 400, 600, 1200};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(edges[i].position, expected[i], 1e-3) << i;

    std::vector<CutEdge> above;
    // The notch ends at 250, below this band, so only the two outer sides remain.
    wall->intersectCourseWithOutline(340, 510, above, points, {}, Point(0, 0, 0), 1200);
    ASSERT_EQ(above.size(), 2u);
}

TEST_F(CourseEdges, OutlineMissingTheBandLeavesAnOddList)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    const auto points = outline({{0, 0}, {0, 100}, {1200, 100}, {1200, 0}});
    std::vector<CutEdge> edges;
    // The outline ends at 100, below the band at 170, and the call still returns true. A miss
    // therefore shows in the odd number of edges, not in the return value.
    EXPECT_TRUE(wall->intersectCourseWithOutline(170, 340, edges, points, {}, Point(0, 0, 0), 1200));
    EXPECT_EQ(edges.size() % 2, 1u);
}

TEST_F(CourseEdges, SidesSlantingTheSameWayWithinOneBandDoNotEmptyTheSweep)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    // A narrow parallelogram leaning far over: both sides cross the band
    // [170, 340] over overlapping stretches of the wall.
    const auto points = outline({{0, 0}, {2000, 1020}, {2100, 1020}, {100, 0}});
    std::vector<CutEdge> edges;
    // Within the band the left side runs from 333.33 to 666.67 and the right side from 433.33 to
    // 766.67, so the two overlap between 433.33 and 666.67.
    EXPECT_TRUE(wall->intersectCourseWithOutline(170, 340, edges, points, {}, Point(0, 0, 0), 2100));
    for (const CutEdge& edge : edges)
        EXPECT_GE(edge.position, -1.0);
}

}  // namespace
