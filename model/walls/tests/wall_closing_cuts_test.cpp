/*
 * Checks what closing a cut at a point on a wall's elevation does to the logs. Each test first
 * shapes the courses with gaps, flat cuts or an emptied course, then calls closeCutAt with a point
 * whose y picks the course and whose z picks the place along the wall. The result is read back as
 * the start and end of each log in a course. Gaps at that place in neighbouring courses close
 * together with the one hit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/core/profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace {

using namespace logic_model;
using math::geometry3D::Affine;
using math::geometry3D::Point;

struct Span {
    double start;
    double end;
};

// The count is asserted first because the loop indexes the expected spans by log. A failed assert
// leaves this helper but not the calling test, so the course index in the message tells the calls
// apart.
void expectSpans(const BeamsRow& course, const std::vector<Span>& expected, int index)
{
    ASSERT_EQ(course.getBeamCount(), expected.size()) << "course " << index;
    std::size_t i = 0;
    for (const Beam& log : course.getBeamsConst()) {
        EXPECT_NEAR(log.getOrigin().z(), expected[i].start, 1e-6) << "course " << index << " log " << i;
        EXPECT_NEAR(log.getOrigin().z() + log.getLength(), expected[i].end, 1e-6) << "course " << index << " log " << i;
        ++i;
    }
}

CutEdge edgeAt(double position)
{
    CutEdge edge;
    edge.position = position;
    return edge;
}

// A four-course wall 6000 long of round logs, row height 170; course levels
// 0, 170, 340, 510.
class ClosingCutsTest : public ::testing::Test {
protected:
    ClosingCutsTest() : wall(std::make_unique<Wall>(nullptr, Affine(), 6000, &profile, Wall::kAllFull, 0, 3)) {}

    BeamsRow& course(int i) { return *wall->getRow(i); }
    // The middle of a course, away from the joints between courses: course 1 gives 170 + 85 = 255,
    // inside 170..340.
    static double levelOf(int i) { return 170.0 * i + 85.0; }

    // Declared before the wall because the wall is built with its address; it is also destroyed
    // after the wall.
    Profile profile;
    std::unique_ptr<Wall> wall;
};

TEST_F(ClosingCutsTest, ClosingAGapJoinsTheColumnAboveAndBelow)
{
    for (int i : {0, 1, 2})
        course(i).cutBetweenEdges(edgeAt(1000), edgeAt(1900), false);
    course(3).cutBetweenEdges(edgeAt(3000), edgeAt(3500), false);  // another column
    // z 1500 lies in the gap 1000..1900 of courses 0 to 2. Course 3 is whole at 1500, so its own
    // gap at 3000..3500 has to stay.
    wall->closeCutAt(Point(110, levelOf(1), 1500));
    for (int i : {0, 1, 2})
        expectSpans(course(i), {{0, 6000}}, i);
    expectSpans(course(3), {{0, 3000}, {3500, 6000}}, 3);
}

TEST_F(ClosingCutsTest, ClosingBeforeTheFirstAndAfterTheLastLog)
{
    course(1).cutBetweenEdges(edgeAt(0), edgeAt(800), false);
    course(2).cutBetweenEdges(edgeAt(0), edgeAt(500), false);
    // The gaps need not match: 300 lies in both 0..800 and 0..500, and the log after each gap is
    // drawn back to 0. The second half does the same at the far end, where 5500 lies in 4000..6000
    // and 5000..6000.
    wall->closeCutAt(Point(110, levelOf(1), 300));
    expectSpans(course(1), {{0, 6000}}, 1);
    expectSpans(course(2), {{0, 6000}}, 2);

    course(1).cutBetweenEdges(edgeAt(4000), edgeAt(6000), false);
    course(0).cutBetweenEdges(edgeAt(5000), edgeAt(6000), false);
    wall->closeCutAt(Point(110, levelOf(1), 5500));
    expectSpans(course(1), {{0, 6000}}, 1);
    expectSpans(course(0), {{0, 6000}}, 0);
}

TEST_F(ClosingCutsTest, EmptyCourseGetsOneLogOverTheWall)
{
    course(2).clear();
    wall->closeCutAt(Point(110, levelOf(2), 2000));
    expectSpans(course(2), {{0, 6000}}, 2);
}

TEST_F(ClosingCutsTest, WithoutAGapTheCoveringBandFlatCutsGo)
{
    FlatCut band;
    band.setInner(true);
    band.setType(FlatCut::kFront);
    band.setOffset(900);
    band.setWidth(1200);
    FlatCut elsewhere = band;
    elsewhere.setOffset(4000);
    for (int i : {1, 2}) {
        course(i).getBeam(0)->addFlatCut(band);
        course(i).getBeam(0)->addFlatCut(elsewhere);
    }
    course(0).getBeam(0)->addFlatCut(elsewhere);
    // No course has a gap at 1500, so the flat cuts covering that place are removed instead: the
    // band 900..2100 goes, and 4000..5200 stays. The logs themselves remain whole.
    wall->closeCutAt(Point(110, levelOf(1), 1500));
    for (int i : {0, 1, 2}) {
        ASSERT_EQ(course(i).getBeam(0)->getFlatCuts().size(), 1u) << i;
        EXPECT_EQ(course(i).getBeam(0)->getFlatCuts()[0].getOffset(), 4000) << i;
        expectSpans(course(i), {{0, 6000}}, i);
    }
}

TEST_F(ClosingCutsTest, PointsOutsideTheElevationChangeNothing)
{
    course(1).cutBetweenEdges(edgeAt(4000), edgeAt(6000), false);
    const double height = wall->getHeight();
    // Points exactly on the outline, at z 0 and 6000 or at y 0 and the full height, count as
    // outside too. The end gap in course 1 would show a wrong closing at 6000.
    for (const Point& p : {Point(110, levelOf(1), 6000), Point(110, levelOf(1), 6500), Point(110, levelOf(1), 0),
                           Point(110, 0, 5000), Point(110, height, 5000), Point(110, height + 10, 5000)}) {
        wall->closeCutAt(p);
        expectSpans(course(1), {{0, 4000}}, 1);
    }
}

}  // namespace
