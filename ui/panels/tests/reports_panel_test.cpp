// The reports panel: the tree by report kind, checking, opening, deleting
// and exporting, and items whose report left the collection.
#include "ui/panels/reports_panel.h"

#include <filesystem>

#include "editor/tests/report_editor_fixture.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/surface/headless_ui.h"
#include "report/pages/report_param.h"

namespace {

using report_editor_test::ReportEditorFixture;

// A parameter that reports whatever kind the test hands it, so a report can be put under a chosen
// group without building a real page. The clone goes through the implicit copy constructor and so
// answers with the same kind.
class KindParam : public logic_model::report::ReportParam {
public:
    explicit KindParam(int kind) : kind_(kind) {}
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<KindParam>(*this); }
    int getType() const override { return kind_; }

private:
    int kind_;
};

// The headless interface and the recording status bar are declared before the panel, so they exist
// when it is built and outlive it. The tree is a snapshot: after adding reports a test calls
// fillTree() before it indexes into groups().
class ReportsPanelTest : public ReportEditorFixture {
protected:
    // The kind is set after addDrawing has made the report, so call this before the tree is
    // filled. The returned pointer is for comparing identity and is not the caller's to delete.
    logic_model::report::Report* addKind(int kind, const std::string& title)
    {
        auto* report = addDrawing(title);
        report->setParam(std::make_unique<KindParam>(kind));
        return report;
    }
    // One number per group in tree order, so a position in an expected vector is the same index
    // that checkGroup and select take.
    std::vector<std::size_t> counts() const
    {
        std::vector<std::size_t> out;
        for (const auto& group : panel.groups())
            out.push_back(group.items.size());
        return out;
    }

    platform::HeadlessUiScope ui;
    model_editor::test::RecordingStatusBar statusBar;
    gui::ReportsPanel panel;
};

TEST_F(ReportsPanelTest, SevenGroupsAndReportsUnderTheirKind)
{
    panel.fillTree();
    std::vector<std::string> names;
    for (const auto& group : panel.groups())
        names.push_back(group.text);
    // The order matters as much as the names, because the other tests address groups by index: 1
    // is the walls, 2 the floors, 4 the log cutting.
    EXPECT_EQ(names, (std::vector<std::string>{"Фундамент", "Стены", "Перекрытия", "Крыша", "Раскрой бревен",
                                               "Маркировки", "Дополнительно"}));
    // Groups without reports stay in the tree. The parentheses make this seven zeros; braces would
    // make the two elements 7 and 0.
    EXPECT_EQ(counts(), (std::vector<std::size_t>(7, 0)));

    int n = 0;
    // Titles run from R0 to R5 in this order, so the two reports of kind 4 are R0 and R4.
    for (int kind : {4, 13, 1, 18, 4, 255})
        addKind(kind, "R" + std::to_string(n++));
    panel.fillTree();
    // Six reports went in but the counts add up to five: a kind that belongs to no group is left
    // out of the tree. Both reports of kind 4 are in group 1.
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 2, 0, 0, 0, 1, 1}));
    EXPECT_EQ(panel.groups()[1].items[0].text, "R0");
    EXPECT_EQ(panel.groups()[1].items[1].text, "R4");
}

TEST_F(ReportsPanelTest, AGroupBoxChecksAndClearsEverythingBeneath)
{
    addKind(4, "A");
    addKind(6, "B");
    panel.fillTree();
    panel.checkGroup(1, true);
    EXPECT_TRUE(panel.groups()[1].items[0].checked);
    EXPECT_TRUE(panel.groups()[1].items[1].checked);
    panel.checkGroup(1, false);
    EXPECT_FALSE(panel.groups()[1].items[1].checked);
    // The group was just cleared, so one checked item out of two must not turn the group's own box
    // on.
    panel.checkItem(1, 0, true);
    EXPECT_FALSE(panel.groups()[1].checked);
}

