// "Менеджер чертежей" on the mediator's reports: its groups, its tri-state
// tree and the deletions.
#include "ui/dialogs/report_manager.h"

#include <gtest/gtest.h>

#include "mediator2d/tests/mediator_test_support.h"
#include "platform/surface/headless_ui.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/tests/report_test_support.h"

namespace {

using gui::ReportManager;
using gui::TriStateTree;
using namespace logic_model::report;

// The mediator is made once per test program, by whichever test comes
// first: the report part must be installed before any of them, as the
// program's start-up does.
class ReportPartEnvironment : public ::testing::Environment {
public:
    // The runner calls this once before the first test, which is early enough because the
    // fixture's SetUp already asks for the mediator.
    void SetUp() override { View2D::installReportMediator(); }
};
// Registering during static initialisation puts the environment in place before the runner starts.
// googletest takes ownership of the object and deletes it, so nothing here may.
const ::testing::Environment* const kReportPart = ::testing::AddGlobalTestEnvironment(new ReportPartEnvironment);

class ReportManagerTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first. If there is no mediator, the fatal assertion below makes
        // googletest skip the test body, so no test dereferences null.
        MediatorFixture::SetUp();
        ASSERT_NE(nullptr, View2D::reportMediator());
    }

    // Each report is the same PlainReport, so Param is what tells the groups apart. The mediator's
    // list holds reports by smart pointer: the returned raw pointer must not be deleted, nor used
    // once the report is removed.
    template <class Param>
    Report* addReport(const std::string& title)
    {
        auto* report = new report_test::PlainReport;
        report->setTitle(title);
        report->setParam(std::make_unique<Param>());
        View2D::reportMediator()->addReport(report);
        return report;
    }

    std::vector<std::string> textsUnder(TriStateTree::Item group) const
    {
        std::vector<std::string> texts;
        for (TriStateTree::Item item : manager.tree().children(group))
            texts.push_back(manager.tree().text(item));
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the headless UI is there for
    // the manager's whole life.
    platform::HeadlessUiScope ui;
    ReportManager manager;
};

