// Clearing, deleting and resizing the courses and logs selected in the wall
// editor.
#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/composite_wall_view.h"

namespace mediator_test {
namespace {

using logic_model::Beam;
using logic_model::BeamsRow;
using logic_model::Wall;

// Each test starts from a 6000 long wall of five courses with one log each, and from an empty undo
// history. The wall member is a raw pointer into the house: an undo replaces the house's elements,
// so a test that goes on editing after an undo must read it again.
class RowEdits : public MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
        // Drawing the wall must not count as a step, so that canUndo() answers for the edit under
        // test alone.
        project().clearHistory();
    }

    BeamsRow& row(int index) { return *wall->getRow(index); }
    Beam& firstLog(int rowIndex) { return *row(rowIndex).getBeam(0); }

    // The wall editor shows the wall, so the edits split it where it falls apart.
    void showInWallEditor(Wall* shown)
    {
        editors.editorViews[{1, model_editor::kWallKind}].push_back(boost::make_shared<View2D::CompositeWallView>(shown));
    }

    // The positions come in the log's own order, so comparing them with a list checks the order of
    // the dowels as well as their places.
    static std::vector<double> dowelPositions(const Beam& log)
    {
        std::vector<double> positions;
        for (const logic_model::DowelHole& dowel : log.getDowels())
            positions.push_back(dowel.position);
        return positions;
    }

    Wall* wall = nullptr;
};

TEST_F(RowEdits, MovingALogEndKeepsTheDowelsOnTheMaterial)
{
    // The sign of distance is along the wall at either end: 200 at the start and -200 at the end
    // both shorten the 6000 log to 5800.
    struct Case {
        bool atStart;
        double distance;
        double length;
        std::vector<double> dowels;
    };
    const Case cases[] = {
        {true, 200.0, 5800.0, {300.0, 5700.0}},  // 150 now lies before the start
        {false, -200.0, 5800.0, {150.0, 500.0}},  // 5900 now lies beyond the end
    };
    for (const Case& c : cases) {
        Beam& log = firstLog(1);
        // With the start moved by 200, the dowels 150, 500 and 5900 would become -50, 300 and
        // 5700, and the first is dropped. With the end moved by -200 nothing shifts, but 5900 lies
        // beyond 5800 and goes.
        log.clearDowels();
        log.addDowel(150.0, 1);
        log.addDowel(500.0, 2);
        log.addDowel(5900.0, 2);
        project().clearHistory();
        if (c.atStart)
            walls().changeBeamLengthAtStart({&log}, c.distance);
        else
            walls().changeBeamLengthAtEnd({&log}, c.distance);
        Beam& moved = firstLog(1);
        EXPECT_NEAR(moved.getLength(), c.length, 1e-6);
        EXPECT_EQ(dowelPositions(moved), c.dowels) << (c.atStart ? "start" : "end");
        EXPECT_TRUE(project().canUndo());
        project().undo();
        wall = house().getWall(0);  // undo replaced the house's elements
    }
}

TEST_F(RowEdits, ShorteningAtTheStartKeepsEachDowelsKind)
{
    Beam& log = firstLog(2);
    log.clearDowels();
    log.addDowel(500.0, 1);
    walls().changeBeamLengthAtStart({&log}, 200.0);
    ASSERT_EQ(firstLog(2).getDowels().size(), 1u);
    EXPECT_DOUBLE_EQ(firstLog(2).getDowels()[0].position, 300.0);
    EXPECT_EQ(firstLog(2).getDowels()[0].kind, 1);
}

TEST_F(RowEdits, LengtheningAtTheEndKeepsEveryDowel)
{
    Beam& log = firstLog(3);
    // Shortened directly to 5000 first, so the command has room to bring the log back to the full
    // 6000. The dowel at 4900 sits close to the moving end and must stay where it is.
    log.shiftFinish(-1000.0);
    log.clearDowels();
    log.addDowel(150.0, 2);
    log.addDowel(4900.0, 2);
    walls().changeBeamLengthAtEnd({&log}, 1000.0);
    EXPECT_NEAR(firstLog(3).getLength(), 6000.0, 1e-6);
    EXPECT_EQ(dowelPositions(firstLog(3)), (std::vector<double>{150.0, 4900.0}));
}

TEST_F(RowEdits, DeletingTheLowestCourseOfABottomHalfWallMakesTheNextOneAHalfCourse)
{
    wall->setWallType(Wall::kBottomHalf);
    ASSERT_EQ(row(1).getMode(), BeamsRow::kFullCourse);
    // The address is kept to show that the same course object moves down to index 0, rather than a
    // new one being made.
    BeamsRow* second = &row(1);
    project().clearHistory();
    walls().deleteRows({&row(0)});
    ASSERT_EQ(wall->getRowCount(), 4);
    EXPECT_EQ(&row(0), second);
    EXPECT_EQ(row(0).getMode(), BeamsRow::kLowerHalfCourse);
    EXPECT_TRUE(project().canUndo());
}