// Opening and previewing choose the editor, then tell the main view, which
// shows its editors (leaving the 3D view) with that editor current.
TEST_F(ReportsPanelTest, OpenAndPreviewChooseTheEditors)
{
    std::vector<int> shown;
    // The kind is read inside the callback, which pins the order: if the view were told before the
    // editor was switched, the old kind would be recorded instead of 6 and 7.
    panel.setEditorShown([&] { shown.push_back(editor().getKind()); });
    auto* report = addKind(4, "A");
    addKind(4, "B");
    panel.fillTree();
    // An item index of -1 selects the group itself, which has no report to open.
    panel.select(1, -1);
    EXPECT_FALSE(panel.openSelectedReport());  // a group
    EXPECT_TRUE(shown.empty());
    panel.select(1, 0);
    ASSERT_TRUE(panel.openSelectedReport());
    EXPECT_EQ(editor().getKind(), 6);
    EXPECT_EQ(reports().getCurrentReport(), report);
    // Preview works on the selection made for opening; nothing is selected again in between.
    ASSERT_TRUE(panel.preview());
    EXPECT_EQ(editor().getKind(), 7);
    EXPECT_EQ(shown, (std::vector<int>{6, 7}));
}

TEST_F(ReportsPanelTest, DeletingNeedsACheckAndLeavesTheReportEditors)
{
    addKind(4, "A");
    auto* kept = addKind(18, "B");
    panel.fillTree();
    // With nothing checked the call asks for a check and deletes nothing.
    panel.deleteChecked();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Отметьте элементы для удаления");

    panel.select(1, 0);
    // Opening the report first makes the switch to editor 0 below meaningful: deletion must not
    // leave a report editor current.
    panel.openSelectedReport();
    panel.checkGroup(1, true);
    panel.deleteChecked();
    EXPECT_EQ(editor().getKind(), 0);
    ASSERT_EQ(reports().getReports()->size(), 1u);
    EXPECT_EQ(reports().getReports()->front().get(), kept);
    // There is no fillTree() after the deletion, so deleteChecked has to refill the tree itself.
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 1, 0}));
}

TEST_F(ReportsPanelTest, AnItemWhoseReportAnUndoRemovedDoesNothing)
{
    addKind(4, "A");
    // Editor 6 is made current so that the check further down can tell a refused preview, which
    // would otherwise have moved to 7.
    manager().switchEditor(6u);
    {
        logic_model::HouseUpdateGuard bracket;  // one step of the reports' history
        auto* added = new logic_model::report::ReportSnap();
        added->setParam(std::make_unique<KindParam>(5));
        reports().addReport(added);
    }
    panel.fillTree();
    // A second panel filled before the undo. It keeps its outdated items after the first panel has
    // refreshed, and is used for the deletion at the end.
    gui::ReportsPanel older;
    older.fillTree();
    ASSERT_EQ(panel.groups()[2].items.size(), 1u);
    project().undo();
    panel.select(2, 0);
    // The tree still lists the item, so opening and previewing have to ask liveReport whether the
    // report exists before using it.
    EXPECT_EQ(gui::ReportsPanel::liveReport(panel.groups()[2].items[0]), nullptr);
    EXPECT_FALSE(panel.openSelectedReport());
    EXPECT_FALSE(panel.preview());
    EXPECT_EQ(editor().getKind(), 6);
    // The undo gave every report a new copy: the tree is filled anew.
    EXPECT_TRUE(panel.refreshIfChanged());
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 0, 0, 0, 0, 0}));
    // The first refresh brought the tree level with the reports, so a second one finds no change
    // and returns false.
    EXPECT_FALSE(panel.refreshIfChanged());

    // Both items are outdated here, even the one for "A", since the undo replaced that report by a
    // copy. Deleting them must leave the present report alone.
    older.checkGroup(1, true);
    older.checkGroup(2, true);
    older.deleteChecked();
    EXPECT_EQ(reports().getReports()->size(), 1u);
}

