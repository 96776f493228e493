/*
 * Checks summary sections by building them from hand-made records and reading the cell texts back.
 * A test sets up a table's columns from a column template, passes the same template to the section
 * builder, then compares rows by position: title first, records next, total last. Merging is
 * checked on the record list alone, without a table.
 */
#include "report/part_lists/summary_sections.h"

#include <gtest/gtest.h>

#include "model/core/project.h"
#include "report/part_lists/part_list_blocks.h"
#include "report/part_lists/tests/part_list_test_support.h"

namespace {

using namespace logic_model::report;
using part_list_test::rowAt;
using part_list_test::rowTexts;

// Width 50 and height 150 are fixed here; a test that needs another size changes the record
// afterwards.
SummaryRecord record(int kind, const std::string& name, double length, unsigned count, double value)
{
    SummaryRecord r;
    r.kind = kind;
    r.name = name;
    r.width = 50;
    r.height = 150;
    r.length = length;
    r.count = count;
    r.value = value;
    return r;
}

TEST(SummarySections, AnEmptySectionHasItsTitleAndAZeroTotal)
{
    Table table;
    const std::string columns = "%P%N%M%C%V";
    setupSpecColumns(columns, table);
    buildSummarySection("Стропила", columns, {}, table);
    ASSERT_EQ(table.getRows().size(), 2u);
    EXPECT_EQ(rowTexts(rowAt(table, 0)), std::vector<std::string>{"Стропила"});
    EXPECT_EQ(rowTexts(rowAt(table, 1)), std::vector<std::string>{"Итого: 0.000"});
    // The total stands alone in its row, so it has to span all 5 columns of the template.
    EXPECT_EQ(rowAt(table, 1).getCell(0)->getColSpan(), 5);
}

TEST(SummarySections, GroupsMergeByTheirKindsRule)
{
    struct Case {
        int kind;
        double secondLength;
        const char* secondMark;
        std::size_t records;
    };
    // The first record is 2999.6 long, so 3000.6, which rounds to 3001, stays apart; the roof
    // beams stay apart by their mark although both lengths round to 3000.
    const Case cases[] = {
        {SummaryRecord::kSlabBeams, 3000.4, "", 1},  // 2999.6 and 3000.4 are both 3000
        {SummaryRecord::kSlabBeams, 3000.6, "", 2},
        {SummaryRecord::kRoofBeams, 3000.4, "other", 2},
        {SummaryRecord::kColumns, 3000.4, "", 1},
    };
    for (const auto& c : cases) {
        SummaryRecordList records;
        mergeSummaryRecord(record(c.kind, "Балка", 2999.6, 2, 0.1), records);
        SummaryRecord second = record(c.kind, "Балка", c.secondLength, 3, 0.2);
        second.mark = c.secondMark;
        mergeSummaryRecord(second, records);
        ASSERT_EQ(records.size(), c.records) << c.kind << " " << c.secondLength;
        if (c.records == 1) {
            EXPECT_EQ(records.front().count, 5u);
            // 0.1 + 0.2 is not exactly 0.3 in binary, hence the comparison with a tolerance.
            EXPECT_DOUBLE_EQ(records.front().value, 0.3);
        }
    }
}

TEST(SummarySections, RowsShowWhatTheirKindShows)
{
    Table table;
    const std::string columns = "%p%n%h%w%l%c%v";
    setupSpecColumns(columns, table);
    SummaryRecord round = record(SummaryRecord::kColumns, "Столб", 3000, 2, 0.25);
    round.width = 220;
    round.round = 1;
    SummaryRecord wallLogs = record(SummaryRecord::kWallLogs, "Бревно", 5000, 7, 1.5);
    buildSummarySection("Столбы", columns, {round, wallLogs}, table);
    // A round piece has a blank height and its 220 under width. Wall logs leave length and count
    // blank, yet their 1.5 still joins the total: 0.25 + 1.5 = 1.750.
    EXPECT_EQ(rowTexts(rowAt(table, 1)), (std::vector<std::string>{"1", "Столб", "  ", "220", "3000", "2", "0.250"}));
    EXPECT_EQ(rowTexts(rowAt(table, 2)), (std::vector<std::string>{"2", "Бревно", "150", "50", "  ", " ", "1.500"}));
    EXPECT_EQ(rowTexts(rowAt(table, 3)), std::vector<std::string>{"Итого: 1.750"});
}

}  // namespace
