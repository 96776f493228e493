/*
 * Runs the commands on courses and their logs against a freshly drawn wall: filling, copying,
 * cutting, joining, adding dowels and editing log ends, and then the questions about gaps and
 * axes. The fixture's wallOf draws the wall and clears the history, so a later canUndo() tells
 * whether the command itself recorded a step. Results are read through logsOf, which turns a
 * course into sorted pairs of start and length. After an undo the tests fetch the wall from the
 * house again instead of using the old pointer.
 */
#include "mediator2d/tests/mediator_test_support.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beams_row.h"
#include "view2d/elements/child_beam_view.h"

namespace mediator_test {
namespace {

using WallsRows = MediatorFixture;

// Starts and lengths of a course's logs, ordered along the wall.
std::vector<std::pair<double, double>> logsOf(const logic_model::BeamsRow& course)
{
    // Sorted by start because a course may hold its logs in another order than they lie along the
    // wall.
    std::vector<std::pair<double, double>> out;
    for (const logic_model::Beam& log : course.getBeamsConst())
        out.emplace_back(log.getOrigin().z(), log.getLength());
    std::sort(out.begin(), out.end());
    return out;
}

using Logs = std::vector<std::pair<double, double>>;

class RowsFixture : public MediatorFixture {
protected:
    // The last parameter is the index of the top course, so the default 4 gives five courses and 0
    // gives one.
    logic_model::Wall* wallOf(double length, int last = 4)
    {
        addWallProfile();
        logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, length), last);
        mediator().clearHistory();
        return wall;
    }
    static logic_model::BeamsRow& row(logic_model::Wall* wall, int index) { return *wall->getRow(index); }
    // The index follows the order in which the course stores its logs, which need not be their
    // order along the wall.
    static logic_model::Beam* log(logic_model::Wall* wall, int course, std::size_t index = 0)
    {
        return row(wall, course).getBeam(index);
    }
};

using CourseCommands = RowsFixture;

TEST_F(CourseCommands, FillingACourseLeavesOneLogOverTheWholeWall)
{
    logic_model::Wall* wall = wallOf(7500.0);
    walls().splitBeamsFromStart({log(wall, 1)}, 2000.0);
    ASSERT_EQ(row(wall, 1).getBeamCount(), 2u);
    // One course is cut in two and another is emptied, so that filling has to both replace logs
    // and add a missing one.
    row(wall, 2).clear();
    mediator().clearHistory();

    // Course 1 is listed twice and must still end up with a single log.
    walls().fillRows({&row(wall, 1), &row(wall, 2), &row(wall, 1)});

    EXPECT_EQ(logsOf(row(wall, 1)), (Logs{{0.0, 7500.0}}));
    EXPECT_EQ(logsOf(row(wall, 2)), (Logs{{0.0, 7500.0}}));
    mediator().undo();
    EXPECT_EQ(house().getWall(0)->getRow(1)->getBeamCount(), 2u);
}

TEST_F(CourseCommands, CopyingACourseAddsOneCourseToItsWall)
{
    logic_model::Wall* wall = wallOf(6000.0, 4);
    walls().copyRows({&row(wall, 2)});
    EXPECT_EQ(wall->getRowCount(), 6);
    // An empty copy must leave no step of its own: the single undo below then takes back the real
    // copy and brings six courses to five.
    walls().copyRows({});
    mediator().undo();
    EXPECT_EQ(house().getWall(0)->getRowCount(), 5);
}

TEST_F(CourseCommands, CuttingALogFromEitherEnd)
{
    // A cut at 0 or at the full length of 3000 would leave an empty piece, so the log stays whole
    // and no undo step appears. From the end, 1000 means a cut at 3000 - 1000 = 2000.
    const struct {
        double at;
        bool fromEnd;
        Logs logs;
    } cases[] = {
        {3000.0, false, {{0.0, 3000.0}}},
        {0.0, false, {{0.0, 3000.0}}},
        {1000.0, false, {{0.0, 1000.0}, {1000.0, 2000.0}}},
        {1000.0, true, {{0.0, 2000.0}, {2000.0, 1000.0}}},
    };
    for (const auto& c : cases) {
        project().newProject();
        logic_model::Wall* wall = wallOf(3000.0);
        if (c.fromEnd)
            walls().splitBeamsFromEnd({log(wall, 0)}, c.at);
        else
            walls().splitBeamsFromStart({log(wall, 0)}, c.at);
        EXPECT_EQ(logsOf(row(wall, 0)), c.logs) << c.at << " " << c.fromEnd;
        EXPECT_EQ(mediator().canUndo(), c.logs.size() == 2) << c.at << " " << c.fromEnd;
    }
}

