#include "ui/common/field_number.h"
#include "ui/common/list_item_data.h"

#include "platform/headless_ui.h"

#include <gtest/gtest.h>

namespace {

using namespace gui;

TEST(ListItems, IntegerCellTakesAWholeNumberAndKeepsItsValueOnText) {
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
    };
    const Case cases[] = {{"12abc", 99, "99"}, {"", 99, "99"},     {"abc", 99, "99"},
                          {"2500", 2500, "2500"}, {"-7", -7, "-7"}, {"12.9", 12, "12"}};
    for (const Case& c : cases) {
        int field = 99;
        IntListItemData item;
        item.bind(&field);
        item.setValueText(c.typed);
        item.apply();
        EXPECT_EQ(c.stored, field) << c.typed;
        EXPECT_EQ(c.shown, item.getValueText()) << c.typed;
    }
}

TEST(ListItems, DecimalCellShowsOneDecimalAndTakesPointOrComma) {
    double field = 2500.0;
    DoubleListItemData item;
    item.bind(&field);
    EXPECT_EQ("2500.0", item.getValueText());
    for (const char* typed : {"12.345", "12,345"}) {
        item.setValueText(typed);
        item.apply();
        EXPECT_DOUBLE_EQ(12.345, field) << typed;
        EXPECT_EQ("12.3", item.getValueText()) << typed;
    }
}

TEST(ListItems, YesNoAndChoiceCellsWriteWhatTheyShow) {
    bool flag = false;
    ComboBoolListItemData yesNo;
    yesNo.bind(&flag);
    EXPECT_EQ("Нет", yesNo.getValueText());
    yesNo.setValueText("Да");
    yesNo.apply();
    EXPECT_TRUE(flag);
    yesNo.setValueText("Нет");
    yesNo.apply();
    EXPECT_FALSE(flag);

    int index = 1;
    ComboIntListItemData choice;
    choice.setList({"A", "B", "A"});
    choice.bind(&index);
    EXPECT_EQ("B", choice.getValueText());
    choice.setValueText("A");
    choice.apply();
    EXPECT_EQ(0, index);  // the first equal entry

    int none = 0;
    ComboIntListItemData empty;
    empty.bind(&none);
    empty.setValueText("A");
    empty.apply();
    EXPECT_EQ(-1, none);
}

TEST(ListItems, UnboundItemsKeepTheirTextAndWriteNothing) {
    StringListItemData item;
    item.bind(nullptr);
    item.setValueText("x");
    item.apply();
    EXPECT_EQ("x", item.getValueText());
    EXPECT_EQ(ListItemData::kString, item.getKind());
    EXPECT_EQ(-1, item.getTag());
}

TEST(ListItems, RowDataCarriesTheEditorAndChoices) {
    bool flag = true;
    ComboBoolListItemData yesNo;
    yesNo.setName("Показывать");
    yesNo.bind(&flag);
    const auto info = yesNo.makeItemInfo();
    CItemInfo::CONTROLTYPE type;
    ASSERT_TRUE(info->getControlType(0, type));
    EXPECT_EQ(CItemInfo::combobox, type);
    ASSERT_NE(nullptr, info->getListData(0));
    EXPECT_EQ(2u, info->getListData(0)->size());
    EXPECT_EQ("Да", info->getSubItemText(0));
    EXPECT_EQ(&yesNo, info->getItem());

    OpenFileDlgItemData file;
    file.makeItemInfo()->getControlType(0, type);
    EXPECT_EQ(CItemInfo::dialogbutton, type);
    EXPECT_EQ(ListItemData::kOpenFile, file.getKind());
}

TEST(FieldNumber, ReadsPointOrCommaAndNothingAsZero) {
    EXPECT_EQ(1.5, fieldNumber("1,5"));
    EXPECT_EQ(1.5, fieldNumber("1.5"));
    EXPECT_EQ(0.0, fieldNumber("abc"));
    EXPECT_EQ(12.0, fieldNumber("12abc"));
    EXPECT_FALSE(isFieldNumber("12abc"));
    EXPECT_TRUE(isFieldNumber(" 12,5 "));
    EXPECT_EQ(12345, fieldInteger("12345"));
    EXPECT_EQ(1, fieldInteger("1.9"));
}

TEST(RangeValidator, RefusesNoNumberAndOutOfRangeWithTheProgramsWording) {
    platform::HeadlessUiScope ui;
    const RangeValidator range(0, 9999, true);
    double value = -1;
    EXPECT_FALSE(range.check("abc", value));
    EXPECT_FALSE(range.check("12345", value));
    EXPECT_FALSE(range.check("1.5", value));
    EXPECT_EQ(-1, value);
    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_EQ("Введите число.", ui->messages()[0].text);
    EXPECT_EQ("Введите число от 0 до 9999.", ui->messages()[1].text);
    EXPECT_EQ("Введите число от 0 до 9999.", ui->messages()[2].text);
    EXPECT_TRUE(range.check("9999", value));
    EXPECT_EQ(9999, value);
}

}  // namespace
