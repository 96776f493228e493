/*
 * Checks how one course of logs in a wall reacts to being cut, notched, joined, extended, shifted,
 * copied, trimmed or linked to another profile library. A test edits the top course of a freshly
 * built two-course wall, then reads back the logs' spans, ends, flat cuts, dowels and notches.
 * Positions given to the course run along the wall, while a log counts its own from its start, so
 * much of the expected arithmetic is a shift between the two. Logs are indexed in order of start,
 * so an index can mean another log after an edit.
 */
#include "model/walls/beams_row.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/wall.h"

namespace {

using namespace logic_model;
using math::geometry3D::Affine;

struct Span {
    double start;
    double end;
};

std::vector<Span> spans(const BeamsRow& course)
{
    std::vector<Span> result;
    for (const Beam& log : course.getBeamsConst())
        result.push_back({log.getOrigin().z(), log.getOrigin().z() + log.getLength()});
    return result;
}

void expectSpans(const BeamsRow& course, const std::vector<Span>& expected)
{
    const std::vector<Span> actual = spans(course);
    // An ASSERT leaves only this helper, not the calling test, which goes on to its next lines.
    // Here it keeps the loop from indexing past the end of actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-6) << "log " << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, 1e-6) << "log " << i;
    }
}

// Sets the position alone. The other fields keep their defaults, which give a plain end; a test
// that wants a shaped end sets them on the result.
CutEdge edgeAt(double position)
{
    CutEdge edge;
    edge.position = position;
    return edge;
}

// The offset counts from the start of the log that gets the cut. Depth and radius are fixed so
// that the split test can see both survive when a cut becomes a log end.
FlatCut innerCut(double offset, double width)
{
    FlatCut cut;
    cut.setInner(true);
    cut.setType(FlatCut::kFront);
    cut.setOffset(offset);
    cut.setWidth(width);
    cut.setDepth(20);
    cut.setRadius(5);
    return cut;
}

// A two-course wall 6000 long of bars 200 wide, row height 170 and overlap 30
// (slant height 200). The tests work on the top course; the bottom one keeps
// its log 0..6000, so the wall's extent stays put whatever the top course holds.
class CourseTest : public ::testing::Test {
protected:
    CourseTest()
    {
        profile.setSection(BeamProfile(200, 200, 170, 0, "Брус", "Бр"));
        wall = std::make_unique<Wall>(nullptr, Affine(), 6000, &profile, Wall::kAllFull, 0, 1);
    }

    BeamsRow& course() { return wall->getRows().back(); }
    // Dereferences what getBeam returns, which is null outside the list, so i must be below the
    // current log count.
    Beam& log(std::size_t i) { return *course().getBeam(i); }

    // Declared before wall and so destroyed after it: the wall's logs point to this profile.
    Profile profile;
    std::unique_ptr<Wall> wall;
};

TEST_F(CourseTest, TakesSectionLengthAndIndexFromItsWall)
{
    EXPECT_EQ(course().getHeight(), 170);
    EXPECT_EQ(course().getWallLength(), 6000);
    EXPECT_EQ(course().getIndexInWall(), 1);
    EXPECT_EQ(course().getNumberText(), "2");
    EXPECT_EQ(wall->getRows().front().getIndexInWall(), 0);
    EXPECT_EQ(log(0).getBeamProfile(), profile.getBeamProfile(Profile::kFullSection));
    EXPECT_EQ(log(0).getLibraryProfile(), &profile);

    // A course without a wall answers with zeros and null instead of needing a parent.
    BeamsRow loose;
    EXPECT_EQ(loose.getHeight(), 0);
    EXPECT_EQ(loose.getWallLength(), 0);
    EXPECT_EQ(loose.getLogSection(), nullptr);
}

TEST_F(CourseTest, IndexAccessorsGiveNullOutsideTheList)
{
    EXPECT_NE(course().getBeam(0), nullptr);
    EXPECT_EQ(course().getBeam(1), nullptr);
    course().removeBeamAt(3);
    EXPECT_EQ(course().getBeamCount(), 1u);
}

