/*
 * Builds colour menus and compares their items, command numbers, names and swatches with fixed
 * expectations. A command is the menu's base number plus the colour's own number: with base 10000
 * the free choice, -1, gets 9999 and entry 1 gets 10001.
 */
#include "ui/common/color_menu.h"

#include <gtest/gtest.h>

namespace {

using gui::CColorMenu;

// The walls' menu as the 3D view builds it: the free choice, then the table.
CColorMenu wallMenu() {
    CColorMenu menu(10000);
    menu.addColor(-1, 0, "");
    menu.addColor(0, CColorMenu::fromRgb(0xFFFFFFFF), "Без покраски");
    menu.addColor(1, CColorMenu::fromRgb(0xFF8B4513), "Орех");
    menu.addColor(2, CColorMenu::fromRgb(0xFFDEB887), "Сосна");
    return menu;
}

TEST(ColorMenu, FreeChoiceAndFirstEntryStandApartWithoutSwatches) {
    const CColorMenu menu = wallMenu();
    struct Expected {
        bool separator;
        int command;
        const char* label;
        bool swatch;
    };
    const Expected expected[] = {
        {false, 9999, "Выбрать цвет", false}, {true, 0, "", false},     {false, 10000, "Без покраски", false},
        {true, 0, "", false},                 {false, 10001, "Орех", true}, {false, 10002, "Сосна", true},
    };
    ASSERT_EQ(std::size(expected), menu.items().size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CColorMenu::Item& item = menu.items()[i];
        EXPECT_EQ(expected[i].separator, item.separator) << i;
        // A separator is compared by its flag alone; the command and label in its expected row are
        // not looked at.
        if (item.separator)
            continue;
        EXPECT_EQ(expected[i].command, item.commandId) << i;
        EXPECT_EQ(expected[i].label, item.label) << i;
        EXPECT_EQ(expected[i].swatch, item.hasSwatch) << i;
    }
    EXPECT_EQ((std::vector<std::string>{"Без покраски", "Орех", "Сосна"}), menu.names());
    // The free choice is not a table entry: it has no index and is absent from names().
    EXPECT_EQ(-1, menu.indexOf(9999));
    EXPECT_EQ(1, menu.indexOf(10001));
}

TEST(ColorMenu, SwatchShowsTheTablesRedGreenBlue) {
    const CColorMenu menu = wallMenu();
    // The top byte is dropped and red and blue change places: 8B 45 13 becomes 13 45 8B. Item 4
    // below is "Орех", because separators take places 1 and 3.
    EXPECT_EQ(0x0013458Bu, CColorMenu::fromRgb(0xFF8B4513));
    EXPECT_EQ((gui::SwatchColour{139, 69, 19}), menu.items()[4].swatch());
}

TEST(ColorMenu, FreeChoiceReadsTheSameWhateverItsName) {
    CColorMenu menu(10200);
    menu.addColor(-1, 0, "something");
    EXPECT_EQ("Выбрать цвет", menu.items()[0].label);
    EXPECT_EQ(10199, menu.items()[0].commandId);
    EXPECT_TRUE(menu.names().empty());
}

}  // namespace
