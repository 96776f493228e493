/*
 * Tests how typed text becomes a number or a choice, and what is answered when it does not. List
 * items are bound to a variable by pointer: setValueText takes the typed text, apply writes it to
 * the variable, and getValueText shows the result. Number fields and the range validator share the
 * same reading rules and answer a refused text with a message; the headless scope collects those
 * messages so their wording and count can be compared.
 */
#include "ui/common/field_number.h"
#include "ui/common/list_item_data.h"

#include "platform/surface/headless_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace gui;

TEST(ListItems, IntegerCellTakesAWholeNumberAndKeepsItsValueOtherwise) {
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
    };
    // A fraction or a number no int holds is never cut or wrapped: the cell
    // keeps its value.
    const Case cases[] = {{"12abc", 99, "99"},      {"", 99, "99"},          {"abc", 99, "99"},
                          {"2500", 2500, "2500"},   {"-7", -7, "-7"},        {"12.9", 99, "99"},
                          {"2147483648", 99, "99"}, {"99999999999999999999", 99, "99"}};
    for (const Case& c : cases) {
        // Starting from 99 for each text shows a refusal: both the variable and the shown text
        // must still be 99.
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
        // The variable gets all three decimals; rounding to one affects the shown text alone.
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
    // "A" stands at 0 and 2 on purpose. Choosing it by text cannot tell the two apart, so the
    // lower index is written.
    choice.setList({"A", "B", "A"});
    choice.bind(&index);
    EXPECT_EQ("B", choice.getValueText());
    choice.setValueText("A");
    choice.apply();
    EXPECT_EQ(0, index);  // the first equal entry

    // With no list there is nothing to match "A", and apply writes -1 over the 0 to say that no
    // entry is chosen.
    int none = 0;
    ComboIntListItemData empty;
    empty.bind(&none);
    empty.setValueText("A");
    empty.apply();
    EXPECT_EQ(-1, none);
}

TEST(ListItems, UnboundItemsKeepTheirTextAndWriteNothing) {
    StringListItemData item;
    // A null binding is allowed: apply has nowhere to write, and the item shows its own text
    // instead.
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
    // Index 0 is the first column after the name. The type comes back through the second argument,
    // the return value telling whether there is one.
    ASSERT_TRUE(info->getControlType(0, type));
    EXPECT_EQ(CItemInfo::combobox, type);
    ASSERT_NE(nullptr, info->getListData(0));
    EXPECT_EQ(2u, info->getListData(0)->size());
    EXPECT_EQ("Да", info->getSubItemText(0));
    // The row data points back to its item, which ties a grid row to the item that made it.
    EXPECT_EQ(&yesNo, info->getItem());

    OpenFileDlgItemData file;
    // The temporary row data lives to the end of the statement; the type has been copied out by
    // then.
    file.makeItemInfo()->getControlType(0, type);
    EXPECT_EQ(CItemInfo::dialogbutton, type);
    EXPECT_EQ(ListItemData::kOpenFile, file.getKind());
}

TEST(ListItems, ANumberCellTakesOnlyTheNumbersOfItsRange) {
    double field = 50.0;
    DoubleListItemData item;
    item.bind(&field);
    item.setRange(NumberRange(1, 9999));
    EXPECT_EQ("Введите число от 1 до 9999.", item.refusal("0"));
    // 1e3 would be 1000 and within range, but an exponent is not accepted as field text.
    EXPECT_EQ("Введите число от 1 до 9999.", item.refusal("1e3"));
    EXPECT_TRUE(item.refusal("9999").empty());
    // apply applies the range too: 10000 is dropped and the variable stays at 50.
    item.setValueText("10000");
    item.apply();
    EXPECT_DOUBLE_EQ(50.0, field);
    item.setValueText("12,5");
    item.apply();
    EXPECT_DOUBLE_EQ(12.5, field);
}

TEST(ListItems, ACourseListCellTakesOnlyCourseNumbers) {
    NumberListTextItemData item(house::courseNumber());
    // Both ';' and ',' part the numbers, and an empty list is accepted, while an empty entry
    // between two separators is not.
    EXPECT_EQ("", item.refusal("10;20,30"));
    EXPECT_EQ("", item.refusal(""));
    // An entry that is no number gets the whole-number wording; a number outside the range gets
    // the shorter one, as the last two lines show.
    EXPECT_EQ("Введите целое число от 0 до 999.", item.refusal("10;2o"));
    EXPECT_EQ("Введите целое число от 0 до 999.", item.refusal("10;;20"));
    EXPECT_EQ("Введите число от 0 до 999.", item.refusal("99999999999999999999"));
    EXPECT_EQ("Введите число от 0 до 999.", item.refusal("-1"));
}

