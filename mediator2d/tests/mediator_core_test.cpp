/*
 * Checks the mediator's core: its single instance and the links to its parts, the conversion
 * between plan and model points, starting a new project, undo and redo, and the folders it
 * reports. Most tests run on the shared fixture, act through the mediator and then read the house,
 * the project and the calls recorded by the fixture's editors and main window. The instance, the
 * project and the installed services are reached globally, so the order of setup, clearing and
 * checking within a test matters. The conversions are static and are tested without the fixture.
 */
#include "mediator2d/tests/mediator_test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/report_part.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/report_root.h"
#include "model/core/reports_collection.h"

namespace mediator_test {
namespace {

using View2D::Logic2DMediatorImpl;
using Plan = math::geometry2D::Point;
using MediatorCore = MediatorFixture;

// The least a report needs to sit in the collection: clone and nothing of its own. It gives the
// new project test something that must disappear.
class SomeReport : public logic_model::report::ReportRoot {
public:
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<SomeReport>(*this); }
};

// Parts reach one another through this back pointer, as the slab part does to get the walls, so
// each must point to the one installed instance.
TEST_F(MediatorCore, IsOneInstanceInstalledAsTheModelsMediatorWithItsPartsPointingBack)
{
    EXPECT_EQ(Logic2DMediatorImpl::createInstance(), &mediator());
    EXPECT_EQ(logic_model::mediatorServices(), &mediator());
    EXPECT_EQ(mediator().walls->mediator, &mediator());
    EXPECT_EQ(mediator().roof->mediator, &mediator());
    EXPECT_EQ(mediator().report->mediator, &mediator());
    EXPECT_EQ(mediator().basement->mediator, &mediator());
    EXPECT_EQ(mediator().annotations->mediator, &mediator());
    EXPECT_EQ(mediator().plan->mediator, &mediator());
    EXPECT_EQ(mediator().slab->mediator, &mediator());
}

// Plan x is model z and plan y is model x. Height is lost on the way to the plan, (3, 5, 7) giving
// (7, 3), and comes back as 0, so only plan to model to plan is a lossless round trip.
TEST(MediatorConversions, SwapPlanAxesWithModelZAndX)
{
    EXPECT_EQ(Logic2DMediatorImpl::toModelPoint(Plan(3, 7)), Point(7, 0, 3));
    const Plan plan = Logic2DMediatorImpl::toPlanPoint(Point(3, 5, 7));
    EXPECT_DOUBLE_EQ(plan.x, 7.0);
    EXPECT_DOUBLE_EQ(plan.y, 3.0);
    const Plan back = Logic2DMediatorImpl::toPlanPoint(Logic2DMediatorImpl::toModelPoint(Plan(-12.5, 40)));
    EXPECT_DOUBLE_EQ(back.x, -12.5);
    EXPECT_DOUBLE_EQ(back.y, 40.0);
    const math::geometry3D::Vector v = Logic2DMediatorImpl::toModelVector(math::geometry2D::Vector(2, 9));
    EXPECT_DOUBLE_EQ(v.x, 9.0);
    EXPECT_DOUBLE_EQ(v.y, 0.0);
    EXPECT_DOUBLE_EQ(v.z, 2.0);
}

TEST(MediatorConversions, PointListsAppendOnePointPerInputInOrder)
{
    std::vector<Plan> plan{Plan(1, 1)};
    const std::vector<Point> none;
    // An empty range must leave the point already in the list alone.
    Logic2DMediatorImpl::toPlanPoints(none.begin(), none.end(), plan);
    ASSERT_EQ(plan.size(), 1u);

    const std::vector<Point> model{Point(1, 0, 2), Point(3, 4, 5)};
    // The new points follow the old one: (1, 0, 2) arrives as (2, 1) at index 1 and (3, 4, 5) as
    // (5, 3) at index 2.
    Logic2DMediatorImpl::toPlanPoints(model.begin(), model.end(), plan);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_DOUBLE_EQ(plan[1].x, 2.0);
    EXPECT_DOUBLE_EQ(plan[2].y, 3.0);

    std::vector<Point> out;
    const std::vector<Plan> points{Plan(1, 2), Plan(5, 6)};
    Logic2DMediatorImpl::toModelPoints(points.begin(), points.end(), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], Point(2, 0, 1));
    EXPECT_EQ(out[1], Point(6, 0, 5));
}

