/*
 * Follows a print from the sheet's paper settings through the print dialog to the jobs handed to a
 * printer backend, or to a PDF file if the user asked for one. choosePrinter fills a PrintRequest
 * from the dialog, then printJobs or printReportArea uses it to make a job for each report. The
 * early tests use headless printers and a few bytes in place of real pages; the later ones keep
 * the files of real jobs and read their text and sheet numbers back. The backend is installed
 * globally, so tests that install their own also take it out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <boost/make_shared.hpp>

#include "platform/surface/headless_ui.h"
#include "platform/surface/printers.h"
#include "report/output/printer_document.h"
#include "report/output/tests/print_test_support.h"
#include "report/tables/report_table.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "report/tests/table_test_support.h"
#include "report/output/printer_output.h"
#include "report/snaps/report_snap.h"
#include "report/tests/pdf_tool_support.h"
#include "view2d/framework/label_2d.h"

namespace {

using logic_model::report::PrintSettings;
using logic_model::report::SheetParams;

SheetParams sheet(int format, int orientation)
{
    SheetParams s;
    s.setPaperFormat(format);
    s.setOrientation(orientation);
    return s;
}

TEST(MakePrintSettings, PaperCodesOrientationAndCustomSizes)
{
    PrintSettings a3 = logic_model::report::makePrintSettings(sheet(SheetParams::A3, SheetParams::Landscape));
    EXPECT_EQ(a3.paperSize, 8);
    EXPECT_EQ(a3.orientation, 2);
    PrintSettings a4 = logic_model::report::makePrintSettings(sheet(SheetParams::A4, SheetParams::Portrait));
    EXPECT_EQ(a4.paperSize, 9);
    EXPECT_EQ(a4.orientation, 1);

    SheetParams custom = sheet(SheetParams::Custom, SheetParams::Landscape);
    // Sizes go in as hundredths of a millimetre and the settings hold tenths: 21000 becomes a
    // length of 2100, and 14850 a width of 1485. As media that is 148.5 mm wide and 210 mm high,
    // the order the "Custom.148.5x210mm" keyword uses.
    custom.setCustomPaperSize(21000.0, 14850.0);
    custom.setOrientation(SheetParams::Portrait);
    PrintSettings c = logic_model::report::makePrintSettings(custom);
    EXPECT_TRUE(c.custom);
    EXPECT_EQ(c.paperLength, 2100);
    EXPECT_EQ(c.paperWidth, 1485);
    EXPECT_EQ(c.orientation, 1);
    platform::PrintMedia media = logic_model::report::toPrintMedia(c);
    EXPECT_DOUBLE_EQ(media.widthMm, 148.5);
    EXPECT_DOUBLE_EQ(media.heightMm, 210.0);
    EXPECT_EQ(platform::cupsMediaKeyword(media), "Custom.148.5x210mm");

    // The media size is given as the sheet lies, so A3 across is 420 mm wide, not 297.
    platform::PrintMedia landscape = logic_model::report::toPrintMedia(a3);
    EXPECT_EQ(landscape.name, "A3");
    EXPECT_TRUE(landscape.landscape);
    EXPECT_DOUBLE_EQ(landscape.widthMm, 420.0);
}

// A new fixture is built for each test, so messages, jobs and dialog answers never carry over from
// one test to the next.
class PrinterOutput : public ::testing::Test {
protected:
    platform::HeadlessUiScope ui;
    platform::HeadlessPrintersScope printers;
    output_test::ScriptedDialogs dialogs;

    // A job whose pages are a few bytes of PDF.
    static logic_model::report::PrintJobPages pages(const SheetParams& paper)
    {
        // The stream is a temporary and closes at the end of its statement, so the file is
        // complete before true reports success.
        return {paper, [](const std::filesystem::path& file) {
                    std::ofstream(file) << "%PDF-1.4\n%%EOF\n";
                    return true;
                }};
    }
};

TEST_F(PrinterOutput, NoPrinterOffersAnEmptyListAndPrintsNothing)
{
    // The user accepts the dialog without naming a printer. choosePrinter still succeeds;
    // printJobs is the step that refuses, with a message.
    dialogs.printAnswer = View2D::PrintDialogRequest{};
    logic_model::report::PrintRequest request;
    ASSERT_TRUE(logic_model::report::choosePrinter(request));
    ASSERT_TRUE(dialogs.shownPrint);
    EXPECT_TRUE(dialogs.shownPrint->printers.empty());
    // -1 means that no printer in the list is preselected.
    EXPECT_EQ(dialogs.shownPrint->preselected, -1);
    EXPECT_FALSE(logic_model::report::printJobs(request, {pages(SheetParams())}));
    EXPECT_TRUE(printers->jobs().empty());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Принтер не выбран.");
}

TEST_F(PrinterOutput, WithoutAPrinterTheDialogsPdfFileIsNamedInASaveDialog)
{
    View2D::PrintDialogRequest answer;
    answer.toPdfFile = true;
    answer.area = 2;
    dialogs.printAnswer = answer;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_print_to_file.pdf";
    // One answer is prepared for one save dialog. The second choosePrinter below finds none left,
    // which counts as a cancel.
    ui->answerFileDialog(file);
    logic_model::report::PrintRequest request;
    ASSERT_TRUE(logic_model::report::choosePrinter(request));
    EXPECT_EQ(request.pdfFile, file);
    EXPECT_EQ(request.area, 2);
    ASSERT_EQ(ui->fileDialogs().size(), 1u);
    EXPECT_EQ(ui->fileDialogs()[0].filter, "Файлы PDF (*.pdf)|*.pdf||") << "as every PDF dialog";
    // The save dialog cancelled: nothing to print to.
    EXPECT_FALSE(logic_model::report::choosePrinter(request));
}

TEST_F(PrinterOutput, PagesForAPdfFileGoIntoThatFileWithTheirOwnPapers)
{
    auto onPaper = [](const SheetParams& paper) {
        auto report = boost::make_shared<logic_model::report::ReportSnap>();
        report->setSheetSettings(paper, logic_model::report::ReportFrameParams(), 0.0);
        report->layout(true);
        return report;
    };
    const auto a4 = onPaper(sheet(SheetParams::A4, SheetParams::Portrait));
    const auto a3 = onPaper(sheet(SheetParams::A3, SheetParams::Landscape));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_printed_into.pdf";
    std::filesystem::remove(file);
    logic_model::report::PrintRequest request;
    // A file in the request takes the place of a printer: no printer is named here, and none
    // receives a job.
    request.pdfFile = file;
    request.area = 2;
    ASSERT_TRUE(logic_model::report::printReportArea(request, {a4, a3}, nullptr));
    EXPECT_TRUE(printers->jobs().empty());
    EXPECT_TRUE(ui->messages().empty());
    const int pages = static_cast<int>(a4->getSheets().size() + a3->getSheets().size());
    EXPECT_EQ(request.pagesSent, pages);
    // A last page beyond the end makes pdfinfo list the size of each page, which the checks on
    // both papers need.
    const std::string info = pdf_test::run("pdfinfo -l 99 '" + file.string() + "'").output;
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages)), std::string::npos) << info;
    // A4 upright, then A3 across.
    EXPECT_NE(info.find("595.2"), std::string::npos) << info;
    // The long side of A3, 420 mm, is 1190.55 points; 595.2 above is the short side of A4.
    EXPECT_NE(info.find("1190."), std::string::npos) << info;
    std::filesystem::remove(file);
}

TEST_F(PrinterOutput, TheDefaultIsPreselectedByExactNameAndCancelPrintsNothing)
{
    printers->addPrinter("Office");
    printers->addPrinter("Plotter");
    printers->addPrinter("plotter");
    // Two names differ just in the case of a letter. An exact comparison gives index 2; one that
    // ignores case would stop at "Plotter", index 1.
    printers->setDefault(std::string("plotter"));
    logic_model::report::PrintRequest request;
    // No answer is set, so the dialog is cancelled: the request keeps its empty printer, yet the
    // lists shown can still be checked.
    EXPECT_FALSE(logic_model::report::choosePrinter(request));
    ASSERT_TRUE(dialogs.shownPrint);
    EXPECT_EQ(dialogs.shownPrint->printers, (std::vector<std::string>{"Office", "Plotter", "plotter"}));
    EXPECT_EQ(dialogs.shownPrint->preselected, 2);
    EXPECT_TRUE(request.printer.empty());
    EXPECT_TRUE(printers->jobs().empty());

    // A default that is not among the listed printers preselects nothing.
    printers->setDefault(std::string("Elsewhere"));
    logic_model::report::choosePrinter(request);
    EXPECT_EQ(dialogs.shownPrint->preselected, -1);
}

TEST_F(PrinterOutput, EveryReportIsOneJobOnItsOwnPaperWithTheCopies)
{
    printers->addPrinter("Office");
    View2D::PrintDialogRequest answer;
    answer.printer = "Office";
    answer.copies = 3;
    answer.area = 2;
    dialogs.printAnswer = answer;
    logic_model::report::PrintRequest request;
    ASSERT_TRUE(logic_model::report::choosePrinter(request));
    EXPECT_EQ(request.area, 2);

    // The custom sheet is the same 148.5 x 210 mm paper as in the settings test, so the third job
    // must carry that media keyword while the first two go by name.
    SheetParams custom = sheet(SheetParams::Custom, SheetParams::Portrait);
    custom.setCustomPaperSize(21000.0, 14850.0);
    ASSERT_TRUE(logic_model::report::printJobs(
        request, {pages(sheet(SheetParams::A4, SheetParams::Portrait)),
                  pages(sheet(SheetParams::A3, SheetParams::Landscape)), pages(custom)}));
    ASSERT_EQ(printers->jobs().size(), 3u);
    const char* media[] = {"A4", "A3", "Custom.148.5x210mm"};
    for (std::size_t i = 0; i < 3; ++i) {
        const platform::PrintJob& job = printers->jobs()[i].job;
        EXPECT_EQ(job.title, "Tarvel Report");
        EXPECT_EQ(job.copies, 3);
        EXPECT_EQ(platform::cupsMediaKeyword(job.media), media[i]);
        EXPECT_GT(printers->jobs()[i].fileSize, 0u);
        EXPECT_FALSE(std::filesystem::exists(job.file));  // removed after submission
    }
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(PrinterOutput, ARefusedJobIsToldAndStopsTheRun)
{
    printers->addPrinter("Office");
    // Just the next job is refused, so a second one would be accepted. The empty job list
    // therefore shows that the run stopped after the first.
    printers->refuseNextJob("printer is stopped");
    logic_model::report::PrintRequest request;
    request.printer = "Office";
    request.area = 1;
    EXPECT_FALSE(logic_model::report::printJobs(request, {pages(SheetParams()), pages(SheetParams())}));
    EXPECT_TRUE(printers->jobs().empty());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_NE(ui->messages()[0].text.find("printer is stopped"), std::string::npos);
    EXPECT_NE(ui->messages()[0].text.find("Office"), std::string::npos);
}

// A spooler that keeps a copy of every file it is handed.
class KeepingPrinters : public platform::PrinterBackend {
public:
    explicit KeepingPrinters(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::vector<std::string> listPrinters() override { return {"Office"}; }
    std::optional<std::string> defaultPrinter() override { return std::nullopt; }
    platform::PrintJobResult printFile(const platform::PrintJob& job) override
    {
        // The name is built before the path is added, so the first file is job1.pdf.
        kept.push_back(folder_ / ("job" + std::to_string(kept.size() + 1) + ".pdf"));
        // Copied because the printed file is removed once the job is submitted. Overwriting is
        // needed since the folder outlives a run and the numbering starts again at 1 for each new
        // object.
        std::filesystem::copy_file(job.file, kept.back(), std::filesystem::copy_options::overwrite_existing);
        return {true, static_cast<int>(kept.size()), {}};
    }
    std::vector<std::filesystem::path> kept;

private:
    std::filesystem::path folder_;
};

TEST(PrinterDocument, APrintedPageCarriesItsTextsAsTyped)
{
    platform::HeadlessUiScope ui;
    const std::filesystem::path folder = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "printer_jobs";
    std::filesystem::create_directories(folder);
    auto printers = std::make_shared<KeepingPrinters>(folder);
    platform::installPrinterBackend(printers);

    // The line mixes Cyrillic with signs such as the diameter sign, which needs the fallback face.
    // Finding it whole in the extracted text shows that the change of face neither loses nor
    // reorders characters.
    const std::string typed = "Брус 150 × 200, Ø160 ⌀160, 12 м²";
    auto report = boost::make_shared<logic_model::report::ReportSnap>();
    View2D::Label2D label;
    label.setText(typed);
    label.setPosition({5000, 5000});
    report->getDrawSnap().addPrimitive(label);
    logic_model::report::ReportFrameParams frame;
    frame.projectName = "Баня 4 × 3 м";
    report->setSheetSettings(SheetParams(), frame, 0.0);
    report->layout(true);
    logic_model::report::PrintRequest request;
    request.printer = "Office";
    request.area = 1;
    const bool printed = logic_model::report::printReportArea(request, {report}, report.get());
    // Taken out before the first ASSERT, which could return early and leave this backend installed
    // for later tests. The local pointer keeps the list of files alive.
    platform::installPrinterBackend(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(printers->kept.size(), 1u);
    const std::string text = pdf_test::run("pdftotext -enc UTF-8 '" + printers->kept[0].string() + "' -").output;
    EXPECT_NE(text.find(typed), std::string::npos) << text;
    EXPECT_NE(text.find("Баня 4 × 3 м"), std::string::npos) << text;
}

// What each kept job's pages read in "Лист" and "Листов", as "number/count".
std::vector<std::string> printedNumbers(const KeepingPrinters& printers,
                                        const std::vector<const logic_model::report::Report*>& reports)
{
    std::vector<std::string> read;
    // Job n belongs to reports[n]; the shorter of the two lists ends the loop, so neither is read
    // past its end.
    for (std::size_t job = 0; job < printers.kept.size() && job < reports.size(); ++job) {
        const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readWords(printers.kept[job].string());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The first sheet of the report serves for each of its pages, together with the page
            // number counted from 1.
            const sheet_checks::SheetOnPage on = sheet_checks::sheetOnPage(
                *reports[job], *reports[job]->getSheets().front(), static_cast<int>(i) + 1);
            read.push_back(sheet_checks::printedSheetNumber(pages[i], on) + "/" +
                           sheet_checks::printedSheetCount(pages[i], on));
        }
    }
    return read;
}

// Every report prints as a job of its own, but a set of all reports is
// numbered through, as its PDF file is; the current report or page printed
// alone carries its number in its report.
TEST(PrinterDocument, TheSheetsOfAllReportsAreNumberedThroughTheJobs)
{
    platform::HeadlessUiScope ui;
    const std::filesystem::path folder = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "printer_numbered_jobs";
    std::filesystem::create_directories(folder);
    // 44 rows take two sheets and 3 rows take one, which makes the three sheets of the whole set.
    auto twoPages = boost::make_shared<logic_model::report::ReportTable>(table_test::columnOfRows(44, 1000, 1000));
    auto onePage = boost::make_shared<logic_model::report::ReportTable>(table_test::columnOfRows(3, 1000, 1000));
    for (const auto& report : {twoPages, onePage}) {
        report->setSheetSettings(SheetParams(), logic_model::report::ReportFrameParams(), 1.0);
        report->layout(true);
    }
    // Index 1 is the second sheet, the one that the case with area 0 prints.
    twoPages->setCurrentSheetIndex(1);
    struct Case {
        int area;
        logic_model::report::Report* current;
        std::vector<const logic_model::report::Report*> jobs;
        std::vector<std::string> read;
    };
    // Area 2 prints both reports as two jobs numbered 1 to 3, with the total on the first sheet
    // alone. Area 1 prints the current report, numbered by itself as 1 of 1. Area 0 prints the
    // current sheet, which keeps its number 2 within its report and shows no total.
    const std::vector<Case> cases = {
        {2, onePage.get(), {twoPages.get(), onePage.get()}, {"1/3", "2/", "3/"}},
        {1, onePage.get(), {onePage.get()}, {"1/1"}},
        {0, twoPages.get(), {twoPages.get()}, {"2/"}},
    };
    for (const Case& c : cases) {
        // A new object for each case starts with an empty list, so the job count and the numbers
        // read belong to this case; its files replace those of the case before.
        auto printers = std::make_shared<KeepingPrinters>(folder);
        platform::installPrinterBackend(printers);
        logic_model::report::PrintRequest request;
        request.printer = "Office";
        request.area = c.area;
        const bool printed = logic_model::report::printReportArea(request, {twoPages, onePage}, c.current);
        platform::installPrinterBackend(nullptr);
        ASSERT_TRUE(printed) << c.area;
        ASSERT_EQ(printers->kept.size(), c.jobs.size()) << c.area;
        EXPECT_EQ(printedNumbers(*printers, c.jobs), c.read) << "area " << c.area;
    }
}

}  // namespace
