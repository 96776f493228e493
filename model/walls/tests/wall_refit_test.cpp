// A wall follows its logs, and its logs and openings stay where they are in
// the house when the user drags its guide points; editing of the course stack
// and the fit test of openings.
#include <gtest/gtest.h>

#include "model/core/update_guard.h"
#include "model/walls/notch_request.h"
#include "model/walls/tests/wall_test_support.h"

namespace {

using namespace wall_test;
using logic_model::EmbrasurePlacement;

// Tests change the wall from either end of the link: by moving its guide points, which must carry
// over to the logs, or by changing logs, which must carry back to the wall's frame and length.
// Openings and notches are held relative to the wall's start, so their stored positions change
// whenever that start moves along the wall.
class WallRefit : public WallFixture {
protected:
    // Adds a notch of fixed size, so that a test can follow its position alone through a refit.
    void addNotchAt(BeamsRow& course, double position)
    {
        logic_model::NotchRequest request;
        request.position = position;
        request.width = 200;
        request.depth = 40;
        request.angle = 90;
        course.addNotch(request);
    }
};

TEST_F(WallRefit, DraggingTheEndOutwardLengthensEveryCourse)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 4);
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 200, false}, rectangle(900, 500), 0));
    // Only the end moves, so each course grows by 500 while the opening's offset, counted from the
    // unmoved start, stays at 1000.
    wall->setEndPoint(Point(0, 0, 6500));
    EXPECT_DOUBLE_EQ(wall->getLength(), 6500.0);
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 0));
    EXPECT_EQ(wall->getEndPoint(), Point(0, 0, 6500));
    for (const BeamsRow& course : wall->getRows())
        EXPECT_SPANS(logSpans(course), span(0, 6500));
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getOffset(), 1000.0);
}

TEST_F(WallRefit, DraggingTheStartInwardKeepsLogsAndOpeningsInPlace)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 4);
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 200, false}, rectangle(900, 500), 0));
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{50, 200, false}, rectangle(200, 500), 0));
    // The start moves 300 along the wall, so positions counted from it drop by 300 while the logs
    // lose their first 300. The first opening goes from 1000 to 700 and thereby stays put in the
    // house.
    wall->setStartPoint(Point(0, 0, 300));
    EXPECT_DOUBLE_EQ(wall->getLength(), 5700.0);
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 300));
    EXPECT_EQ(wall->getEndPoint(), Point(0, 0, 6000));
    for (const BeamsRow& course : wall->getRows())
        EXPECT_SPANS(logSpans(course), span(0, 5700));
    // The second opening now lies wholly before the wall's start.
    ASSERT_EQ(wall->getEmbrasureCount(), 1);
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getOffset(), 700.0);
}

TEST_F(WallRefit, MovingBothGuidePointsAlikeLeavesCoursesAlone)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 2);
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 100, false}, rectangle(900, 300), 0));
    // Both points shift by (1000, 0, 500), so direction and length are unchanged. This is a move
    // of the whole wall: the opening travels with it and keeps its offset, unlike when one end is
    // dragged.
    wall->setGuidePoints(Point(1000, 0, 500), Point(1000, 0, 6500));
    EXPECT_DOUBLE_EQ(wall->getLength(), 6000.0);
    EXPECT_EQ(wall->getStartPoint(), Point(1000, 0, 500));
    for (const BeamsRow& course : wall->getRows())
        EXPECT_SPANS(logSpans(course), span(0, 6000));
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getOffset(), 1000.0);
}

TEST_F(WallRefit, RigidMoveNeedsTheSameLengthWithinAHundredthOfAMillimetre)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 2);
    // The new length differs from 6000 by 0.005, which is within 0.01, so the move is accepted and
    // the wall takes the length of the given points.
    EXPECT_TRUE(wall->moveTo(Point(0, 0, 1000), Point(0, 0, 7000.005)));
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 1000));
    EXPECT_NEAR(wall->getLength(), 6000.005, 1e-9);
    // The length is compared with the current 6000.005: 6000.02 is 0.015 off and is refused. A
    // refused move leaves the guide points as they were.
    EXPECT_FALSE(wall->moveTo(Point(0, 0, 0), Point(6000.02, 0, 0)));
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 1000));
    // A turn from the z axis to the x axis counts as rigid too, since only the length is compared;
    // 6000 is 0.005 away from the current length.
    EXPECT_TRUE(wall->moveTo(Point(0, 0, 0), Point(6000, 0, 0)));
    EXPECT_EQ(wall->getEndPoint(), Point(6000, 0, 0));
    for (const BeamsRow& course : wall->getRows())
        EXPECT_SPANS(logSpans(course), span(0, 6000));
}

