// The sheets of three houses, each with its cutting maps, written to PDF and
// read back from the file (poppler's words, the content streams' strokes and
// texts): the suite's report house, a large 18 x 12 m house, and a 9 x 6 m
// house saved after F9, loaded and rebuilt with F9. Every page must keep the
// rules a workshop needs (sheet_checks.h). Each house is built and printed
// once for all the checks of its suite; run alone, as CTest runs each test, a
// house's F9 is the first of the process, as a user's first F9 after starting
// the program.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/testing/report_house.h"
#include "report/tests/printed_house.h"

namespace {

using printed_house::Check;
using printed_house::PrintedHouse;
using printed_house::ProjectSession;
using sheet_checks::Finding;

// The house `build` makes after F9 and with its cutting maps of that report
// kind: F9's sheets into printed_<name>_sheets.pdf, then the maps (and the
// mark lists they replace) into printed_<name>_maps.pdf.
PrintedHouse printHouse(const std::function<void(ProjectSession&)>& build, const std::string& name, int reportKind)
{
    PrintedHouse printed;
    ProjectSession session;
    build(session);
    const std::string suffix = printed_house::ownFileSuffix();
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

// Laid out once, saved and opened twice, printed as opened: the sheets a
// file holds, its tables (the mark lists among them) fitted again to their
// texts on opening, keep every rule without F9.
struct ReopenedHouse {
    static constexpr const char* kName = "ReopenedHouse";
    static PrintedHouse print()
    {
        return printHouse(
            [](ProjectSession& session) {
                model_testing::newGableReportHouse();
                session.buildAllReports();
                session.saveAndLoad();
                session.saveAndLoad();
            },
            "reopened_house", 0);
    }
};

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
        const std::vector<Finding> found = printed_house::findingsOf(*printed, check);
        const std::string list =
            printed_house::writeFindings(found, std::string("printed_sheets_") + House::kName + "_" + rule);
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

using Houses = ::testing::Types<ReportHouse, LargeHouse, SavedHouse, ReopenedHouse>;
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
