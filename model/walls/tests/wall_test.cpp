// A wall's course stack and wall type, its frame, and its link to a library
// profile.
#include <gtest/gtest.h>

#include <memory>

#include "model/walls/tests/wall_test_support.h"

namespace {

using namespace wall_test;
using logic_model::BeamProfile;
using logic_model::EmbrasurePlacement;

class WallLayout : public WallFixture {};

TEST_F(WallLayout, CoursesBelowTheFirstFilledOneStayEmpty)
{
    // The second and third arguments are the first filled and the last course. Courses 0 and 1
    // exist without logs and still take up 170 each, which keeps course 2 at height 340.
    const auto wall = makeWall(Wall::kAllFull, 2, 5);
    ASSERT_EQ(wall->getRowCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const BeamsRow* course = wall->getRow(i);
        ASSERT_NE(course, nullptr);
        if (i < 2)
            EXPECT_TRUE(course->isEmpty()) << i;
        else
            EXPECT_SPANS(logSpans(*course), span(0, 6000));
        EXPECT_EQ(course->getMode(), BeamsRow::kFullCourse);
        EXPECT_DOUBLE_EQ(course->getOrigin().y(), 170.0 * i);
    }
    // Both answers are course indices counted from the bottom of the stack, so empty courses below
    // are included in the count.
    EXPECT_EQ(wall->getFirstFilledRow(), 2);
    EXPECT_EQ(wall->getLastFilledRow(), 5);
    EXPECT_DOUBLE_EQ(wall->getLength(), 6000.0);
    EXPECT_DOUBLE_EQ(wall->getHeight(), 6 * 170.0);
    EXPECT_EQ(wall->getName(), "Не назначена");
}

TEST_F(WallLayout, HalfCourseAtTheBottomOfATypeOneWall)
{
    const auto wall = makeWall(Wall::kBottomHalf, 2, 5);
    // The names cross over: a lower half course is built from the upper half of the section, so
    // its height has to be looked up there.
    const double half = profile.getBeamProfile(Profile::kUpperHalfSection)->getRowHeight();
    // Without a real difference in height the origins below could not tell a half course from a
    // full one.
    ASSERT_LT(half, 170.0);
    // The wall type shapes the bottom course even when it is empty, as it is here with filling
    // from course 2.
    EXPECT_EQ(wall->getRow(0)->getMode(), BeamsRow::kLowerHalfCourse);
    EXPECT_DOUBLE_EQ(wall->getRow(0)->getHeight(), half);
    EXPECT_DOUBLE_EQ(wall->getRow(1)->getOrigin().y(), half);
    EXPECT_DOUBLE_EQ(wall->getRow(2)->getOrigin().y(), half + 170.0);
    EXPECT_EQ(wall->getRow(5)->getMode(), BeamsRow::kFullCourse);
}

TEST_F(WallLayout, SingleCourseOfATypeFourWallEndsWithTheTopRule)
{
    const auto wall = makeWall(Wall::kBothHalves, 0, 0);
    ASSERT_EQ(wall->getRowCount(), 1);
    // The one course is both bottom and top, and the rule for the top wins.
    EXPECT_EQ(wall->getRow(0)->getMode(), BeamsRow::kUpperHalfCourse);
}

TEST_F(WallLayout, WallTypeChangesSetTheEndCourses)
{
    struct Case {
        int from;
        int to;
        // Modes as getMode returns them: 0 is a full course, 1 the lower half and 3 the upper
        // half.
        int bottom;
        int top;
    };
    const Case cases[] = {
        {Wall::kAllFull, Wall::kBothHalves, 1, 3},
        {Wall::kBothHalves, Wall::kAllFull, 0, 0},
        {Wall::kBottomHalf, Wall::kTopHalf, 0, 3},
        {Wall::kTopHalf, Wall::kBottomHalf, 1, 0},
    };
    for (const Case& c : cases) {
        const auto wall = makeWall(c.from, 0, 4);
        // The change has to work both ways: an end course that the new type no longer wants as a
        // half must turn full again, as with the bottom course when going from kBottomHalf to
        // kTopHalf.
        wall->setWallType(c.to);
        EXPECT_EQ(wall->getWallType(), c.to);
        EXPECT_EQ(wall->getRow(0)->getMode(), c.bottom) << c.from << " -> " << c.to;
        EXPECT_EQ(wall->getRow(4)->getMode(), c.top) << c.from << " -> " << c.to;
        EXPECT_EQ(wall->getRow(2)->getMode(), 0);
        // A new mode changes the height of course 0, so the courses above have to be stacked
        // again.
        EXPECT_DOUBLE_EQ(wall->getRow(1)->getOrigin().y(), wall->getRow(0)->getHeight());
    }
}

TEST_F(WallLayout, FindsTheCourseAtALevel)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    int index = -1;
    // A level exactly at the top, 1700, is accepted and gives 10, one more than the last index. A
    // caller must not use the result as an existing course without checking it.
    EXPECT_TRUE(wall->findRowAtLevel(wall->getHeight(), index));
    EXPECT_EQ(index, 10);
    EXPECT_FALSE(wall->findRowAtLevel(-1.0, index));
    EXPECT_FALSE(wall->findRowAtLevel(wall->getHeight() + 1.0, index));
    EXPECT_TRUE(wall->findRowAtLevel(0.0, index));
    EXPECT_EQ(index, 0);
    // A level on the line between two courses belongs to the upper one: 340 is 2 * 170 and gives
    // course 2, while 339.9 still gives course 1.
    EXPECT_TRUE(wall->findRowAtLevel(340.0, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(wall->findRowAtLevel(339.9, index));
    EXPECT_EQ(index, 1);
    EXPECT_DOUBLE_EQ(wall->getRowsHeightBelow(3), 510.0);
    // An index past the top is treated as the whole stack instead of failing.
    EXPECT_DOUBLE_EQ(wall->getRowsHeightBelow(99), wall->getHeight());
}

TEST_F(WallLayout, EmptyWallAnswersWithTheCourseCount)
{
    // The first filled course lies beyond the last one, so four courses are made and none gets a
    // log.
    const auto wall = makeWall(Wall::kAllFull, 4, 3);
    ASSERT_EQ(wall->getRowCount(), 4);
    // Having no filled course is reported as the course count, 4, and not as a negative index;
    // getRow gives null for it.
    EXPECT_EQ(wall->getFirstFilledRow(), 4);
    EXPECT_EQ(wall->getLastFilledRow(), 4);
}

TEST_F(WallLayout, IndexAccessorsGiveNullOutsideTheLists)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 2);
    EXPECT_EQ(wall->getRow(-1), nullptr);
    EXPECT_EQ(wall->getRow(3), nullptr);
    EXPECT_NE(wall->getRow(2), nullptr);
    EXPECT_EQ(wall->getEmbrasure(0), nullptr);
    EXPECT_EQ(wall->getEmbrasure(-1), nullptr);
    EXPECT_EQ(wall->getRow(0)->getBeam(1), nullptr);
    EXPECT_NE(wall->getRow(0)->getBeam(0), nullptr);
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 200, false}, rectangle(800, 300), 0));
    EXPECT_NE(wall->getEmbrasure(0), nullptr);
    EXPECT_EQ(wall->getEmbrasure(1), nullptr);
}

