#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/update_guard.h"
#include "model_test_support.h"

using logic_model::HouseUpdateGuard;
using math::geometry3D::translation;
using model_test::ValueReport;

namespace {

class ProjectModified : public model_test::ProjectFixture {
protected:
    // One user action of the house editors: the house moves to x = step.
    void act(int step)
    {
        HouseUpdateGuard guard;
        house().setTransform(translation(step, 0.0, 0.0));
    }
    // One action of the report editors: a bracket in which a report goes.
    void actOnReports()
    {
        HouseUpdateGuard guard;
        auto* reports = project().getReportsCollection();
        reports->getReports()->pop_back();
    }
    bool modified() const { return project().isModified(); }
};

}  // namespace

TEST_F(ProjectModified, NewProjectIsUnmodifiedAndEveryActionModifiesIt)
{
    EXPECT_FALSE(modified());
    act(1);
    EXPECT_TRUE(modified());
    project().markSaved();
    EXPECT_FALSE(modified());
    act(2);
    EXPECT_TRUE(modified());
    project().newProject();
    EXPECT_FALSE(modified());
}

// Each row: the steps after a save at the state "saved", then whether the
// project reads as modified ('a' an action, 'u' undo, 'r' redo, 's' save).
TEST_F(ProjectModified, UndoAndRedoBackToTheSavedContentsCountAsUnchanged)
{
    struct Case {
        std::string steps;
        bool modified;
    };
    const std::vector<Case> cases = {
        {"", false},       {"a", true},      {"au", false},     {"aur", true},   {"aa", true},
        {"aau", true},     {"aauu", false},  {"aauur", true},   {"u", true},     {"ur", false},
        {"uu", true},      {"uurr", false},  {"uar", true},     {"ua", true},    {"uau", true},
        {"auas", false},   {"aus", false},   {"ausr", true},    {"ausru", false}, {"aasuu", true},
    };
    for (const Case& c : cases) {
        project().newProject();
        // Two actions before the save give the undos something to go back to.
        act(100);
        act(101);
        project().markSaved();
        int step = 1;
        for (char s : c.steps) {
            switch (s) {
            case 'a':
                act(step++);
                break;
            case 'u':
                project().undo();
                break;
            case 'r':
                project().redo();
                break;
            case 's':
                project().markSaved();
                break;
            default:
                break;
            }
        }
        EXPECT_EQ(c.modified, modified()) << "\"" << c.steps << "\"";
    }
}

TEST_F(ProjectModified, ReportsHistoryCountsAsTheHouseHistoryDoes)
{
    auto* reports = project().getReportsCollection();
    reports->addReport(new ValueReport(1));
    reports->addReport(new ValueReport(2));
    project().markSaved();
    editors.kind = logic_model::ReportEditor;
    actOnReports();
    EXPECT_TRUE(modified());
    project().undo();
    EXPECT_FALSE(modified());
    EXPECT_EQ(2u, reports->getReports()->size());
    project().redo();
    EXPECT_TRUE(modified());
    EXPECT_EQ(1u, reports->getReports()->size());
}

// Reports made, removed or changed outside the histories (F9, the report
// manager, the sheet settings) cannot be undone: the project stays modified
// through every undo until it is saved.
TEST_F(ProjectModified, ReportsChangedOutsideTheHistoriesStayUnsavedThroughUndo)
{
    auto* reports = project().getReportsCollection();
    using Change = void (*)(logic_model::ReportsCollection&);
    const std::vector<std::pair<const char*, Change>> changes = {
        {"added", [](logic_model::ReportsCollection& c) { c.addReport(new ValueReport(3)); }},
        {"removed", [](logic_model::ReportsCollection& c) { c.removeReport(c.getReports()->front().get()); }},
        {"cleared", [](logic_model::ReportsCollection& c) { c.clear(); }},
        {"changed in place", [](logic_model::ReportsCollection& c) { c.noteChanged(); }},
    };
    for (const auto& [what, change] : changes) {
        project().newProject();
        reports->addReport(new ValueReport(1));
        act(1);
        project().markSaved();
        act(2);
        change(*reports);
        EXPECT_TRUE(modified()) << what;
        project().undo();
        EXPECT_TRUE(modified()) << what;
        project().markSaved();
        EXPECT_FALSE(modified()) << what;
    }
    // The current report is the view's choice, no change of the project.
    reports->addReport(new ValueReport(4));
    project().markSaved();
    reports->setActiveReportIndex(0);
    EXPECT_FALSE(modified());
}

