/*
 * Checks the staircase dialog through its fields and through a PropertyListCtrl filled from its
 * rows, so an edit in the list can be followed back into the dialog. selectType takes a position
 * counted from 0, while type is one greater. Changing the type changes the rows, so the list has
 * to be filled again before cells are read by index. derived and apply both work from the current
 * field values.
 */
#include "ui/dialogs/stairs_dialog.h"

#include <gtest/gtest.h>

#include "model/core/stairs.h"
#include "platform/surface/headless_ui.h"
#include "ui/common/property_list_ctrl.h"

namespace {

using gui::StairsParamsDlg;

struct Row {
    std::string name;
    std::string value;
};

// Clears the list first, because tests refill the same one and old rows would stay in front.
// Column 0 is the name and column 1 the value. The filled list writes edits back into the dialog,
// so the dialog must outlive its use.
std::vector<Row> shownRows(StairsParamsDlg& dialog, gui::PropertyListCtrl& list) {
    list.deleteAll();
    list.fill(dialog.rows());
    std::vector<Row> rows;
    for (int line = 0; line < list.lineCount(); ++line)
        rows.push_back({list.cellText(line, 0), list.cellText(line, 1)});
    return rows;
}

std::vector<std::string> names(const std::vector<Row>& rows) {
    std::vector<std::string> result;
    for (const Row& row : rows)
        result.push_back(row.name);
    return result;
}

TEST(StairsParamsDlg, ANewStraightStaircaseShowsItsNineRows) {
    StairsParamsDlg dialog;
    dialog.initDialog();
    gui::PropertyListCtrl list;
    const auto rows = shownRows(dialog, list);
    // The order matters as well as the content: other tests reach rows by index, such as 4 for the
    // step count and 6 for the railing side.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Высота лестницы(H)", "2500"}, {"Длина лестницы(W)", "3000"}, {"Ширина прохода", "1000"},
        {"Уровень лестницы", "0"},      {"Количество ступеней", "15"}, {"Толщина ступени", "50"},
        {"Сторона перил", "Без перил"}, {"Высота перил", "1000"},      {"Шаг балясин", "150"},
    };
    ASSERT_EQ(expected.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(expected[i].first, rows[i].name);
        EXPECT_EQ(expected[i].second, rows[i].value) << rows[i].name;
    }
}

TEST(StairsParamsDlg, TheLShapeAddsTheLandingAndBindsWToTheHorizontalLength) {
    StairsParamsDlg dialog;
    dialog.initDialog();
    // Differs from the vertical length of 3000, so the value in row 1 tells which length it is
    // bound to.
    dialog.horizontalLength = 2400;
    dialog.selectType(1);
    EXPECT_EQ(2, dialog.type);
    gui::PropertyListCtrl list;
    const auto rows = shownRows(dialog, list);
    // The nine straight rows plus the landing, which goes in at index 5 and moves the later rows
    // down by one.
    ASSERT_EQ(10u, rows.size());
    EXPECT_EQ("Ширина прохода(F)", rows[2].name);
    EXPECT_EQ("Позиция площадки", rows[5].name);
    EXPECT_EQ("7", rows[5].value);
    EXPECT_EQ("2400", rows[1].value);
    // Ending the edit stores the value at once: the horizontal length becomes 2600 and the
    // vertical one stays at 3000.
    list.editSubItem(1, 1);
    list.endEdit(std::string("2600"));
    EXPECT_EQ(2600, dialog.horizontalLength);
    EXPECT_EQ(3000, dialog.verticalLength);
    dialog.selectType(2);
    EXPECT_EQ(3, dialog.type);
    EXPECT_EQ(10u, names(shownRows(dialog, list)).size());
}

TEST(StairsParamsDlg, AMirroredStaircaseReadsSideOneAsRight) {
    StairsParamsDlg dialog;
    dialog.mirrored = true;
    dialog.railingSide = 1;
    dialog.initDialog();
    gui::PropertyListCtrl list;
    EXPECT_EQ("Справа", shownRows(dialog, list)[6].value);
}

TEST(StairsParamsDlg, EditingAStaircaseKeepsItsType) {
    logic_model::Stairs stairs;
    // Used only to give the model a type other than the default, which loadFrom must then bring
    // back.
    StairsParamsDlg fresh;
    fresh.type = logic_model::Stairs::HalfTurn;
    ASSERT_TRUE(fresh.storeInto(stairs));
    StairsParamsDlg dialog;
    dialog.loadFrom(stairs);
    EXPECT_TRUE(dialog.typeFixed);
    dialog.initDialog();
    // Would set type 1 on a new staircase; with typeFixed the call changes nothing.
    dialog.selectType(0);
    EXPECT_EQ(logic_model::Stairs::HalfTurn, dialog.type);
    EXPECT_EQ(3000, dialog.verticalLength);
}

TEST(StairsParamsDlg, DerivedValuesFollowEachEditWithOneDecimal) {
    StairsParamsDlg dialog;
    dialog.initDialog();
    // The height of 2500 over 15 steps gives a rise of 166.7, the length of 3000 over 15 a going
    // of 200.0, and the angle is atan(166.7 / 200) = 39.8 degrees.
    StairsParamsDlg::Derived shown = dialog.derived();
    EXPECT_EQ("1000.0", shown.horizontal);
    EXPECT_EQ("3000.0", shown.vertical);
    EXPECT_EQ("166.7", shown.rise);
    EXPECT_EQ("200.0", shown.going);
    EXPECT_EQ("39.8", shown.angle);
    gui::PropertyListCtrl list;
    // Called for its side effect: the list needs its rows before a cell can be edited.
    shownRows(dialog, list);
    list.editSubItem(4, 1);  // "Количество ступеней"
    list.endEdit(std::string("10"));
    // 2500 / 10 steps; derived is asked again because the earlier result is a copy of the old
    // texts.
    EXPECT_EQ("250.0", dialog.derived().rise);
}

TEST(StairsParamsDlg, RefusedValuesEmptyTheDerivedFieldsAndApplyStays) {
    platform::HeadlessUiScope ui;
    StairsParamsDlg dialog;
    dialog.stepCount = 0;
    // No rise exists for zero steps, so the texts are empty. This call shows no message: the
    // single one counted below comes from apply.
    const StairsParamsDlg::Derived shown = dialog.derived();
    EXPECT_EQ("", shown.rise);
    EXPECT_EQ("", shown.horizontal);
    EXPECT_FALSE(dialog.apply());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Параметры лестницы заданы неверно", ui->messages()[0].text);
    dialog.stepCount = 15;
    EXPECT_TRUE(dialog.apply());
}

}  // namespace