TEST_F(WallRefit, CuttingAwayTheStartOfEveryLogMovesTheWallStart)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 3);
    for (BeamsRow& course : wall->getRows())
        addNotchAt(course, 3000);
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 170, false}, rectangle(900, 300), 0));

    // All courses have to give up their first 400 before the wall can start later, because the
    // wall spans the full reach of its logs.
    for (BeamsRow& course : wall->getRows())
        course.getBeams().front().shiftStart(400);

    // The wall's origin moves to where the logs now begin, so the logs again start at 0 in wall
    // coordinates and the length drops to 5600.
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 400));
    EXPECT_EQ(wall->getEndPoint(), Point(0, 0, 6000));
    EXPECT_DOUBLE_EQ(wall->getLength(), 5600.0);
    for (const BeamsRow& course : wall->getRows()) {
        EXPECT_SPANS(logSpans(course), span(0, 5600));
        // A notch can be reached through the course and through the log it cuts. Both must report
        // 3000 - 400 = 2600, or the two views of one notch would drift apart.
        ASSERT_EQ(course.getDishes().size(), 1u);
        EXPECT_NEAR(course.getDishes()[0]->getPosition(), 2600.0, 1e-6);
        ASSERT_EQ(course.getBeamsConst().front().getDishCount(), 1u);
        EXPECT_NEAR(course.getBeamsConst().front().getDish(0)->getPosition(), 2600.0, 1e-6);
    }
    // The offset falls by 400 with the moved start; the level is a height and is not touched by a
    // change along the wall.
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getOffset(), 600.0);
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getLevel(), 170.0);
}

TEST_F(WallRefit, LengtheningOneLastLogPastTheEndLengthensTheWall)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 3);
    // One log is enough to lengthen the wall to 6200. The other courses keep their 6000, in
    // contrast to dragging the end point, which lengthens them all.
    wall->getRow(2)->getBeams().back().shiftFinish(200);
    EXPECT_DOUBLE_EQ(wall->getLength(), 6200.0);
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 0));
    EXPECT_SPANS(logSpans(*wall->getRow(1)), span(0, 6000));
    EXPECT_SPANS(logSpans(*wall->getRow(2)), span(0, 6200));
}

TEST_F(WallRefit, WallWithoutLogsKeepsFrameAndLength)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 2);
    {
        // The guard spans the clearing of all courses and is gone at the end of the block, before
        // the explicit refit below.
        logic_model::UpdateGuard guard(wall.get());
        for (BeamsRow& course : wall->getRows())
            course.clear();
    }
    // With no log left there is no reach to measure, so the refit has to keep the old frame and
    // length instead of shrinking the wall to nothing.
    wall->refitRows(wall->getRow(0));
    EXPECT_DOUBLE_EQ(wall->getLength(), 6000.0);
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 0));
    EXPECT_EQ(wall->getEndPoint(), Point(0, 0, 6000));
}

TEST_F(WallRefit, DuplicatingTheBottomHalfCourse)
{
    const auto wall = makeWall(Wall::kBottomHalf, 0, 4);
    const double half = wall->getRow(0)->getHeight();
    // The original stays the lower half course and the copy above it becomes full, since a wall of
    // this type has its half course only at the bottom.
    wall->duplicateRow(0);
    ASSERT_EQ(wall->getRowCount(), 6);
    EXPECT_EQ(wall->getRow(0)->getMode(), BeamsRow::kLowerHalfCourse);
    EXPECT_EQ(wall->getRow(1)->getMode(), BeamsRow::kFullCourse);
    EXPECT_DOUBLE_EQ(wall->getRow(1)->getOrigin().y(), half);
    EXPECT_DOUBLE_EQ(wall->getRow(2)->getOrigin().y(), half + 170.0);
    // Courses are stacked anew after the insertion: course 5 rests on the half course and four
    // full ones.
    EXPECT_DOUBLE_EQ(wall->getRow(5)->getOrigin().y(), half + 4 * 170.0);
    EXPECT_SPANS(logSpans(*wall->getRow(1)), span(0, 6000));
}

