// "Менеджер чертежей" on the test display: the project's reports under their
// groups, "Удалить все" empties the groups without a word, Esc closes it as
// "Закрыть" does.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <memory>

#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "platform/surface/headless_ui.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/tests/report_test_support.h"
#include "ui/dialogs/report_manager.h"
#include "ui/wx/dialogs/report_manager_view.h"
#include "ui/wx/tests/wx_test_app.h"
#include "ui/wx/common/tri_state_tree_window.h"

namespace {

// The mediator is made once per test program, by whichever test comes
// first: the report part is installed before any of them, as the program's
// start-up does.
class ReportPartEnvironment : public ::testing::Environment {
public:
    void SetUp() override { View2D::installReportMediator(); }
};
// The initialiser registers the environment before main starts the tests. The framework takes
// ownership of the object, so nothing here may delete it.
const ::testing::Environment* const kReportPart = ::testing::AddGlobalTestEnvironment(new ReportPartEnvironment);

wxDialog* openManager() { return gui::testing::openDialog(gui::ReportManager::kTitle); }

// The param type and the title are all that sets one report of this test apart from another.
template <class Param>
void addReport(const std::string& title)
{
    auto* report = new report_test::PlainReport;
    report->setTitle(title);
    report->setParam(std::make_unique<Param>());
    View2D::reportMediator()->addReport(report);
}

TEST(ReportManagerView, DeleteAllEmptiesTheGroupsSilentlyAndEscCloses)
{
    if (!gui::testing::startWx())
        GTEST_SKIP() << "no display";
    // The instance outlives a single test, so it is made only if no earlier test has done so.
    if (!View2D::Logic2DMediatorImpl::Instance())
        View2D::Logic2DMediatorImpl::createInstance();
    // The counts below are exact, so the two reports have to be added to a fresh project.
    logic_model::ProjectSingleton::Instance().newProject();
    ASSERT_NE(nullptr, View2D::reportMediator());
    addReport<logic_model::report::ReportAxisWallsParam>("Стены по осям");
    addReport<logic_model::report::ReportSlabParam>("Перекрытие 1");
    platform::HeadlessUiScope ui;

    int groupLines = 0;
    int reportLinesBefore = 0;
    // Starts at -1 so that steps which break off early cannot pass for an emptied tree.
    int reportLinesAfter = -1;
    bool escClosed = false;
    // Runs inside the modal loop of runReportManagerDialog. The locals captured by reference are
    // still alive then, as that call returns only after the dialog has ended.
    wxTheApp->CallAfter([&] {
        wxDialog* dialog = openManager();
        ASSERT_NE(nullptr, dialog);
        auto* tree = dynamic_cast<gui::TriStateTreeWindow*>(dialog->FindWindow(1179));
        ASSERT_NE(nullptr, tree);
        // Two levels are walked: the groups below the root, then the reports below each group.
        for (wxTreeListItem line = tree->GetFirstChild(tree->GetRootItem()); line.IsOk();
             line = tree->GetNextSibling(line)) {
            ++groupLines;
            for (wxTreeListItem child = tree->GetFirstChild(line); child.IsOk(); child = tree->GetNextSibling(child))
                ++reportLinesBefore;
        }
        wxCommandEvent deleteAll(wxEVT_BUTTON, 1144);
        deleteAll.SetEventObject(dialog->FindWindow(1144));
        dialog->GetEventHandler()->ProcessEvent(deleteAll);
        // Reset only once the deletion has been handled, then counted anew from the tree.
        reportLinesAfter = 0;
        for (wxTreeListItem line = tree->GetFirstChild(tree->GetRootItem()); line.IsOk();
             line = tree->GetNextSibling(line)) {
            // A group that has lost its reports must not stay ticked.
            EXPECT_EQ(wxCHK_UNCHECKED, tree->GetCheckedState(line));
            for (wxTreeListItem child = tree->GetFirstChild(line); child.IsOk(); child = tree->GetNextSibling(child))
                ++reportLinesAfter;
        }
        // The toolkit offers a key to the dialog by this event before the focused control gets it,
        // so it is sent straight to the dialog.
        wxKeyEvent esc(wxEVT_CHAR_HOOK);
        esc.m_keyCode = WXK_ESCAPE;
        esc.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(esc);
        // Lets a close that was only queued by the key take effect before the dialog is asked
        // whether it is still modal.
        wxTheApp->ProcessPendingEvents();
        escClosed = !dialog->IsModal();
        // Keeps the test from hanging if Esc did nothing; escClosed has been read already, so the
        // failure still shows.
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    gui::runReportManagerDialog(nullptr);
    // Seven groups for two reports: groups without a report have a line too, and deleting must
    // leave all of them in place.
    EXPECT_EQ(7, groupLines);
    EXPECT_EQ(2, reportLinesBefore);
    EXPECT_EQ(0, reportLinesAfter);
    EXPECT_TRUE(View2D::reportMediator()->getReports()->empty());
    // A question before deleting would have been recorded here.
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_TRUE(escClosed);
    // Leaves a new project to the tests that follow in the same program.
    logic_model::ProjectSingleton::Instance().newProject();
}

}  // namespace