TEST_F(RowEdits, DeletingNoRowsOrNoLogsLeavesNoUndoStep)
{
    walls().deleteRows({});
    walls().deleteLogs({});
    EXPECT_FALSE(project().canUndo());
    EXPECT_EQ(wall->getRowCount(), 5);
}

TEST_F(RowEdits, AListedRowOrLogIsRemovedOnceEvenWhenListedTwice)
{
    BeamsRow* top = &row(4);
    walls().deleteRows({top, top});
    EXPECT_EQ(wall->getRowCount(), 4);
    Beam* log = &firstLog(0);
    // Deleting the last log of a course leaves the course itself in the wall, empty.
    walls().deleteLogs({log, log});
    EXPECT_TRUE(row(0).isEmpty());
    EXPECT_EQ(row(1).getBeamCount(), 1u);
}

TEST_F(RowEdits, TheWallEditorRefitsItsAxisAfterADeleteInsideTheSameUndoStep)
{
    editorKind.kind = logic_model::WallEditor;
    // Stays -1 if the refresh callback never runs, so the check for 1 proves both that it ran and
    // that the house was still inside its update.
    int updatingDuringRefresh = -1;
    editors.onRefresh = [&] { updatingDuringRefresh = house().isUpdating() ? 1 : 0; };
    walls().deleteRows({&row(4)});
    EXPECT_EQ(editors.count("refresh"), 1);
    EXPECT_EQ(updatingDuringRefresh, 1);

    // With the plan editor current the delete still happens, but the refresh count stays at 1.
    editorKind.kind = logic_model::PlanEditor;
    walls().deleteRows({&row(3)});
    EXPECT_EQ(editors.count("refresh"), 1);
}

TEST_F(RowEdits, ClearingEveryCourseLeavesOneWallOfEmptyCourses)
{
    showInWallEditor(wall);
    walls().clearRows({&row(0), &row(1), &row(2), &row(3), &row(4)});
    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(house().getWall(0)->getRowCount(), 5);
    for (const BeamsRow& course : house().getWall(0)->getRows())
        EXPECT_TRUE(course.isEmpty());
}

TEST_F(RowEdits, DeletingTheMiddleLogOfEveryCourseSplitsTheWall)
{
    std::list<Beam*> middles;
    for (BeamsRow& course : wall->getRows()) {
        // The far cut comes first: after the split at 3300 the first log is 0..3300 and can still
        // be cut at 3000. The middle piece, 3000..3300, is then at index 1.
        course.getBeam(0)->split(3300.0);
        course.getBeam(0)->split(3000.0);
        ASSERT_EQ(course.getBeamCount(), 3u);
        middles.push_back(course.getBeam(1));
    }
    showInWallEditor(wall);
    project().clearHistory();
    walls().deleteLogs(middles);
    // The 300 wide gap now runs through every course, so the wall falls into 0..3000 and
    // 3300..6000, the latter 2700 long. One undo takes back the deletion and the split together.
    ASSERT_EQ(house().getWallsCount(), 2);
    EXPECT_NEAR(house().getWall(0)->getLength(), 3000.0, 1e-6);
    EXPECT_NEAR(house().getWall(1)->getLength(), 2700.0, 1e-6);
    project().undo();
    EXPECT_EQ(house().getWallsCount(), 1);
}

TEST_F(RowEdits, SelectedLogsAndTheirRowGiveTheRowOnce)
{
    BeamsRow& course = row(2);
    course.getBeam(0)->split(4000.0);
    course.getBeam(0)->split(2000.0);
    auto rowView = boost::make_shared<View2D::BeamRowView>(&course);
    for (Beam& log : course.getBeams()) {
        auto logView = boost::make_shared<View2D::ChildBeamView>(&log);
        rowView->addChild(logView);
        editors.selected[model_editor::kBeamKind].push_back(logView);
    }
    editors.selected[model_editor::kBeamRowKind].push_back(rowView);
    // This log belongs to another course and its view is not the child of a row view, so it adds
    // no course to the result.
    editors.selected[model_editor::kBeamKind].push_back(boost::make_shared<View2D::ChildBeamView>(&firstLog(1)));

    // The list starts with an unrelated course to show that collecting replaces the old content
    // instead of adding to it.
    View2D::WallsMediator::RowList rows{&row(0)};
    walls().collectSelectedRows(rows);
    EXPECT_EQ(rows, View2D::WallsMediator::RowList{&course});
}

}  // namespace
}  // namespace mediator_test