TEST_F(WallRefit, DuplicatingTheTopHalfCourseMakesTheLowerCopyFull)
{
    for (const int type : {Wall::kTopHalf, Wall::kBothHalves}) {
        const auto wall = makeWall(type, 0, 3);
        // Course 3 is the top half course. After the copy the half section belongs to the new top,
        // course 4, so course 3 must turn full.
        wall->duplicateRow(3);
        ASSERT_EQ(wall->getRowCount(), 5);
        EXPECT_EQ(wall->getRow(3)->getMode(), BeamsRow::kFullCourse) << type;
        EXPECT_EQ(wall->getRow(4)->getMode(), BeamsRow::kUpperHalfCourse) << type;
        EXPECT_DOUBLE_EQ(wall->getRow(4)->getOrigin().y(), wall->getRowsHeightBelow(4));
    }
    // A single course of this wall type is an upper half course. Once duplicated, the two courses
    // are bottom and top at the same time as being neighbours, so each takes its own half and no
    // full course appears.
    const auto single = makeWall(Wall::kBothHalves, 0, 0);
    single->duplicateRow(0);
    EXPECT_EQ(single->getRow(0)->getMode(), BeamsRow::kLowerHalfCourse);
    EXPECT_EQ(single->getRow(1)->getMode(), BeamsRow::kUpperHalfCourse);
}

TEST_F(WallRefit, DeletingTheBottomCourseOfATypeOneWall)
{
    const auto wall = makeWall(Wall::kBottomHalf, 0, 4);
    // The former course 1 becomes the bottom course and has to turn into the lower half, which
    // also lowers everything above it.
    wall->deleteRow(0);
    ASSERT_EQ(wall->getRowCount(), 4);
    EXPECT_EQ(wall->getRow(0)->getMode(), BeamsRow::kLowerHalfCourse);
    EXPECT_DOUBLE_EQ(wall->getRow(1)->getOrigin().y(), wall->getRow(0)->getHeight());
    // An index past the last course is ignored.
    wall->deleteRow(7);
    EXPECT_EQ(wall->getRowCount(), 4);
}

TEST_F(WallRefit, ExtendingAppendsCoursesHoldingTheNewLog)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    // The wall has courses 0 to 9, so 10 to 14 are all new and follow on without a gap.
    wall->extendRows(0, 6000, 10, 14);
    ASSERT_EQ(wall->getRowCount(), 15);
    for (int i = 0; i < 15; ++i) {
        EXPECT_SPANS(logSpans(*wall->getRow(i)), span(0, 6000));
        EXPECT_DOUBLE_EQ(wall->getRow(i)->getOrigin().y(), 170.0 * i);
    }
}

