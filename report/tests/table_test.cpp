#include "report/table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "report/tests/table_test_support.h"

namespace {

using namespace logic_model::report;
using table_test::boxCell;
using table_test::setColumns;

TEST(TableModel, ColumnWidthOutsideTheUsedColumnsIsZero)
{
    Table table;
    setColumns(table, 3, 150);
    EXPECT_EQ(table.getColumnWidth(-1), 0.0);
    EXPECT_EQ(table.getColumnWidth(3), 0.0);
    EXPECT_EQ(table.getColumnWidth(2), 150.0);
    EXPECT_EQ(table.getExtent(), math::Extent(0, 0, 450, 100, 0, 0));
    View2D::PrimitiveList out;
    table.collectPrimitives(out);
    EXPECT_TRUE(out.empty());
}

TEST(TableModel, EmptyDrawingCellMeasuresOnlyItsPaddings)
{
    TableCellSnap cell{DrawSnap()};
    cell.computeSize(false, false);
    EXPECT_EQ(cell.getWidth(), 20);
    EXPECT_EQ(cell.getHeight(), 20);
}

TEST(TableModel, ColumnSpanLeavesPlaceholdersAndSumsTheWidths)
{
    Table table;
    setColumns(table, 3);
    TableRow title;
    title.addCell(boxCell(1000, 30, 3));  // wider than the columns: must not widen column 0
    table.addRowCopy(title);
    TableRow body;
    body.addCell(boxCell(100, 20));
    body.addCell(boxCell(200, 20));
    body.addCell(boxCell(300, 20));
    table.addRowCopy(body);
    table.arrange();

    const TableRow& first = *table.getRows().front();
    ASSERT_EQ(first.getCellCount(), 3u);
    EXPECT_EQ(first.getCell(1)->getCellKind(), TableCell::kPlaceholder);
    EXPECT_EQ(first.getCell(2)->getCellKind(), TableCell::kPlaceholder);
    EXPECT_EQ(table.getColumnWidth(0), 100);
    EXPECT_EQ(first.getCell(0)->getWidth(), 600);

    // A placeholder draws nothing, even bordered.
    first.getCell(1)->setBorder(true);
    View2D::PrimitiveList out;
    first.collectBorders(out);
    EXPECT_EQ(out.size(), 1u);
}

TEST(TableModel, RowSpanCoversBothRowsAndHangsFromTheFirst)
{
    Table table;
    setColumns(table, 2);
    TableRow top;
    top.addCell(boxCell(50, 10, 1, 2));
    top.addCell(boxCell(50, 40));
    table.addRowCopy(top);
    TableRow bottom;
    bottom.addCell(boxCell(50, 60));
    table.addRowCopy(bottom);
    table.arrange();

    const TableRow& second = *table.getRows().back();
    ASSERT_EQ(second.getCellCount(), 2u);
    EXPECT_EQ(second.getCell(0)->getCellKind(), TableCell::kPlaceholder);
    const TableCell& spanning = *table.getRows().front()->getCell(0);
    EXPECT_EQ(spanning.getHeight(), 100);

    View2D::PrimitiveList borders;
    table.getRows().front()->collectBorders(borders);
    // In row coordinates the first row's top is at 40; the span reaches 60 below its bottom.
    EXPECT_NEAR(borders.front()->getExtent().top, 40, 1e-9);
    EXPECT_NEAR(borders.front()->getExtent().bottom, -60, 1e-9);
}

TEST(TableModel, CopiesAreDeep)
{
    Table original = table_test::columnOfRows(2, 100, 10);
    Table copy = original;
    copy.getRows().front()->getCell(0)->setWidth(999);
    EXPECT_EQ(original.getRows().front()->getCell(0)->getWidth(), 100);
    EXPECT_EQ(copy.getRows().front()->getTable(), &copy);
}

TEST(TableModel, DamagedColumnCountIsRefusedAndSpansAreClamped)
{
    Table table = table_test::columnOfRows(2, 100, 10);
    table.getRows().back()->getCell(0)->setRowSpan(5);
    table.getRows().back()->getCell(0)->setColSpan(9);
    table.onAfterLoad(0);
    EXPECT_EQ(table.getRows().back()->getCell(0)->getRowSpan(), 1);
    EXPECT_EQ(table.getRows().back()->getCell(0)->getColSpan(), 1);
}

}  // namespace
