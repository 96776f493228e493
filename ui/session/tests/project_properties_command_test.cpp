/*
 * Runs the project properties command of AppSession on a real project, with a scripted host in
 * place of the dialog window. A test sets the host's script and answer, then calls
 * editProjectProperties(), which hands the dialog to showProjectProperties(); the script edits
 * rows there, and the answer decides whether the edits are kept. Afterwards the test compares the
 * project's settings, edit count, undo state or axis names. The project is a singleton shared by
 * the tests, so SetUp starts a new one.
 */
#include "ui/session/app_session.h"

#include <gtest/gtest.h>

#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "platform/surface/headless_ui.h"
#include "ui/frame/main_view_commands.h"
#include "ui/dialogs/project_params_dialog.h"

#include <functional>

namespace {

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}
// The house is looked up at each call, so no reference to it is held across newProject().
logic_model::House& house() {
    return *project().getHouse();
}

// Runs a scripted edit on the dialog the command shows, then confirms or
// cancels it.
struct ScriptedHost : gui::ShellHost {
    // May be empty: the dialog is then closed with nothing edited.
    std::function<void(gui::ProjectParamsDlg&)> script;
    bool confirm = true;
    int shown = 0;
    bool showProjectProperties(gui::ProjectParamsDlg& dialog) override {
        ++shown;
        // The script addresses rows by their position, so the dialog is filled before it runs.
        dialog.initDialog();
        if (script)
            script(dialog);
        return confirm;
    }
};

// Line numbers count within one page, so the page is selected first. Column 1 holds the value, and
// endEdit() hands over the text as a user would have typed it.
void type(gui::ProjectParamsDlg& dialog, int page, int line, const std::string& text) {
    dialog.selectPage(page);
    dialog.propertyList().editSubItem(line, 1);
    dialog.propertyList().endEdit(text);
}

class ProjectPropertiesCommand : public testing::Test {
protected:
    void SetUp() override {
        logic_model::installMainWindowServices(&window);
        View2D::Logic2DMediatorImpl::createInstance();
        project().newProject();
        model_editor::EditorsManagerImpl::create();
        model_editor::EditorsManagerImpl::Instance()->switchEditor(0u);
        logic_model::ProgrammSingleton::create();
        house().getProfileLibrary()->addProfile(logic_model::Profile());
        // Two parallel walls: two axes of one kind.
        for (int i = 0; i < 2; ++i) {
            // The guard lives for one pass of the loop, so it is released after each wall. The
            // walls run from x = 0 to 6000, one at z = 0 and the other at z = 3000.
            logic_model::HouseUpdateGuard guard;
            house().createWall({0.0, 0.0, 3000.0 * i}, {6000.0, 0.0, 3000.0 * i}, 0, 5);
        }
    }
    void TearDown() override {
        model_editor::EditorsManagerImpl::destroy();
        View2D::Logic2DMediatorImpl::Instance()->newProject();
        // The services point at window, a member of this fixture, so they are taken out before it
        // is destroyed.
        logic_model::installMainWindowServices(nullptr);
    }

    // Gives the names of the first axis kind that has any, so a test need not know which kind the
    // parallel walls fall under. With no axes the list is empty.
    std::vector<std::string> axisNames() const {
        for (int kind = 0; kind < 3; ++kind) {
            if (!house().getAxisNames(kind).empty())
                return house().getAxisNames(kind);
        }
        return {};
    }

    platform::HeadlessUiScope ui;
    mediator_test::FakeMainWindow window;
    ScriptedHost host;
};

TEST_F(ProjectPropertiesCommand, TheWorkingCopyBecomesTheSettingsWithTheTemplateInLowerCase) {
    gui::AppSession session({}, &host);
    host.script = [](gui::ProjectParamsDlg& dialog) {
        type(dialog, gui::ProjectParamsDlg::Basic, 0, "%A.%W-%I");
        // The comma is read as the decimal separator: "7500,5" becomes 7500.5 once the dialog is
        // confirmed.
        type(dialog, gui::ProjectParamsDlg::Basic, 2, "7500,5");
        // Nothing reaches the project while the dialog is open.
        EXPECT_EQ("%a.%w-%i", project().getParams().basic.markTemplate);
        EXPECT_DOUBLE_EQ(6000.0, project().getParams().basic.maxLogLength);
    };
    session.editProjectProperties();
    EXPECT_EQ(1, host.shown);
    EXPECT_EQ("%a.%w-%i", project().getParams().basic.markTemplate);
    EXPECT_DOUBLE_EQ(7500.5, project().getParams().basic.maxLogLength);
}

