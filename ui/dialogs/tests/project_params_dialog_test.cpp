/*
 * Works the project parameters dialog through its page list and property table, and checks that
 * edits land in the ProjectParams record it was built on. Helpers find a row by its visible name,
 * opening closed groups on the way, then read or edit its second column. Pages change either by
 * selectPage or by choosing a line and calling followPageSelection. Rows that open further dialogs
 * run callbacks from rowDialogs, where the tests play the user.
 */
#include "ui/dialogs/project_params_dialog.h"

#include <gtest/gtest.h>

#include "model/core/project_params.h"
#include "ui/dialogs/floor_plans_dialog.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/view3d_list_dialogs.h"

namespace {

using gui::ProjectParamsDlg;

// Counts this node, its later siblings and all their descendants, whether their groups are open or
// closed. A null node counts as 0, which ends the recursion.
int countRows(const gui::PropertyItemTree::Node* node) {
    int count = 0;
    for (; node; node = node->next.get())
        count += 1 + countRows(node->child.get());
    return count;
}

// The line showing that name, after every group above it has been opened.
int lineNamed(gui::PropertyListCtrl& list, const std::string& name, int from = 0) {
    // lineCount is read again on each pass because opening a group adds lines. The new lines
    // follow their group, so the next pass looks at its first child. Opened groups stay open,
    // which changes later line counts.
    for (int line = from; line < list.lineCount(); ++line) {
        if (list.cellText(line, 0) == name)
            return line;
        if (list.itemHasChildren(list.rowAt(line)) && list.rowAt(line)->isCollapsed())
            list.expand(list.rowAt(line), line);
    }
    return -1;
}

// A missing row gives a readable text, so the comparison fails with a clear message instead of
// reading a cell at line -1.
std::string valueOf(gui::PropertyListCtrl& list, const std::string& name, int from = 0) {
    const int line = lineNamed(list, name, from);
    return line < 0 ? "<missing>" : list.cellText(line, 1);
}

void type(gui::PropertyListCtrl& list, const std::string& name, const std::string& text) {
    // A failed ASSERT leaves just this helper, and the calling test runs on. ASSERT also requires
    // the function to return void.
    const int line = lineNamed(list, name);
    ASSERT_GE(line, 0) << name;
    list.editSubItem(line, 1);
    list.endEdit(text);
}

struct ProjectParamsDlgTest : testing::Test {
    // Declared before the dialog because members are constructed in order and the dialog is given
    // this record.
    logic_model::ProjectParams params;
    ProjectParamsDlg dialog{params};
    void SetUp() override { dialog.initDialog(); }
};

// The first page is chosen and its table filled from the start: an empty
// table read as a dialog that had failed.
TEST_F(ProjectParamsDlgTest, OpensOnSixPagesWithTheFirstChosenAndItsRowsShown) {
    gui::PropertyListCtrl& pages = dialog.pageList();
    const std::vector<std::string> expected = {"Основные",         "Генерация отчетов", "Нагели",
                                               "Фундамент",        "Параметры торцов",  "3D визуализация"};
    ASSERT_EQ(6, pages.lineCount());
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(expected[line], pages.cellText(line, 0));
    EXPECT_EQ(0, pages.selectedLine());
    EXPECT_EQ(ProjectParamsDlg::Basic, dialog.currentPage());
    // This six is the number of rows on the first page, not the number of pages.
    EXPECT_EQ(6, dialog.propertyList().lineCount());
}

TEST_F(ProjectParamsDlgTest, BasicPageHasTenRowsSixShownAndTheAxisGroupClosed) {
    // Goes to another page and back, so the counts below are those of a refilled table and not of
    // the one filled at opening.
    dialog.pageList().selectLine(ProjectParamsDlg::Reports);
    ASSERT_TRUE(dialog.followPageSelection());
    dialog.pageList().selectLine(ProjectParamsDlg::Basic);
    ASSERT_TRUE(dialog.followPageSelection());
    // Six rows are visible and four more sit in the closed axis group, which makes 10.
    EXPECT_EQ(10, countRows(dialog.pageRows().first()));
    gui::PropertyListCtrl& list = dialog.propertyList();
    ASSERT_EQ(6, list.lineCount());
    EXPECT_EQ("Нумерация осей", list.cellText(3, 0));
    EXPECT_TRUE(list.rowAt(3)->isCollapsed());
    EXPECT_EQ(4u, list.rowAt(3)->children().size());
    // valueOf may open groups while it searches, so these lookups come after the checks on the
    // line count and the closed group.
    EXPECT_EQ("%a.%w-%i", valueOf(list, "Маркировка бревна"));
    EXPECT_EQ("6000.0", valueOf(list, "Макс. длина бревна"));
    EXPECT_EQ("1, 2, 3, ...", valueOf(list, "Горизонтальные оси"));
}

TEST_F(ProjectParamsDlgTest, ReportPageShowsTheDefaults) {
    dialog.selectPage(ProjectParamsDlg::Reports);
    gui::PropertyListCtrl& list = dialog.propertyList();
    for (const char* drawing : {"Побревновка осей", "План фундамента", "Планы перекрытий", "Планы крыш"})
        EXPECT_EQ("Да", valueOf(list, drawing)) << drawing;
    int adds = 0;
    // Several groups have a row with this name, so each search resumes one line below the last
    // hit. It ends when lineNamed returns -1, after six hits.
    for (int line = lineNamed(list, "Добавить"); line >= 0; line = lineNamed(list, "Добавить", line + 1)) {
        EXPECT_EQ("Да", list.cellText(line, 1));
        ++adds;
    }
    EXPECT_EQ(6, adds);
    EXPECT_EQ("Показывать все", valueOf(list, "Маркировка чаш"));
    EXPECT_EQ("Нет", valueOf(list, "Отметки количества деталей"));
    EXPECT_EQ("К началу детали", valueOf(list, "Привязка размеров"));
    EXPECT_EQ("3", valueOf(list, "Количество столбцов"));

    dialog.selectPage(ProjectParamsDlg::Views3d);
    EXPECT_EQ("Отключено", valueOf(dialog.propertyList(), "Сглаживание"));
    EXPECT_EQ("А3 - 2480 х 1754", valueOf(dialog.propertyList(), "Формат изображения"));
}

TEST_F(ProjectParamsDlgTest, EditsGoIntoTheRecordAndAPageShownAgainReadsThem) {
    dialog.selectPage(ProjectParamsDlg::Basic);
    // A comma is taken as the decimal sign, so "12,5" is stored as 12.5. The next edit shows that
    // a point works too.
    type(dialog.propertyList(), "Макс. длина бревна", "12,5");
    EXPECT_DOUBLE_EQ(12.5, params.basic.maxLogLength);
    type(dialog.propertyList(), "Макс. длина бревна", "7500.5");
    EXPECT_DOUBLE_EQ(7500.5, params.basic.maxLogLength);
    type(dialog.propertyList(), "Маркировка бревна", "%A.%K");
    EXPECT_EQ("%A.%K", params.basic.markTemplate);

    dialog.selectPage(ProjectParamsDlg::Reports);
    type(dialog.propertyList(), "План фундамента", "Нет");
    // The word chosen in the table is stored as a number: "Нет" becomes 0.
    EXPECT_EQ(0, params.reports.reportFlag(logic_model::ReportKind::FoundationPlan));
    dialog.selectPage(ProjectParamsDlg::Nagel);
    type(dialog.propertyList(), "Шаг между нагелями", "1200");
    EXPECT_DOUBLE_EQ(1200.0, params.nagel.step);
    dialog.selectPage(ProjectParamsDlg::BeamEnds);
    type(dialog.propertyList(), "Радиус", "70");
    EXPECT_DOUBLE_EQ(70.0, params.beamEnds.arcCutRadius);

    // Other pages have been shown since the edits, so the table must be filled again from the
    // record. This return goes through the page list, the next one through selectPage.
    dialog.pageList().selectLine(ProjectParamsDlg::Basic);
    dialog.followPageSelection();
    EXPECT_EQ("7500.5", valueOf(dialog.propertyList(), "Макс. длина бревна"));
    EXPECT_EQ("%A.%K", valueOf(dialog.propertyList(), "Маркировка бревна"));
    dialog.selectPage(ProjectParamsDlg::Reports);
    EXPECT_EQ("Нет", valueOf(dialog.propertyList(), "План фундамента"));
    // -1 stands for no page and leaves the table empty.
    dialog.selectPage(-1);
    EXPECT_EQ(0, dialog.propertyList().lineCount());
}

TEST_F(ProjectParamsDlgTest, TheMarkRowDescribesItsEightPlaceholdersAndOtherRowsNothing) {
    dialog.selectPage(ProjectParamsDlg::Basic);
    gui::PropertyListCtrl& list = dialog.propertyList();
    // Showing a page selects no row, so there is nothing to describe yet.
    EXPECT_TRUE(dialog.descriptionLines().empty());
    list.selectLine(lineNamed(list, "Маркировка бревна"));
    const std::vector<std::string> lines = dialog.descriptionLines();
    ASSERT_EQ(8u, lines.size());
    EXPECT_EQ("%R - венец", lines.front());
    EXPECT_EQ("%K - номер детали в ряду по оси", lines.back());
    list.selectLine(lineNamed(list, "Макс. длина бревна"));
    EXPECT_TRUE(dialog.descriptionLines().empty());
}

// The row dialogs work on the record the properties dialog edits, so what
// they change is handed back with it.
TEST_F(ProjectParamsDlgTest, RowDialogsEditTheSameRecord) {
    // The callback receives the row's dialog and does what a user would do before closing it. A
    // failed check inside it still counts against this test.
    dialog.rowDialogs.floorPlans = [](gui::FloorPlansDlg& plans) {
        plans.initDialog();
        plans.add();
        EXPECT_TRUE(plans.close());
    };
    dialog.rowDialogs.frame = [](gui::FrameParamsDlg& frame) {
        frame.initDialog();
        frame.fields[gui::FrameParamsDlg::Left] = "7";
        EXPECT_TRUE(frame.confirm());
    };
    // Two saved views are put in first, so that removing one leaves a count that differs from both
    // the start and an empty list.
    params.views3d.savedViews.resize(2);
    dialog.rowDialogs.views3d = [](gui::Edit3dViewsDlg& views) { views.remove(0); };

    auto press = [this](const std::string& name) {
        const int line = lineNamed(dialog.propertyList(), name);
        ASSERT_GE(line, 0) << name;
        // The cast itself checks nothing, so the item's kind is asserted before getDialog is used.
        // The callable it returns is run at once.
        auto* item = static_cast<gui::DlgListItemData*>(dialog.propertyList().itemAt(line));
        ASSERT_EQ(gui::ListItemData::kDialog, item->getKind());
        item->getDialog()();
    };
    dialog.selectPage(ProjectParamsDlg::Reports);
    press("Планы этажей");
    press("Параметры рамки");
    press("Параметры листа");  // no runner: nothing happens
    dialog.selectPage(ProjectParamsDlg::Views3d);
    press("Список 3D видов");

    ASSERT_EQ(1u, params.reports.floorPlans.size());
    // The first plan added to an empty list starts at row 0.
    EXPECT_EQ(0, params.reports.floorPlans[0].firstRow);
    // The field holds the offset in units a hundred times larger than the record's, so "7" is
    // stored as 700.
    EXPECT_DOUBLE_EQ(700.0, params.frame.offsetLeft);
    EXPECT_EQ(1u, params.views3d.savedViews.size());
}

}  // namespace
