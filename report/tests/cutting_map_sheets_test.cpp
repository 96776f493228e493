// The cutting maps a workshop cuts from, printed to PDF and read back, for
// houses and settings that crowd them: many short parts on a bar, parts
// notched at both ends, parts turned on their bar, notch positions written
// along the bar, long marks, long and short stock, bands cut from
// remainders, every kind of dimensions and notch marks, the parts' layout
// and the bars' layout, columns, slab beams and rafters as well as logs.
// Every page keeps the rules of a printed sheet (sheet_checks.h); each case
// is a test of its own, so CTest runs them side by side.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/core/project.h"
#include "model/testing/generated_house.h"
#include "model/testing/report_house.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_house.h"

namespace {

using logic_model::ProjectParams;
using printed_house::PrintedHouse;
using printed_house::ProjectSession;

using Build = std::function<void()>;
using Settings = std::function<void(ProjectParams&)>;

struct Case {
    std::string name;
    Build house;
    Settings settings;
    bool picture = false;  // its first page as a picture to look at
};

// Walls crossing every `spacing` both ways, their logs cut into pieces of
// `piece`: parts notched at both ends, or at one, many to a bar.
Build grid(double spacing, double piece, int walls = 4, int lastCourse = 14)
{
    return [=] {
        logic_model::House& house = model_testing::newHouseWithLogProfile();
        model_testing::drawWalls(house, model_testing::CrossingWalls{walls, walls, spacing, lastCourse});
        model_testing::cutLogsInto(house, piece);
    };
}

// The suite's houses, their logs cut shorter than the trade's 6000.
Build reportHouse(double piece)
{
    return [=] { model_testing::cutLogsInto(model_testing::newReportHouse(), piece); };
}
Build largeHouse(double piece)
{
    return [=] { model_testing::cutLogsInto(model_testing::newLargeReportHouse(), piece); };
}
Build gableHouse() { return [] { model_testing::newGableReportHouse(); }; }

Settings bars(const Settings& more = {})
{
    return [=](ProjectParams& p) {
        p.optimization.reportKind = 1;
        if (more)
            more(p);
    };
}
Settings parts(int dimensions, int anchor, int notchMarks)
{
    return [=](ProjectParams& p) {
        p.optimization.reportKind = 0;
        p.optimization.reportDimensions = dimensions;
        p.reports.dimensionAnchor = anchor;
        p.reports.notchMarking = notchMarks;
    };
}

void turned(ProjectParams& p)
{
    p.optimization.optimizationFlag1 = 1;  // "Разворачивать детали в заготовке"
    p.optimization.optimizationFlag2 = 1;  // "Размеры до чашек"
}
// Marks of a course, a place along the axis and a length: "1.1-14.3-1500".
void longMarks(ProjectParams& p) { p.basic.markTemplate = "%a.%w-%r.%k-%l"; }
// Courses in bands, short leftovers kept: maps cut from remainders.
void remainders(ProjectParams& p)
{
    p.optimization.optimiseRows = "3;6;9;12;50";
    p.optimization.usefulRemainder = 300;
}
void stock(ProjectParams& p, const std::string& length)
{
    for (std::string& each : p.optimization.stockLengths)
        each = length;
}

// A case is named by its name in the test's messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        {"ManyShortPartsNotchedAtBothEnds", grid(1000, 500), bars()},
        {"ManyShortPartsTurnedWithNotchPositions", grid(1000, 500), bars(turned)},
        {"PartsNotchedAtTheirMiddleAndEnds", grid(1500, 3000), bars(turned)},
        {"ShortestPartsOnLongStock", grid(700, 350), bars([](auto& p) { stock(p, "12000"); })},
        {"LongMarksOnShortParts", grid(700, 700), bars([](auto& p) {
             longMarks(p);
             turned(p);
         })},
        {"BarsCutFromRemainders", grid(1000, 1900, 4, 14), bars([](auto& p) {
             remainders(p);
             p.optimization.endTrim = 20;
             p.optimization.sawCut = 8;
         })},
        {"ShortStockSortedByRemainders", reportHouse(2200), bars([](auto& p) {
             stock(p, "2500");
             p.optimization.stockSorting = 2;
         })},
        {"ReportHouseBarsWithNotes", reportHouse(2200), bars([](auto& p) {
             turned(p);
             p.machine.machineType = 1;
         })},
        {"LargeHouseBarsSortedByCourses", largeHouse(3000), bars([](auto& p) {
             turned(p);
             longMarks(p);
             p.optimization.stockSorting = 1;
         })},
        {"GableHouseBars", gableHouse(), bars()},
        // The parts' own settings leave the bars as they are drawn.
        {"BarsWhateverThePartsSettings", grid(1500, 1500), bars([](auto& p) {
             parts(2, 1, 2)(p);
             p.optimization.reportKind = 1;
         })},
        // Pieces of 997 and the few millimetres left of each log: remainders
        // and parts shorter than any figure.
        {"ShortRemaindersAndSlivers", grid(1000, 997), bars(turned)},
        // Stubs side by side: every figure apart from the next, a hundred
        // to a bar and more.
        {"StubsOf165", grid(1000, 165, 2, 4), bars(), true},
        {"StubsOf50", grid(1000, 50, 2, 2), bars(), true},
        {"LeftOutPartsWithLongMarks", reportHouse(2200), bars([](auto& p) {
             stock(p, "2000");
             longMarks(p);
         })},
        {"PartsOrdinatesFromTheStart", grid(1000, 500), parts(0, 0, 1)},
        {"PartsOrdinatesFromTheStockAndTheEnd", reportHouse(2200), parts(1, 1, 1)},
        {"PartsChainedWithAngledMarks", grid(700, 350), parts(2, 0, 2)},
        {"PartsChainedTurnedWithLongMarks", largeHouse(3000), [](ProjectParams& p) {
             parts(2, 1, 1)(p);
             turned(p);
             longMarks(p);
         }},
        {"PartsWithoutNotchMarksFromRemainders", grid(1000, 1900), [](ProjectParams& p) {
             parts(1, 0, 0)(p);
             remainders(p);
         }},
        {"GableHouseParts", gableHouse(), parts(0, 1, 2)},
        // Treated ends marked beside the parts, slab seats' kinds down their
        // left, ordinates from either end.
        {"PartsWithMarkedEndsFromTheStart", largeHouse(3000), parts(0, 0, 1)},
        {"PartsWithMarkedEndsFromTheEnd", largeHouse(6000), parts(1, 1, 1)},
    };
    return all;
}

