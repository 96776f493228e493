/*
 * Checks the blocks that part lists are put together from: columns and rows described by a
 * template of %-codes, the project name row, the grid of marks, text cells and the order of marks.
 * One template drives column setup, header and data rows alike, so the tests pass the same string
 * to each and expect the same number of cells. The project parameters are shared by the whole
 * process and steer the name row and the grid width, which is why the fixture resets them around
 * each test.
 */
#include "report/part_lists/part_list_blocks.h"

#include <gtest/gtest.h>

#include "model/core/project.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"
#include "view2d/framework/polyline_2d.h"

namespace {

using namespace logic_model::report;
using part_list_test::rowAt;
using part_list_test::rowTexts;

class PartListBlocks : public ::testing::Test {
protected:
    // Reset before and after: the tests set a project name and a grid width that would otherwise
    // reach whatever test runs next.
    void SetUp() override { logic_model::getProjectParams().resetToDefaults(); }
    void TearDown() override { logic_model::getProjectParams().resetToDefaults(); }
};

struct TemplateCase {
    const char* columnTemplate;
    std::vector<double> widths;
    std::vector<std::string> headers;
};

TEST_F(PartListBlocks, TemplatesGiveTheirColumnsAndHeaders)
{
    // Each case pairs a template with the widths and header texts it must give, code by code. An
    // unknown code such as %x adds neither a column nor a header, so "%p%x%n" makes two columns.
    const TemplateCase cases[] = {
        {"%p%n%m%h%w%l%c%v%i",
         {100, 3000, 900, 500, 500, 500, 500, 500, 4000},
         {"№", "Наименование", "Марк.", "Высота\r\n(мм)", "Ширина\r\n(мм)", "Длина\r\n(мм)", "Кол-во\r\n(шт)",
          "Объем\r\n(м.куб.) ", "Эскиз детали"}},
        {"%m%f%u", {900, 4000, 4000}, {"Марк.", "Вид спереди", "Вид сверху"}},
        {"%p%x%n", {100, 3000}, {"№", "Наименование"}},
        // Past the ninth code nothing is read (the tenth would overrun).
        {"%p%p%p%p%p%p%p%p%p%m", std::vector<double>(9, 100), std::vector<std::string>(9, "№")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columnTemplate);
        Table table;
        ASSERT_TRUE(setupSpecColumns(c.columnTemplate, table));
        ASSERT_EQ(table.getColumnCount(), static_cast<int>(c.widths.size()));
        for (int i = 0; i < table.getColumnCount(); ++i)
            EXPECT_EQ(table.getColumnWidth(i), c.widths[static_cast<std::size_t>(i)]);
        buildSpecHeaderRow(c.columnTemplate, table);
        ASSERT_EQ(table.getRows().size(), 1u);
        EXPECT_EQ(rowTexts(rowAt(table, 0)), c.headers);

        // A record left at its defaults must still give a cell for each column, or the row would
        // not line up with the header.
        SpecRowRecord record;
        TableRow row;
        buildSpecRow(c.columnTemplate, row, record);
        EXPECT_EQ(row.getCellCount(), c.widths.size());
    }
}

TEST_F(PartListBlocks, ATemplateWithoutCodesLeavesTheTableAlone)
{
    Table table;
    EXPECT_FALSE(setupSpecColumns("pnm", table));
    EXPECT_EQ(table.getColumnCount(), 0);
}

// The count differs from the number of columns set up: "%m%f%u" makes three columns but counts as
// 1, as the two view codes are left out. Capital letters count like small ones, and the result
// stops at 9 even with a tenth code.
TEST_F(PartListBlocks, CountedColumns)
{
    EXPECT_EQ(countSpecColumns("%p%n%m%h%w%l%c%v%i"), 9);
    EXPECT_EQ(countSpecColumns("%P%M%H%W%L%C"), 6);
    EXPECT_EQ(countSpecColumns("%m%f%u"), 1);
    EXPECT_EQ(countSpecColumns("%p%n%m%h%w%l%c%v%i%p"), 9);
}

TEST_F(PartListBlocks, RowTextsFollowTheirCodes)
{
    // Zero is not treated alike: a height of 0 prints as blanks, a width of 0 as "0". The length
    // loses its decimals, 3000.4 to 3000, the volume keeps three, 0.1234 to 0.123, and a missing
    // sketch leaves a cell of spaces.
    SpecRowRecord record;
    record.number = 7;
    record.name = "Бревно";
    record.mark = "Б1";
    record.height = 0.0;
    record.width = 0.0;
    record.length = 3000.4;
    record.countText = "2";
    record.volume = 0.1234;
    TableRow row;
    buildSpecRow("%p%n%m%h%w%l%c%v%i", row, record);
    EXPECT_EQ(rowTexts(row), (std::vector<std::string>{"7", "Бревно", "Б1", "  ", "0", "3000", "2", "0.123",
                                                        "          "}));

    // A picture is its own cell; with twoRows the text cells span two rows.
    View2D::Polyline2D line;
    line.addPoint({0, 0});
    line.addPoint({100, 50});
    record.sketch.addPrimitive(line);
    record.twoRows = 1;
    TableRow pictured;
    buildSpecRow("%p%i", pictured, record);
    ASSERT_EQ(pictured.getCellCount(), 2u);
    EXPECT_EQ(pictured.getCell(0)->getRowSpan(), 2);
    EXPECT_EQ(pictured.getCell(1)->getRowSpan(), 1);
    EXPECT_EQ(pictured.getCell(1)->getHorizontalAlignment(), 0);
}

TEST_F(PartListBlocks, TheProjectNameGetsARowOfItsOwn)
{
    // With the name empty after the reset, only the header row appears. Once a name is set, a
    // second row follows whose single cell spans both columns.
    Table table;
    setupSpecColumns("%p%m", table);
    buildSpecHeaderRow("%p%m", table);
    EXPECT_EQ(table.getRows().size(), 1u);

    logic_model::getProjectParams().reports.projectName = "Дом";
    Table named;
    setupSpecColumns("%p%m", named);
    buildSpecHeaderRow("%p%m", named);
    ASSERT_EQ(named.getRows().size(), 2u);
    EXPECT_EQ(rowTexts(rowAt(named, 1)), std::vector<std::string>{"Название проекта: Дом"});
    EXPECT_EQ(rowAt(named, 1).getCell(0)->getColSpan(), 2);
}

// A parts table of the template with two rows, arranged.
Table smallSpecification(const std::string& columnTemplate)
{
    Table table;
    setupSpecColumns(columnTemplate, table);
    buildSpecHeaderRow(columnTemplate, table);
    SpecRowRecord record;
    for (const char* name : {"Брус 150х150", "Доска 50х200"}) {
        record.number += 1;
        record.name = name;
        record.mark = "Б" + std::to_string(record.number);
        record.countText = "12";
        record.volume = 0.675;
        TableRow row;
        buildSpecRow(columnTemplate, row, record);
        table.addRowCopy(row);
    }
    // Arranged once the rows are in, since the callers read widths and line breaks from the
    // finished table.
    table.arrange();
    return table;
}

TEST_F(PartListBlocks, ALongProjectNameStaysInsideItsRowAndTheSheet)
{
    const std::string name = "Жилой дом из клееного бруса с мансардой, верандой и баней на участке 15 по улице "
                             "Сосновой в деревне Верхние Луга Заозерского района";
    struct Case {
        const char* columnTemplate;
        bool wraps;
    };
    // One column is sized by the name itself.
    const Case cases[] = {{"%p%n%m%c%v", true}, {"%m", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columnTemplate);
        // The width without a name is measured first. With several columns the long name must
        // break into lines and leave that width as it was; with one column the name stays unbroken
        // and the table takes its width.
        logic_model::getProjectParams().reports.projectName = "";
        const double unnamedWidth = smallSpecification(c.columnTemplate).getTotalWidth();
        logic_model::getProjectParams().reports.projectName = name;
        const Table table = smallSpecification(c.columnTemplate);

        const TableCell& nameCell = *rowAt(table, 1).getCell(0);
        EXPECT_EQ(part_list_test::textOf(&nameCell).find("\r\n") != std::string::npos, c.wraps);
        EXPECT_EQ(nameCell.getWidth(), table.getTotalWidth());
        if (c.wraps) {
            EXPECT_EQ(table.getTotalWidth(), unnamedWidth);
        }
        EXPECT_EQ(table_test::strayContents(table), "");

        ReportTable report(table);
        report.layout(true);
        // Polygon items on each sheet must lie inside the page's drawing area. The 1e-6 margin
        // absorbs rounding for shapes that touch its edge.
        for (const auto& page : report.getSheets())
            for (const auto& item : page->getItems())
                if (item->getTypeId() == View2D::kPolygon2D) {
                    const math::Extent area = page->getDrawingArea(), border = item->getExtent();
                    EXPECT_TRUE(border.left >= area.left - 1e-6 && border.right <= area.right + 1e-6 &&
                                border.bottom >= area.bottom - 1e-6 && border.top <= area.top + 1e-6);
                }
    }
}

TEST_F(PartListBlocks, TheMarkGridFillsRowsOfTheSetWidth)
{
    struct Case {
        int setting;
        int marks;
        int rows;
        int columns;
    };
    // The setting is clamped to 1..255 where it is used.
    const Case cases[] = {{3, 7, 3, 3}, {3, 6, 2, 3}, {0, 2, 2, 1}, {1000, 2, 1, 255}};
    // Rows are the marks divided by the width, rounded up: 7 marks by 3 give 3 rows, while 6 fill
    // exactly 2 with no empty row after them. A setting of 0 acts as 1. A setting of 1000 acts as
    // 255, and the grid has that many columns even for two marks.
    for (const auto& c : cases) {
        logic_model::getProjectParams().basic.markSpecColumns = c.setting;
        Table grid;
        for (int i = 1; i <= c.marks; ++i)
            addGridCell("M" + std::to_string(i), grid);
        EXPECT_EQ(static_cast<int>(grid.getRows().size()), c.rows) << c.setting;
        EXPECT_EQ(grid.getColumnCount(), c.columns) << c.setting;
    }
    logic_model::getProjectParams().basic.markSpecColumns = 3;
    Table grid;
    for (int i = 1; i <= 7; ++i)
        addGridCell("M" + std::to_string(i), grid);
    // The last row holds just the seventh mark and is not filled up with empty cells.
    EXPECT_EQ(rowTexts(rowAt(grid, 2)), std::vector<std::string>{"M7"});
}

TEST_F(PartListBlocks, StandardTextCellsAreBoldItalicInTheTablesLetters)
{
    TableRow row;
    // The label comes in with a height of 40, so the check below shows that the cell replaces the
    // label's own letter height and does not merely keep a matching one.
    View2D::Label2D label40 = makeLabel("x");
    TextStyle style = label40.getTextStyle();
    style.height = 40;
    label40.setTextStyle(style);
    addTextCell(label40, row, 3, 0, 1);
    // Text cells store their label as a drawing, so the test goes through the snap cell to its
    // first primitive. Each cast is checked before use, because a different type gives null.
    const auto* cell = dynamic_cast<const TableCellSnap*>(row.getCell(0));
    ASSERT_NE(cell, nullptr);
    const auto* label = dynamic_cast<const View2D::Label2D*>(cell->getDrawing().getPrimitives().front().get());
    ASSERT_NE(label, nullptr);
    // A table prints at its own size in the usual 3.5 mm letters.
    EXPECT_EQ(label->getTextStyle().height, kTableTextHeight);
    EXPECT_EQ(kTableTextHeight, 59);
    EXPECT_EQ(label->getTextStyle().bold, 1);
    EXPECT_EQ(label->getTextStyle().italic, 1);
    EXPECT_EQ(cell->getColSpan(), 3);
    EXPECT_EQ(cell->getPaddingLeft(), 80);
}

TEST(PartListOrder, MarksSortShortestFirstThenByText)
{
    // Length decides first, so С2 precedes С10 although plain text order would reverse them. B10
    // and B12 are equally long, so there the text decides.
    EXPECT_TRUE(markComesFirst("С2", "С10"));
    EXPECT_FALSE(markComesFirst("С10", "С2"));
    EXPECT_TRUE(markComesFirst("B10", "B12"));
}

}  // namespace