TEST_F(ReportManagerTest, ReportsStandUnderTheirGroupsPicturesNowhere)
{
    addReport<ReportAxisWallsParam>("Стены по осям");
    addReport<ReportSnap3DParam>("3D вид");
    addReport<ReportRoofParam>("Крыша 1");
    addReport<ReportRowsSpecificationParam>("Спецификация");
    manager.initDialog();
    const auto& groups = manager.tree().roots();
    ASSERT_EQ(7u, groups.size());
    const char* names[] = {"Фундамент", "Стены", "Перекрытия", "Крыша", "Раскрой бревен", "Маркировки", "Дополнительно"};
    for (std::size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(names[g], manager.tree().text(groups[g]));
    // Two kinds of report share the walls group, in the order they were added; the 3D view added
    // between them is not listed.
    EXPECT_EQ((std::vector<std::string>{"Стены по осям", "Спецификация"}), textsUnder(groups[1]));
    EXPECT_EQ((std::vector<std::string>{"Крыша 1"}), textsUnder(groups[3]));
    // -1 is the answer for a type that belongs to no group.
    EXPECT_EQ(-1, ReportManager::groupOfType(13));
}

TEST_F(ReportManagerTest, DeleteWithNothingCheckedTellsTheUser)
{
    addReport<ReportAxisWallsParam>("a");
    manager.initDialog();
    manager.removeChecked();
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Отметьте элементы для удаления", ui->messages()[0].text);
    EXPECT_EQ(1u, View2D::reportMediator()->getReports()->size());
}

TEST_F(ReportManagerTest, CheckingAGroupDeletesItsReportsOnly)
{
    addReport<ReportAxisWallsParam>("a");
    Report* roof = addReport<ReportRoofParam>("b");
    addReport<ReportRowsSpecificationParam>("c");
    manager.initDialog();
    // Clicking the box of group 1, the walls, checks the reports under it: "a" and "c" go and the
    // roof report in group 3 stays, so three reports become one.
    manager.tree().click(manager.tree().roots()[1], false);
    manager.removeChecked();
    ASSERT_EQ(1u, View2D::reportMediator()->getReports()->size());
    EXPECT_EQ(roof, View2D::reportMediator()->getReports()->front().get());
    EXPECT_EQ(7u, manager.tree().roots().size());
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ReportManagerTest, DeleteAllRemovesEveryReportSilentlyAndClearsTheGroupBoxes)
{
    addReport<ReportAxisWallsParam>("a");
    addReport<ReportRoofParam>("b");
    addReport<ReportBasementParam>("c");
    addReport<ReportSnap3DParam>("picture");
    manager.initDialog();
    manager.removeAll();
    EXPECT_TRUE(ui->messages().empty());
    ASSERT_EQ(1u, View2D::reportMediator()->getReports()->size());  // the picture has no item
    for (TriStateTree::Item group : manager.tree().roots()) {
        EXPECT_TRUE(manager.tree().children(group).empty());
        EXPECT_EQ(TriStateTree::kUnchecked, manager.tree().state(group));
    }
    manager.removeAll();  // nothing left: still no message
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ReportManagerTest, RenameAsksWithTheTitleAndAGoneReportIsNotTouched)
{
    Report* report = addReport<ReportAxisWallsParam>("Старое");
    manager.initDialog();
    // renameSelected works on this item, so it is set first; the walls group has one report, hence
    // child 0.
    manager.selection = manager.tree().children(manager.tree().roots()[1])[0];
    // The answer has to be waiting before renameSelected asks for it.
    ui->answerInput("Новое");
    manager.renameSelected();
    ASSERT_EQ(1u, ui->inputs().size());
    EXPECT_EQ("Введите название чертежа", ui->inputs()[0].caption);
    EXPECT_EQ("Старое", ui->inputs()[0].value);
    EXPECT_EQ("Новое", report->getTitle());
    EXPECT_EQ("Новое", manager.tree().text(manager.selection));
    // The report goes behind the dialog's back while the tree still holds its item. From here
    // reportOf gives null and both opening and renaming stop on that; the input count staying at 1
    // shows that the user is not even asked.
    View2D::reportMediator()->removeReport(report);
    EXPECT_EQ(nullptr, manager.reportOf(manager.selection));
    EXPECT_FALSE(manager.openSelected());
    manager.renameSelected();
    EXPECT_EQ(1u, ui->inputs().size());
}

}  // namespace

namespace {

TEST_F(ReportManagerTest, OutputWithNothingCheckedTellsTheUserAndAsksNothing)
{
    addReport<ReportAxisWallsParam>("a");
    manager.initDialog();
    EXPECT_FALSE(manager.exportPdf());
    EXPECT_FALSE(manager.exportDxf());
    EXPECT_FALSE(manager.print());
    // One message for each call, in call order: 0 and 1 come from the exports, 2 from printing.
    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_EQ("Отметьте элементы для экспорта", ui->messages()[0].text);
    EXPECT_EQ("Отметьте элементы для печати", ui->messages()[2].text);
    EXPECT_TRUE(ui->fileDialogs().empty());
}

TEST_F(ReportManagerTest, CheckedReportsGoToTheFileTheUserNames)
{
    addReport<ReportAxisWallsParam>("a");
    manager.initDialog();
    manager.tree().click(manager.tree().roots()[1], false);
    // A cancelled file dialog makes exportPdf return false without a message, unlike the case with
    // nothing checked.
    ui->cancelFileDialog();
    EXPECT_FALSE(manager.exportPdf());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ("pdf", ui->fileDialogs()[0].defaultExtension);
    EXPECT_EQ("Файлы PDF (*.pdf)|*.pdf||", ui->fileDialogs()[0].filter) << "as every PDF dialog";
    EXPECT_TRUE(ui->messages().empty());
}

}  // namespace