TEST_F(CourseTest, LogsStaySortedByStart)
{
    course().clear();
    // Added out of order on purpose. The total below is 1000 + 500 + 1000 = 2500, so the gaps
    // between the logs do not count.
    course().addBeam(3000, 1000);
    course().addBeam(0, 1000);
    course().addBeam(1500, 500);
    expectSpans(course(), {{0, 1000}, {1500, 2000}, {3000, 4000}});
    EXPECT_EQ(course().getTotalLength(), 2500);
    Beam* first = nullptr;
    Beam* last = nullptr;
    ASSERT_TRUE(course().getFirstAndLast(first, last));
    EXPECT_EQ(first->getOrigin().z(), 0);
    EXPECT_EQ(last->getOrigin().z(), 3000);
}

TEST_F(CourseTest, CutBetweenEdgesLeavesPlainEndsAtTheGap)
{
    course().cutBetweenEdges(edgeAt(1000), edgeAt(1900), false);
    expectSpans(course(), {{0, 1000}, {1900, 6000}});
    EXPECT_EQ(log(0).getFinishEnd(), nullptr);
    EXPECT_EQ(log(1).getStartEnd(), nullptr);
}

TEST_F(CourseTest, CutBetweenEdgesGivesKeyGrooveAndFlatCutEnds)
{
    // The first edge shapes the finish of the log before the gap, the second the start of the log
    // after it. A flat cut end keeps the default kind and is told apart by the flat cut it
    // carries.
    CutEdge a = edgeAt(1000);
    a.notchEnd = true;
    CutEdge b = edgeAt(1900);
    b.flatCutEnd = true;
    b.flatCutType = FlatCut::kBack;
    course().cutBetweenEdges(a, b, false);
    expectSpans(course(), {{0, 1000}, {1900, 6000}});
    EXPECT_EQ(log(0).getFinishEndKind(), BeamEnd::kRectSlot);
    ASSERT_NE(log(1).getStartEnd(), nullptr);
    EXPECT_EQ(log(1).getStartEndKind(), BeamEnd::kDefault);
    EXPECT_EQ(log(1).getStartEnd()->getFlatCut().getType(), FlatCut::kBack);
}

TEST_F(CourseTest, CutBetweenEdgesSkipsGapsAndRemovesLogsInside)
{
    course().clear();
    course().addBeam(0, 1000);
    course().addBeam(1200, 300);
    course().addBeam(2000, 1000);
    // The log 1200..1500 lies wholly between the edges and goes; the edges themselves fall into
    // gaps, so the neighbours keep their lengths.
    course().cutBetweenEdges(edgeAt(1050), edgeAt(1900), false);
    expectSpans(course(), {{0, 1000}, {2000, 3000}});
    // Two equal edges inside the log 0..1000 leave it whole. Splitting without a gap is done by
    // cutGap with a width of 0.
    course().cutBetweenEdges(edgeAt(500), edgeAt(500), false);
    EXPECT_EQ(course().getBeamCount(), 2u);
}