TEST_F(ProjectModified, SettingsChangedAndChangedBackCountAsTheyAre)
{
    logic_model::ProjectParams params = project().getParams();
    params.basic.maxLogLength += 1000.0;
    project().setParams(params);
    EXPECT_TRUE(modified());
    params.basic.maxLogLength -= 1000.0;
    project().setParams(params);
    EXPECT_FALSE(modified());
}

// An edit where no history records it (no editor, the 3D view) cannot be
// undone: an undo of a later action leads back to the contents of the file
// with that edit in them.
TEST_F(ProjectModified, ActionWithoutAHistoryStaysUnsavedUntilSaved)
{
    act(1);
    project().markSaved();
    editors.kind = -1;
    act(2);
    EXPECT_TRUE(modified());
    editors.kind = logic_model::PlanEditor;
    act(3);
    project().undo();
    EXPECT_TRUE(modified());
    project().markSaved();
    EXPECT_FALSE(modified());
}

TEST_F(ProjectModified, CopiesAndLoadsAreNoChangeButARecoveredProjectIsUnsaved)
{
    {
        logic_model::SerializingScope serializing;
        HouseUpdateGuard guard;
        house().setTransform(translation(5.0, 0.0, 0.0));
    }
    EXPECT_FALSE(modified());
    project().markUnsaved();
    EXPECT_TRUE(modified());
    project().markSaved();
    EXPECT_FALSE(modified());
}

// File > Open reads a file into contents set aside from the open project: a
// file that does not load puts back the project with its unsaved state.
TEST_F(ProjectModified, SetAsideAndPutBackKeepTheUnsavedState)
{
    act(1);
    auto open = project().setAside();
    EXPECT_FALSE(modified());
    act(2);
    project().putBack(std::move(open));
    EXPECT_TRUE(modified());
    project().undo();
    EXPECT_FALSE(modified());
}

TEST_F(ProjectModified, AssignedProjectTakesTheUnsavedStateOfItsSource)
{
    act(1);
    logic_model::Project copy(project());
    EXPECT_TRUE(copy.isModified());
    project().markSaved();
    copy = project();
    EXPECT_FALSE(copy.isModified());
    project().getReportsCollection()->addReport(new ValueReport(1));
    copy = project();
    EXPECT_TRUE(copy.isModified());
}

// The house and the reports go back to their files each by its own history:
// an undo of the house edit leaves the report edit standing, in whatever
// order the two were made.
TEST_F(ProjectModified, HouseAndReportsKeepAVersionEach)
{
    auto* reports = project().getReportsCollection();
    const std::vector<std::string> orders = {"hr", "rh"};
    for (const std::string& order : orders) {
        project().newProject();
        reports->addReport(new ValueReport(1));
        reports->addReport(new ValueReport(2));
        project().markSaved();
        for (char c : order) {
            editors.kind = c == 'h' ? logic_model::PlanEditor : logic_model::ReportEditor;
            if (c == 'h')
                act(1);
            else
                actOnReports();
        }
        editors.kind = logic_model::PlanEditor;
        project().undo();
        EXPECT_TRUE(modified()) << order << ": the report edit remains";
        editors.kind = logic_model::ReportEditor;
        project().undo();
        EXPECT_FALSE(modified()) << order << ": both undone";
        project().redo();
        EXPECT_TRUE(modified()) << order;
    }
}

// What the program refits or drops on its own while the user only looks is
// no change and no undo step; an action after it still is both.
TEST_F(ProjectModified, UpkeepIsNoChangeAndNoUndoStep)
{
    act(1);
    project().markSaved();
    project().clearHistory();
    for (int kind : {static_cast<int>(logic_model::PlanEditor), static_cast<int>(logic_model::ReportEditor), -1}) {
        editors.kind = kind;
        {
            const logic_model::UpkeepScope upkeep;
            const logic_model::UpkeepScope nested;
            act(2);
        }
        EXPECT_FALSE(modified()) << kind;
        EXPECT_FALSE(project().canUndo()) << kind;
    }
    editors.kind = logic_model::PlanEditor;
    act(3);
    EXPECT_TRUE(modified());
    project().undo();
    EXPECT_FALSE(modified());
    EXPECT_FALSE(project().inUpkeep());
}
