/*
 * Drives one house from project to findings: a session sets up the shared project, reports are
 * built in it and exported to a PDF, and the file is read back and checked page by page. Printing
 * appends pages and sheet descriptions to two parallel lists, and the rules later run on the pairs
 * with equal index. The session's static methods work on global state, so a session must be alive
 * while they are called. Failures of export, qpdf or reading gather in the house's error text,
 * which a test has to look at besides the findings.
 */
#include "report/tests/printed_house.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mediator2d/plan/plan_mediator.h"
#include "model/core/project.h"
#include "model/io/model_stream.h"
#include "report/report_mediator.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_bubbles.h"
#include "report/tests/printed_slope_marks.h"
#include "report/tests/printed_course_scale.h"
#include "report/tests/printed_marks.h"

namespace printed_house {

namespace fs = std::filesystem;
using logic_model::report::Report;

ProjectSession::ProjectSession()
{
    // The report mediator goes in before the fixture's set-up. SetUp and TearDown are called by
    // hand because a session is created inside a test and GoogleTest does not run it as one.
    View2D::installReportMediator();
    SetUp();
}

ProjectSession::~ProjectSession() { TearDown(); }

// The pointer is dereferenced unchecked, so this holds only after the constructor has installed
// the mediator.
View2D::ReportMediator& ProjectSession::part() { return *View2D::reportMediator(); }

// Returns a list of its own that shares ownership of the reports, so callers may change the stored
// reports while walking it. Stored entries of other types are dropped.
ReportList ProjectSession::reports()
{
    ReportList all;
    for (const auto& stored : *part().getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            all.push_back(report);
    return all;
}

void ProjectSession::buildAllReports()
{
    mediator().plan->runMarkPass([] { part().buildAllReports(); });
}

ReportList ProjectSession::buildCuttingMaps(int reportKind)
{
    logic_model::ProjectParamsOptimization& o = logic_model::getProjectParams().optimization;
    // These are the project's own parameters, not a copy: the switches and the report kind stay
    // set after the call.
    o.optimiseWalls = o.optimiseColumns = o.optimiseSlabs = o.optimiseRafters = 1;
    o.reportKind = reportKind;
    // New reports are told from old ones by pointer. Holding the old ones here also keeps their
    // addresses from being reused by a new report, which would then be taken for an old one.
    const ReportList before = reports();
    mediator().plan->runMarkPass([] { part().buildCuttingMaps(); });
    ReportList made;
    for (const auto& report : reports())
        if (std::find(before.begin(), before.end(), report) == before.end())
            made.push_back(report);
    return made;
}

void ProjectSession::typeScale(const std::string& title, double printScale)
{
    for (const auto& report : reports())
        if (report->getTitle() == title) {
            // setSheetSettings is given no report, so the one meant must be made current first.
            // Each report of that title gets the scale, the last stays current, and an unknown
            // title changes nothing.
            part().setCurrentReport(report.get());
            part().setSheetSettings(report->getSheetParams(), &printScale, report->getFrameParams(), 1);
        }
}

void ProjectSession::saveAndLoad()
{
    std::ostringstream archive;
    // ASSERT_TRUE leaves this function on failure, so the project is emptied only once the archive
    // is written. Emptying it before the read means what is there afterwards comes from the
    // archive, not from the old state.
    ASSERT_TRUE(writeModel(archive, ArchiveType::Binary, ModelType::Project));
    project().newProject();
    ASSERT_TRUE(readModelText(archive.str(), ArchiveType::Binary, ModelType::Project));
}

void ProjectSession::print(const ReportList& reports, const std::string& name, PrintedHouse& printed)
{
    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + ".pdf";
    if (!part().exportReportsToPdf(reports, file)) {
        // Returning before anything is appended keeps pages and sheets in step.
        printed.error += "the export of " + file + " failed. ";
        return;
    }
    // A file that a reader takes without a word of doubt.
    const pdf_test::ToolRun check = pdf_test::run("qpdf --check " + file);
    if (check.status != 0 || check.output.find("WARNING") != std::string::npos)
        printed.error += file + ": qpdf --check: " + check.output + " ";
    std::vector<SheetOnPage> sheets;
    // Sheets are collected in the order the reports are exported, to match the pages read back.
    // The list's size before each push gives the number, from 1; the count is known only after the
    // loop, so it is filled in next.
    for (const auto& report : reports)
        for (const auto& sheet : report->getSheets())
            sheets.push_back(sheet_checks::sheetOnPage(*report, *sheet, static_cast<int>(sheets.size()) + 1,
                                                       name + ".pdf"));
    for (SheetOnPage& sheet : sheets)
        sheet.count = static_cast<int>(sheets.size());
    std::string error;
    std::vector<PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    if (error.empty() && pages.size() != sheets.size())
        error = file + ": " + std::to_string(pages.size()) + " pages read back for " + std::to_string(sheets.size()) +
                " sheets. ";
    printed.error += error;
    // Both lists grow even after an error, and findingsOf pairs them by index, so the pairs can be
    // relied on only while error is empty.
    printed.pages.insert(printed.pages.end(), pages.begin(), pages.end());
    printed.sheets.insert(printed.sheets.end(), sheets.begin(), sheets.end());
}

std::string ownFileSuffix()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::size_t dot = filter.rfind('.');
    // "Suite.Prints" gives "_Prints"; "Suite.*" and a filter without a dot give an empty suffix.
    if (dot == std::string::npos || filter.find_first_of("*?:", dot) != std::string::npos)
        return {};
    return "_" + filter.substr(dot + 1);
}

const std::vector<SheetRule>& sheetRules()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const std::vector<SheetRule> rules{
        {"frame", sheet_checks::findFrameNotAsTheTradeDraws},
        {"outside_frame", sheet_checks::findOutsideTheFrame},
        {"words_over_words", sheet_checks::findWordsOverWords},
        {"lines_through_words", sheet_checks::findWordsCrossedByLines},
        {"outside_cells", sheet_checks::findOutsideTheCells},
        {"sheet_numbers", sheet_checks::findSheetNotNumbered},
        {"letters_too_small", sheet_checks::findLettersTooSmall},
        {"table_scale_off_the_row", sheet_checks::findTableScaleOffTheRow},
        {"words_touching", sheet_checks::findWordsTouching},
        {"drawing_words_too_small", sheet_checks::findDrawingWordsTooSmall},
        {"drawing_scale_off_row", sheet_checks::findDrawingScaleOffTheRow},
        {"continuations_unmarked", sheet_checks::findContinuationsUnmarked},
        {"continued_sheet_without_drawing", sheet_checks::findContinuedSheetWithoutItsDrawing},
        {"table_total_alone", sheet_checks::findTableTotalAlone},
        {"bubbles_overlapping", printed_bubbles::findBubblesOverlapping},
        {"lines_through_bubbles", printed_bubbles::findLinesThroughBubbles},
        {"leaders_astray", printed_bubbles::findLeadersAstray},
        {"course_numbers_crowded", printed_course_scale::findCourseNumbersCrowded},
        {"binding_edge", sheet_checks::findBindingEdgeNotAtTheLeft},
        {"text_lines_touching", sheet_checks::findTextLinesTouching},
        {"words_on_cell_borders", sheet_checks::findWordsOnCellBorders},
        {"same_figures_piled", sheet_checks::findSameFiguresPiled},
        {"slope_marks_astray", printed_slope_marks::findSlopeMarksAstray},
        {"lines_by_marks", printed_marks::findLinesByMarks},
        {"marks_over_marks", printed_marks::findMarksOverMarks},
        {"mark_leaders_across_chains", printed_marks::findMarkLeadersAcrossChains},
        {"marks_in_chain_bands", printed_marks::findMarksInChainBands},
    };
    return rules;
}

std::vector<Finding> findingsOf(const PrintedHouse& printed, Check check)
{
    std::vector<Finding> found;
    // Stops at the shorter list, so a page without its sheet, or a sheet without its page, goes
    // unchecked.
    for (std::size_t i = 0; i < printed.pages.size() && i < printed.sheets.size(); ++i)
        for (Finding& f : check(printed.pages[i], printed.sheets[i]))
            found.push_back(std::move(f));
    return found;
}

std::string writeFindings(const std::vector<Finding>& findings, const std::string& stem)
{
    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string list = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + stem + ".txt";
    // Opening empties an earlier file of that stem, so tests running side by side need different
    // stems. No findings leave an empty file.
    std::ofstream out(list);
    for (const Finding& f : findings)
        out << sheet_checks::describe(f) << "\n";
    return list;
}

}  // namespace printed_house