TEST_F(CourseCommands, JoiningLogsOfACourseMakesOneAndRedrawsTheEditor)
{
    logic_model::Wall* wall = wallOf(6000.0);
    walls().splitBeamsFromStart({log(wall, 0)}, 2000.0);
    ASSERT_EQ(row(wall, 0).getBeamCount(), 2u);
    // Forgets the editor calls made by the split, so the render counted below belongs to the join.
    editors.calls.clear();

    walls().joinBeams({log(wall, 0, 0), log(wall, 0, 1)}, &row(wall, 0));

    EXPECT_EQ(logsOf(row(wall, 0)), (Logs{{0.0, 6000.0}}));
    EXPECT_EQ(editors.count("render"), 1);
}

TEST_F(CourseCommands, TheWallEditorIsRefittedOnlyWhenItIsCurrent)
{
    logic_model::Wall* wall = wallOf(6000.0);
    walls().fillRows({&row(wall, 0)});
    EXPECT_EQ(editors.count("refresh"), 0);
    editorKind.kind = logic_model::WallEditor;
    walls().fillRows({&row(wall, 0)});
    walls().splitBeamsFromStart({log(wall, 1)}, 100.0);
    walls().copyRows({&row(wall, 1)});
    // One refresh for each of the three commands given while the wall editor is current; the first
    // fill, made before that, adds none.
    EXPECT_EQ(editors.count("refresh"), 3);
}