TEST_F(CourseTest, SplitHandsFlatCutsAndDowelsToTheirPieces)
{
    Beam& whole = log(0);
    // Against a gap of 1000..1900 these cuts lie at 200..500 (before it), 800..2200 (across it),
    // 3000..3200 (after it), 1600..1900 (inside it) and 1900..2000 (starting at its far edge).
    for (const FlatCut& cut : {innerCut(200, 300), innerCut(800, 1400), innerCut(3000, 200), innerCut(1600, 300),
                               innerCut(1900, 100)})
        whole.addFlatCut(cut);
    whole.addDowel(500, 2);
    whole.addDowel(2500, 1);
    course().splitBeam(whole, edgeAt(1000), edgeAt(1900), false);
    expectSpans(course(), {{0, 1000}, {1900, 6000}});

    const Beam& first = log(0);
    const Beam& second = log(1);
    // Offsets on the second piece lose 1900: 3000 becomes 1100 and 1900 becomes 0. The cut at 1600
    // goes to the first piece with its offset unchanged. Both lists keep the order in which the
    // cuts were added, not the order of offsets.
    ASSERT_EQ(first.getFlatCuts().size(), 2u);
    EXPECT_EQ(first.getFlatCuts()[0].getOffset(), 200);
    EXPECT_EQ(first.getFlatCuts()[0].getWidth(), 300);
    EXPECT_EQ(first.getFlatCuts()[1].getOffset(), 1600);
    ASSERT_EQ(second.getFlatCuts().size(), 2u);
    EXPECT_EQ(second.getFlatCuts()[0].getOffset(), 1100);
    EXPECT_EQ(second.getFlatCuts()[1].getOffset(), 0);

    ASSERT_NE(first.getFinishEnd(), nullptr);
    ASSERT_NE(second.getStartEnd(), nullptr);
    // The cut across the gap leaves neither list a member but turns into an end on each side: 1000
    // - 800 = 200 wide on the first piece, 2200 - 1900 = 300 on the second. Its offset becomes 0,
    // since it now begins at the log's end.
    for (const auto& [end, width] : {std::pair<const BeamEnd*, double>{first.getFinishEnd(), 200.0},
                                     std::pair<const BeamEnd*, double>{second.getStartEnd(), 300.0}}) {
        EXPECT_EQ(end->getKind(), BeamEnd::kDefault);
        EXPECT_EQ(end->getFlatCut().getType(), FlatCut::kFront);
        EXPECT_EQ(end->getFlatCut().getWidth(), width);
        EXPECT_EQ(end->getFlatCut().getDepth(), 20);
        EXPECT_EQ(end->getFlatCut().getRadius(), 5);
        EXPECT_EQ(end->getFlatCut().getOffset(), 0);
    }

    ASSERT_EQ(first.getDowels().size(), 1u);
    EXPECT_EQ(first.getDowels()[0].position, 500);
    ASSERT_EQ(second.getDowels().size(), 1u);
    // 2500 along the whole log is 2500 - 1900 = 600 along the second piece.
    EXPECT_NEAR(second.getDowels()[0].position, 600, 1e-9);
    EXPECT_EQ(second.getDowels()[0].kind, 1);
}

TEST_F(CourseTest, SplitKeepsTheStartEndOnTheFirstPiece)
{
    log(0).setStartEndKind(BeamEnd::kArc);
    // A gap of 0 splits the log into two that touch at 2000. The new ends are plain, and the arc
    // stays with the piece that holds the old start.
    course().cutGap(&log(0), 2000, 0);
    expectSpans(course(), {{0, 2000}, {2000, 6000}});
    EXPECT_EQ(log(0).getStartEndKind(), BeamEnd::kArc);
    EXPECT_EQ(log(0).getFinishEnd(), nullptr);
    EXPECT_EQ(log(1).getStartEnd(), nullptr);
}

TEST_F(CourseTest, SlantedCutsSizeTheirEndsByTheSlantHeight)
{
    CutEdge a = edgeAt(1000);
    a.slantRun = 100;
    CutEdge b = edgeAt(1900);
    b.slantRun = 100;
    course().cutBetweenEdges(a, b, true);
    ASSERT_EQ(course().getBeamCount(), 2u);
    const auto* finish = dynamic_cast<const SlantBeamEnd*>(log(0).getFinishEnd());
    const auto* start = dynamic_cast<const SlantBeamEnd*>(log(1).getStartEnd());
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(start, nullptr);
    // Both ends are as high as the slant height of 200, not the row height of 170. The finish end
    // is as wide as the run of 100, while the start end is scaled by 200 / 170 to about 117.65.
    // The cut type tells a finish (0) from a start (1).
    EXPECT_DOUBLE_EQ(finish->getHeight(), 200);
    EXPECT_DOUBLE_EQ(finish->getWidth(), 100);
    EXPECT_EQ(finish->getCutType(), 0);
    EXPECT_DOUBLE_EQ(start->getHeight(), 200);
    EXPECT_NEAR(start->getWidth(), 200.0 / 170.0 * 100.0, 1e-9);
    EXPECT_EQ(start->getCutType(), 1);

    // A log that only starts inside the cut takes the edge's own run.
    course().clear();
    course().addBeam(1500, 2000);
    course().cutBetweenEdges(a, b, true);
    expectSpans(course(), {{1900, 3500}});
    const auto* shortened = dynamic_cast<const SlantBeamEnd*>(log(0).getStartEnd());
    ASSERT_NE(shortened, nullptr);
    EXPECT_DOUBLE_EQ(shortened->getWidth(), 100);
    EXPECT_EQ(shortened->getCutType(), 1);
}

