// The plan part: the mark pass, the log length check, half-log inversion and
// the column table.
#include "mediator2d/plan/plan_mediator.h"

#include <stdexcept>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/wait.h"

namespace mediator_test {
namespace {

class PlanPart : public MediatorFixture {
protected:
    static View2D::PlanMediator& plan() { return *mediator().plan; }
    // Labels of the first course's logs of the first wall.
    std::vector<std::string> firstCourseLabels()
    {
        std::vector<std::string> labels;
        for (const logic_model::Beam& log : house().getWall(0)->getRows().front().getBeamsConst())
            labels.push_back(log.getLabel());
        return labels;
    }
    platform::HeadlessUiScope ui;
};

TEST_F(PlanPart, ColumnRowsJoinByRoundedLength)
{
    struct Case {
        double first;
        double second;
        std::size_t rows;
    };
    const Case cases[] = {{2999.6, 3000.4, 1u}, {3000.4, 3000.6, 2u}};
    for (const Case& c : cases) {
        project().newProject();
        addColumnProfile();
        house().addColumn(Point(0, 0, 0), c.first);
        house().addColumn(Point(1000, 0, 0), c.second);
        // Marks of equal columns agree; the table compares them too.
        house().getColumns().back().setLabel(house().getColumns().front().getLabel());
        std::list<View2D::ColumnTableRow> rows;
        plan().fillColumnsTable(rows);
        ASSERT_EQ(rows.size(), c.rows) << c.first << " " << c.second;
        EXPECT_EQ(rows.front().count, c.rows == 1u ? 2 : 1);
    }
    // Without columns the list stays as it was.
    project().newProject();
    std::list<View2D::ColumnTableRow> rows(1);
    plan().fillColumnsTable(rows);
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(PlanPart, LogsUpToTheMaximumLengthPass)
{
    addWallProfile();
    struct Case {
        double length;
        bool passes;
    };
    for (const Case& c : {Case{6000.0, true}, Case{6000.001, false}}) {
        project().newProject();
        addWallProfile();
        drawWall(Point(0, 0, 0), Point(0, 0, 3000), 0);
        const double longest = house().getWall(0)->getRows().front().getBeamsConst().front().getLength();
        logic_model::getProjectParams().basic.maxLogLength = longest + 6000.0 - c.length;
        EXPECT_EQ(plan().logsWithinMaxLength(), c.passes) << c.length;
    }
}

TEST_F(PlanPart, HalfLogInversionMapsEveryWallType)
{
    addWallProfile();
    const int before[] = {0, 3, 1, 4};
    const int after[] = {1, 4, 0, 0};
    for (int i = 0; i < 4; ++i)
        drawWall(Point(0, 0, i * 2000.0), Point(0, 0, i * 2000.0 + 1500.0), 0);
    {
        logic_model::HouseUpdateGuard guard;
        for (int i = 0; i < 4; ++i)
            house().getWall(i)->setWallType(before[i]);
    }
    plan().invertHalfLogs();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(house().getWall(i)->getWallType(), after[i]) << before[i];
    mediator().undo();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(house().getWall(i)->getWallType(), before[i]);
}

TEST_F(PlanPart, MarkPassMarksForTheOutputOnlyAndClosesTheWait)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 3000), 0);
    const std::vector<std::string> lengths = firstCourseLabels();
    const std::string projectTemplate = plan().getMarkTemplate();

    std::vector<std::string> seen;
    bool waiting = false;
    plan().runMarkPass([&] {
        seen = firstCourseLabels();
        waiting = ui->waitShown();
    });
    EXPECT_NE(seen, lengths);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(firstCourseLabels(), lengths);
    EXPECT_FALSE(ui->waitShown());

    // The machine's own template stands in; the project keeps its own.
    plan().runMarkPass([&] { seen = firstCourseLabels(); }, "Z%i");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().substr(0, 1), "Z");
    EXPECT_EQ(plan().getMarkTemplate(), projectTemplate);

    // An output that throws still leaves the lengths and no wait indicator.
    EXPECT_THROW(plan().runMarkPass([] { throw std::runtime_error("printer gone"); }), std::runtime_error);
    EXPECT_EQ(firstCourseLabels(), lengths);
    EXPECT_FALSE(ui->waitShown());
    EXPECT_EQ(platform::waitNesting(), 0);
}

TEST_F(PlanPart, MarkPassIsOneUndoStep)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 3000), 0);
    drawWall(Point(3000, 0, 0), Point(3000, 0, 3000), 0);
    mediator().clearHistory();
    plan().runMarkPass([] {});
    ASSERT_TRUE(mediator().canUndo());
    mediator().undo();
    EXPECT_FALSE(mediator().canUndo());
}

// For a file or a machine job the same pass, thrown or not, takes no undo
// step and leaves a saved project saved.
TEST_F(PlanPart, MarkPassForAnOutputIsNoChange)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 3000), 0);
    drawWall(Point(3000, 0, 0), Point(3000, 0, 3000), 0);
    ASSERT_TRUE(mediator().canUndo());
    project().markSaved();
    std::vector<std::string> seen;
    plan().runMarkPassForOutput([&] { seen = firstCourseLabels(); }, "Z%i");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().substr(0, 1), "Z");
    EXPECT_THROW(plan().runMarkPassForOutput([] { throw std::runtime_error("disk full"); }), std::runtime_error);
    EXPECT_FALSE(project().isModified());
    EXPECT_FALSE(project().inUpkeep());
    // The one step left is the second wall's.
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 1);
}

}  // namespace
}  // namespace mediator_test
