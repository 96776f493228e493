/*
 * Tests the wall log lists at two levels. The mark text and the row comparisons are called
 * directly with small made-up values, while the axis and row lists are built from the walls of a
 * fixture house and read back cell by cell. List building on the house runs inside the fixture's
 * mark pass, and report parameters are set before the build that has to see them. Expected counts
 * come from the house itself, not from fixed numbers.
 */
#include "report/part_lists/wall_log_part_lists.h"

#include <gtest/gtest.h>

#include "model/walls/wall.h"
#include "report/part_lists/part_list_blocks.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tests/box_house_fixture.h"

namespace {

using namespace logic_model::report;
using part_list_test::rowAt;
using part_list_test::rowTexts;

// Gives m1 to mn, distinct marks, so that the number of marks alone decides where lines break.
std::list<std::string> names(int n)
{
    std::list<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("m" + std::to_string(i));
    return out;
}

TEST(WallLogMarks, MarksGoSeveralToALine)
{
    struct Case {
        std::list<std::string> marks;
        std::list<int> counts;
        int perLine;
        std::string text;
    };
    // The perLine expressions repeat the builders' integer divisions: by 6 for the axis list, by 7
    // for the row list. Six marks thus go two to a line with 6 / 6 + 1 = 2, but one to a line with
    // 6 / 7 + 1 = 1. A single mark drops its count, so M with 5 logs reads "M".
    const Case cases[] = {
        {{"A", "B"}, {2, 1}, 2 / 7 + 1, "A(2),\r\nB"},
        {names(8), std::list<int>(8, 1), 8 / 7 + 1, "m1, m2,\r\nm3, m4,\r\nm5, m6,\r\nm7, m8"},
        {names(6), std::list<int>(6, 1), 6 / 6 + 1, "m1, m2,\r\nm3, m4,\r\nm5, m6"},
        {names(6), std::list<int>(6, 1), 6 / 7 + 1, "m1,\r\nm2,\r\nm3,\r\nm4,\r\nm5,\r\nm6"},
        {names(7), std::list<int>(7, 1), 7 / 6 + 1, "m1, m2,\r\nm3, m4,\r\nm5, m6,\r\nm7"},
        {{"M"}, {5}, 1, "M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markListText(c.marks, c.counts, c.perLine), c.text);
}

TEST(WallLogMarks, RowsOfOneMillimetreGoByTheirFirstMark)
{
    // 3000.2 and 2999.9 both round to 3000, so the marks decide and B10 precedes B12 although its
    // log is longer. C then precedes B10 because a shorter mark comes first.
    RowSpecEntry longer{{"B10"}, {1}, nullptr, 3000.2, 0};
    RowSpecEntry shorter{{"B12"}, {1}, nullptr, 2999.9, 0};
    EXPECT_TRUE(compareRowGroupsByLengthAndFirstEntry(longer, shorter));
    EXPECT_FALSE(compareRowGroupsByLengthAndFirstEntry(shorter, longer));
    RowSpecEntry shortMark{{"C"}, {1}, nullptr, 3000.2, 0};
    EXPECT_TRUE(compareRowGroupsByLengthAndFirstEntry(shortMark, longer));
    RowSpecEntry upper{{"A"}, {1}, nullptr, 1000, 3};
    EXPECT_TRUE(compareRowGroupsByKey(longer, upper));
    // The half kinds 3 and 0 differ, so the answer is false even though 1000 is less than 3000.2.
    EXPECT_FALSE(compareRowGroupsByKeyAndLength(upper, longer));
}

class WallLogLists : public report_test::BoxHouse {};

TEST_F(WallLogLists, AnAxisListCountsEveryLogAndFillsTheMarksGrid)
{
    Table table, marks;
    long logsOnAxis = 0;
    marked([&] {
        // The mark pass rebuilds the axes: take the axis inside it.
        const auto& axis = house().getAxes().front();
        buildAxisSpecification(axis.getStartPoint(), axis.getEndPoint(), table, marks);
        // The expected number is counted straight from the walls lying on the axis, course by
        // course, independently of the grouping under test.
        for (auto* wall : house().getWalls())
            if (axis.holdsSegment(wall->getStartPoint(), wall->getEndPoint()))
                for (auto& course : wall->getRows())
                    logsOnAxis += static_cast<long>(course.getBeams().size());
    });
    ASSERT_GT(logsOnAxis, 0);
    EXPECT_EQ(table.getColumnCount(), 5);
    long cells = 0;
    for (const auto& row : marks.getRows())
        cells += static_cast<long>(row->getCellCount());
    // The grid gets one cell per log, not per distinct mark, so its cells add up to the logs on
    // the axis.
    EXPECT_EQ(cells, logsOnAxis);
    const auto totals = rowTexts(rowAt(table, table.getRows().size() - 1));
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0], "Итого:");
    EXPECT_EQ(totals[1], std::to_string(logsOnAxis));
    // Five columns less the two for count and volume leave a span of 3 for the caption.
    EXPECT_EQ(rowAt(table, table.getRows().size() - 1).getCell(0)->getColSpan(), 3);
}

TEST_F(WallLogLists, TheTotalsTakeTheLastTwoColumnsAndPictogramsFollowRowsOfMany)
{
    // Four columns, with the count and volume not at the end: the totals still occupy the last
    // two, and the caption spans 4 - 2 = 2.
    params().reports.specMaskByRows = "%p%c%v%m";
    params().reports.partCountMarks = 1;
    Table table;
    marked([&] { buildRowSpecification(house().getAxes(), 0, 0, table); });
    const auto& totals = rowAt(table, table.getRows().size() - 1);
    EXPECT_EQ(totals.getCell(0)->getColSpan(), 2);
    EXPECT_EQ(rowTexts(totals)[1], std::to_string(logCount()));
    // Every row of several logs is followed by its pictogram row.
    bool pictogram = false;
    // A drawing cell whose text reads as empty is taken for a pictogram; the texts of the other
    // cells are labels.
    for (const auto& row : table.getRows())
        for (const auto& cell : row->getCells())
            if (cell->getCellKind() == TableCell::kDrawing && part_list_test::textOf(cell.get()).empty())
                pictogram = true;
    EXPECT_TRUE(pictogram);
}

TEST_F(WallLogLists, APictogramRowFollowsARowOfManyUnderItsSpanningTexts)
{
    params().reports.partCountMarks = 1;
    Table table;
    marked([&] { buildRowSpecification(house().getAxes(), 0, 0, table); });
    // Before arranging, a row of several logs: p and m span two rows, the
    // sketch one; the next row holds the pictogram alone.
    const auto& rows = table.getRows();
    bool checked = false;
    for (auto it = rows.begin(); it != rows.end() && !checked; ++it) {
        const auto& row = **it;
        // A first cell spanning two rows marks a row of several logs; the header, the totals and
        // rows of a single log are passed over.
        if (row.getCellCount() < 5 || row.getCell(0)->getRowSpan() != 2)
            continue;
        EXPECT_EQ(row.getCell(1)->getRowSpan(), 2);
        EXPECT_EQ(row.getCell(2)->getRowSpan(), 1);
        const auto& next = **std::next(it);
        // Index 2 works because arranging puts placeholders under the two spanning cells, which
        // moves the pictogram to the sketch's column.
        EXPECT_EQ(part_list_test::textOf(next.getCell(2)), "");
        EXPECT_EQ(next.getCell(2)->getCellKind(), TableCell::kDrawing);
        checked = true;
    }
    EXPECT_TRUE(checked);
}

TEST_F(WallLogLists, DescendingMarkOrderTurnsTheRowsRound)
{
    Table ascending, descending;
    marked([&] { buildRowSpecification(house().getAxes(), 0, 0, ascending); });
    params().basic.lengthMarkOrder = 1;
    // The list is built in a fresh mark pass, since the changed order also affects how marks are
    // given out.
    marked([&] { buildRowSpecification(house().getAxes(), 0, 0, descending); });
    const auto up = part_list_test::tableTexts(ascending);
    const auto down = part_list_test::tableTexts(descending);
    ASSERT_EQ(up.size(), down.size());
    // More than three rows means at least two between header and totals, without which a reversal
    // could not show.
    ASSERT_GT(up.size(), 3u);
    // Header and totals stay; the rows between come in the other order (the
    // marks follow the order too, so the volumes tell the rows apart).
    for (std::size_t i = 1; i + 1 < up.size(); ++i)
        EXPECT_EQ(up[i].back(), down[up.size() - 1 - i].back()) << i;
}

TEST_F(WallLogLists, NoLogsGiveHeaderAndZeroTotals)
{
    Table table;
    buildRowSpecification({}, 0, 0, table);
    ASSERT_EQ(table.getRows().size(), 2u);
    EXPECT_EQ(rowTexts(rowAt(table, 1)), (std::vector<std::string>{"Итого:", "0", "0.000"}));
    // This mask names no column, so the builder returns before writing even a header, although the
    // house has logs.
    params().reports.specMaskByRows = "none";
    Table empty;
    buildRowSpecification(house().getAxes(), 0, 0, empty);
    EXPECT_TRUE(empty.getRows().empty());
}

}  // namespace
