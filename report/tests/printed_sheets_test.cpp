// The sheets of three houses, each with its cutting maps, written to PDF and
// read back from the file (poppler's words, the content streams' strokes and
// texts): the suite's report house, a large 18 x 12 m house, and a 9 x 6 m
// house saved after F9, loaded and rebuilt with F9. Every page must keep the
// rules a workshop needs (sheet_checks.h). Each house is built and printed
// once for all the checks of its suite; run alone, as CTest runs each test, a
// house's F9 is the first of the process, as a user's first F9 after starting
// the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "mediator2d/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/io/model_stream.h"
#include "model/testing/report_house.h"
#include "report/report.h"
#include "report/report_mediator.h"
#include "report/report_sheet.h"
#include "report/report_snap.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace {

using logic_model::report::Report;
using printed_pdf::PrintedPage;
using sheet_checks::Finding;
using sheet_checks::SheetOnPage;
namespace fs = std::filesystem;

// One house's pages as printed, in one or more files, and what the checks
// know of each.
struct PrintedHouse {
    std::vector<PrintedPage> pages;
    std::vector<SheetOnPage> sheets;
    std::string error;
};

using ReportList = std::list<boost::shared_ptr<Report>>;

// The fresh project with the mediator and its stand-ins that every mediator
// test starts from, held while one house is built and printed.
class ProjectSession : public mediator_test::MediatorFixture {
public:
    ProjectSession()
    {
        View2D::installReportMediator();
        SetUp();
    }
    ~ProjectSession() override { TearDown(); }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }
    static ReportList reports()
    {
        ReportList all;
        for (const auto& stored : *part().getReports())
            if (auto report = boost::dynamic_pointer_cast<Report>(stored))
                all.push_back(report);
        return all;
    }
    // F9: the marks, then every sheet.
    static void buildAllReports()
    {
        mediator().plan->runMarkPass([] { part().buildAllReports(); });
    }
    // The cutting maps of every kind of part, as the optimisation command
    // makes them with its report kind (0 a row per part, 1 a row per stock
    // bar); the reports it made.
    static ReportList buildCuttingMaps(int reportKind)
    {
        logic_model::ProjectParamsOptimization& o = logic_model::getProjectParams().optimization;
        o.optimiseWalls = o.optimiseColumns = o.optimiseSlabs = o.optimiseRafters = 1;
        o.reportKind = reportKind;
        const ReportList before = reports();
        mediator().plan->runMarkPass([] { part().buildCuttingMaps(); });
        ReportList made;
        for (const auto& report : reports())
            if (std::find(before.begin(), before.end(), report) == before.end())
                made.push_back(report);
        return made;
    }
    // The print scale the user types for the drawing of that title, as the
    // print panel sets it.
    static void typeScale(const std::string& title, double printScale)
    {
        for (const auto& report : reports())
            if (report->getTitle() == title) {
                part().setCurrentReport(report.get());
                part().setSheetSettings(report->getSheetParams(), &printScale, report->getFrameParams(), 1);
            }
    }
    // The project through its archive, as saving and opening it does.
    static void saveAndLoad()
    {
        std::ostringstream archive;
        ASSERT_TRUE(writeModel(archive, ArchiveType::Binary, ModelType::Project));
        project().newProject();
        ASSERT_TRUE(readModelText(archive.str(), ArchiveType::Binary, ModelType::Project));
    }
    // The reports into one file, read back and appended to the house's pages.
    static void print(const ReportList& reports, const std::string& name, PrintedHouse& printed)
    {
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + ".pdf";
        if (!part().exportReportsToPdf(reports, file)) {
            printed.error += "the export of " + file + " failed. ";
            return;
        }
        std::vector<SheetOnPage> sheets;
        for (const auto& report : reports)
            for (const auto& sheet : report->getSheets())
                sheets.push_back(sheet_checks::sheetOnPage(*report, *sheet, static_cast<int>(sheets.size()) + 1,
                                                           name + ".pdf"));
        std::string error;
        std::vector<PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
        if (error.empty() && pages.size() != sheets.size())
            error = file + ": " + std::to_string(pages.size()) + " pages read back for " +
                    std::to_string(sheets.size()) + " sheets. ";
        printed.error += error;
        printed.pages.insert(printed.pages.end(), pages.begin(), pages.end());
        printed.sheets.insert(printed.sheets.end(), sheets.begin(), sheets.end());
    }

private:
    void TestBody() override {}
};

// CTest runs each check of a house in a process of its own, side by side:
// each writes its files under the name of the check it runs, so none reads
// back another's half-written PDF. A run of the whole suite keeps the plain
// names.
std::string ownFileSuffix()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::size_t dot = filter.rfind('.');
    if (dot == std::string::npos || filter.find_first_of("*?:", dot) != std::string::npos)
        return {};
    return "_" + filter.substr(dot + 1);
}