// The dialog edits a working copy: cancelled, the project's settings stay
// as they were and no undo step is left.
TEST_F(ProjectPropertiesCommand, CancelLeavesTheSettingsUntouched) {
    gui::AppSession session({}, &host);
    // Building the walls in SetUp may have left undo steps. They are cleared here, so a step found
    // at the end could come only from the command.
    project().clearHistory();
    // A copy, not a reference: a reference would follow the project's settings and the comparison
    // below would prove nothing.
    const logic_model::ProjectParams before = project().getParams();
    const unsigned long edits = project().editCount();
    host.script = [](gui::ProjectParamsDlg& dialog) {
        type(dialog, gui::ProjectParamsDlg::Basic, 0, "%A.%W-%I");
        type(dialog, gui::ProjectParamsDlg::Basic, 2, "7500,5");
        // A second page is edited as well, so cancelling has to drop changes from more than one
        // group of settings.
        type(dialog, gui::ProjectParamsDlg::Nagel, 0, "1200");
    };
    host.confirm = false;
    session.editProjectProperties();
    EXPECT_EQ(1, host.shown);
    EXPECT_TRUE(before == project().getParams());
    EXPECT_EQ(edits, project().editCount());
    EXPECT_FALSE(project().canUndoHouse());
}

TEST_F(ProjectPropertiesCommand, ClosingRebuildsTheAxesAndRearmsTheAutosave) {
    gui::AppSession session({}, &host);
    EXPECT_FALSE(session.autosave().armed());
    const std::vector<std::string> before = axisNames();
    // Two names are required first, so that the comparison at the end is between real axis names
    // and not an empty list.
    ASSERT_EQ(2u, before.size());
    host.script = [](gui::ProjectParamsDlg& dialog) {
        // "Нумерация осей" is line 3: open it to reach its rows.
        dialog.selectPage(gui::ProjectParamsDlg::Basic);
        gui::PropertyListCtrl& list = dialog.propertyList();
        list.expand(list.rowAt(3), 3);
        list.editSubItem(4, 1);
        list.endEdit(std::string(list.cellText(4, 1) == "А, Б, В, ..." ? "1, 2, 3, ..." : "А, Б, В, ..."));
        list.editSubItem(6, 1);
        list.endEdit(std::string(list.cellText(6, 1) == "Слева направо" ? "Справа налево" : "Слева направо"));
        list.editSubItem(5, 1);
        list.endEdit(std::string(list.cellText(5, 1) == "Снизу вверх" ? "Сверху вниз" : "Снизу вверх"));
    };
    session.editProjectProperties();
    EXPECT_TRUE(session.autosave().armed());
    EXPECT_NE(before, axisNames());
}

TEST_F(ProjectPropertiesCommand, ClosingWithoutAChangeLeavesNoUndoStep) {
    gui::AppSession session({}, &host);
    project().clearHistory();
    const unsigned long edits = project().editCount();
    session.editProjectProperties();
    EXPECT_EQ(1, host.shown);
    EXPECT_EQ(edits, project().editCount());
    EXPECT_FALSE(project().canUndoHouse());
    // The autosave is armed all the same: the program's period may have
    // been read anew.
    EXPECT_TRUE(session.autosave().armed());
    // A change is one step.
    host.script = [](gui::ProjectParamsDlg& dialog) { type(dialog, gui::ProjectParamsDlg::Basic, 2, "7500"); };
    // The same session runs the command again, now with an edit, which shows that the missing undo
    // step above was due to the unchanged settings.
    session.editProjectProperties();
    EXPECT_TRUE(project().canUndoHouse());
}

TEST_F(ProjectPropertiesCommand, TheCommandAnswersItsMenuAndToolbarIds) {
    gui::AppSession session({}, &host);
    gui::CommandTable commands;
    session.registerCommands(commands);
    // Both ids must reach the same command: with no script set, each run just shows the dialog
    // once, hence the count of 2.
    for (int id : {2659, 2896}) {
        EXPECT_TRUE(commands.run(id)) << id;
    }
    EXPECT_EQ(2, host.shown);
}

}  // namespace
