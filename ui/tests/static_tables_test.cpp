/*
 * Checks the paper format list offered to the user and the lookup from a format code to its paper
 * size.
 */
#include "ui/static_tables.h"

#include "model/core/sheet_params.h"

#include <gtest/gtest.h>

namespace {

TEST(PaperFormats, ListsOfferA0ToA4ThenOtherWithTheirCodes) {
    using logic_model::report::SheetParams;
    const std::vector<gui::PaperFormatChoice> choices = gui::paperFormatChoices();
    const std::vector<gui::PaperFormatChoice> expected = {
        {"A0 (841x1189)", SheetParams::A0}, {"A1 (594x841)", SheetParams::A1}, {"A2 (420x594)", SheetParams::A2},
        {"A3 (297x420)", SheetParams::A3},  {"A4 (210x297)", SheetParams::A4}, {"Другой", SheetParams::Custom}};
    // Stops the test on a length mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(expected.size(), choices.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].name, choices[i].name);
        EXPECT_EQ(expected[i].code, choices[i].code) << expected[i].name;
    }
}

TEST(PaperFormats, SizesAreHundredthsOfAMillimetreWidthFirst) {
    struct Case {
        int code;
        double width;
        double height;
    };
    // Codes rise with the paper size, while the list above starts from the largest: code 0 is
    // 21000 x 29700, that is 210 x 297 mm, the size listed as A4.
    for (const Case& c : {Case{0, 21000.0, 29700.0}, Case{1, 29700.0, 42000.0}, Case{2, 42000.0, 59400.0},
                          Case{3, 59400.0, 84100.0}, Case{4, 84100.0, 118900.0}}) {
        const gui::PaperFormat* format = gui::paperFormatOf(c.code);
        ASSERT_NE(nullptr, format);
        EXPECT_EQ(c.width, format->width);
        EXPECT_EQ(c.height, format->height);
    }
    // The codes just outside 0 to 4 give null, so a caller must check the pointer before reading a
    // size.
    EXPECT_EQ(nullptr, gui::paperFormatOf(-1));
    EXPECT_EQ(nullptr, gui::paperFormatOf(5));
}

}  // namespace
