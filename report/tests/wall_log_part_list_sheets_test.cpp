// The wall-log part lists a workshop cuts logs from, "Спецификация: ось" and
// "Спецификация: ряд", printed to PDF and read back:
// - every sketch is the log's part drawing: its cell holds the log's length
//   figure and the marks of its notches, read from the printed words;
// - under every setting that changes the sketches or the rows (all columns,
//   count pictograms, ordinates from the end, no or only angled notch marks,
//   long marks, descending order, course bands) every page keeps the rules
//   of a printed sheet (sheet_checks.h). Each case is a test of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "geometry/values/number_text.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/testing/generated_house.h"
#include "model/testing/report_house.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"
#include "report/report_mediator.h"
#include "report/tests/printed_house.h"

namespace {

using logic_model::ProjectParams;
using printed_house::PrintedHouse;
using printed_house::ProjectSession;
using printed_pdf::Box;

using Build = std::function<void()>;
using Settings = std::function<void(ProjectParams&)>;

bool isWallLogList(const std::string& title)
{
    return title.rfind("Спецификация: ось ", 0) == 0 || title.rfind("Спецификация: ряд ", 0) == 0;
}

// The house built, F9 with the settings, and its wall-log part lists printed.
PrintedHouse printWallLogLists(const Build& house, const Settings& settings, const std::string& name)
{
    PrintedHouse printed;
    ProjectSession session;
    house();
    settings(logic_model::getProjectParams());
    session.buildAllReports();
    printed_house::ReportList lists;
    for (const auto& report : session.reports())
        if (isWallLogList(report->getTitle()))
            lists.push_back(report);
    session.print(lists, name, printed);
    return printed;
}

Build grid(double spacing, double piece)
{
    return [=] {
        logic_model::House& house = model_testing::newHouseWithLogProfile();
        model_testing::drawWalls(house, model_testing::CrossingWalls{4, 4, spacing, 14});
        model_testing::cutLogsInto(house, piece);
    };
}

// What a log's part drawing must show: its length and its notches' marks
// (slab seats are marked by their kind, beside the log, not one by one).
struct LogFigures {
    std::string length;
    std::set<std::string> notchMarks;
};

std::map<std::string, LogFigures> figuresByMark(const logic_model::House& house)
{
    std::map<std::string, LogFigures> byMark;
    for (const auto& wall : house.getWalls())
        for (const auto& row : wall->getRows())
            for (const auto& log : row.getBeamsConst()) {
                LogFigures& figures = byMark[log.getLabel()];
                figures.length = View2D::Service::numberToString(log.getLength(), 0);
                for (const auto& notch : log.getDishes())
                    if (notch->getKind() != logic_model::Dish::kSlabSeat && !notch->getMark().empty())
                        figures.notchMarks.insert(notch->getMark());
            }
    return byMark;
}

const Box* cellHolding(const std::vector<Box>& cells, const Box& word)
{
    for (const Box& cell : cells)
        if (cell.contains(word, 0.5))
            return &cell;
    return nullptr;
}

TEST(WallLogPartListSheets, EverySketchCellHoldsItsLogsLengthAndNotchMarks)
{
    PrintedHouse printed;
    std::map<std::string, LogFigures> figures;
    {
        ProjectSession session;
        model_testing::newReportHouse();
        // The marks stand only while F9 runs, and its sheets clear them.
        View2D::Logic2DMediatorImpl::Instance()->plan->runMarkPass([&] {
            figures = figuresByMark(*logic_model::currentHouse());
            ProjectSession::part().buildAllReports();
        });
        printed_house::ReportList lists;
        for (const auto& report : session.reports())
            if (isWallLogList(report->getTitle()))
                lists.push_back(report);
        session.print(lists, "wall_log_part_list_sketches", printed);
    }
    ASSERT_TRUE(printed.error.empty()) << printed.error;
    ASSERT_FALSE(printed.pages.empty());

    int sketches = 0, notched = 0;
    // The sketch column: the cells under the header "Эскиз детали", on a
    // list's first page; its next pages go on in the same columns.
    Box column;
    std::string columnOf;
    for (std::size_t p = 0; p < printed.pages.size(); ++p) {
        const auto& page = printed.pages[p];
        const auto& sheet = printed.sheets[p];
        const std::vector<Box> cells = sheet_checks::tableCells(page, sheet);
        const auto words = sheet_checks::wordsOf(page);
        for (const auto& w : words)
            if (w.text == "Эскиз")
                if (const Box* cell = cellHolding(cells, sheet_checks::fontBounds(w))) {
                    column = *cell;
                    columnOf = sheet.title;
                }
        ASSERT_EQ(columnOf, sheet.title) << sheet.name() << " has no sketch column";
        const Box* header = &column;
        for (const auto& w : words) {
            const auto mark = figures.find(w.text);
            if (mark == figures.end())
                continue;
            // A row's mark: the sketch cell of its row is the one in the
            // sketch column at the mark's height.
            const Box markBox = sheet_checks::fontBounds(w);
            const Box* markCell = cellHolding(cells, markBox);
            if (!markCell || markCell->overlapX(*header) > 0.0)
                continue;
            const Box* sketch = nullptr;
            for (const Box& cell : cells)
                if (std::abs(cell.left - header->left) < 0.5 && std::abs(cell.right - header->right) < 0.5 &&
                    cell.top < markBox.midY() && cell.bottom > markBox.midY())
                    sketch = &cell;
            ASSERT_NE(sketch, nullptr) << sheet.name() << ": no sketch cell beside " << w.text;
            std::multiset<std::string> inside;
            for (const auto& other : words)
                if (sketch->contains(sheet_checks::fontBounds(other), 0.5))
                    inside.insert(other.text);
            ++sketches;
            EXPECT_TRUE(inside.count(mark->second.length))
                << sheet.name() << ": the sketch of " << w.text << " lacks its length " << mark->second.length;
            for (const std::string& notch : mark->second.notchMarks)
                EXPECT_TRUE(inside.count(notch))
                    << sheet.name() << ": the sketch of " << w.text << " lacks its notch mark " << notch;
            if (!mark->second.notchMarks.empty())
                ++notched;
        }
    }
    EXPECT_GT(sketches, 20);
    EXPECT_GT(notched, 10);
}

struct Case {
    std::string name;
    Build house;
    Settings settings;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void everyColumn(ProjectParams& p)
{
    p.reports.specMaskByAxes = "%p%n%m%h%w%l%c%v%i";
    p.reports.specMaskByRows = "%P%N%M%H%W%L%C%V%I";
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        {"ReportHouse", [] { model_testing::newReportHouse(); }, [](ProjectParams&) {}},
        // Slab seats in rows, treated ends marked beside their logs.
        {"LargeHouseEveryColumnWithCounts", [] { model_testing::newLargeReportHouse(); },
         [](ProjectParams& p) {
             everyColumn(p);
             p.reports.partCountMarks = 1;
         }},
        {"LargeHouseFromTheEndInBands", [] { model_testing::newLargeReportHouse(); },
         [](ProjectParams& p) {
             p.reports.dimensionAnchor = 1;
             p.reports.specRows = "4,9,18";
             p.basic.lengthMarkOrder = 1;
         }},
        // Short logs notched at both ends and in their middle.
        {"ShortNotchedLogsWithLongMarks", grid(1000, 700),
         [](ProjectParams& p) {
             p.basic.markTemplate = "%a.%w-%r.%k-%l";
             p.reports.partCountMarks = 1;
         }},
        {"NotchedLogsAngledMarksOnly", grid(1500, 3000),
         [](ProjectParams& p) {
             p.reports.notchMarking = 2;
             p.reports.dimensionAnchor = 1;
         }},
        {"GableHouseWithoutNotchMarks", [] { model_testing::newGableReportHouse(); },
         [](ProjectParams& p) {
             p.reports.notchMarking = 0;
             everyColumn(p);
         }},
    };
    return all;
}

class WallLogPartListSettings : public ::testing::TestWithParam<Case> {};

TEST_P(WallLogPartListSettings, KeepEveryRuleOfAPrintedSheet)
{
    const Case& c = GetParam();
    const PrintedHouse printed = printWallLogLists(c.house, c.settings, "wall_log_part_lists_" + c.name);
    ASSERT_TRUE(printed.error.empty()) << printed.error;
    ASSERT_FALSE(printed.pages.empty());
    for (const printed_house::SheetRule& rule : printed_house::sheetRules()) {
        const auto found = printed_house::findingsOf(printed, rule.check);
        const std::string list = printed_house::writeFindings(found, "wall_log_part_lists_" + c.name + "_" + rule.name);
        EXPECT_TRUE(found.empty()) << rule.name << ": " << sheet_checks::describe(found, 40) << "\n(all in " << list
                                   << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, WallLogPartListSettings, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