TEST_F(CourseTest, ThroughCrossingCutsAGapAndIsNotRecorded)
{
    NotchRequest r;
    r.position = 3000;
    r.angle = 90;
    r.width = 150;
    r.depth = 300;
    r.size1 = -10;
    // With size2 at 300 the crossing parts the log: half of the width 150 on each side of 3000
    // gives 2925 and 3075. The next test differs only in size2, 150, and there the log stays whole
    // and gets a notch.
    r.size2 = 300;
    course().addNotch(r);
    expectSpans(course(), {{0, 2925}, {3075, 6000}});
    EXPECT_TRUE(course().getDishes().empty());
    EXPECT_EQ(log(0).getDishCount(), 0u);
}

TEST_F(CourseTest, NarrowCrossingNotchesTheLogAndIsRecorded)
{
    NotchRequest r;
    r.position = 3000;
    r.angle = 90;
    r.width = 150;
    r.depth = 300;
    r.size1 = -10;
    r.size2 = 150;
    course().addNotch(r);
    expectSpans(course(), {{0, 6000}});
    ASSERT_EQ(course().getDishes().size(), 1u);
    EXPECT_EQ(course().getDishes()[0]->getPosition(), 3000);
    ASSERT_EQ(log(0).getDishCount(), 1u);
    EXPECT_EQ(log(0).getDish(0)->getPosition(), 3000);

    // The course notch follows the log when it is cut: each piece gets it
    // at its own position.
    course().cutGap(&log(0), 1000, 0);
    EXPECT_EQ(log(0).getDishCount(), 0u);
    ASSERT_EQ(log(1).getDishCount(), 1u);
    EXPECT_NEAR(log(1).getDish(0)->getPosition(), 2000, 1e-9);
}

TEST_F(CourseTest, UpperHalfCourseTakesNoUpperHalfBowlAndHalvesABowl)
{
    course().setMode(BeamsRow::kUpperHalfCourse);
    NotchRequest r;
    r.position = 3000;
    r.width = 220;
    r.depth = 85;
    r.kind = Dish::kUpperHalfBowl;
    // The course records the request although its log takes no notch from it, so the two counts
    // differ.
    course().addNotch(r);
    EXPECT_EQ(log(0).getDishCount(), 0u);
    ASSERT_EQ(course().getDishes().size(), 1u);

    r.position = 1000;
    r.kind = Dish::kBowl;
    course().addNotch(r);
    ASSERT_EQ(log(0).getDishCount(), 1u);
    EXPECT_EQ(log(0).getDish(0)->getKind(), Dish::kLowerHalfBowl);
    // Index 0 is now the notch at 1000, added second: the course keeps its notches by position.
    // The record holds the halved kind, as the log does.
    EXPECT_EQ(course().getDishes()[0]->getKind(), Dish::kLowerHalfBowl);
}

TEST_F(CourseTest, ClassifyPositionTellsWhereALogIs)
{
    course().clear();
    course().addBeam(0, 1000);
    course().addBeam(1000, 1500);
    course().addBeam(3000, 1000);
    struct Case {
        double x;
        int expected;
    };
    // The logs are 0..1000, 1000..2500 and 3000..4000. At 1000 two logs touch, which counts as
    // inside; 3000 has a gap before it and so is a start. 2700 falls in the gap 2500..3000.
    for (const Case& c : std::vector<Case>{{1000, BeamsRow::kInsideLog},
                                           {0, BeamsRow::kAtLogStart},
                                           {4000, BeamsRow::kAtLogEnd},
                                           {2700, BeamsRow::kOnNoLog},
                                           {500, BeamsRow::kInsideLog},
                                           {3000, BeamsRow::kAtLogStart}})
        EXPECT_EQ(course().classifyPosition(c.x), c.expected) << c.x;
}