// The house `build` makes after F9 and with its cutting maps of that report
// kind: F9's sheets into printed_<name>_sheets.pdf, then the maps (and the
// mark lists they replace) into printed_<name>_maps.pdf.
PrintedHouse printHouse(const std::function<void(ProjectSession&)>& build, const std::string& name, int reportKind)
{
    PrintedHouse printed;
    ProjectSession session;
    build(session);
    const std::string suffix = ownFileSuffix();
    session.print(session.reports(), "printed_" + name + "_sheets" + suffix, printed);
    session.print(session.buildCuttingMaps(reportKind), "printed_" + name + "_maps" + suffix, printed);
    return printed;
}

struct ReportHouse {
    static constexpr const char* kName = "ReportHouse";
    static PrintedHouse print()
    {
        return printHouse(
            [](ProjectSession& session) {
                model_testing::newReportHouse();
                session.buildAllReports();
            },
            "report_house", 1);
    }
};

// Its maps list every part with its sketch.
struct LargeHouse {
    static constexpr const char* kName = "LargeHouse";
    static PrintedHouse print()
    {
        return printHouse(
            [](ProjectSession& session) {
                model_testing::newLargeReportHouse();
                session.buildAllReports();
            },
            "large_house", 0);
    }
};

// Laid out once, two course plans given scales by hand (one the drawing fits
// at, one it does not), saved with its sheets at those scales, opened and
// rebuilt: the rebuilt sheets carry the saved scales.
struct SavedHouse {
    static constexpr const char* kName = "SavedHouse";
    static PrintedHouse print()
    {
        return printHouse(
            [](ProjectSession& session) {
                model_testing::newGableReportHouse();
                session.buildAllReports();
                session.typeScale("План порядовки: ось 1", 2.0);
                session.typeScale("План порядовки: ось 2", 1.0);
                session.saveAndLoad();
                session.buildAllReports();
            },
            "saved_house", 1);
    }
};

using Check = std::vector<Finding> (*)(const PrintedPage&, const SheetOnPage&);

// One house's sheets, built, printed and read once for all the checks of its
// suite.
template <class House>
class PrintedSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { printed = std::make_unique<PrintedHouse>(House::print()); }
    static void TearDownTestSuite() { printed.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(printed->error.empty()) << printed->error;
        ASSERT_FALSE(printed->pages.empty());
    }
    // Every finding of the check on every page, all of them also written
    // beside the PDF (printed_sheets_<house>_<rule>.txt) for the developer
    // who mends them.
    static void expectNone(Check check, const std::string& rule)
    {
        std::vector<Finding> found;
        for (std::size_t i = 0; i < printed->pages.size(); ++i)
            for (Finding& f : check(printed->pages[i], printed->sheets[i]))
                found.push_back(std::move(f));
        const std::string list =
            std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/printed_sheets_" + House::kName + "_" + rule + ".txt";
        std::ofstream out(list);
        for (const Finding& f : found)
            out << sheet_checks::describe(f) << "\n";
        EXPECT_TRUE(found.empty()) << rule << ": " << sheet_checks::describe(found, 60) << "\n(all in " << list
                                   << ")";
    }

    static std::unique_ptr<PrintedHouse> printed;
};

template <class House>
std::unique_ptr<PrintedHouse> PrintedSheets<House>::printed;

struct HouseNames {
    template <class House>
    static std::string GetName(int) { return House::kName; }
};

using Houses = ::testing::Types<ReportHouse, LargeHouse, SavedHouse>;
TYPED_TEST_SUITE(PrintedSheets, Houses, HouseNames);

TYPED_TEST(PrintedSheets, EveryFrameKeepsTheTradesMargins)
{
    this->expectNone(sheet_checks::findFrameNotAsTheTradeDraws, "frame");
}

TYPED_TEST(PrintedSheets, NothingIsPrintedOutsideTheFrame)
{
    this->expectNone(sheet_checks::findOutsideTheFrame, "outside_frame");
}

TYPED_TEST(PrintedSheets, NoWordIsPrintedOverAnother)
{
    this->expectNone(sheet_checks::findWordsOverWords, "words_over_words");
}

TYPED_TEST(PrintedSheets, NoLineRunsThroughAWord)
{
    this->expectNone(sheet_checks::findWordsCrossedByLines, "lines_through_words");
}

TYPED_TEST(PrintedSheets, EveryTableWordAndSketchStaysInItsCell)
{
    this->expectNone(sheet_checks::findOutsideTheCells, "outside_cells");
}

}  // namespace
