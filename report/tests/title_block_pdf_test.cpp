// Title blocks whose every field is far longer than its cell, written to PDF
// and read back with poppler: no line of the block (or of the frame) runs
// through a word, no word prints over another and none leaves the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>

#include <boost/make_shared.hpp>

#include "report/output/pdf_export.h"
#include "report/snaps/report_snap.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
namespace fs = std::filesystem;

std::string repeated(const std::string& words, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? " " : "") + words;
    return text;
}

// A small drawing under a block of the type and size whose fields all run
// long, the project's name longest.
boost::shared_ptr<Report> sheetWithLongNames(int frameType, double frameScale)
{
    auto report = boost::make_shared<ReportSnap>();
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(10000, 0),
                          math::geometry2D::Point(10000, 5000), math::geometry2D::Point(0, 5000)})
        outline.addPoint(p);
    report->getDrawSnap().addPrimitive(outline);
    const std::string words = "Жилой дом из бревна с мансардой, верандой и баней на участке 15 по Сосновой улице";
    ReportFrameParams frame;
    frame.frameType = frameType;
    frame.frameScale = frameScale;
    frame.projectName = repeated(words, 30);
    frame.drawingName = repeated("План первого этажа с расстановкой мебели и экспликацией помещений", 3);
    frame.documentCode = repeated("ДМ-2026/15-АР", 12);
    frame.organisation = repeated("Общество с ограниченной ответственностью «Северный сруб»", 2);
    frame.developedBy = "Константинопольский-Воскресенский А.Б.";
    frame.checkedBy = "Иванов~Петров~Сидоров";
    frame.scaleText = "1:100000000000";
    report->setSheetSettings(SheetParams(), frame, 0.0);
    return report;
}

TEST(TitleBlockPdf, LongNamesStayInTheirCellsOffTheBlocksLines)
{
    const std::list<boost::shared_ptr<Report>> reports = {sheetWithLongNames(3, 1.0), sheetWithLongNames(3, 0.6),
                                                          sheetWithLongNames(2, 1.0)};
    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/title_block_long_names.pdf";
    ASSERT_TRUE(report_output::exportReportsToPdf(reports, file));
    std::string error;
    const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(pages.size(), reports.size());
    std::size_t i = 0;
    for (const auto& report : reports) {
        ASSERT_EQ(report->getSheets().size(), 1u);
        const sheet_checks::SheetOnPage sheet =
            sheet_checks::sheetOnPage(*report, *report->getSheets().front(), static_cast<int>(i) + 1, file);
        EXPECT_GT(pages[i].words.size(), 20u) << sheet.name();
        for (const auto check : {sheet_checks::findWordsCrossedByLines, sheet_checks::findWordsOverWords,
                                 sheet_checks::findOutsideTheFrame, sheet_checks::findTextLinesTouching}) {
            const std::vector<sheet_checks::Finding> found = check(pages[i], sheet);
            EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 20);
        }
        // Rows of 3 mm (a block set at 0.6) leave the letters of a legible
        // font less room than a thick line's ink takes: only a block of
        // 5 mm rows keeps every word clear of its lines.
        if (report->getFrameParams().frameScale >= 1.0) {
            const std::vector<sheet_checks::Finding> found = sheet_checks::findWordsOnCellBorders(pages[i], sheet);
            EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 20);
        }
        ++i;
    }
}

// The signers' names as people write them, and as they should never be
// written: a double surname, 300 letters, nothing, only signs outside the
// Cyrillic code page (one of them in no font). Each prints on one line inside
// its own cell, clear of the row's lines (a 5 mm row holds no second line
// of legible letters apart from the first); a name longer than the line, in
// narrower letters too, loses letters of its surname to a mark and keeps its
// initials; a text with no initials is cut short at its end.
TEST(TitleBlockPdf, SignersNamesPrintOnOneLineInsideTheirCells)
{
    const std::vector<std::string> names = {"Иванов-Красногорский А.В.", std::string(300, 'x'), "",
                                            "\xE2\x8C\x80 \xC3\x97 \xC3\x98 \xC2\xB2 \xE2\x9C\x93 \xF0\x9D\x84\x9E"};
    auto report = boost::make_shared<ReportSnap>();
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(10000, 0),
                          math::geometry2D::Point(10000, 5000)})
        outline.addPoint(p);
    report->getDrawSnap().addPrimitive(outline);
    ReportFrameParams frame;
    frame.developedBy = names[0];
    frame.checkedBy = names[1];
    frame.acceptedBy = names[2];
    frame.technicalControl = names[3];
    report->setSheetSettings(SheetParams(), frame, 0.0);
    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/title_block_signers.pdf";
    ASSERT_TRUE(report_output::exportReportsToPdf({report}, file));
    std::string error;
    const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(pages.size(), 1u);

    // The name cells of the signature rows, from the top; the block stands
    // in the frame's lower right corner, on whichever way the paper was
    // turned for the drawing (a wide one goes on landscape A4).
    const SheetParams& paper = report->getSheets().front()->getSheetParams();
    EXPECT_EQ(paper.getOrientation(), SheetParams::Landscape);
    const double right = paper.getPaperWidth() - paper.getMarginRight();
    const double bottom = paper.getPaperHeight() - paper.getMarginBottom();
    const auto cell = [right, bottom](int row) {
        using printed_pdf::toPoints;
        const double top = 3000.0 - 500.0 * row;
        return printed_pdf::Box{toPoints(right - 16800), toPoints(bottom - top), toPoints(right - 14500),
                                toPoints(bottom - top + 500)};
    };
    std::vector<std::string> shown(names.size());
    for (const printed_pdf::Word& word : pages[0].words)
        for (std::size_t row = 0; row < names.size(); ++row)
            if (cell(static_cast<int>(row)).contains(printed_pdf::Point{word.box.midX(), word.box.midY()}, 0.0)) {
                EXPECT_TRUE(cell(static_cast<int>(row)).contains(word.box, 0.0))
                    << "\"" << word.text << "\" leaves its cell";
                shown[row] += word.text + " ";
            }
    EXPECT_EQ(shown[0].rfind("Иванов-Красн", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("\xE2\x80\xA6 А.В. "), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].substr(shown[0].size() - std::string("А.В. ").size()), "А.В. ") << shown[0];
    EXPECT_EQ(shown[1].back(), ' ');
    EXPECT_NE(shown[1].find("\xE2\x80\xA6"), std::string::npos) << shown[1];  // cut short with a mark
    EXPECT_TRUE(shown[2].empty()) << shown[2];
    EXPECT_EQ(shown[3], "\xE2\x8C\x80 \xC3\x97 \xC3\x98 \xC2\xB2 \xE2\x9C\x93 \xEF\xBF\xBD ");
    const sheet_checks::SheetOnPage sheet = sheet_checks::sheetOnPage(*report, *report->getSheets().front(), 1, file);
    for (const auto check : {sheet_checks::findWordsCrossedByLines, sheet_checks::findWordsOverWords,
                             sheet_checks::findOutsideTheFrame, sheet_checks::findTextLinesTouching,
                             sheet_checks::findWordsOnCellBorders}) {
        const std::vector<sheet_checks::Finding> found = check(pages[0], sheet);
        EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 20);
    }
}

}  // namespace