TEST_F(CourseTest, JoinSpansTheLogsAndDropsThoseBetween)
{
    course().clear();
    course().addBeam(0, 1000).setStartEndKind(BeamEnd::kArc);
    course().addBeam(1100, 300);
    course().addBeam(1500, 1500).setFinishEndKind(BeamEnd::kSlant);
    course().addBeam(4000, 1000);
    // The joined log runs from the start of the first to the finish of the last, 1500 + 1500 =
    // 3000, and takes one end from each. The log at 1100 lies between them and disappears.
    course().joinBeams({log(0), log(2)});
    expectSpans(course(), {{0, 3000}, {4000, 5000}});
    EXPECT_EQ(log(0).getStartEndKind(), BeamEnd::kArc);
    EXPECT_EQ(log(0).getFinishEndKind(), BeamEnd::kSlant);

    // A single log has nothing to be joined to, so the course stays as it is.
    course().joinBeams({log(1)});
    EXPECT_EQ(course().getBeamCount(), 2u);
}

TEST_F(CourseTest, ClosingAGapFillsExtendsOrJoins)
{
    course().clear();
    course().addBeam(500, 1000);
    FlatCut cut = innerCut(100, 50);
    course().addBeam(2000, 1000).addFlatCut(cut);
    course().getBeam(1)->setFinishEndKind(BeamEnd::kSlant);

    course().closeGapAfter(0);  // joins the two
    expectSpans(course(), {{500, 3000}});
    EXPECT_EQ(log(0).getFinishEndKind(), BeamEnd::kSlant);
    ASSERT_EQ(log(0).getFlatCuts().size(), 1u);
    // The cut lay at 2000 + 100 = 2100 along the wall, and the joined log starts at 500, which
    // leaves 1600.
    EXPECT_EQ(log(0).getFlatCuts()[0].getOffset(), 1600);

    course().closeGapAfter(0);  // the last log reaches the wall end
    expectSpans(course(), {{500, 6000}});
    course().closeGapAfter(7);  // the first log reaches back to the origin
    expectSpans(course(), {{0, 6000}});

    course().clear();
    course().closeGapAfter(1);  // an empty course gets one log over the wall
    expectSpans(course(), {{0, 6000}});
}

TEST_F(CourseTest, ShiftMovesLogsAndNotches)
{
    NotchRequest r;
    r.position = 3000;
    r.width = 220;
    r.depth = 85;
    course().addNotch(r);
    // Logs and notches move by the same amount, so they stay aligned. The start is not held at 0
    // and may become negative.
    course().shiftAlong(-400);
    expectSpans(course(), {{-400, 5600}});
    EXPECT_EQ(course().getDishes()[0]->getPosition(), 2600);
}

TEST_F(CourseTest, CopyTakesLogsButNoNotches)
{
    NotchRequest r;
    r.position = 3000;
    r.width = 220;
    r.depth = 85;
    course().addNotch(r);
    course().setMode(BeamsRow::kLowerHalfCourse);
    log(0).addDowel(100, 2);
    const BeamsRow copy(course());
    EXPECT_EQ(copy.getParent(), wall.get());
    EXPECT_EQ(copy.getMode(), BeamsRow::kLowerHalfCourse);
    ASSERT_EQ(copy.getBeamCount(), 1u);
    // The copied logs belong to the copy, not to the course they came from. They keep their dowels
    // but lose their notches, like the course itself.
    EXPECT_EQ(copy.getBeam(0)->getParent(), &copy);
    EXPECT_EQ(copy.getBeam(0)->getDowels().size(), 1u);
    EXPECT_EQ(copy.getBeam(0)->getDishCount(), 0u);
    EXPECT_TRUE(copy.getDishes().empty());
}

TEST_F(CourseTest, TrimStartDropsLogsBeforeTheNewStartAndShortensTheFirst)
{
    course().clear();
    course().addBeam(0, 1000);
    course().addBeam(1000, 5000).addDowel(1000, 2);
    // The log 0..1000 ends before 1400 and goes. The next, 1000..6000, is cut to 1400..6000 and
    // moved so that the new start is 0, leaving 4600. Its dowel at 1000 + 1000 = 2000 along the
    // wall ends up at 600.
    course().trimStart(1400);
    expectSpans(course(), {{0, 4600}});
    ASSERT_EQ(log(0).getDowels().size(), 1u);
    EXPECT_NEAR(log(0).getDowels()[0].position, 600, 1e-9);

    // A dowel the shortening leaves before the log's start is dropped.
    course().trimStart(800);
    expectSpans(course(), {{0, 3800}});
    EXPECT_TRUE(log(0).getDowels().empty());
}

