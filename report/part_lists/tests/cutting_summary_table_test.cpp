/*
 * Checks the cutting summary table and the table of left-out parts by reading the cell texts back.
 * The input is either a real optimizer run or a cutting map put together by hand, where an exact
 * remainder is needed. Cells are addressed by index, so a change in column order shows up here
 * first. The project parameters are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include "report/part_lists/cutting_summary_table.h"

#include <gtest/gtest.h>

#include "geometry/values/number_text.h"
#include "model/core/profile.h"
#include "model/core/project.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tests/cutting_test_support.h"

namespace {

using namespace logic_model;
using namespace logic_model::report;
using part_list_test::holdsText;
using part_list_test::rowAt;
using part_list_test::rowTexts;
using View2D::Service::numberToString;

class CuttingSummary : public ::testing::Test {
protected:
    void SetUp() override { getProjectParams().resetToDefaults(); }
    void TearDown() override { getProjectParams().resetToDefaults(); }

    static std::vector<std::string> lastRow(const Table& table) { return rowTexts(rowAt(table, table.getRows().size() - 1)); }
};

// Follows one stock bar through two cuts of width 5. The 4000 log leaves 6000 - 4000 - 5 = 1995;
// the 1000 log is then cut from that remainder and leaves 1995 - 1000 - 5 = 990. The total shows
// 990 and not the sum of both, because the 1995 was used up.
TEST_F(CuttingSummary, RemaindersLeftUnusedMakeTheGrandTotal)
{
    cutting_test::CourseWall wall;
    std::list<CuttingPartList> leftOut;
    const CuttingResults results =
        runCuttingOptimization({wall.log(5, 4000), wall.log(15, 1000)}, 5, 0, 6000, 600, {10, 20}, leftOut);
    ASSERT_TRUE(leftOut.empty());
    Table table;
    buildCuttingSummaryTable(results, leftOut, table);
    // header, group title, stock row, remainder row, "Итого:", totals
    ASSERT_EQ(table.getRows().size(), 6u);
    const auto stockRow = rowTexts(rowAt(table, 2));
    EXPECT_EQ(stockRow[0], "6000");
    EXPECT_EQ(stockRow[9], "1995");
    // The stock cells of a remainder row are zero, since its material is already counted in the
    // stock row.
    const auto remainderRow = rowTexts(rowAt(table, 3));
    EXPECT_EQ(std::vector<std::string>(remainderRow.begin(), remainderRow.begin() + 4),
              (std::vector<std::string>{"0", "0", "0", "0.000"}));
    EXPECT_EQ(remainderRow[9], "990");
    EXPECT_EQ(rowTexts(rowAt(table, 4)), std::vector<std::string>{"Итого:"});
    const auto totals = lastRow(table);
    EXPECT_EQ(totals[0], " ");
    EXPECT_EQ(totals[4], "2");
    EXPECT_EQ(totals[9], "990");
    // A left-out volume of zero must not be mentioned at all.
    EXPECT_FALSE(holdsText(table, "В оптимизации не учтено: 0.000 м.куб."));
}

// The limit itself counts as useful: 600 goes to cell 9 and leaves the waste in cell 7 at 10. At
// 599.999 the remainder joins the waste, 10 + 599.999, which prints as 610.
TEST_F(CuttingSummary, ARemainderOfTheUsefulMinimumIsUseful)
{
    const BeamProfile bar(150, 150, 150, 0, "Брус", "Б");
    cutting_test::Member part(CommonBeam::kColumnKind, 1000, &bar);
    for (const auto& [remaining, useful] : std::vector<std::pair<double, bool>>{{600, true}, {599.999, false}}) {
        CuttingMap map;
        map.stockLength = 6000;
        map.bars.push_back({6000, remaining, 10, {&part}});
        Table table;
        buildCuttingSummaryTable({{map}}, {}, table);
        const auto row = rowTexts(rowAt(table, 2));
        EXPECT_EQ(row[9], useful ? "600" : "0") << remaining;
        EXPECT_EQ(row[7], useful ? "10" : "610") << remaining;
    }
}

// With halfProfileStock at 0 the stock volume in cell 3 is taken with the whole section's area,
// with 1 the half's. The volume of the parts in cell 6 uses the half's area both times. One
// cutting result serves both passes, so the difference comes from the table alone.
TEST_F(CuttingSummary, HalfLogsFromWholeStockArePricedAtTheWholeSection)
{
    cutting_test::CourseWall halfWall(1, 20);
    CommonBeam* half = halfWall.log(0, 4000);
    ASSERT_EQ(half->getBeamProfile()->halfPart, BeamProfile::kUpperHalf);
    const double wholeArea = halfWall.profile.getBeamProfile(Profile::kFullSection)->getArea();
    const double halfArea = half->getBeamProfile()->getArea();
    std::list<CuttingPartList> leftOut;
    const CuttingResults results = runCuttingOptimization({half}, 5, 0, 6000, 600, {50}, leftOut);
    for (int fromWhole : {0, 1}) {
        getProjectParams().optimization.halfProfileStock = fromWhole == 0 ? 0 : 1;
        Table table;
        buildCuttingSummaryTable(results, leftOut, table);
        // rfind from position 0 compares just the beginning, so the rest of the title is free to
        // vary.
        EXPECT_EQ(rowTexts(rowAt(table, 1))[0].rfind("нижнее полубревно ", 0), 0u);
        const auto row = rowTexts(rowAt(table, 2));
        EXPECT_EQ(row[3], numberToString(6000 * (fromWhole == 0 ? wholeArea : halfArea) * 1e-9, 3));
        EXPECT_EQ(row[6], numberToString(4000 * halfArea * 1e-9, 3));
    }
}

// Two parts of equal size are not merged: each has its own number and a count of 1. The four rows
// are the header, the two parts and the total.
TEST_F(CuttingSummary, LeftOutPartsAreListedOneByOne)
{
    const BeamProfile bar(150, 200, 150, 0, "Брус", "Б");
    cutting_test::Member a(CommonBeam::kColumnKind, 7000, &bar), b(CommonBeam::kColumnKind, 7000, &bar);
    const std::list<CuttingPartList> leftOut{{&a, &b}};
    Table table;
    buildLeftOutPartsTable(leftOut, table);
    ASSERT_EQ(table.getRows().size(), 4u);
    const auto row = rowTexts(rowAt(table, 1));
    EXPECT_EQ(row[0], "1");
    EXPECT_EQ(row[2], "7000");
    EXPECT_EQ(row[3], "200");
    EXPECT_EQ(row[5], "1");
    EXPECT_EQ(rowTexts(rowAt(table, 2))[0], "2");
    EXPECT_EQ(lastRow(table), std::vector<std::string>{"Итого: " + numberToString(2 * 7000 * bar.getArea() * 1e-9, 3) +
                                                       " м.куб."});

    // Even without any cutting result the summary must report the left-out volume.
    Table summary;
    buildCuttingSummaryTable({}, leftOut, summary);
    EXPECT_TRUE(holdsText(summary, "В оптимизации не учтено: " + numberToString(2 * 7000 * bar.getArea() * 1e-9, 3) +
                                       " м.куб."));
}

}  // namespace
