// Splitting a wall at a stretch that no course fills: the old wall keeps what
// lies before it, a new wall on the same line what lies after it.
#include <cmath>
#include <utility>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "view2d/elements/tests/element_test_support.h"

namespace mediator_test {
namespace {

using logic_model::Wall;
using Runs = std::vector<std::pair<double, double>>;  // logs as (start, end) along the wall

// An index, so the walls have ten courses, 0 to 9.
constexpr int kLastCourse = 9;

class WallsMediatorGapSplit : public MediatorFixture {
protected:
    // The wall runs along model z, so a distance along it equals the z of a point on it. History
    // and recorded editor calls are emptied last, so that drawing the wall does not show up in
    // what a test checks.
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), kLastCourse);
        project().clearHistory();
        editors.calls.clear();
    }
    // Course i holds the logs of runs (all courses when index is -1), in one edit.
    void layLogs(const Runs& runs, int index = -1)
    {
        // The guard spans the whole loop, which makes the change to all courses a single undo
        // step.
        logic_model::HouseUpdateGuard guard;
        for (int i = 0; i < wall->getRowCount(); ++i) {
            if (index >= 0 && i != index)
                continue;
            logic_model::BeamsRow& row = *wall->getRow(i);
            // Clearing first makes the call replace a course's logs instead of adding to them.
            // Empty runs therefore leave the course without logs.
            row.clear();
            // A run holds its start and end, while addBeam takes a start and a length: {3150,
            // 6000} is added as 3150 and 2850.
            for (const auto& run : runs)
                row.addBeam(run.first, run.second - run.first);
        }
    }
    // A log's origin is relative to its own wall, with z running along it whatever the wall's
    // direction in the house. Rounding to a thousandth lets runs be compared with == in spite of
    // floating-point noise.
    static Runs runsOf(const logic_model::BeamsRow& row)
    {
        Runs runs;
        for (const logic_model::Beam& log : row.getBeamsConst()) {
            const double s = log.getOrigin().z();
            runs.emplace_back(std::round(s * 1000) / 1000, std::round((s + log.getLength()) * 1000) / 1000);
        }
        return runs;
    }
    // Returns null when the wall refuses the opening. Otherwise the new door is the last in the
    // wall's list.
    static logic_model::Embrasure* addDoor(Wall& target, double offset)
    {
        if (!target.addEmbrasure(logic_model::EmbrasurePlacement{offset, 170.0, false},
                                 element_test::rectangle(900, 1020), logic_model::Embrasure::kDoor))
            return nullptr;
        return &target.getEmbrasures().back();
    }
    static void expectPointNear(const Point& actual, const Point& expected)
    {
        EXPECT_NEAR((actual - expected).length(), 0.0, 1e-6)
            << actual.x() << " " << actual.y() << " " << actual.z();
    }

    // layLogs works on this wall, so a test that starts a new project must point it at the newly
    // drawn one.
    Wall* wall = nullptr;
};

TEST_F(WallsMediatorGapSplit, LogGapIsAStretchThatNoLogReaches)
{
    // Logs that merely touch, here at 3000, leave no gap; 200 of free length between them does.
    layLogs({{0, 3000}, {3000, 6000}});
    EXPECT_FALSE(walls().hasLogGap(wall));
    layLogs({{0, 2900}, {3100, 6000}});
    EXPECT_TRUE(walls().hasLogGap(wall));
}

TEST_F(WallsMediatorGapSplit, CommonFreeStretchMakesANewWallFromTheSecondRun)
{
    layLogs({{0, 2850}, {3150, 6000}});
    logic_model::Embrasure* before = addDoor(*wall, 500);
    logic_model::Embrasure* after = addDoor(*wall, 4000);
    ASSERT_TRUE(before && after);
    after->setOrientation(2);
    // The ends are copied before the split, because the old wall is shortened in place.
    const Point start = wall->getStartPoint();
    const Point end = wall->getEndPoint();
    project().clearHistory();

    ASSERT_TRUE(walls().splitWallAtGap(wall));

    ASSERT_EQ(house().getWallsCount(), 2);
    Wall* second = house().getWall(1);
    expectPointNear(wall->getStartPoint(), start);
    EXPECT_NEAR(wall->getLength(), 2850.0, 1e-6);
    // The new wall starts where the gap ends and keeps the old far end: 6000 - 3150 = 2850, by
    // chance also the length left to the old wall.
    expectPointNear(second->getStartPoint(), Point(0, 0, 3150));
    expectPointNear(second->getEndPoint(), end);
    EXPECT_NEAR(second->getLength(), 2850.0, 1e-6);
    EXPECT_EQ(second->getLinkedProfile(), wall->getLinkedProfile());
    EXPECT_EQ(second->getWallType(), wall->getWallType());
    ASSERT_EQ(second->getRowCount(), wall->getRowCount());
    for (int i = 0; i <= kLastCourse; ++i) {
        // Both walls read {0, 2850} because the logs moved to the new wall are measured from its
        // own start: 3150 becomes 0 and 6000 becomes 2850.
        EXPECT_EQ(runsOf(*wall->getRow(i)), (Runs{{0, 2850}})) << "course " << i;
        EXPECT_EQ(runsOf(*second->getRow(i)), (Runs{{0, 2850}})) << "course " << i;
        EXPECT_EQ(second->getRow(i)->getMode(), wall->getRow(i)->getMode());
    }
    ASSERT_EQ(wall->getEmbrasureCount(), 1);
    EXPECT_NEAR(wall->getEmbrasure(0)->getOffset(), 500.0, 1e-9);
    ASSERT_EQ(second->getEmbrasureCount(), 1);
    // The door keeps its place in the house, so its offset drops by the new wall's start: 4000 -
    // 3150 = 850. Its orientation goes with it.
    EXPECT_NEAR(second->getEmbrasure(0)->getOffset(), 850.0, 1e-9);
    EXPECT_EQ(second->getEmbrasure(0)->getOrientation(), 2);
    EXPECT_EQ(editors.count("update"), 1);

    // One undo step.
    mediator().undo();
    // The wall is looked up in the house again, so that nothing rests on pointers taken before the
    // undo.
    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(runsOf(*house().getWall(0)->getRow(0)), (Runs{{0, 2850}, {3150, 6000}}));
    EXPECT_EQ(house().getWall(0)->getEmbrasureCount(), 2);
}