TEST_F(ReportsPanelTest, ExportsWriteTheCheckedReports)
{
    addKind(4, "A");
    panel.fillTree();
    EXPECT_FALSE(panel.exportPdf());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Отметьте элементы для экспорта");
    // The check for ticked items comes before the question for a path, so a refused export opens
    // no dialog.
    EXPECT_TRUE(ui->fileDialogs().empty());

    const auto path = std::filesystem::temp_directory_path() / "tarvel_reports_panel_test.pdf";
    // A file left by an earlier run would satisfy the existence check below without any export.
    std::filesystem::remove(path);
    panel.checkGroup(1, true);
    // The answer is prepared beforehand because the dialog is asked for while exportPdf runs.
    ui->answerFileDialog(path);
    EXPECT_TRUE(panel.exportPdf());
    ASSERT_EQ(ui->fileDialogs().size(), 1u);
    EXPECT_EQ(ui->fileDialogs()[0].filter, "Файлы PDF (*.pdf)|*.pdf||");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The status bar says what was written where.
    EXPECT_EQ(statusBar.pane(gui::kMessagePane), "Сохранен 1 лист в …/" + path.filename().string());
    std::filesystem::remove(path);
}

TEST_F(ReportsPanelTest, LogsLongerThanTheStockExportTheirLeftOutPartsPage)
{
    // Four 9 m walls cut from 6 m stock: nothing fits, every log is left out.
    logic_model::House& house = *logic_model::currentHouse();
    house.getProfileLibrary()->addProfile(logic_model::Profile());
    {
        logic_model::HouseUpdateGuard guard;
        using P = math::geometry3D::Point;
        const P corners[] = {P(0, 0, 0), P(0, 0, 9000), P(9000, 0, 9000), P(9000, 0, 0)};
        // The modulo closes the outline: for i = 3 the wall runs from corner 3 back to corner 0.
        for (int i = 0; i < 4; ++i)
            house.createWall(corners[i], corners[(i + 1) % 4], 0, 3);
    }
    ASSERT_FALSE(house.getWalls().empty());
    logic_model::getProjectParams().optimization.optimiseWalls = 1;
    reports().buildCuttingMaps();
    panel.fillTree();
    std::vector<std::string> cutting;
    for (const auto& item : panel.groups()[4].items)
        cutting.push_back(item.text);
    // With no log placed there is no cutting map for a single stock length, just the left-out page
    // and the summary.
    EXPECT_EQ(cutting, (std::vector<std::string>{"Бревна, не вошедшие в оптимизацию", "Карта раскроя. Сводная. "}));

    const auto path = std::filesystem::temp_directory_path() / "tarvel_reports_panel_left_out.pdf";
    std::filesystem::remove(path);
    panel.checkGroup(4, true);
    ui->answerFileDialog(path);
    ASSERT_TRUE(panel.exportPdf());
    EXPECT_TRUE(ui->messages().empty());
    // The test needs pdftotext on the command path. Its error output is merged into the text, so a
    // failed run shows up in the message of the checks below.
    FILE* pipe = popen(("pdftotext -enc UTF-8 " + path.string() + " - 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    // The title block may wrap the sheet's name: read the words as one run.
    std::string words;
    // Each run of blanks becomes one space and leading blanks vanish: "\n\nИтого:\f 9000" becomes
    // "Итого: 9000". Going byte by byte is fine for UTF-8, whose multi-byte characters contain no
    // ASCII bytes.
    for (char c : text) {
        const bool blank = c == '\n' || c == ' ' || c == '\f';
        if (!blank || (!words.empty() && words.back() != ' '))
            words += blank ? ' ' : c;
    }
    text = words;
    for (const char* expected : {"Бревна, не вошедшие в оптимизацию", "9000", "Итого:", "В оптимизации не учтено:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    std::filesystem::remove(path);
}

TEST(ReportsPanelPlacement, OverTheViewsLeftEdge)
{
    // The panel is set in by 1 from the view's corner, so 100 and 50 become 101 and 51. The width
    // is kept, and the height is 3 less than the view's 700.
    const math::AlignRect r = gui::ReportsPanel::placement(100, 50, 300, 700);
    EXPECT_EQ(r.left, 101);
    EXPECT_EQ(r.bottom, 51);
    EXPECT_EQ(r.width(), 300);
    EXPECT_EQ(r.height(), 697);
}

}  // namespace
