#include "report/report_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "report/tests/table_test_support.h"

namespace {

using namespace logic_model::report;

// The drawing area of the default A4 portrait page is 17500 wide.
constexpr double kAreaWidth = 17500;

TEST(ReportTableLayout, AutomaticScaleFitsTheTableToTheAreaWidth)
{
    ReportTable halfWidth(table_test::columnOfRows(3, kAreaWidth / 2, 10));
    halfWidth.layout(true);
    EXPECT_DOUBLE_EQ(halfWidth.getPrintScale(), 2.0);
    ReportTable twice(table_test::columnOfRows(3, kAreaWidth * 2, 10));
    twice.layout(true);
    EXPECT_DOUBLE_EQ(twice.getPrintScale(), 0.5);
}

TEST(ReportTableLayout, AutomaticScaleTakesTheNextWholeRatioThatFits)
{
    struct Case {
        double areaWidths;  // the table's width, in widths of the drawing area
        int denominator;
    };
    // 1:3.3 was rounded to 1:3, and the table ran a tenth past the area.
    const Case cases[] = {{0.033, 4}, {0.037, 4}, {0.03, 3}, {0.5, 50}, {2.0, 200}, {2.503, 251}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areaWidths);
        ReportTable report(table_test::columnOfRows(3, kAreaWidth * c.areaWidths, 10));
        report.layout(true);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), 100.0 / c.denominator);
        const ReportSheet& page = *report.getSheets().front();
        EXPECT_EQ(page.getFrameParams().scaleText, "1:" + std::to_string(c.denominator));
        EXPECT_LE(page.getItemsExtent().right, page.getDrawingArea().right + 1e-6);
    }
}

TEST(ReportTableLayout, AFixedScaleStaysWhileTheTableIsNoWiderThanTheArea)
{
    struct Case {
        double scale;  // the scale typed on the print panel
        double areaWidthsAtScale;  // the table's width at it, in widths of the drawing area
        double laidOut;  // the scale the pages use
    };
    // A table of a tenth of the area's width at 1:100 fits at 1:10; at 1:5 it
    // would be twice the area wide and is fitted anew (1:10 is the next whole ratio).
    const Case cases[] = {{1.0, 0.1, 1.0}, {10.0, 1.0, 10.0}, {20.0, 2.0, 10.0}, {10.0 + 1e-12, 1.0, 10.0 + 1e-12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        ReportTable report(table_test::columnOfRows(3, kAreaWidth * c.areaWidthsAtScale / c.scale, 10));
        report.setSheetSettings(SheetParams(), ReportFrameParams(), c.scale);
        report.layout(true);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), c.laidOut);
        const ReportSheet& page = *report.getSheets().front();
        EXPECT_LE(page.getItemsExtent().right, page.getDrawingArea().right + 1e-6);
    }
}

TEST(ReportTableLayout, NoRowsGiveOneEmptyPage)
{
    ReportTable report(table_test::columnOfRows(0, 100, 10));
    EXPECT_EQ(report.layout(true), 1);
    EXPECT_TRUE(report.getSheets().front()->getItems().empty());
}

TEST(ReportTableLayout, LandscapeTurnsUprightUnlessKept)
{
    ReportTable report(table_test::columnOfRows(1, 100, 10));
    SheetParams landscape;
    landscape.setOrientation(SheetParams::Landscape);
    report.setSheetSettings(landscape, ReportFrameParams(), 0.0);
    report.layout(false);
    const SheetParams& page = report.getSheets().front()->getSheetParams();
    EXPECT_EQ(page.getOrientation(), SheetParams::Portrait);
    EXPECT_EQ(page.getMarginBottom(), 2000);
    EXPECT_EQ(page.getMarginLeft(), 500);

    report.setSheetSettings(landscape, ReportFrameParams(), 0.0);
    report.layout(true);
    EXPECT_EQ(report.getSheets().front()->getSheetParams().getOrientation(), SheetParams::Landscape);
}

TEST(ReportTableLayout, RowsRunDownThePagesAndOnToNewOnes)
{
    // At scale 1 the area (22200 high) holds 22 rows of 1000.
    ReportTable report(table_test::columnOfRows(50, 1000, 1000));
    report.setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
    EXPECT_EQ(report.layout(true), 3);
    const ReportSheet& first = *report.getSheets().front();
    EXPECT_EQ(first.getFrameParams().scaleText, "1:100");
    const math::Extent items = first.getItemsExtent();
    EXPECT_NEAR(items.bottom, first.getDrawingOrigin().y, 1e-6);  // y grows down the page: bottom is the smaller y
    EXPECT_NEAR(items.top, first.getDrawingOrigin().y + 22000, 1e-6);
}

TEST(ReportTableLayout, RowTallerThanTheAreaStaysOnTheFirstPage)
{
    ReportTable report(table_test::columnOfRows(2, 1000, 30000));
    report.setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
    EXPECT_EQ(report.layout(true), 2);
    EXPECT_FALSE(report.getSheets().front()->getItems().empty());
}

// Rows of 1000 beside a first column whose one cell spans them all (a stock
// bar of a cutting map listing its parts).
void addSpanningGroup(Table& table, int rows)
{
    for (int i = 0; i < rows; ++i) {
        TableRow row;
        if (i == 0)
            row.addCell(table_test::boxCell(500, 500, 1, rows));
        row.addCell(table_test::boxCell(1000, 1000));
        table.addRowCopy(row);
    }
}

TEST(ReportTableLayout, AGroupTallerThanAPageIsBrokenAndItsSpanningCellBeginsAgain)
{
    // 22 rows of 1000 fill a page; the group of 30 runs on to a second one,
    // after the four rows ahead of it.
    Table table;
    table_test::setColumns(table, 2, 1000);
    for (int i = 0; i < 4; ++i) {
        TableRow row;
        row.addCell(table_test::boxCell(1000, 1000, 2));
        table.addRowCopy(row);
    }
    addSpanningGroup(table, 30);
    table.arrange();
    ReportTable report(table);
    report.setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
    ASSERT_EQ(report.layout(true), 2);
    int spanningBoxes = 0;
    for (const auto& page : report.getSheets()) {
        const math::Extent area = page->getDrawingArea();
        const math::Extent items = page->getItemsExtent();
        // Nothing past the page's area: the cell down the group is cut.
        EXPECT_GE(items.bottom, area.bottom - 1e-6);
        EXPECT_LE(items.top, area.top + 1e-6);
        for (const auto& item : page->getItems()) {
            const math::Extent box = item->getExtent();
            if (std::fabs(box.width() - 500) < 1e-6 && std::fabs(box.height() - 500) < 1e-6)
                ++spanningBoxes;
        }
    }
    // Its content once on each page.
    EXPECT_EQ(spanningBoxes, 2);
}

TEST(ReportTableLayout, AlignmentCentresAcrossAndPutsTheLastRowOnTheBottom)
{
    ReportTable report(table_test::columnOfRows(2, 1000, 1000));
    SheetParams sheet;
    sheet.setAlignment(1, 2);
    report.setSheetSettings(sheet, ReportFrameParams(), 1.0);
    report.layout(true);
    const ReportSheet& page = *report.getSheets().front();
    const math::Extent area = page.getDrawingArea();
    const math::Extent items = page.getItemsExtent();
    EXPECT_NEAR(items.left - area.left, area.right - items.right, 1e-6);
    EXPECT_NEAR(items.top, area.top, 1e-6);
}

}  // namespace