TEST_F(WallsMediatorGapSplit, NewWallRunsTheOldWallsWayOnAnyLine)
{
    // One wall runs against model x, the other slantwise with a length of 5000 (4000 by 3000).
    // Neither follows model z, so a split that took distances along the wall for z values would
    // fail here.
    for (const auto& ends : {std::make_pair(Point(6000, 0, 0), Point(0, 0, 0)),
                             std::make_pair(Point(1000, 0, 1000), Point(5000, 0, 4000))}) {
        project().newProject();
        addWallProfile();
        wall = drawWall(ends.first, ends.second, kLastCourse);
        const Point a = wall->getStartPoint();
        const Point b = wall->getEndPoint();
        const double length = wall->getLength();
        layLogs({{0, 1000}, {1400, length}});
        ASSERT_TRUE(walls().splitWallAtGap(wall));
        ASSERT_EQ(house().getWallsCount(), 2);
        Wall* second = house().getWall(1);
        // The gap's end is measured along the wall's own direction. On the slanted wall, drawn
        // from (1000, 0, 1000), the unit vector (0.8, 0, 0.6) times 1400 leads to (2120, 0, 1840).
        expectPointNear(second->getStartPoint(), a + (b - a).getNormalized() * 1400.0);
        expectPointNear(second->getEndPoint(), b);
        // Rounded the same way as in runsOf, since the runs are compared exactly.
        EXPECT_EQ(runsOf(*second->getRow(kLastCourse)), (Runs{{0, std::round((length - 1400) * 1000) / 1000}}));
        expectPointNear(house().getWall(0)->getStartPoint(), a);
        EXPECT_NEAR(house().getWall(0)->getLength(), 1000.0, 1e-6);
    }
}

TEST_F(WallsMediatorGapSplit, EveryCommonGapGivesAnotherWall)
{
    layLogs({{0, 1500}, {1800, 4000}, {4200, 6000}});
    ASSERT_TRUE(walls().splitWallAtGap(wall));
    ASSERT_EQ(house().getWallsCount(), 3);
    // The gaps 1500 to 1800 and 4000 to 4200 belong to no wall. The pieces are 1500, 4000 - 1800 =
    // 2200 and 6000 - 4200 = 1800 long.
    EXPECT_NEAR(house().getWall(0)->getLength(), 1500.0, 1e-6);
    EXPECT_NEAR(house().getWall(1)->getLength(), 2200.0, 1e-6);
    EXPECT_NEAR(house().getWall(2)->getLength(), 1800.0, 1e-6);
    expectPointNear(house().getWall(2)->getStartPoint(), Point(0, 0, 4200));
    EXPECT_EQ(runsOf(*house().getWall(1)->getRow(kLastCourse)), (Runs{{0, 2200}}));
}

TEST_F(WallsMediatorGapSplit, CourseWithoutLogsNeverPreventsASplit)
{
    layLogs({{0, 2850}, {3150, 6000}});
    // Empties course 4 alone and leaves the other nine as laid.
    layLogs({}, 4);
    ASSERT_TRUE(walls().splitWallAtGap(wall));
    ASSERT_EQ(house().getWallsCount(), 2);
    // The empty course is still present in the new wall, so course numbers stay the same in both
    // walls.
    EXPECT_TRUE(house().getWall(1)->getRow(4)->isEmpty());
    EXPECT_EQ(runsOf(*house().getWall(1)->getRow(5)), (Runs{{0, 2850}}));
}

// Stretches that some course fills, or no logs at all: nothing to split, and
// nothing changes.
TEST_F(WallsMediatorGapSplit, WallWithoutACommonGapStaysWhole)
{
    struct Case {
        const char* name;
        Runs runs;
        // Index of a course that gets one log over the full 6000, or -1 for none. A single such
        // course is enough to keep the wall whole.
        int courseWithWholeLog;
    };
    const Case cases[] = {
        {"one run over the whole wall", {{0, 3000}, {3000, 6000}}, -1},
        {"free in all courses but one", {{0, 2850}, {3150, 6000}}, 3},
        {"all courses empty", {}, -1},
    };
    for (const Case& c : cases) {
        // Every course is laid anew, so nothing is left over from the case before.
        layLogs(c.runs);
        if (c.courseWithWholeLog >= 0)
            layLogs({{0, 6000}}, c.courseWithWholeLog);
        // Cleared after the logs are laid, since laying them is an edit too. What is checked below
        // then comes from the refused split, which must leave no undo step and no call to the
        // editors.
        project().clearHistory();
        editors.calls.clear();
        EXPECT_FALSE(walls().splitWallAtGap(wall)) << c.name;
        EXPECT_EQ(house().getWallsCount(), 1) << c.name;
        EXPECT_FALSE(project().canUndo()) << c.name;
        EXPECT_TRUE(editors.calls.empty()) << c.name;
    }
}

}  // namespace
}  // namespace mediator_test
