/*
 * Exercises the project as the owner of a house, a reports collection, their two undo histories
 * and the settings. Edits are made inside a HouseUpdateGuard bracket, which is what turns them
 * into an undo step. The editor kind held by the fixture decides whether the house or the reports
 * history records an action and answers undo and redo. Much of the checking is about identity:
 * which operations keep the same house object, which make another, and whether the house's parent
 * is the project that holds it.
 */
#include <gtest/gtest.h>

#include "model/core/model_offset.h"
#include "model/core/update_guard.h"
#include "model_test_support.h"

using logic_model::HouseUpdateGuard;
using logic_model::Project;
using math::geometry3D::translation;

namespace {

class ProjectTest : public model_test::ProjectFixture {};

}  // namespace

TEST_F(ProjectTest, NewProjectIsEmptyWithDefaults)
{
    // House, reports and settings are all moved off their defaults first, so the checks after
    // newProject cannot pass merely because nothing had changed.
    house().setTransform(translation(5.0, 0.0, 0.0));
    project().getReportsCollection()->addReport(new model_test::ValueReport(1));
    project().getParams().basic.markTemplate = "x";
    project().newProject();

    EXPECT_EQ(house().getParent(), &project());
    // An empty house goes back to the model offset, not to the identity transform.
    EXPECT_EQ(house().getTransform(), logic_model::modelOffsetTransform());
    EXPECT_TRUE(project().getReportsCollection()->getReports()->empty());
    EXPECT_EQ(project().getReportsCollection()->getActiveReportIndex(), -1);
    EXPECT_FALSE(project().canUndoHouse() || project().canUndoReports() || project().canRedoHouse() ||
                 project().canRedoReports());
    EXPECT_EQ(project().getParams(), logic_model::ProjectParams());
}

TEST_F(ProjectTest, HouseRootIsTheProject)
{
    EXPECT_EQ(house().findRoot(), &project());
    EXPECT_EQ(project().findRoot(), nullptr);
    EXPECT_EQ(logic_model::currentHouse(), project().getHouse());
}

TEST_F(ProjectTest, NewHouseStandsAtTheModelOffset)
{
    logic_model::House h;
    EXPECT_EQ(h.getTransform(), translation(100000.0, 0.0, 100000.0));
    EXPECT_EQ(h.getParent(), nullptr);
}

TEST_F(ProjectTest, SetParamsLowerCasesOnlyThePlaceholders)
{
    struct Case {
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"%A.%W-%I", "%a.%w-%i"},
        {"Дом-%A.%W", "Дом-%a.%w"},  // UTF-8 text around the placeholders stays intact
        {"%R%L%N%P%K", "%r%l%n%p%k"},
    };
    for (const Case& c : cases) {
        logic_model::ProjectParams p;
        p.basic.markTemplate = c.given;
        project().setParams(p);
        EXPECT_EQ(project().getParams().basic.markTemplate, c.stored) << c.given;
    }
    // The free function hands out the project's own settings object, not a copy, hence the
    // comparison of addresses.
    EXPECT_EQ(&logic_model::getProjectParams(), &project().getParams());
}

TEST_F(ProjectTest, CopiedProjectOwnsItsHouse)
{
    house().setTransform(translation(5.0, 0.0, 0.0));
    project().getReportsCollection()->addReport(new model_test::ValueReport(4));
    Project copy(project());
    // The copied house must have its parent set to the copy; a parent carried over from the source
    // would lead findRoot to the wrong project.
    EXPECT_EQ(copy.getHouse()->getParent(), &copy);
    EXPECT_NE(copy.getHouse(), project().getHouse());
    EXPECT_EQ(copy.getHouse()->getTransform(), translation(5.0, 0.0, 0.0));
    EXPECT_EQ(copy.getReportsCollection()->getReports()->size(), 1u);
}

TEST_F(ProjectTest, CopiedHistoriesUndoIntoTheCopy)
{
    {
        HouseUpdateGuard guard;
        house().setTransform(translation(5.0, 0.0, 0.0));
    }
    auto copy = std::make_unique<Project>(project());
    // The history was recorded in the source, yet undoing it here has to restore the copy's house
    // and leave the copy as its parent. The transform goes from x = 5 back to the model offset.
    copy->undo();
    EXPECT_EQ(copy->getHouse()->getTransform(), logic_model::modelOffsetTransform());
    EXPECT_EQ(copy->getHouse()->getParent(), copy.get());
}