// Extending adds log only beyond the outermost ends of a course and leaves cuts between them
// alone. For example, 1000 to 8000 on course 3 covers its cut from 2000 to 3000, yet only 6000 to
// 8000 is added. If the new stretch does not touch the logs, it becomes a separate one: course 4
// ends at 4000, so adding 6000 to 9000 leaves a gap from 4000 to 6000.
TEST_F(WallRefit, ExtendingCoversEveryCourseBeyondItsLogsAndTheWallFollows)
{
    using Spans = std::vector<std::pair<double, double>>;
    // Wall 0 .. 6000 of courses 0 .. 4; course 4 ends at 4000, course 3 has a
    // cut from 2000 to 3000. Spans are taken from the wall's start afterwards.
    const struct {
        const char* name;
        // The stretch to extend over, with the wall starting at 0; first and last are course
        // indices, both included, and may lie above the present top.
        double from, to;
        int first, last;
        // Where the wall starts in the house afterwards, and its length. Extending from -3000 to 0
        // gives -3000 and 9000, and moves the cut at 2000 to 3000 on to 5000 to 6000 in wall
        // coordinates.
        double start, length;
        // Expected spans for each course from the bottom up; the size is also the expected course
        // count. Asking for courses 7 and 8 creates 5 and 6 as well, and those stay empty.
        std::vector<Spans> courses;
    } cases[] = {
        {"the short course on to the end", 4000, 6000, 2, 4, 0, 6000,
         {span(0, 6000), span(0, 6000), span(0, 6000), {{0, 2000}, {3000, 6000}}, span(0, 6000)}},
        {"on from the end", 6000, 9000, 0, 4, 0, 9000,
         {span(0, 9000), span(0, 9000), span(0, 9000), {{0, 2000}, {3000, 9000}}, {{0, 4000}, {6000, 9000}}}},
        {"back from the start", -3000, 0, 0, 4, -3000, 9000,
         {span(0, 9000), span(0, 9000), span(0, 9000), {{0, 5000}, {6000, 9000}}, span(0, 7000)}},
        {"clear of the logs", 7000, 9000, 0, 1, 0, 9000,
         {{{0, 6000}, {7000, 9000}}, {{0, 6000}, {7000, 9000}}, span(0, 6000), {{0, 2000}, {3000, 6000}},
          span(0, 4000)}},
        {"over the cut and on", 1000, 8000, 3, 3, 0, 8000,
         {span(0, 6000), span(0, 6000), span(0, 6000), {{0, 2000}, {3000, 8000}}, span(0, 4000)}},
        {"inside, two courses more", 1000, 5000, 0, 6, 0, 6000,
         {span(0, 6000), span(0, 6000), span(0, 6000), {{0, 2000}, {3000, 6000}}, span(0, 5000),
          span(1000, 5000), span(1000, 5000)}},
        {"courses above a gap of missing ones", 0, 6000, 7, 8, 0, 6000,
         {span(0, 6000), span(0, 6000), span(0, 6000), {{0, 2000}, {3000, 6000}}, span(0, 4000), {}, {},
          span(0, 6000), span(0, 6000)}},
    };
    for (const auto& c : cases) {
        const auto wall = makeWall(Wall::kAllFull, 0, 4);
        // Shortening one course leaves the wall at 6000, because the others still reach that far.
        wall->getRow(4)->getBeams().back().shiftFinish(-2000);
        // Takes 1000 out of the log from 2000 on, leaving 0 to 2000 and 3000 to 6000.
        wall->getRow(3)->cutGap(&wall->getRow(3)->getBeams().front(), 2000, 1000);
        ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 200, false}, rectangle(900, 300), 0));
        wall->extendRows(c.from, c.to, c.first, c.last);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(wall->getStartPoint().z(), c.start, 1e-6);
        EXPECT_NEAR(wall->getLength(), c.length, 1e-6);
        ASSERT_EQ(wall->getRowCount(), static_cast<int>(c.courses.size()));
        for (int i = 0; i < wall->getRowCount(); ++i) {
            EXPECT_SPANS(logSpans(*wall->getRow(i)), c.courses[static_cast<std::size_t>(i)]);
            // Empty courses take up height as well, so the ones above a gap are not set lower.
            EXPECT_DOUBLE_EQ(wall->getRow(i)->getOrigin().y(), wall->getRowsHeightBelow(i));
        }
        // The opening keeps its place in the house.
        ASSERT_EQ(wall->getEmbrasureCount(), 1);
        // Offset and wall start must add up to the old position: when the start goes to -3000 the
        // offset becomes 4000.
        EXPECT_NEAR(wall->getEmbrasure(0)->getOffset() + wall->getStartPoint().z(), 1000.0, 1e-6);
    }

    const auto topless = makeWall(Wall::kAllFull, 0, 4);
    // An existing course without logs has no ends to extend from, so it receives the whole stretch
    // just like the newly added course 5.
    topless->getRow(4)->clear();
    topless->extendRows(0, 6000, 4, 5);
    ASSERT_EQ(topless->getRowCount(), 6);
    EXPECT_SPANS(logSpans(*topless->getRow(4)), span(0, 6000));
    EXPECT_SPANS(logSpans(*topless->getRow(5)), span(0, 6000));
}

