#include "ui/static_tables.h"

#include "model/core/sheet_params.h"

#include <gtest/gtest.h>

namespace {

TEST(PaperFormats, ListsOfferA3A4ThenOtherWithTheirCodes) {
    const std::vector<gui::PaperFormatChoice> choices = gui::paperFormatChoices();
    ASSERT_EQ(3u, choices.size());
    EXPECT_EQ("A3 (297x420)", choices[0].name);
    EXPECT_EQ("A4 (210x297)", choices[1].name);
    EXPECT_EQ("Другой", choices[2].name);
    EXPECT_EQ(logic_model::report::SheetParams::A3, choices[0].code);
    EXPECT_EQ(logic_model::report::SheetParams::A4, choices[1].code);
    EXPECT_EQ(logic_model::report::SheetParams::Custom, choices[2].code);
}

TEST(PaperFormats, SizesAreHundredthsOfAMillimetreWidthFirst) {
    struct Case {
        int code;
        double width;
        double height;
    };
    for (const Case& c : {Case{0, 21000.0, 29700.0}, Case{1, 29700.0, 42000.0}}) {
        const gui::PaperFormat* format = gui::paperFormatOf(c.code);
        ASSERT_NE(nullptr, format);
        EXPECT_EQ(c.width, format->width);
        EXPECT_EQ(c.height, format->height);
    }
    EXPECT_EQ(nullptr, gui::paperFormatOf(-1));
    EXPECT_EQ(nullptr, gui::paperFormatOf(2));
}

}  // namespace