TEST_F(ProjectTest, HouseUpdateGuardClosesTheHouseItOpened)
{
    logic_model::House* opened = nullptr;
    {
        HouseUpdateGuard guard;
        opened = guard.house();
        // The guard still has to close its house at the end of the scope, so newProject resets the
        // contents and keeps the house object. Replacing the object would leave the guard with a
        // stale pointer.
        project().newProject();  // contents replaced inside the bracket
        EXPECT_EQ(opened, logic_model::currentHouse());
    }
    EXPECT_FALSE(opened->isUpdating());
    // A suspend count left above zero would keep later actions out of the history, which the
    // second bracket checks from the outside.
    EXPECT_EQ(project().getUndoSuspendCount(), 0);
    {
        HouseUpdateGuard guard;
        house().setTransform(translation(1.0, 0.0, 0.0));
    }
    EXPECT_TRUE(project().canUndo());  // the next action is recorded again
}

TEST_F(ProjectTest, UndoKeepsTheHouseObject)
{
    logic_model::House* before = project().getHouse();
    {
        HouseUpdateGuard guard;
        house().setTransform(translation(1.0, 0.0, 0.0));
    }
    project().undo();
    // Undo restores the contents into the existing house, so pointers held across an undo stay
    // valid.
    EXPECT_EQ(project().getHouse(), before);
    EXPECT_EQ(before->getParent(), &project());
}

// Views ask whether anything changed since they last looked: every action,
// undo and redo (of either history) and a replaced project count; reading
// does not, nor does an undo with nothing to restore.
TEST_F(ProjectTest, EditCountGrowsWithEveryChangeAndOnlyThen)
{
    // Only growth is required, not a step of one, since a single operation may raise the count
    // more than once.
    auto counts = [&](const char* what, auto change) {
        const unsigned long before = project().editCount();
        change();
        EXPECT_GT(project().editCount(), before) << what;
    };
    auto keeps = [&](const char* what, auto look) {
        const unsigned long before = project().editCount();
        look();
        EXPECT_EQ(project().editCount(), before) << what;
    };
    // This has to run before the first action, while there is still nothing to undo.
    keeps("undo with nothing to undo", [&] { project().undo(); });
    counts("an action", [&] {
        HouseUpdateGuard guard;
        house().setTransform(translation(1.0, 0.0, 0.0));
    });
    keeps("reading", [&] {
        (void)project().canUndo();
        (void)project().getParams();
        (void)house().getTransform();
    });
    counts("undo", [&] { project().undo(); });
    counts("redo", [&] { project().redo(); });
    // From here the reports history records, so the same undo and redo calls now act on the other
    // history.
    editors.kind = logic_model::ReportEditor;
    counts("a reports action", [&] {
        HouseUpdateGuard guard;
        project().getReportsCollection()->addReport(new model_test::ValueReport(1));
    });
    counts("reports undo", [&] { project().undo(); });
    counts("reports redo", [&] { project().redo(); });
    counts("a new project", [&] { project().newProject(); });
    counts("a set-aside and its return", [&] { project().putBack(project().setAside()); });
}

// What a failed Open sets aside is exactly what the project held: the very
// house and reports, both histories and the settings come back.
TEST_F(ProjectTest, SetAsideTakesEverythingAndPutBackReturnsTheSameObjects)
{
    const math::geometry3D::Affine placed = house().getTransform();
    {
        HouseUpdateGuard guard;
        house().setTransform(translation(2.0, 0.0, 0.0));
    }
    project().getReportsCollection()->addReport(new model_test::ValueReport(7));
    project().getParams().basic.maxLogLength = 4321.0;
    logic_model::House* kept = project().getHouse();
    logic_model::ReportsCollection* keptReports = project().getReportsCollection();

    auto aside = project().setAside();
    // The project gets a different house with itself as parent, so it stays usable while the old
    // contents are set aside.
    EXPECT_NE(project().getHouse(), kept);
    EXPECT_EQ(project().getHouse()->getParent(), &project());
    EXPECT_TRUE(project().getReportsCollection()->getReports()->empty());
    EXPECT_FALSE(project().canUndoHouse());
    EXPECT_EQ(project().getParams(), logic_model::ProjectParams());

    project().putBack(std::move(aside));
    EXPECT_EQ(project().getHouse(), kept);
    EXPECT_EQ(kept->getParent(), &project());
    EXPECT_EQ(project().getReportsCollection(), keptReports);
    EXPECT_EQ(keptReports->getReports()->size(), 1u);
    EXPECT_EQ(project().getParams().basic.maxLogLength, 4321.0);
    // The undo step recorded before setAside must come back too; undoing it moves the house from x
    // = 2 to where it stood at the start.
    ASSERT_TRUE(project().canUndoHouse());
    project().undo();
    EXPECT_EQ(house().getTransform(), placed);
}
