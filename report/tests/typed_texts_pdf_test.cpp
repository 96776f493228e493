// Texts as a designer types them, signs outside the Cyrillic code page among
// them, printed to PDF and read back: a bath-house's name "Баня 4 × 3 м" and a
// double surname in the title block, a profile "Бревно Ø160" in the summary
// specification, sizes "150 × 200" and areas in "м²" in a table. Poppler
// reads every one as typed; every printed line is as long as the layouts
// measured it; the sheet rules hold on every page.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>

#include <boost/make_shared.hpp>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/profile.h"
#include "model/testing/report_house.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/wall.h"
#include "report/report_mediator.h"
#include "report/pages/report_sheet.h"
#include "report/tables/report_table.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "report/tests/table_test_support.h"
#include "view2d/framework/text/page_fonts.h"

namespace {

using logic_model::report::Report;
using logic_model::report::ReportFrameParams;
using logic_model::report::ReportTable;
namespace fs = std::filesystem;

const char* const kSummary = "Сводная спецификация";

class TypedTextsPdf : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        // The walls' logs are of one library profile: renamed as a designer
        // would name a round log of 160 mm.
        for (logic_model::Wall* wall : house().getWalls())
            for (logic_model::BeamsRow& row : wall->getRows())
                for (logic_model::Beam& log : row.getBeams())
                    if (logic_model::Profile* profile = log.getLibraryProfile())
                        profile->getBeamProfile(logic_model::Profile::kFullSection)->name = "Бревно Ø160";
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        mediator().plan->runMarkPass([] { View2D::reportMediator()->buildAllReports(); });
    }

    static boost::shared_ptr<Report> reportTitled(const std::string& title)
    {
        for (const auto& stored : *View2D::reportMediator()->getReports())
            if (stored->getTitle() == title)
                return boost::dynamic_pointer_cast<Report>(stored);
        return nullptr;
    }

    // The block of a bath-house, signed by its designer.
    static void signAsBathHouse(Report& report)
    {
        ReportFrameParams frame = report.getFrameParams();
        frame.frameType = 3;
        frame.projectName = "Баня 4 × 3 м";
        frame.developedBy = "Петров А.В.";
        report.setSheetSettings(report.getSheetParams(), frame, report.getPrintScale());
        report.layout(true);
    }

    // A table of sizes and areas as they are written in the trade.
    static boost::shared_ptr<Report> sizesTable()
    {
        logic_model::report::Table table;
        table_test::setColumns(table, 2, 4000);
        const std::pair<const char*, const char*> rows[] = {
            {"Брус 150 × 200", "12,5 м²"}, {"Бревно ⌀160", "Ø160 — 4 шт."}, {"Доска 50 × 150", "3,75 м²"}};
        for (const auto& [name, value] : rows) {
            logic_model::report::TableRow row;
            row.addCell(table_test::textCell(name, 25, 80));
            row.addCell(table_test::textCell(value, 25, 80));
            table.addRowCopy(row);
        }
        table.arrange();
        auto report = boost::make_shared<ReportTable>(table);
        report->setSheetSettings(logic_model::report::SheetParams(), ReportFrameParams(), 1.0);
        return report;
    }
};

TEST_F(TypedTextsPdf, EveryCharacterReadsBackAsTypedAndPrintsAsLongAsMeasured)
{
    const boost::shared_ptr<Report> summary = reportTitled(kSummary);
    ASSERT_TRUE(summary);
    const boost::shared_ptr<Report> sizes = sizesTable();
    for (const auto& report : {summary, sizes})
        signAsBathHouse(*report);
    const std::list<boost::shared_ptr<Report>> reports = {summary, sizes};
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/typed_texts.pdf";
    ASSERT_TRUE(View2D::reportMediator()->exportReportsToPdf(reports, file));

    const std::string text = pdf_test::run("pdftotext -enc UTF-8 " + file + " -").output;
    for (const char* typed : {"Баня 4 × 3 м", "Бревно Ø160", "Брус 150 × 200", "12,5 м²", "Бревно ⌀160",
                              "Ø160 — 4 шт.", "А.В."})
        EXPECT_NE(text.find(typed), std::string::npos) << typed << " is not read back:\n" << text;
    EXPECT_EQ(text.find("?"), std::string::npos) << text;
    EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << text;  // no replacement mark

    std::string error;
    const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<sheet_checks::SheetOnPage> sheets;
    for (const auto& report : reports)
        for (const auto& sheet : report->getSheets())
            sheets.push_back(sheet_checks::sheetOnPage(*report, *sheet, static_cast<int>(sheets.size()) + 1, file));
    ASSERT_EQ(pages.size(), sheets.size());
    // The faces of the weight and slant a line is printed in.
    const auto fontsOf = [](const printed_pdf::TextLine& line) -> const Text::PageFonts& {
        TextStyle style;
        style.bold = line.font.find("Bold") != std::string::npos ? 1 : 0;
        style.italic = line.font.find("Italic") != std::string::npos || line.font.find("Oblique") != std::string::npos;
        return Text::PageFonts::forStyle(style);
    };
    int lines = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (const auto check : {sheet_checks::findFrameNotAsTheTradeDraws, sheet_checks::findOutsideTheFrame,
                                 sheet_checks::findWordsOverWords, sheet_checks::findWordsCrossedByLines,
                                 sheet_checks::findOutsideTheCells}) {
            const std::vector<sheet_checks::Finding> found = check(pages[i], sheets[i]);
            EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 20);
        }
        // The advances the page states (its fonts' widths, read back) are
        // the ones the layouts measured with, in either face.
        for (const printed_pdf::TextLine& line : pages[i].lines) {
            double printed = 0.0;
            for (const double advance : line.advances)
                printed += advance;
            EXPECT_NEAR(printed, fontsOf(line).advance(line.text) * line.size, 1e-3)
                << sheets[i].name() << ": " << line.text << " in " << line.font;
            ++lines;
        }
    }
    EXPECT_GT(lines, 50);
    EXPECT_EQ(pdf_test::run("pdftoppm -png -r 100 " + file + " " + std::string(TARVEL_TEST_ARTIFACTS_DIR) +
                            "/typed_texts")
                  .status,
              0);
}

}  // namespace
