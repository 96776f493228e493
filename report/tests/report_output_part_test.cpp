// The report part's outputs. Printing: the dialog's area picks the pages,
// every report is one spooler job on its own paper, each page the PDF
// writer's page. DXF: every page of every report side by side, read back
// by a real reader.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/printers.h"
#include "report/output/tests/dxf_test_support.h"
#include "report/output/tests/print_test_support.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;

// Records every job with the number of pages its PDF file held, since the
// file is removed once the job is submitted.
class CountingPrinters : public platform::HeadlessPrinters {
public:
    platform::PrintJobResult printFile(const platform::PrintJob& job) override
    {
        std::ifstream in(job.file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        const std::string pdf = content.str();
        static const std::regex page("/Type\\s*/Page[^s]");
        pageCounts.push_back(static_cast<int>(
            std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator())));
        return HeadlessPrinters::printFile(job);
    }
    std::vector<int> pageCounts;
};

SheetParams paper(int format, int orientation)
{
    SheetParams sheet;
    sheet.setPaperFormat(format);
    sheet.setOrientation(orientation);
    return sheet;
}

class ReportOutputPart : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        ASSERT_NE(View2D::reportMediator(), nullptr);
        scripted.emplace();
        printers->addPrinter("Office");
        platform::installPrinterBackend(printers);
    }
    void TearDown() override
    {
        platform::installPrinterBackend(nullptr);
        scripted.reset();
        MediatorFixture::TearDown();
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    void answer(int area, int copies = 1)
    {
        View2D::PrintDialogRequest request;
        request.printer = "Office";
        request.copies = copies;
        request.area = area;
        scripted->printAnswer = request;
    }

    // A framed drawing of a 10 x 5 m rectangle, not laid out yet.
    Report* addDrawing(const SheetParams& sheet)
    {
        auto* report = new ReportSnap();
        View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
        for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(10000, 0),
                              math::geometry2D::Point(10000, 5000), math::geometry2D::Point(0, 5000)})
            outline.addPoint(p);
        report->getDrawSnap().addPrimitive(outline);
        report->setSheetSettings(sheet, ReportFrameParams(), 0.0);
        part().addReport(report);
        return report;
    }
    // A table report of several pages at scale 1, laid out, first page current.
    Report* addTable(const SheetParams& sheet, int rows)
    {
        auto* report = new ReportTable(table_test::columnOfRows(rows, 1000, 1000));
        report->setSheetSettings(sheet, ReportFrameParams(), 1.0);
        report->layout(true);
        report->setCurrentSheetIndex(0);
        part().addReport(report);
        return report;
    }

    platform::HeadlessUiScope ui;
    std::shared_ptr<CountingPrinters> printers = std::make_shared<CountingPrinters>();
    std::optional<output_test::ScriptedDialogs> scripted;
};

