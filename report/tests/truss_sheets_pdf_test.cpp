// The truss sheets ("Стропильная пара - N") of houses of every kind a
// designer makes trusses for, printed to PDF after F9 and read back: every
// figure, mark and bubble name stands clear of every drawn line, no word is
// printed over another and nothing leaves the frame. Gable and automatic
// roofs over rectangles and L, T and cross outlines; spans with no, one or
// two inner bearing walls, close together or far apart; steep and flat
// slopes; eaves with and without an overhang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/testing/truss_houses.h"
#include "report/report.h"
#include "report/report_mediator.h"
#include "report/pages/report_sheet.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace model_testing {
// Test names and failures name a house by its name.
void PrintTo(const TrussHouse& house, std::ostream* out) { *out << house.name; }
}  // namespace model_testing

namespace {

using logic_model::report::Report;
using math::geometry2D::Point;
using model_testing::TrussHouse;
using model_testing::TrussRow;
using sheet_checks::Finding;
namespace fs = std::filesystem;

// A rectangle from the plan's origin, `length` along plan x (the eaves) and
// `span` across.
std::vector<Point> rectangle(double length, double span)
{
    return {Point(0, 0), Point(length, 0), Point(length, span), Point(0, span)};
}

// Inner bearing walls along the eaves at the plan heights across the span.
std::vector<std::pair<Point, Point>> wallsAlong(double length, std::initializer_list<double> at)
{
    std::vector<std::pair<Point, Point>> walls;
    for (const double y : at)
        walls.emplace_back(Point(0, y), Point(length, y));
    return walls;
}

TrussHouse gable(std::string name, double length, double span, std::initializer_list<double> innerWalls,
                 double slope, double overhang, double step)
{
    TrussHouse house;
    house.name = std::move(name);
    house.outline = rectangle(length, span);
    house.innerWalls = wallsAlong(length, innerWalls);
    house.roof = TrussHouse::Roof::kGable;
    house.slope = slope;
    house.overhang = overhang;
    house.rows = {TrussRow{Point(0, 0), Point(length, 0), step}};
    return house;
}

TrussHouse automatic(std::string name, std::vector<Point> outline,
                     std::vector<std::pair<Point, Point>> innerWalls, double slope, double overhang,
                     std::vector<TrussRow> rows)
{
    TrussHouse house;
    house.name = std::move(name);
    house.outline = std::move(outline);
    house.innerWalls = std::move(innerWalls);
    house.roof = TrussHouse::Roof::kAutomatic;
    house.slope = slope;
    house.overhang = overhang;
    house.rows = std::move(rows);
    return house;
}

std::vector<TrussHouse> houses()
{
    // An L of a 10 x 8 m block and a 5 x 6 m wing on its long side's end.
    const std::vector<Point> l{Point(0, 0),         Point(15000, 0),    Point(15000, 6000),
                               Point(10000, 6000), Point(10000, 8000), Point(0, 8000)};
    // A T: a 12 x 6 m bar and a 4 x 4 m stem under its middle.
    const std::vector<Point> t{Point(4000, 0),     Point(8000, 0),     Point(8000, 4000),  Point(12000, 4000),
                               Point(12000, 10000), Point(0, 10000),   Point(0, 4000),     Point(4000, 4000)};
    // A cross of a 14 x 5 m and a 5 x 13 m bar.
    const std::vector<Point> cross{Point(4500, 0),     Point(9500, 0),     Point(9500, 4000),  Point(14000, 4000),
                                   Point(14000, 9000), Point(9500, 9000),  Point(9500, 13000), Point(4500, 13000),
                                   Point(4500, 9000),  Point(0, 9000),     Point(0, 4000),     Point(4500, 4000)};
    return {
        gable("GableOverAMiddleWall10m", 12000, 10000, {5000}, 30, 0, 1500),
        gable("GableOverAMiddleWall20m", 24000, 20000, {10000}, 25, 500, 3000),
        gable("GableOverTwoInnerWalls", 12000, 9000, {3000, 6000}, 35, 500, 2000),
        gable("GableOverInnerWallsCloseTogether", 9000, 8000, {3700, 4300}, 30, 0, 1500),
        gable("GableSteepWithoutInnerWalls", 8000, 6000, {}, 60, 500, 1000),
        gable("GableFlatOverAMiddleWall", 10000, 8000, {4000}, 10, 700, 2000),
        gable("GableSmallAndSteep", 4000, 3000, {}, 45, 300, 1000),
        gable("GableNarrow05m", 3000, 500, {}, 30, 0, 1000),
        gable("GableWide24mWithoutInnerWalls", 30000, 24000, {}, 30, 0, 6000),
        automatic("HipOverAMiddleWall", rectangle(12000, 9000), wallsAlong(12000, {4500}), 30, 0,
                  {TrussRow{Point(0, 0), Point(12000, 0), 1500}}),
        automatic("HipLarge30x20OverAMiddleWall", rectangle(30000, 20000), wallsAlong(30000, {10000}), 30, 0,
                  {TrussRow{Point(0, 0), Point(30000, 0), 3000}}),
        automatic("AutomaticOverAnLWithAMiddleWall", l, {{Point(0, 4000), Point(10000, 4000)}}, 30, 0,
                  {TrussRow{Point(0, 0), Point(15000, 0), 1000}}),
        automatic("AutomaticOverAT", t, {}, 30, 500,
                  {TrussRow{Point(0, 10000), Point(12000, 10000), 1500}, TrussRow{Point(4000, 0), Point(4000, 4000), 1000}}),
        automatic("AutomaticOverACross", cross, {}, 35, 0,
                  {TrussRow{Point(0, 4000), Point(4500, 4000), 1000}, TrussRow{Point(9500, 4000), Point(14000, 4000), 1000},
                   TrussRow{Point(4500, 0), Point(4500, 4000), 1000}, TrussRow{Point(4500, 9000), Point(4500, 13000), 1000}}),
    };
}

class TrussSheets : public mediator_test::MediatorFixture, public ::testing::WithParamInterface<TrussHouse> {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
    static View2D::ReportMediator& reports() { return *View2D::reportMediator(); }
};

TEST_P(TrussSheets, KeepEveryFigureClearOfLinesAndWordsInsideTheFrame)
{
    model_testing::newTrussHouse(GetParam());
    mediator().plan->runMarkPass([] { reports().buildAllReports(); });
    std::list<boost::shared_ptr<Report>> trussSheets;
    for (const auto& stored : *reports().getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            if (report->getTitle().rfind("Стропильная пара - ", 0) == 0)
                trussSheets.push_back(report);
    ASSERT_FALSE(trussSheets.empty()) << GetParam().name << " has no truss sheet";

    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string name = "truss_sheets_" + GetParam().name;
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + ".pdf";
    ASSERT_TRUE(reports().exportReportsToPdf(trussSheets, file));
    std::string error;
    const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(pages.size(), trussSheets.size());

    std::vector<Finding> found;
    int number = 0;
    for (const auto& report : trussSheets) {
        const sheet_checks::SheetOnPage sheet =
            sheet_checks::sheetOnPage(*report, *report->getSheets().front(), number + 1, name + ".pdf");
        const printed_pdf::PrintedPage& page = pages[static_cast<std::size_t>(number++)];
        for (const auto check : {sheet_checks::findWordsCrossedByLines, sheet_checks::findWordsOverWords,
                                 sheet_checks::findOutsideTheFrame, sheet_checks::findDrawingWordsTooSmall,
                                 sheet_checks::findDrawingScaleOffTheRow})
            for (Finding& f : check(page, sheet))
                found.push_back(std::move(f));
    }
    std::ofstream(std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + "_findings.txt")
        << sheet_checks::describe(found, found.size());
    EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 40);
    // The trusses of one roof are read side by side at one scale.
    for (const auto& report : trussSheets)
        EXPECT_EQ(report->getPrintScale(), trussSheets.front()->getPrintScale()) << report->getTitle();
}

TEST_F(TrussSheets, ASixMetreTrussFillsALandscapeSheetsWidthAtOneToTwentyFive)
{
    model_testing::newTrussHouse(gable("Gable6m", 8000, 6000, {}, 30, 0, 2000));
    mediator().plan->runMarkPass([] { reports().buildAllReports(); });
    int trusses = 0;
    for (const auto& stored : *reports().getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            if (report->getTitle().rfind("Стропильная пара - ", 0) == 0) {
                ++trusses;
                ASSERT_EQ(report->getSheets().size(), 1u);
                const auto& page = *report->getSheets().front();
                EXPECT_EQ(page.getFrameParams().scaleText, "1:25") << report->getTitle();
                EXPECT_EQ(page.getSheetParams().getOrientation(), logic_model::report::SheetParams::Landscape);
            }
    EXPECT_GT(trusses, 0);
}

INSTANTIATE_TEST_SUITE_P(Houses, TrussSheets, ::testing::ValuesIn(houses()),
                         [](const ::testing::TestParamInfo<TrussHouse>& info) { return info.param.name; });

}  // namespace