TEST_F(WallRefit, ExtendingATypeThreeWallKeepsOneTopHalfCourse)
{
    const auto wall = makeWall(Wall::kTopHalf, 0, 2);
    // Course 3 was the top half course. With course 4 placed over it, it becomes full and the new
    // top takes the half section.
    wall->extendRows(0, 6000, 3, 4);
    ASSERT_EQ(wall->getRowCount(), 5);
    EXPECT_EQ(wall->getRow(2)->getMode(), BeamsRow::kFullCourse);
    EXPECT_EQ(wall->getRow(3)->getMode(), BeamsRow::kFullCourse);
    EXPECT_EQ(wall->getRow(4)->getMode(), BeamsRow::kUpperHalfCourse);
}

TEST_F(WallRefit, SettingRowsRefitsTheWallToThem)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 2);
    const auto other = makeWall(Wall::kAllFull, 0, 2, 4000);
    std::list<BeamsRow> rows = other->getRows();
    // The courses come from a wall 4000 long, and the receiving wall follows them. Their parent
    // has to be set to the new owner, or they would go on reporting to the other wall.
    wall->setRows(rows);
    EXPECT_DOUBLE_EQ(wall->getLength(), 4000.0);
    for (const BeamsRow& course : wall->getRows())
        EXPECT_EQ(course.getParent(), wall.get());
}

class WallOpenings : public WallFixture {};

TEST_F(WallOpenings, OpeningReachingBeforeTheWallStartFits)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    // The opening covers -100 to 900 and overlaps the wall, which is enough to fit. The offset is
    // stored as given and not moved up to 0.
    EXPECT_TRUE(wall->addEmbrasure(EmbrasurePlacement{-100, 500, false}, rectangle(1000, 1020), 0));
    ASSERT_EQ(wall->getEmbrasureCount(), 1);
    EXPECT_EQ(wall->getEmbrasure(0)->getParent(), wall.get());
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getOffset(), -100.0);
}

TEST_F(WallOpenings, OpeningsOffTheWallOrCrossingThemselvesAreRefused)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    logic_model::EmbrasureContour bowTie;
    // The sides from (0, 0) to (1000, 1000) and from (1000, 0) to (0, 1000) cross in the middle.
    bowTie.setPoints(outline({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}));
    struct Case {
        // The last member of the placement selects how the level is read: as a height when false,
        // as a number of courses when true.
        EmbrasurePlacement placement;
        logic_model::EmbrasureContour contour;
    };
    // The wall is 6000 long and 10 * 170 = 1700 high. Eleven courses up means 1870, above the top,
    // whereas a height of 11 would have fitted.
    const Case refused[] = {
        {{1000, 200, false}, bowTie},
        {{7000, 200, false}, rectangle(1000, 1000)},  // beyond the end
        {{-2000, 200, false}, rectangle(1000, 1000)},  // before the start
        {{1000, 2000, false}, rectangle(1000, 1000)},  // above the top
        {{1000, 11, true}, rectangle(1000, 1000)},     // eleven courses up
    };
    for (const Case& c : refused)
        EXPECT_FALSE(wall->addEmbrasure(c.placement, c.contour, 0)) << c.placement.offset;
    EXPECT_EQ(wall->getEmbrasureCount(), 0);
    // Two courses up is 340, and the top at 1340 is still within the wall, so the same way of
    // giving the level is accepted.
    EXPECT_TRUE(wall->addEmbrasure({1000, 2, true}, rectangle(1000, 1000), 0));
}

TEST_F(WallOpenings, RemovingOpenings)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    for (double offset : {500.0, 2000.0, 4000.0})
        ASSERT_TRUE(wall->addEmbrasure({offset, 300, false}, rectangle(800, 900), 0));
    // Taking out the middle opening moves the later one down an index, so index 1 now gives the
    // opening at 4000.
    wall->removeEmbrasure(wall->getEmbrasure(1));
    ASSERT_EQ(wall->getEmbrasureCount(), 2);
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(1)->getOffset(), 4000.0);
    wall->removeEmbrasureAt(0);
    // Index 5 is past the end and removes nothing; the single opening left comes from the call
    // before it.
    wall->removeEmbrasureAt(5);
    ASSERT_EQ(wall->getEmbrasureCount(), 1);
    wall->clearEmbrasures();
    EXPECT_EQ(wall->getEmbrasureCount(), 0);
}

}  // namespace
