// Table sheets of the report house under a long project name, written to PDF
// and read back word by word with poppler: every word stands inside the
// sheet's frame, and every word of the table inside the border of its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "mediator2d/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/testing/report_house.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/wall.h"
#include "report/report_mediator.h"
#include "report/report_sheet.h"
#include "report/report_table.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_pdf.h"

namespace {

using logic_model::report::Report;
using logic_model::report::ReportSheet;
using logic_model::report::ReportTable;
using printed_pdf::PrintedPage;
using printed_pdf::toPoints;
using printed_pdf::Word;
using WordBox = printed_pdf::Box;
namespace fs = std::filesystem;

const char* const kSheets[] = {"Сводная спецификация", "Маркировки стен", "Спецификация: Типы торцов"};

WordBox onPage(const math::Extent& e) { return {toPoints(e.left), toPoints(e.bottom), toPoints(e.right), toPoints(e.top)}; }

WordBox frameOf(const ReportSheet& sheet)
{
    const auto& p = sheet.getSheetParams();
    return {toPoints(p.getMarginLeft()), toPoints(p.getMarginTop()), toPoints(p.getPaperWidth() - p.getMarginRight()),
            toPoints(p.getPaperHeight() - p.getMarginBottom())};
}

// The cells' borders on the printed page.
std::vector<WordBox> cellsOf(const ReportSheet& sheet)
{
    std::vector<WordBox> cells;
    for (const auto& item : sheet.getItems())
        if (item->getTypeId() == View2D::kPolygon2D)
            cells.push_back(onPage(item->getExtent()));
    return cells;
}

std::string describe(const Word& w)
{
    return "\"" + w.text + "\" at x " + std::to_string(w.box.left) + ".." + std::to_string(w.box.right) + ", y " +
           std::to_string(w.box.top) + ".." + std::to_string(w.box.bottom);
}

class TableSheetsPdf : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        logic_model::getProjectParams().reports.projectName =
            "Жилой дом из бруса с мансардой, верандой и баней на участке 15 по Сосновой улице";
        giveLogsWorkedEnds();
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        mediator().plan->runMarkPass([] { part().buildAllReports(); });
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    // Ends whose sketches carry their sizes: slants and steps from above and
    // below, an arc, a slot.
    static void giveLogsWorkedEnds()
    {
        std::vector<logic_model::Beam*> logs;
        for (logic_model::Wall* wall : house().getWalls())
            for (logic_model::BeamsRow& row : wall->getRows())
                for (logic_model::Beam& log : row.getBeams())
                    logs.push_back(&log);
        ASSERT_GE(logs.size(), 6u);
        for (int i = 0; i < 4; ++i) {
            std::unique_ptr<logic_model::SlantBeamEnd> end;
            if (i < 2)
                end = std::make_unique<logic_model::SlantBeamEnd>();
            else
                end = std::make_unique<logic_model::StepBeamEnd>();
            end->setWidth(25 + i);
            end->setHeight(30 + i);
            end->setCutType(i % 2 ? logic_model::BeamEnd::kFromBelow : logic_model::BeamEnd::kFromAbove);
            logs[static_cast<std::size_t>(i)]->setStartEnd(std::move(end));
        }
        auto arc = std::make_unique<logic_model::ArcBeamEnd>();
        arc->setRadius(80);
        logs[4]->setStartEnd(std::move(arc));
        logs[5]->setFinishEndKind(logic_model::BeamEnd::kRectSlot);
    }

    // The table report of that title.
    static boost::shared_ptr<Report> sheetTitled(const std::string& title)
    {
        for (const auto& stored : *part().getReports())
            if (auto report = boost::dynamic_pointer_cast<ReportTable>(stored))
                if (report->getTitle() == title)
                    return report;
        return nullptr;
    }
};

TEST_F(TableSheetsPdf, EveryWordStandsInsideTheFrameAndInsideItsCell)
{
    std::list<boost::shared_ptr<Report>> reports;
    for (const char* title : kSheets) {
        auto report = sheetTitled(title);
        ASSERT_TRUE(report) << title;
        reports.push_back(report);
    }
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/table_sheets.pdf";
    ASSERT_TRUE(part().exportReportsToPdf(reports, file));
    struct Written {
        const Report* report;
        const ReportSheet* sheet;
    };
    std::vector<Written> written;
    for (const auto& report : reports)
        for (const auto& sheet : report->getSheets())
            written.push_back({report.get(), sheet.get()});
    const std::vector<PrintedPage> pages = printed_pdf::readWords(file);
    ASSERT_EQ(pages.size(), written.size());

    int tableWords = 0;
    bool projectNamed = false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string where = "page " + std::to_string(i + 1) + " (" + written[i].report->getTitle() + ")";
        const WordBox frame = frameOf(*written[i].sheet);
        const std::vector<WordBox> cells = cellsOf(*written[i].sheet);
        ASSERT_FALSE(cells.empty()) << where;
        WordBox table = cells.front();
        for (const WordBox& cell : cells)
            table = {std::min(table.left, cell.left), std::min(table.top, cell.top), std::max(table.right, cell.right),
                     std::max(table.bottom, cell.bottom)};
        for (const Word& w : pages[i].words) {
            EXPECT_TRUE(frame.contains(w.box, 0.05)) << where << ": " << describe(w) << " outside the frame";
            projectNamed = projectNamed || w.text == "Название";
            if (!table.contains(printed_pdf::Point{w.box.midX(), w.box.midY()}, 0.0))
                continue;  // the title block
            ++tableWords;
            const bool inCell = std::any_of(cells.begin(), cells.end(), [&](const WordBox& cell) {
                return cell.contains(printed_pdf::Point{w.box.midX(), w.box.midY()}, 0.0) && cell.contains(w.box, 0.0);
            });
            EXPECT_TRUE(inCell) << where << ": " << describe(w) << " crosses its cell's border";
        }
    }
    EXPECT_TRUE(projectNamed);
    EXPECT_GT(tableWords, 100);

    // The pages to look at.
    const std::string stem = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/table_sheets";
    EXPECT_EQ(pdf_test::run("pdftoppm -png -r 70 " + file + " " + stem).status, 0);
}

}  // namespace