TEST_F(WallLayout, LogLengthsOfFullAndHalfCourses)
{
    const auto wall = makeWall(Wall::kBothHalves, 0, 3);
    // Courses 1 and 2 are full, courses 0 and 3 are halves, so each sum counts two logs of 6000.
    EXPECT_DOUBLE_EQ(wall->getFullLogLength(), 2 * 6000.0);
    EXPECT_DOUBLE_EQ(wall->getHalfLogLength(), 2 * 6000.0);
}

TEST(WallFrame, GuideLineLiesMidwayAcrossTheWall)
{
    const math::geometry3D::Affine frame = Wall::wallFrame(Point(0, 0, 0), Point(0, 0, 6000), 220);
    // Across the wall, local x runs from 0 to the width of 220 and the guide line lies at 110. The
    // frame's origin is therefore shifted by -110, while height and position along the wall are
    // not.
    EXPECT_EQ(frame.apply(Point(0, 0, 0)), Point(-110, 0, 0));
    EXPECT_EQ(frame.apply(Point(220, 0, 0)), Point(110, 0, 0));
    EXPECT_EQ(frame.apply(Point(110, 0, 6000)), Point(0, 0, 6000));
    EXPECT_EQ(frame.apply(Point(110, 300, 0)), Point(0, 300, 0));

    Profile profile;
    profile.setSection(BeamProfile(220, 220, 170, 0, "Брус", "Б"));
    // The wall gets only the frame and works its guide points back out from it. That gives the
    // original points because the frame was made with the same width, 220, as the profile's
    // section.
    const Wall drawn(nullptr, frame, 6000, &profile, Wall::kAllFull, 0, 2);
    EXPECT_EQ(drawn.getStartPoint(), Point(0, 0, 0));
    EXPECT_EQ(drawn.getEndPoint(), Point(0, 0, 6000));
}

class WallProfile : public WallFixture {};

