#include "report/tables/report_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "report/tests/table_test_support.h"

namespace {

using namespace logic_model::report;

// The drawing area of the default A4 portrait page is 17500 wide.
constexpr double kAreaWidth = 17500;

// A table's own size: the print scale of 1:1.
constexpr double kOwnSize = 100.0;

// Every page's items inside its drawing area.
void expectInsideTheAreas(const ReportTable& report)
{
    for (const auto& page : report.getSheets()) {
        const math::Extent area = page->getDrawingArea();
        const math::Extent items = page->getItemsExtent();
        EXPECT_GE(items.left, area.left - 1e-6);
        EXPECT_LE(items.right, area.right + 1e-6);
    }
}

TEST(ReportTableLayout, ATableIsPrintedAtItsOwnSizeWhateverItsWidth)
{
    // Once fitted to the width at 1:46 or 1:251 with its letters, it keeps
    // them at the size they were set for paper.
    for (const double areaWidths : {0.033, 0.5, 0.95, 1.45}) {
        SCOPED_TRACE(areaWidths);
        ReportTable report(table_test::columnOfRows(3, kAreaWidth * areaWidths, 10));
        report.layout(false);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), kOwnSize);
        EXPECT_EQ(report.getSheets().front()->getFrameParams().scaleText, "1:1");
        expectInsideTheAreas(report);
    }
}

TEST(ReportTableLayout, APictureWiderThanAnySheetIsReducedByAStandardRatio)
{
    // Nothing runs past the frame: a column of one picture 2.5 upright
    // areas wide goes across the sheet at 1:2.
    ReportTable report(table_test::columnOfRows(3, kAreaWidth * 2.503, 10));
    report.layout(false);
    EXPECT_DOUBLE_EQ(report.getPrintScale(), kOwnSize / 2);
    EXPECT_EQ(report.getSheets().front()->getFrameParams().scaleText, "1:2");
    expectInsideTheAreas(report);
}

TEST(ReportTableLayout, LettersTooSmallForPaperAreEnlargedByAStandardRatio)
{
    struct Case {
        int height;  // of the table's text
        double scale;
        const char* text;
    };
    // A 2.3 mm font is a style height of 39 on the sheet.
    const Case cases[] = {{59, 100.0, "1:1"}, {39, 100.0, "1:1"}, {25, 200.0, "2:1"}, {16, 250.0, "2.5:1"},
                          {10, 400.0, "4:1"}, {5, 1000.0, "10:1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Table table;
        table_test::setColumns(table, 1, 100);
        TableRow row;
        row.addCell(table_test::textCell("Бревно полубревно", c.height, 50));
        table.addRowCopy(row);
        table.arrange();
        ReportTable report(table);
        report.layout(false);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), c.scale);
        EXPECT_EQ(report.getSheets().front()->getFrameParams().scaleText, c.text);
    }
}

TEST(ReportTableLayout, AGivenEnlargementStaysAnyOtherScaleGivesWay)
{
    struct Case {
        double typed;   // on the print panel: 1:N is 100 / N
        double laidOut;
    };
    // Text of height 59: legible at 1:1 and above, never below.
    const Case cases[] = {{200.0, 200.0}, {250.0, 250.0}, {100.0, 100.0}, {50.0, 100.0}, {100.0 / 46, 100.0},
                          {1.0, 100.0}, {300.0, 100.0}, {-200.0, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Table table;
        table_test::setColumns(table, 1, 100);
        TableRow row;
        row.addCell(table_test::textCell("15.509", 59, 50));
        table.addRowCopy(row);
        table.arrange();
        ReportTable report(table);
        report.setSheetSettings(SheetParams(), ReportFrameParams(), c.typed);
        report.layout(true);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), c.laidOut);
    }
}

// Turned across, the sheet is still bound at its left edge as it is read.
void expectBoundAtTheLeft(const SheetParams& page)
{
    EXPECT_EQ(page.getMarginLeft(), 2000);
    EXPECT_EQ(page.getMarginTop(), 500);
    EXPECT_EQ(page.getMarginRight(), 500);
    EXPECT_EQ(page.getMarginBottom(), 500);
}

TEST(ReportTableLayout, ATableWiderThanAnUprightSheetGoesAcrossIt)
{
    ReportTable report(table_test::columnOfRows(3, kAreaWidth * 1.3, 10));
    report.layout(false);
    ASSERT_EQ(report.getSheets().size(), 1u);
    EXPECT_EQ(report.getSheets().front()->getSheetParams().getOrientation(), SheetParams::Landscape);
    expectBoundAtTheLeft(report.getSheets().front()->getSheetParams());
    expectInsideTheAreas(report);
    // Even where the report's own sheet is upright and kept.
    report.layout(true);
    EXPECT_EQ(report.getSheets().front()->getSheetParams().getOrientation(), SheetParams::Landscape);
    expectBoundAtTheLeft(report.getSheets().front()->getSheetParams());
}