TEST_F(CourseCommands, ADowelGoesIntoEverySelectedLogSpanningThePlace)
{
    logic_model::Wall* wall = wallOf(6000.0);
    walls().splitBeamsFromStart({log(wall, 0)}, 3000.0);
    ASSERT_EQ(logsOf(row(wall, 0)), (Logs{{0.0, 3000.0}, {3000.0, 6000.0 - 3000.0}}));
    logic_model::Beam* first = nullptr;
    logic_model::Beam* second = nullptr;
    // The halves are told apart by where they start, not by their index in the course.
    for (logic_model::Beam& l : row(wall, 0).getBeams())
        (l.getOrigin().z() < 1.0 ? first : second) = &l;
    logic_model::Beam* whole = log(wall, 1);
    for (logic_model::Beam* l : {first, second, whole})
        l->clearDowels();
    mediator().clearHistory();

    // "!<--" with 250 on a 6000 long wall.
    walls().addNagelAtEnd({first, second, whole}, wall->getLength() - 250.0);

    EXPECT_TRUE(first->getDowels().empty());
    ASSERT_EQ(second->getDowels().size(), 1u);
    EXPECT_NEAR(second->getDowels()[0].position, 2750.0, 1e-9);
    EXPECT_EQ(second->getDowels()[0].kind, 2);
    ASSERT_EQ(whole->getDowels().size(), 1u);
    EXPECT_NEAR(whole->getDowels()[0].position, 5750.0, 1e-9);
    EXPECT_EQ(whole->getDowels()[0].kind, 2);
    EXPECT_TRUE(mediator().canUndo());

    mediator().clearHistory();
    // No listed log reaches 4000, so nothing is added and no undo step is left.
    walls().addNagelAtEnd({first}, 4000.0);
    EXPECT_TRUE(first->getDowels().empty());
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(CourseCommands, TheBeamEndDialogOpensOnlyForLogsWithEqualEnds)
{
    logic_model::Wall* wall = wallOf(6000.0);
    model_editor::ViewList views;
    for (int course = 0; course < 3; ++course)
        views.push_back(boost::make_shared<View2D::ChildBeamView>(log(wall, course)));

    // The test dialogs keep one entry per opening, so an unchanged size means that the dialog did
    // not open.
    walls().editBeamEnds(views);
    ASSERT_EQ(dialogs.beamEndLogs.size(), 1u);
    EXPECT_EQ(dialogs.beamEndLogs[0].size(), 3u);

    log(wall, 2)->setFinishEndKind(logic_model::BeamEnd::kSlant);
    ASSERT_NE(log(wall, 2)->getFinishEnd(), nullptr);
    walls().editBeamEnds(views);
    EXPECT_EQ(dialogs.beamEndLogs.size(), 1u);

    // Now all three logs have the slanted finish, so their ends are equal again and the dialog
    // opens a second time.
    log(wall, 0)->setFinishEndKind(logic_model::BeamEnd::kSlant);
    log(wall, 1)->setFinishEndKind(logic_model::BeamEnd::kSlant);
    walls().editBeamEnds(views);
    EXPECT_EQ(dialogs.beamEndLogs.size(), 2u);

    walls().editBeamEnds({});
    EXPECT_EQ(dialogs.beamEndLogs.size(), 2u);
}

TEST_F(CourseCommands, LogGapsAlongTheWall)
{
    // Each pair is a start and a length. In the second case the first log ends at 2900 and the
    // next starts at 3100, which is a gap; the last case lists touching logs in reverse order,
    // which is not.
    const struct {
        Logs logs;
        bool gap;
    } cases[] = {
        {{{0, 3000}, {3000, 3000}}, false},
        {{{0, 2900}, {3100, 2900}}, true},
        {{{0, 2000}, {2000, 1000}, {3500, 2500}}, true},
        {{{3000, 3000}, {0, 3000}}, false},
    };
    for (const auto& c : cases) {
        project().newProject();
        logic_model::Wall* wall = wallOf(6000.0, 0);
        row(wall, 0).clear();
        for (const auto& l : c.logs)
            row(wall, 0).addBeam(l.first, l.second);
        EXPECT_EQ(walls().hasLogGap(wall), c.gap) << c.logs.size() << " " << c.logs[0].first << " " << wall->getLength();
    }
    project().newProject();
    // Courses without any logs do not count as a gap.
    logic_model::Wall* empty = wallOf(6000.0, 1);
    row(empty, 0).clear();
    row(empty, 1).clear();
    EXPECT_FALSE(walls().hasLogGap(empty));
}

TEST_F(CourseCommands, AxisQuestions)
{
    logic_model::Wall* wall = wallOf(6000.0, 4);
    const Point a = wall->getStartPoint();
    const Point b = wall->getEndPoint();
    EXPECT_TRUE(walls().axisHasRows(a, b, 5));
    EXPECT_FALSE(walls().axisHasRows(a, b, 6));
    EXPECT_FALSE(walls().axisHasRows(Point(9000, 0, 0), Point(9500, 0, 7000), 1));

    std::list<logic_model::LogGroup> groups;
    // The upper bound is left out: from 1 to 3 gives the logs of two courses, one log each, in a
    // single group.
    walls().collectAxisBeams(a, b, groups, 1, 3);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().size(), 2u);
}

TEST_F(CourseCommands, AClickOverNoWallChangesNothing)
{
    logic_model::Wall* wall = wallOf(6000.0, 4);
    const Point a = wall->getStartPoint();
    const Point b = wall->getEndPoint();
    // The points miss in different ways: 7000 is past the wall's end at 6000, and -5 is below its
    // foot.
    walls().removeHoleAt(a, b, Point(0, 100, 7000));
    walls().removeDowelAt(a, b, Point(0, -5, 3000));
    walls().cutAtNotch(a, b, Point(0, 100, 0));
    EXPECT_FALSE(mediator().canUndo());
    // Updating the axis does record a step, which shows that the history was able to take one
    // after the misses.
    walls().updateAxisWalls(a, b);
    EXPECT_TRUE(mediator().canUndo());
}

}  // namespace
}  // namespace mediator_test
