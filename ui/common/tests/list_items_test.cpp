#include "ui/common/field_number.h"
#include "ui/common/list_item_data.h"

#include "platform/headless_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace gui;

const std::string kThreeHundredDigits = "1" + std::string(299, '0');

// What an integer cell answers to a typed text: the number stored, or the
// message that refuses the text (the field then keeps its 99).
struct CellCase {
    std::string typed;
    double stored;
    std::string message;
};

TEST(ListItems, IntegerCellTakesTheWholePartOfANumberOfItsRange) {
    const std::string outsideInt = "Введите число от -2147483648 до 2147483647.";
    const std::string outsideRange = "Введите число от 1 до 500.";
    const struct {
        bool ranged;
        CellCase cell;
    } cases[] = {
        {false, {"12", 12, ""}},
        {false, {"2500", 2500, ""}},
        {false, {"-7", -7, ""}},
        {false, {"-0", 0, ""}},
        {false, {"3o00", 99, "Введите число."}},
        {false, {"6o0", 99, "Введите число."}},
        {false, {"12abc", 99, "Введите число."}},
        {false, {"", 99, "Введите число."}},
        {false, {"99999999999999999999", 99, outsideInt}},
        {false, {kThreeHundredDigits, 99, outsideInt}},
        {false, {"12.9", 12, ""}},
        {false, {"-12.9", -12, ""}},
        {false, {"2147483647", 2147483647, ""}},
        {false, {"2147483648", 99, outsideInt}},
        {true, {"500", 500, ""}},
        {true, {"1", 1, ""}},
        {true, {"501", 99, outsideRange}},
        {true, {"0", 99, outsideRange}},
        {true, {"500.5", 99, outsideRange}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.typed);
        int field = 99;
        IntListItemData item;
        item.bind(&field);
        if (c.ranged)
            item.setRange(1, 500);
        EXPECT_EQ(c.cell.message, item.problem(c.cell.typed));
        item.setValueText(c.cell.typed);
        item.apply();
        EXPECT_EQ(c.cell.stored, field);
        EXPECT_EQ(std::to_string(field), item.getValueText());
    }
}

TEST(ListItems, DecimalCellTakesOnlyANumberOfItsRange) {
    const CellCase any[] = {
        {"12", 12, ""},
        {"-0", 0, ""},
        {"99999999999999999999", 1e20, ""},
        {kThreeHundredDigits, 1e299, ""},
        {"3o00", 99, "Введите число."},
        {"6o0", 99, "Введите число."},
        {"", 99, "Введите число."},
    };
    const CellCase ranged[] = {
        {"0,5", 0.5, ""},
        {"100000", 100000, ""},
        {"100001", 99, "Введите число от 0.5 до 100000."},
        {"99999999999999999999", 99, "Введите число от 0.5 до 100000."},
    };
    for (bool narrowed : {false, true}) {
        for (const CellCase& c : narrowed ? std::vector<CellCase>(std::begin(ranged), std::end(ranged))
                                          : std::vector<CellCase>(std::begin(any), std::end(any))) {
            SCOPED_TRACE(c.typed);
            double field = 99;
            DoubleListItemData item;
            item.bind(&field);
            if (narrowed)
                item.setRange(0.5, 100000);
            EXPECT_EQ(c.message, item.problem(c.typed));
            item.setValueText(c.typed);
            item.apply();
            EXPECT_EQ(c.stored, field);
            EXPECT_FALSE(std::signbit(field));
        }
    }
}

TEST(ListItems, NumberListCellTakesOnlyNumbersOfItsRangeAndStoresTheText) {
    std::string field = "100";
    NumberListItemData item;
    item.bind(&field);
    item.setRange(View2D::Service::NumberRange{1, 1000, true});
    EXPECT_EQ("", item.problem("10;20,30"));
    EXPECT_EQ("Введите число.", item.problem("10;2o"));
    EXPECT_EQ("Введите число от 1 до 1000.", item.problem("99999999999999999999"));
    item.setValueText("10;20,30");
    item.apply();
    EXPECT_EQ("10;20,30", field);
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