TEST_F(CourseTest, DowelBeforeTheLogStartIsRefused)
{
    log(0).addDowel(100, 2);
    log(0).addDowel(-0.5, 2);
    ASSERT_EQ(log(0).getDowels().size(), 1u);
    EXPECT_EQ(log(0).getDowels()[0].position, 100);
    // Position 0 is the lowest one accepted.
    log(0).addDowel(0, 2);
    EXPECT_EQ(log(0).getDowels().size(), 2u);
}

TEST_F(CourseTest, WallEndMovedInwardDropsTheLogsBeyondIt)
{
    course().cutGap(&log(0), 5500, 0);  // logs 0..5500 and 5500..6000
    log(0).addDowel(1000, 2);
    log(0).addDowel(5400, 2);
    wall->getRows().front().getBeam(0)->addDowel(5800, 2);
    const math::geometry3D::Point start = wall->getStartPoint();
    // Only the end point moves. The log 5500..6000 begins at the new end and is dropped, while the
    // bottom log is shortened from 6000 to 5500 and loses its dowel at 5800. The dowels at 1000
    // and 5400 still fit.
    wall->setGuidePoints(start, start + math::geometry3D::Vector(0, 0, 5500));
    EXPECT_NEAR(wall->getLength(), 5500, 1e-6);
    expectSpans(course(), {{0, 5500}});
    EXPECT_EQ(log(0).getDowels().size(), 2u);
    expectSpans(wall->getRows().front(), {{0, 5500}});
    EXPECT_TRUE(wall->getRows().front().getBeam(0)->getDowels().empty());
}

TEST_F(CourseTest, AppendedCopyJoinsThisCourseInOrder)
{
    course().clear();
    course().addBeam(3000, 1000);
    Beam other = wall->getRows().front().getBeamsConst().front();
    other.setLength(2000);
    // The log's place comes from its transform: origin 500 and length 2000 give 500..2500, which
    // sorts before the log at 3000.
    other.setLocalTransform(math::geometry3D::translation(0, 0, 500));
    other.addDowel(100, 2);
    Beam& copy = course().appendBeam(other);
    EXPECT_EQ(copy.getParent(), &course());
    expectSpans(course(), {{500, 2500}, {3000, 4000}});
    EXPECT_EQ(log(0).getDowels().size(), 1u);

    // Logs are matched by address, so an equal log held elsewhere removes nothing.
    course().removeBeam(&other);  // not in this course: nothing
    EXPECT_EQ(course().getBeamCount(), 2u);
    course().removeBeam(&copy);
    expectSpans(course(), {{3000, 4000}});
}

TEST_F(CourseTest, RelinkTakesTheSamePlacesOfTheNewLibrary)
{
    ProfileLibrary oldLibrary;
    ProfileLibrary newLibrary;
    Profile* crossing = oldLibrary.addProfile(Profile());
    Profile* crossingCopy = newLibrary.addProfile(Profile());
    NotchRequest r;
    r.position = 3000;
    r.width = 220;
    r.depth = 85;
    r.profile = crossing;
    course().addNotch(r);
    r.position = 1000;
    r.profile = oldLibrary.getDefaultProfile(Profile::kWalls);
    course().addNotch(r);
    course().relinkProfiles(&newLibrary, &oldLibrary);
    // Notches are ordered by position, so index 0 is the one at 1000 with the built-in wall
    // profile and index 1 the one at 3000. A built-in profile maps to the new library's built-in,
    // an added one to the profile at the same place.
    EXPECT_EQ(course().getDishes()[0]->getProfile(), newLibrary.getDefaultProfile(Profile::kWalls));
    EXPECT_EQ(course().getDishes()[1]->getProfile(), crossingCopy);
    EXPECT_EQ(log(0).getDish(1)->getProfile(), crossingCopy);
    EXPECT_TRUE(crossing->getDishes().empty());
    // The libraries are locals and end before the fixture's wall, so the notches are cleared while
    // the profiles that list them still exist.
    course().clearDishes();
    EXPECT_TRUE(crossingCopy->getDishes().empty());
}

}  // namespace
