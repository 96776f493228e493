#include "report/tables/table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "model/core/project.h"
#include "model/walls/beam_end_kinds.h"
#include "report/part_lists/part_list_blocks.h"
#include "report/tests/table_test_support.h"
#include "view2d/elements/report/beam_end_front_view.h"
#include "view2d/elements/report/beam_end_up_view.h"

namespace {

using namespace logic_model::report;
using table_test::boxCell;
using table_test::setColumns;
using table_test::strayContents;
using table_test::textCell;

// The printed box of a cell's lone text, in the cell's own coordinates.
math::Extent printedTextIn(const TableCell& cell)
{
    View2D::PrimitiveList contents;
    cell.collectContents(contents);
    math::Extent box;
    EXPECT_EQ(contents.size(), 1u);
    EXPECT_TRUE(!contents.empty() && Text::printedBox(*contents.front(), box));
    return box;
}

std::size_t lineCount(const TableCell& cell)
{
    const auto& drawn = dynamic_cast<const TableCellSnap&>(cell);
    const auto& label = dynamic_cast<const View2D::Label2D&>(*drawn.getDrawing().getPrimitives().front());
    return Text::splitTextLines(label.getText()).size();
}

class TableContents : public ::testing::Test {
protected:
    void SetUp() override { logic_model::getProjectParams().resetToDefaults(); }
    void TearDown() override { logic_model::getProjectParams().resetToDefaults(); }
};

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

// A table handed over keeps its rows, each pointing at the table that now
// holds it, and its heading; the one it came from is left empty.
TEST(TableModel, AMovedTableTakesItsRowsAlong)
{
    Table from = table_test::textRowsTable(1);
    from.markHeading();
    from.addRowCopy(**table_test::textRowsTable(2).getRows().rbegin());
    const std::size_t rows = from.getRows().size();
    const double width = from.getColumnWidth(0);

    const Table to(std::move(from));
    ASSERT_EQ(to.getRows().size(), rows);
    for (const auto& row : to.getRows())
        EXPECT_EQ(row->getTable(), &to);
    EXPECT_FALSE(to.listsNothing());
    EXPECT_EQ(to.getColumnWidth(0), width);
    EXPECT_TRUE(from.getRows().empty());
    EXPECT_EQ(from.getColumnCount(), 0);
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
    title.addCell(boxCell(1000, 30, 3));  // wider than the columns: widens the last, not column 0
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
    EXPECT_EQ(table.getColumnWidth(1), 200);
    EXPECT_EQ(table.getColumnWidth(2), 700);
    EXPECT_EQ(first.getCell(0)->getWidth(), 1000);

    // A placeholder draws nothing, even bordered.
    first.getCell(1)->setBorder(true);
    View2D::PrimitiveList out;
    first.collectBorders(out);
    EXPECT_EQ(out.size(), 1u);
}

TEST(TableModel, RowSpanCoversBothRowsAndHangsFromTheFirst)
{
    struct Case {
        double spanning, top, bottom;  // the contents' heights
        double topRow, bottomRow;      // the rows' heights
    };
    // A spanning cell taller than its rows lengthens the last of them.
    const Case cases[] = {{10, 40, 60, 40, 60}, {90, 20, 30, 20, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spanning);
        Table table;
        setColumns(table, 2);
        TableRow top;
        top.addCell(boxCell(50, c.spanning, 1, 2));
        top.addCell(boxCell(50, c.top));
        table.addRowCopy(top);
        TableRow bottom;
        bottom.addCell(boxCell(50, c.bottom));
        table.addRowCopy(bottom);
        table.arrange();

        const TableRow& second = *table.getRows().back();
        ASSERT_EQ(second.getCellCount(), 2u);
        EXPECT_EQ(second.getCell(0)->getCellKind(), TableCell::kPlaceholder);
        EXPECT_EQ(table.getRows().front()->getHeight(false), c.topRow);
        EXPECT_EQ(second.getHeight(false), c.bottomRow);
        const TableCell& spanning = *table.getRows().front()->getCell(0);
        EXPECT_EQ(spanning.getHeight(), c.topRow + c.bottomRow);
        EXPECT_EQ(strayContents(table), "");

        View2D::PrimitiveList borders;
        table.getRows().front()->collectBorders(borders);
        // In row coordinates the first row's top is at its height; the span
        // reaches the second row's height below its bottom.
        EXPECT_NEAR(borders.front()->getExtent().top, c.topRow, 1e-9);
        EXPECT_NEAR(borders.front()->getExtent().bottom, -c.bottomRow, 1e-9);
    }
}

TEST_F(TableContents, EveryTextAndSketchPrintsInsideItsCellWhereItsAlignmentPutsIt)
{
    // A mark list with a mark of four lines.
    Table marks;
    addGridCell("1.1-1\r\n1.1-2\r\n1.1-3\r\n1.1-4", marks);
    addGridCell("1.2", marks);
    marks.arrange();

    // The beam-end row: its sketches carry their sizes beside them, one
    // turned upright; the header has texts of two lines.
    logic_model::SlantBeamEnd slant;
    slant.setWidth(25);
    slant.setHeight(30);
    slant.setCutType(logic_model::BeamEnd::kFromAbove);
    SpecRowRecord record;
    record.mark = "Т1";
    record.countText = "4";
    addViewDrawing(View2D::BeamEndFrontView(&slant), record.frontView);
    addViewDrawing(View2D::BeamEndUpView(&slant), record.topView);
    Table ends;
    setupSpecColumns("%m%c%f%u", ends);
    buildSpecHeaderRow("%m%c%f%u", ends);
    TableRow row;
    buildSpecRow("%m%c%f%u", row, record);
    ends.addRowCopy(row);
    ends.arrange();

    EXPECT_EQ(strayContents(marks), "");
    EXPECT_EQ(strayContents(ends), "");
    // Centred as printed: the texts' printed boxes stand in the middle of
    // the cells' inner rectangles.
    const TableCell& fourLines = *marks.getRows().front()->getCell(0);
    const TableCell& twoLines = *ends.getRows().front()->getCell(1);
    ASSERT_EQ(lineCount(fourLines), 4u);
    ASSERT_EQ(lineCount(twoLines), 2u);
    for (const TableCell* cell : {&fourLines, &twoLines}) {
        const math::Extent box = printedTextIn(*cell);
        const math::Extent inner = cell->getInnerRect();
        EXPECT_NEAR(box.bottom + box.top, inner.bottom + inner.top, 1e-6);
        EXPECT_NEAR(box.left + box.right, inner.left + inner.right, 1e-6);
    }
}

TEST(TableModel, ASpanningTextFitsIntoItsColumns)
{
    struct Case {
        const char* text;
        std::size_t lines;
        bool widensTheLastColumn;
    };
    // Three columns of 300 leave a text of height 16 in paddings of 50 room
    // for 13 printed characters a line.
    const Case cases[] = {
        {"Итого: 1.000", 1, false},
        {"Профиль(Б): длина - 1234.567м, пл. поверх - 2345.678м2, пл. торцов - 12.345м2", 7, false},
        // A word wider than the columns widens them, and the other words
        // share its width.
        {"Название проекта: Домнаберегуозерасбанейигаражом", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Table table;
        setColumns(table, 3);
        TableRow title;
        title.addCell(textCell(c.text, 16, 50, 3));
        table.addRowCopy(title);
        TableRow body;
        for (int i = 0; i < 3; ++i)
            body.addCell(boxCell(300, 100));
        table.addRowCopy(body);
        table.arrange();

        const TableCell& spanning = *table.getRows().front()->getCell(0);
        EXPECT_EQ(lineCount(spanning), c.lines);
        EXPECT_EQ(table.getColumnWidth(0), 300);
        EXPECT_EQ(table.getColumnWidth(1), 300);
        EXPECT_EQ(table.getColumnWidth(2) > 300, c.widensTheLastColumn);
        EXPECT_EQ(spanning.getWidth(), table.getTotalWidth());
        EXPECT_EQ(strayContents(table), "");
    }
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