TEST_F(WallProfile, WiderProfileKeepsGuideLineAndLogsAndRestacksCourses)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 9);
    ASSERT_TRUE(wall->addEmbrasure(EmbrasurePlacement{1000, 340, false}, rectangle(1200, 1020), 0));
    Profile wider;
    // Width 300 and row height 200, against the row height of 170 that the wall was built with.
    wider.setSection(BeamProfile(300, 240, 200, 0, "Брус", "Б"));

    EXPECT_TRUE(wall->setProfile(&wider));

    EXPECT_EQ(wall->getLinkedProfile(), &wider);
    // The link is kept on both sides, so the old profile must drop the wall when the new one takes
    // it.
    EXPECT_TRUE(profile.getWalls().empty());
    ASSERT_EQ(wider.getWalls().size(), 1u);
    EXPECT_DOUBLE_EQ(wall->getWidth(), 300.0);
    EXPECT_EQ(wall->getStartPoint(), Point(0, 0, 0));
    EXPECT_EQ(wall->getEndPoint(), Point(0, 0, 6000));
    // The guide line stays and the wall widens evenly about it, so the local origin moves to half
    // the new width, -150.
    EXPECT_EQ(wall->localTransform().apply(Point(0, 0, 0)), Point(-150, 0, 0));
    for (int i = 0; i < 10; ++i) {
        EXPECT_SPANS(logSpans(*wall->getRow(i)), span(0, 6000));
        EXPECT_DOUBLE_EQ(wall->getRow(i)->getOrigin().y(), 200.0 * i);
    }
    // The contour's scale follows the new row height, whereas the offset runs along the wall and
    // does not depend on the section.
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getContour().getScale(), 200.0);
    EXPECT_DOUBLE_EQ(wall->getEmbrasure(0)->getOffset(), 1000.0);
}

TEST_F(WallProfile, WallHoldingCoursesRefusesToLoseItsProfile)
{
    const auto wall = makeWall(Wall::kAllFull, 0, 3);
    // Courses need a section to be built from, so both ways of removing the profile are refused,
    // and a refusal has to leave the link intact on both sides.
    EXPECT_FALSE(wall->linkProfile(nullptr));
    EXPECT_FALSE(wall->setProfile(nullptr));
    EXPECT_EQ(wall->getLinkedProfile(), &profile);
    ASSERT_EQ(profile.getWalls().size(), 1u);
    EXPECT_EQ(profile.getWalls()[0], wall.get());
}

TEST_F(WallProfile, WallWithoutCoursesUnlinksAndKeepsItsSection)
{
    Profile bar;
    bar.setSection(BeamProfile(150, 150, 150, 0, "Брус", "Б"));
    // Runs the same check through setProfile and linkProfile. The wall is created anew each time,
    // and the list of the shared profile must be empty again before the next round.
    for (const bool throughSetProfile : {false, true}) {
        Wall wall;
        ASSERT_TRUE(wall.linkProfile(&bar));
        ASSERT_EQ(bar.getWalls().size(), 1u);
        EXPECT_TRUE(throughSetProfile ? wall.setProfile(nullptr) : wall.linkProfile(nullptr));
        EXPECT_EQ(wall.getLinkedProfile(), nullptr);
        EXPECT_TRUE(bar.getWalls().empty());
        // The width comes from the section the wall keeps for itself, so it outlives the link.
        EXPECT_DOUBLE_EQ(wall.getWidth(), 150.0);
    }
}

TEST_F(WallProfile, WallAnswersFromItsOwnSectionWhenItsProfileGoes)
{
    auto doomed = std::make_unique<Profile>();
    doomed->setSection(BeamProfile::makeLogProfile());
    const Wall wall(nullptr, Wall::wallFrame(Point(0, 0, 0), Point(0, 0, 6000), doomed->getWidth()), 6000,
                    doomed.get(), Wall::kBothHalves, 0, 4);
    const double height = wall.getHeight();
    // The halves cross over again: the bottom course takes the upper half of the section and the
    // top course the lower half. Both heights are read now because the profile is about to be
    // destroyed.
    const double lowerHalf = doomed->getBeamProfile(Profile::kUpperHalfSection)->getRowHeight();
    const double upperHalf = doomed->getBeamProfile(Profile::kLowerHalfSection)->getRowHeight();

    // Destroying the profile must clear the wall's pointer to it, or the checks below would read
    // freed memory.
    doomed.reset();

    EXPECT_EQ(wall.getLinkedProfile(), nullptr);
    EXPECT_DOUBLE_EQ(wall.getHeight(), height);
    EXPECT_DOUBLE_EQ(wall.getRow(0)->getHeight(), lowerHalf);
    EXPECT_DOUBLE_EQ(wall.getRow(4)->getHeight(), upperHalf);
    EXPECT_DOUBLE_EQ(wall.getRow(2)->getHeight(), 170.0);
    // The courses lose the library profile as well but still have a section to answer from, which
    // is the wall's own.
    EXPECT_EQ(wall.getRow(2)->getLogLibraryProfile(), nullptr);
    ASSERT_NE(wall.getRow(2)->getLogSection(), nullptr);
}

TEST_F(WallProfile, CopiesRegisterWithTheProfileOnce)
{
    const auto wall = makeWall(Wall::kBottomHalf, 1, 3);
    const Wall copy(*wall);
    EXPECT_EQ(copy.getLinkedProfile(), &profile);
    // One entry for the original and one for the copy: the four copied courses must not add
    // entries of their own.
    EXPECT_EQ(profile.getWalls().size(), 2u);
    EXPECT_EQ(copy.getRowCount(), 4);
    EXPECT_EQ(copy.getWallType(), Wall::kBottomHalf);
    EXPECT_DOUBLE_EQ(copy.getStoredHeight(), wall->getHeight());
    for (const BeamsRow& course : copy.getRows())
        EXPECT_EQ(course.getParent(), &copy);
}

}  // namespace