TEST_F(ReportOutputPart, EveryReportIsOneJobOnItsOwnPaperWithTheCopies)
{
    addDrawing(paper(SheetParams::A4, SheetParams::Portrait));
    Report* table = addTable(paper(SheetParams::A3, SheetParams::Landscape), 60);
    SheetParams custom = paper(SheetParams::Custom, SheetParams::Portrait);
    custom.setCustomPaperSize(21000.0, 14850.0);
    addDrawing(custom);
    const int tablePages = static_cast<int>(table->getSheets().size());
    ASSERT_GT(tablePages, 1);

    answer(2, 3);
    ASSERT_TRUE(part().printReports()) << (ui->messages().empty() ? "" : ui->messages()[0].text);
    ASSERT_EQ(printers->jobs().size(), 3u);
    const char* media[] = {"A4", "A3", "Custom.148.5x210mm"};
    for (std::size_t i = 0; i < 3; ++i) {
        const platform::PrintJob& job = printers->jobs()[i].job;
        EXPECT_EQ(job.printer, "Office");
        EXPECT_EQ(job.title, "Tarvel Report");
        EXPECT_EQ(job.copies, 3);
        EXPECT_EQ(platform::cupsMediaKeyword(job.media), media[i]);
        EXPECT_FALSE(std::filesystem::exists(job.file));  // removed after submission
    }
    EXPECT_TRUE(printers->jobs()[1].job.media.landscape);
    EXPECT_EQ(printers->pageCounts, (std::vector<int>{1, tablePages, 1}));
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ReportOutputPart, TheCurrentPageOrTheCurrentReportIsOneJob)
{
    addDrawing(paper(SheetParams::A4, SheetParams::Portrait));
    Report* table = addTable(paper(SheetParams::A4, SheetParams::Portrait), 60);
    part().setCurrentReport(table);
    table->setCurrentSheetIndex(1);
    const int tablePages = static_cast<int>(table->getSheets().size());

    answer(0);
    ASSERT_TRUE(part().printReports());
    answer(1);
    ASSERT_TRUE(part().printReports());
    EXPECT_EQ(printers->pageCounts, (std::vector<int>{1, tablePages}));
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ReportOutputPart, CancelOrNothingToPrintPrintsNothing)
{
    addTable(paper(SheetParams::A4, SheetParams::Portrait), 10);
    EXPECT_FALSE(part().printReports());  // the dialog is cancelled
    EXPECT_TRUE(ui->messages().empty());

    answer(1);  // no current report
    EXPECT_FALSE(part().printReports());
    EXPECT_TRUE(printers->jobs().empty());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Нет листов для печати.");
}

TEST_F(ReportOutputPart, ARefusedJobIsToldAndEndsTheRun)
{
    addDrawing(paper(SheetParams::A4, SheetParams::Portrait));
    addDrawing(paper(SheetParams::A3, SheetParams::Portrait));
    printers->refuseNextJob("queue stopped");
    answer(2);
    EXPECT_FALSE(part().printReports());
    EXPECT_TRUE(printers->jobs().empty());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_NE(ui->messages()[0].text.find("queue stopped"), std::string::npos);
    EXPECT_NE(ui->messages()[0].text.find("Office"), std::string::npos);
}

TEST_F(ReportOutputPart, DrawingReportsGoSideBySideIntoADxfFileARealReaderAccepts)
{
    // Two framed drawings, not laid out yet: the export lays them out first.
    addDrawing(paper(SheetParams::A4, SheetParams::Portrait));
    addDrawing(paper(SheetParams::A4, SheetParams::Portrait));
    std::list<boost::shared_ptr<Report>> reports;
    for (const auto& stored : *part().getReports())
        reports.push_back(boost::dynamic_pointer_cast<Report>(stored));

    const std::filesystem::path file = output_test::artifactsDir() / "report_pages.dxf";
    ASSERT_TRUE(part().exportReportsToDxf(reports, file.string()));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "DXF файл успешно создан:\n" + file.string());

    const std::string summary = output_test::dxfSummary(file);
    using output_test::contains;
    EXPECT_TRUE(contains(summary, "version AC1009")) << summary;
    EXPECT_TRUE(contains(summary, "codepage ANSI_1251"));
    EXPECT_TRUE(contains(summary, "audit errors 0 fixes 0")) << summary;
    for (const char* record : {"ltype CONTINUOUS", "ltype DASHDOT", "ltype DASHED", "ltype DOT", "style ARIAL",
                               "dimstyle LINE_DIM"})
        EXPECT_TRUE(contains(summary, record)) << record;
    EXPECT_EQ(output_test::countOf(summary, "text 'Масштаб' 0"), 2u) << summary;
    EXPECT_EQ(output_test::countOf(summary, "text 'Разр.' 0"), 2u);
    // The 10 x 5 m drawings lie on landscape A4. The frames, 20 mm from the
    // left edge and 5 mm from the others; the second page 20 mm to the right
    // of the first one's 297 mm, clear of it.
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 20.000 5.000 292.000 205.000")) << summary;
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 337.000 5.000 609.000 205.000"));
    // Each drawing in its own frame, at 1:40.
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 25.000 75.000 275.000 200.000"));
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 342.000 75.000 592.000 200.000"));
}

}  // namespace