TEST(ReportTableLayout, ATableTooWideAcrossItsSheetWrapsItsTexts)
{
    // Two columns of long names, as wide together as two upright areas.
    const std::string name =
        "Бревно оцилиндрованное диаметром двести двадцать миллиметров с лунным пазом и чашками в обе стороны";
    Table table;
    table_test::setColumns(table, 2, 100);
    for (int i = 0; i < 3; ++i) {
        TableRow row;
        row.addCell(table_test::textCell(name, 59, 50));
        row.addCell(table_test::textCell(std::to_string(i + 1) + " " + name, 59, 50));
        table.addRowCopy(row);
    }
    table.arrange();
    ASSERT_GT(table.getTotalWidth(), 2.0 * kAreaWidth);
    ReportTable report(table);
    report.layout(false);
    ASSERT_FALSE(report.getSheets().empty());
    EXPECT_DOUBLE_EQ(report.getPrintScale(), kOwnSize);
    expectInsideTheAreas(report);
    // Both columns on each page, their names broken into lines.
    int lines = 0;
    for (const auto& item : report.getSheets().front()->getItems())
        if (item->getTypeId() == View2D::kLabel2D) {
            const std::string& text = static_cast<const View2D::Label2D&>(*item).getText();
            lines += text.find("\r\n") != std::string::npos ? 1 : 0;
        }
    EXPECT_EQ(lines, 6);
    // The table itself is left as it was built.
    EXPECT_GT(report.getTable().getTotalWidth(), 2.0 * kAreaWidth);
}

TEST(ReportTableLayout, ATableWiderStillGoesOnInBandsOfColumns)
{
    // Forty columns of boxes 1000 wide: no text to wrap.
    Table table;
    table_test::setColumns(table, 40, 1000);
    for (int i = 0; i < 3; ++i) {
        TableRow row;
        for (int column = 0; column < 40; ++column)
            row.addCell(table_test::boxCell(1000, 500));
        table.addRowCopy(row);
    }
    table.arrange();
    ReportTable report(table);
    report.layout(false);
    ASSERT_EQ(report.getSheets().size(), 2u);
    expectInsideTheAreas(report);
    // Every box once, the first band as many columns as its sheet holds.
    std::size_t boxes = 0;
    for (const auto& page : report.getSheets())
        boxes += page->getItems().size();
    EXPECT_EQ(boxes, 2u * 40u * 3u);  // each cell's box and its border
    const math::Extent area = report.getSheets().front()->getDrawingArea();
    EXPECT_EQ(report.getSheets().front()->getItems().size(), 2u * 3u * static_cast<std::size_t>(area.width() / 1000));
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
    expectBoundAtTheLeft(page);

    report.setSheetSettings(landscape, ReportFrameParams(), 0.0);
    report.layout(true);
    EXPECT_EQ(report.getSheets().front()->getSheetParams().getOrientation(), SheetParams::Landscape);
}

TEST(ReportTableLayout, RowsRunDownThePagesAndOnToNewOnes)
{
    // At its own size the area (22200 high) holds 22 rows of 1000.
    ReportTable report(table_test::columnOfRows(50, 1000, 1000));
    report.setSheetSettings(SheetParams(), ReportFrameParams(), kOwnSize);
    EXPECT_EQ(report.layout(true), 3);
    const ReportSheet& first = *report.getSheets().front();
    EXPECT_EQ(first.getFrameParams().scaleText, "1:1");
    const math::Extent items = first.getItemsExtent();
    EXPECT_NEAR(items.bottom, first.getDrawingOrigin().y, 1e-6);  // y grows down the page: bottom is the smaller y
    EXPECT_NEAR(items.top, first.getDrawingOrigin().y + 22000, 1e-6);
}

// A total or closing note alone on the last page reads as if it summed
// nothing: the row before it goes over with it.
TEST(ReportTableLayout, TheLastRowNeverStandsAloneOnAPage)
{
    // 22 rows fill a page; the 23rd would stand alone.
    ReportTable report(table_test::columnOfRows(23, 1000, 1000));
    report.setSheetSettings(SheetParams(), ReportFrameParams(), kOwnSize);
    EXPECT_EQ(report.layout(true), 2);
    const math::Extent first = report.getSheets().front()->getItemsExtent();
    const math::Extent last = report.getSheets().back()->getItemsExtent();
    EXPECT_NEAR(first.top - first.bottom, 21000, 1e-6);
    EXPECT_NEAR(last.top - last.bottom, 2000, 1e-6);
}

// A table of 3,000 rows goes on page after page: every row once, in order,
// every border within its page's drawing area.
TEST(ReportTableLayout, ThreeThousandRowsGoOnPageAfterPageEachOnce)
{
    ReportTable report(table_test::textRowsTable(3000));
    const int pages = report.layout(true);
    EXPECT_GT(pages, 30);
    int next = 1;
    for (const auto& page : report.getSheets()) {
        const math::Extent area = page->getDrawingArea();
        for (const auto& item : page->getItems()) {
            if (item->getTypeId() == View2D::kLabel2D) {
                EXPECT_EQ(static_cast<const View2D::Label2D&>(*item).getText(), "Строка " + std::to_string(next));
                ++next;
                continue;
            }
            const math::Extent border = item->getExtent();
            EXPECT_GE(border.bottom, area.bottom - 1e-6);
            EXPECT_LE(border.top, area.top + 1e-6);
        }
    }
    EXPECT_EQ(next, 3001);
}

TEST(ReportTableLayout, RowTallerThanTheAreaStaysOnTheFirstPage)
{
    ReportTable report(table_test::columnOfRows(2, 1000, 30000));
    report.setSheetSettings(SheetParams(), ReportFrameParams(), kOwnSize);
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
    report.setSheetSettings(SheetParams(), ReportFrameParams(), kOwnSize);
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
    report.setSheetSettings(sheet, ReportFrameParams(), kOwnSize);
    report.layout(true);
    const ReportSheet& page = *report.getSheets().front();
    const math::Extent area = page.getDrawingArea();
    const math::Extent items = page.getItemsExtent();
    EXPECT_NEAR(items.left - area.left, area.right - items.right, 1e-6);
    EXPECT_NEAR(items.top, area.top, 1e-6);
}

}  // namespace