class CuttingMapSheets : public ::testing::TestWithParam<Case> {};

TEST_P(CuttingMapSheets, KeepEveryRuleOfAPrintedSheet)
{
    const Case& c = GetParam();
    PrintedHouse printed;
    {
        ProjectSession session;
        c.house();
        ProjectParams& p = logic_model::getProjectParams();
        c.settings(p);
        session.print(session.buildCuttingMaps(p.optimization.reportKind), "cutting_maps_" + c.name, printed);
    }
    ASSERT_TRUE(printed.error.empty()) << printed.error;
    ASSERT_FALSE(printed.pages.empty());
    if (c.picture) {
        const std::string stem = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/cutting_maps_" + c.name;
        EXPECT_EQ(pdf_test::run("pdftoppm -png -r 100 -f 1 -l 1 " + stem + ".pdf " + stem).status, 0);
    }
    for (const printed_house::SheetRule& rule : printed_house::sheetRules()) {
        const auto found = printed_house::findingsOf(printed, rule.check);
        const std::string list = printed_house::writeFindings(found, "cutting_maps_" + c.name + "_" + rule.name);
        EXPECT_TRUE(found.empty()) << rule.name << ": " << sheet_checks::describe(found, 40) << "\n(all in " << list
                                   << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, CuttingMapSheets, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