TEST(FieldNumber, ReadsTheWholeTextOrNothing) {
    EXPECT_EQ(1.5, readFieldNumber("1,5").value_or(0.0));
    EXPECT_EQ(1.5, readFieldNumber("1.5").value_or(0.0));
    EXPECT_EQ(-250.0, readFieldNumber(" -250 ").value_or(0.0));
    // Text after the digits, an exponent, a lone sign and a second point each refuse the whole
    // text; no leading part such as 12 is returned.
    for (const char* text : {"abc", "12abc", "3o00", "1e3", "", "-", "1.2.3"})
        EXPECT_FALSE(readFieldNumber(text).has_value()) << text;
    // The second argument says whether a minus sign is accepted.
    EXPECT_FALSE(readFieldNumber("-5", false).has_value());
    EXPECT_TRUE(isFieldNumber(" 12,5 "));
    // Too long for a double it is still a number, one beyond every range.
    const std::string huge(400, '9');
    // A double ends near 1.8e308, so 400 nines read as infinity with the sign kept. A range check
    // then answers "out of range" and not "no number".
    EXPECT_EQ(std::numeric_limits<double>::infinity(), readFieldNumber(huge).value_or(0.0));
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), readFieldNumber("-" + huge).value_or(0.0));
    EXPECT_FALSE(readFieldNumber(huge + "x").has_value());
}

TEST(NumberField, AnswersEachTextWithTheFieldsOwnWords) {
    NumberField length("Длина", NumberRange(100, 99999), nullptr);
    // The first text answers a number below the range, the second other refusals. An empty second
    // text leaves the standard wording, as 100000 and "1oo" show.
    length.answering("Длина столба должна быть больше 100", std::string());
    EXPECT_EQ("Длина столба должна быть больше 100", length.refusal("99"));
    EXPECT_EQ("Введите число от 100 до 99999.", length.refusal("100000"));
    EXPECT_EQ("Введите число от 100 до 99999.", length.refusal("99999999999999999999"));
    EXPECT_EQ("Введите число от 100 до 99999.", length.refusal("1oo"));
    EXPECT_TRUE(length.refusal("100").empty());
    EXPECT_EQ(100.5, length.value("100,5").value_or(0.0));
    EXPECT_FALSE(length.value("99").has_value());

    NumberField copies("Копий", NumberRange(1, 100, true));
    // With the first text empty, the second answers the too small 0 as well as the fraction 2.5.
    copies.answering(std::string(), "Введите целое число от 1 до 100.");
    EXPECT_EQ("Введите целое число от 1 до 100.", copies.refusal("0"));
    EXPECT_EQ("Введите целое число от 1 до 100.", copies.refusal("2.5"));

    NumberField offset("Смещение", NumberRange(0, 0.5));
    EXPECT_EQ("Введите число от 0 до 0.5.", offset.refusal("-1"));
    // A minus zero is 0, and shows so.
    ASSERT_TRUE(offset.value("-0").has_value());
    // -0.0 == 0.0 holds, so a plain comparison would miss the sign; signbit sees it.
    EXPECT_FALSE(std::signbit(*offset.value("-0")));

    NumberField overhang("Выпуск", house::sizeOrNone());
    EXPECT_TRUE(overhang.refusal("").size() > 0);
    overhang.allowEmpty();
    EXPECT_TRUE(overhang.refusal(" ").empty());
    // A blank text is accepted yet yields no number, so an empty value() alone does not mean the
    // text was refused. Ask refusal() to tell the two apart.
    EXPECT_FALSE(overhang.value(" ").has_value());
}

TEST(NumberField, TheFirstRefusedFieldIsShownAndNamed) {
    platform::HeadlessUiScope ui;
    std::string width = "1200";
    std::string level = "-0";
    std::string offset = "99999999999999999999";
    const std::vector<NumberField> fields = {NumberField("Ширина", house::size(), &width),
                                             NumberField("Уровень", house::coordinate(), &level),
                                             NumberField("Смещение", house::coordinate(), &offset)};
    // The answer is the index of the first refused field, here 2: 1200 is a size and -0 a
    // coordinate. One message is shown for it.
    EXPECT_EQ(2, refuseBadNumbers(fields));
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите число от -1000000 до 1000000.", ui->messages()[0].text);
    // A disabled field is passed over; texts handed over stand for the fields'.
    std::vector<NumberField> handed = fields;
    handed[2].enabled = false;
    // -1 means that no enabled field was refused.
    EXPECT_EQ(-1, refuseBadNumbers(handed));
    // The handed texts replace the bound ones by position. -900 is no size, so field 0 is refused,
    // though its own string still holds 1200.
    EXPECT_EQ(0, refuseBadNumbers(fields, {"-900", "0", "0"}));
    EXPECT_EQ("Введите число от 1 до 99999.", ui->messages().back().text);
}

TEST(RangeValidator, RefusesNoNumberAndOutOfRangeWithTheProgramsWording) {
    platform::HeadlessUiScope ui;
    const RangeValidator range(0, 9999, true);
    // -1 lies outside the range, so finding it unchanged after three refusals shows that check
    // writes to value on success alone.
    double value = -1;
    EXPECT_FALSE(range.check("abc", value));
    EXPECT_FALSE(range.check("12345", value));
    EXPECT_FALSE(range.check("1.5", value));
    EXPECT_EQ(-1, value);
    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_EQ("Введите целое число от 0 до 9999.", ui->messages()[0].text);
    EXPECT_EQ("Введите число от 0 до 9999.", ui->messages()[1].text);
    EXPECT_EQ("Введите целое число от 0 до 9999.", ui->messages()[2].text);
    EXPECT_TRUE(range.check("9999", value));
    EXPECT_EQ(9999, value);
}

}  // namespace