TEST_F(MediatorCore, NewProjectStartsEmptyButKeepsTheThree3dViewOptions)
{
    logic_model::ProjectParams& params = project().getParams();
    // Of the three values changed here, only the view options are expected to survive newProject.
    params.views3d.viewOptions = {{1, 3, 2}};
    params.views3d.imageFormat = 3;
    params.basic.maxLogLength = 7000.0;
    project().getReportsCollection()->addReport(new SomeReport());
    project().getReportsCollection()->setActiveReportIndex(0);
    mediator().setProjectPath("/projects/house.tvp");
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 6000));

    mediator().newProject();

    ASSERT_FALSE(mainWindow.titles.empty());
    EXPECT_EQ(mainWindow.titles.back(), "Без имени");
    // The whole record is compared, so this fixes the order of the calls and also that the setup
    // above and newProject caused no others.
    EXPECT_EQ(editors.calls, (std::vector<std::string>{"roof -1", "switch 0", "update"}));
    EXPECT_TRUE(project().getReportsCollection()->getReports()->empty());
    EXPECT_EQ(project().getReportsCollection()->getActiveReport(), nullptr);
    EXPECT_EQ(mediator().plan->getProjectPath(), "");
    EXPECT_EQ(house().getWallsCount(), 0);
    EXPECT_FALSE(mediator().canUndo());

    // Starts from default parameters and sets just the view options, so the comparison fails if
    // image format 3 or log length 7000 is carried over.
    logic_model::ProjectParams expected;
    expected.views3d.viewOptions = {{1, 3, 2}};
    EXPECT_TRUE(project().getParams() == expected);
}

TEST_F(MediatorCore, UndoWithAnEmptyHistoryChangesNothingButUpdatesTheEditor)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    // Leaves the wall in the house but nothing to take back, so a wall count of 1 after undo shows
    // that the model was not touched.
    mediator().clearHistory();
    ASSERT_FALSE(mediator().canUndo());

    mediator().undo();

    EXPECT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(editors.calls, std::vector<std::string>{"update"});
}

TEST_F(MediatorCore, UndoAndRedoRestoreTheHouseAndUpdateTheEditorEachTime)
{
    addWallProfile();
    // The wall is added through the walls part, which records the edit; the canUndo assertion
    // confirms that before undo is relied on.
    walls().addWallLine(Plan(0, 0), Plan(6000, 0), 0, 4);
    ASSERT_EQ(house().getWallsCount(), 1);
    ASSERT_TRUE(mediator().canUndo());

    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 0);
    EXPECT_TRUE(mediator().canRedo());
    mediator().redo();
    EXPECT_EQ(house().getWallsCount(), 1);
    // One update for the undo and one for the redo; adding the wall must not have asked for any.
    EXPECT_EQ(editors.count("update"), 2);

    mediator().clearHistory();
    EXPECT_FALSE(mediator().canUndo());
    EXPECT_FALSE(mediator().canRedo());
}

// Sets an environment variable for a test's lifetime.
class ScopedEnvironment {
public:
    // Keeps the name as a pointer, so the string passed in must outlive the object; a literal
    // does.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        // The old value is copied because setenv may invalidate what getenv returned. A null
        // result leaves saved_ empty, which is how an unset variable is told from one set to an
        // empty string.
        if (const char* old = std::getenv(name))
            saved_ = std::make_unique<std::string>(old);
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        // A variable that was not set before is removed again, not left behind as an empty one.
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::unique_ptr<std::string> saved_;
};

TEST_F(MediatorCore, DataFolderIsTheUsersTarvelFolderAndExists)
{
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder; the removal below clears leftovers from an earlier process with the same id.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("tarvel-mediator-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    {
        // The inner block restores the variable before the folder it points to is deleted.
        ScopedEnvironment data("XDG_DATA_HOME", base.string());
        const std::string folder = mediator().appDataFolder();
        EXPECT_EQ(folder, (base / "Tarvel").generic_string());
        // Only base was created above, so the Tarvel folder exists because appDataFolder made it.
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    std::filesystem::remove_all(base);
}

TEST_F(MediatorCore, ProgramFolderIsTheExecutablesFolderWithoutATrailingSeparator)
{
    const std::string folder = mediator().exeFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    // On Linux /proc/self/exe links to the running program, which gives the expected folder
    // independently of the mediator.
    EXPECT_EQ(folder, std::filesystem::read_symlink("/proc/self/exe").parent_path().generic_string());
}

TEST_F(MediatorCore, AMediatorWithoutServicesChangesNothingOutside)
{
    // With both services taken away, the selection query must leave the list empty and the dialog
    // must answer false, as if cancelled.
    View2D::installEditorManagerServices(nullptr);
    View2D::installMediatorDialogs(nullptr);
    model_editor::ViewList views;
    View2D::editorManager().getSelectedViews(0, views);
    View2D::EmbrasureDialogRequest request;
    EXPECT_TRUE(views.empty());
    EXPECT_FALSE(View2D::mediatorDialogs().editEmbrasure(request));
    mediator().undo();  // nothing to update, nothing to crash on
}

}  // namespace
}  // namespace mediator_test
