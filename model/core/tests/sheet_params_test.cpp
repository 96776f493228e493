/*
 * Checks how sheet parameters turn a paper format and an orientation into a width and a height,
 * what they start with, and how setters and equality behave. A table drives the size test: each
 * row sets format, orientation and a custom size on a new sheet and then reads the resulting
 * dimensions. The other tests read defaults and compare a changed sheet with a default one and
 * with its copy.
 */
#include "model/core/sheet_params.h"

#include <gtest/gtest.h>

namespace {

using logic_model::report::SheetParams;

TEST(SheetParams, PaperSizeFollowsFormatAndOrientation) {
    const struct {
        int format;
        int orientation;
        double width;
        double height;
    } cases[] = {
        {SheetParams::A4, SheetParams::Portrait, 21000, 29700},
        {SheetParams::A4, SheetParams::Landscape, 29700, 21000},
        {SheetParams::A3, SheetParams::Portrait, 29700, 42000},
        {SheetParams::A3, SheetParams::Landscape, 42000, 29700},
        {SheetParams::Custom, SheetParams::Portrait, 18000, 25000},
        {SheetParams::Custom, SheetParams::Landscape, 25000, 18000},
        {7, SheetParams::Portrait, 21000, 29700},  // unknown format: A4
    };
    for (const auto& c : cases) {
        SheetParams sheet;
        sheet.setPaperFormat(c.format);
        sheet.setOrientation(c.orientation);
        // The custom size is set for the fixed formats too, which shows that they ignore it. For
        // the custom format the orientation decides the order: 25000 by 18000 becomes 18000 by
        // 25000 in portrait.
        sheet.setCustomPaperSize(25000, 18000);
        EXPECT_EQ(sheet.getPaperWidth(), c.width) << c.format << "/" << c.orientation;
        EXPECT_EQ(sheet.getPaperHeight(), c.height) << c.format << "/" << c.orientation;
    }
}

TEST(SheetParams, DefaultsAreA4PortraitWithAWideLeftMargin) {
    const SheetParams sheet;
    EXPECT_EQ(sheet.getPaperFormat(), SheetParams::A4);
    EXPECT_EQ(sheet.getOrientation(), SheetParams::Portrait);
    EXPECT_EQ(sheet.getMarginLeft(), 2000.0);
    EXPECT_EQ(sheet.getMarginTop(), 500.0);
    EXPECT_EQ(sheet.getMarginRight(), 500.0);
    EXPECT_EQ(sheet.getMarginBottom(), 500.0);
    EXPECT_FALSE(sheet.getApplyToAllReports());
    EXPECT_EQ(sheet.getTextScales(), logic_model::report::TextScales());
    EXPECT_EQ(sheet.getTextScales().axisMarks, 1.0);
}

TEST(SheetParams, SettersAndEquality) {
    SheetParams sheet;
    // Four different values reveal a mix-up of the arguments: the second must come back as top and
    // the fourth as bottom.
    sheet.setMargins(1, 2, 3, 4);
    sheet.setAlignment(1, 2);
    logic_model::report::TextScales scales;
    scales.labels = 0.5;
    sheet.setTextScales(scales);
    EXPECT_EQ(sheet.getMarginTop(), 2.0);
    EXPECT_EQ(sheet.getMarginBottom(), 4.0);
    EXPECT_EQ(sheet.getVerticalAlignment(), 2);
    EXPECT_EQ(sheet.getTextScales().labels, 0.5);
    EXPECT_NE(sheet, SheetParams());
    SheetParams copy = sheet;
    EXPECT_EQ(copy, sheet);
}

}  // namespace
