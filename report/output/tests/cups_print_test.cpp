// A real table report printed through a private cupsd onto a cups-pdf queue:
// the whole path of the print command, from the report's pages to the file
// the queue's backend writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>

#include "platform/cups/cups_printers.h"
#include "platform/cups/tests/private_cupsd.h"
#include "platform/surface/headless_ui.h"
#include "report/output/printer_document.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace logic_model::report;
using cups_test::runCommand;

const char* const kQueue = "TarvelPDF";

// Decides whether a missing print queue fails the test or merely skips it: only the exact value
// "true" makes it a failure.
bool inCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

fs::path artifacts()
{
    fs::path dir(TARVEL_TEST_ARTIFACTS_DIR);
    fs::create_directories(dir);
    return dir;
}

// A table report of boxed rows on A4 landscape pages, laid out at scale 1
// over exactly two pages.
boost::shared_ptr<Report> twoPageLandscapeTable()
{
    SheetParams paper;
    paper.setPaperFormat(SheetParams::A4);
    paper.setOrientation(SheetParams::Landscape);
    // The number of rows that fills a page is not assumed. Rows are added one at a time, from 10
    // to 59, and the first report with exactly two sheets is taken; if none fits, the caller gets
    // null and its assertion stops the test.
    for (int rows = 10; rows < 60; ++rows) {
        auto report = boost::make_shared<ReportTable>(table_test::columnOfRows(rows, 8000, 1000));
        report->setSheetSettings(paper, ReportFrameParams(), 1.0);
        report->layout(true);
        if (report->getSheets().size() == 2)
            return report;
    }
    return nullptr;
}

// Runs each test against a private daemon with one PDF queue, and routes the program's printing to
// it by installing the CUPS backend.
class CupsReportPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        if (!cupsd_.start(error) || !cupsd_.addPdfQueue(kQueue, error)) {
            if (inCi())
                FAIL() << "no cups-pdf queue: " << error;
            GTEST_SKIP() << "no cups-pdf queue: " << error;
        }
        platform::installPrinterBackend(std::make_shared<platform::CupsPrinters>());
    }
    // Also runs after a skipped or failed SetUp, so it must work when no backend was installed.
    void TearDown() override { platform::installPrinterBackend(nullptr); }

    cups_test::PrivateCupsd cupsd_;
    platform::HeadlessUiScope ui_;
};

TEST_F(CupsReportPrinting, ATwoPageLandscapeTableReachesTheQueueAsTwoA4Pages)
{
    std::string lpstat;
    ASSERT_EQ(runCommand("lpstat -v", lpstat), 0) << lpstat;
    std::ofstream(artifacts() / "cups_queue.txt") << lpstat;
    EXPECT_NE(lpstat.find(std::string("device for ") + kQueue + ": cups-pdf:/"), std::string::npos);

    boost::shared_ptr<Report> table = twoPageLandscapeTable();
    ASSERT_TRUE(table);

    // cups-pdf writes into the submitting user's ~/PDF.
    const cups_test::PdfOutputLock outputLock;
    const fs::path outDir = outputLock.folder();
    // Listed before printing, so that waitForNewPdf can tell the new file from those already in
    // the folder.
    const cups_test::PdfFiles before = cups_test::pdfFilesIn(outDir);

    PrintRequest request;
    request.printer = kQueue;
    // Area 1 takes every page of the report given as current, and both pages go out as one job.
    request.area = 1;
    ASSERT_TRUE(printReportArea(request, {table}, table.get()))
        << (ui_->messages().empty() ? "" : ui_->messages()[0].text);

    const fs::path printed = cups_test::waitForNewPdf(outDir, before);
    ASSERT_FALSE(printed.empty()) << "cups-pdf wrote nothing into " << outDir;
    const fs::path artifact = artifacts() / "printed_via_cups.pdf";
    // Copied and then removed, which also works when the two folders are on different file
    // systems.
    fs::copy_file(printed, artifact, fs::copy_options::overwrite_existing);
    fs::remove(printed);

    std::string info;
    ASSERT_EQ(runCommand("pdfinfo '" + artifact.string() + "'", info), 0) << info;
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Tarvel Report"), std::string::npos) << info;
    // cups-pdf produces its output with Ghostscript, so this name shows that the file came through
    // the queue and is not the submitted PDF itself.
    EXPECT_NE(info.find("Ghostscript"), std::string::npos) << info;
    // pdfinfo prints A4 for either orientation, so this line checks the format only.
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // Not blank: the first page, rendered in grey at 20 dpi, has dark pixels.
    std::string pgm;
    // A landscape A4 page at 20 dpi is about 234 × 166 pixels, or 38844 bytes of grey. The last
    // 30000 bytes are therefore pixels alone; the image's ASCII header would otherwise count as
    // dark.
    ASSERT_EQ(runCommand("pdftoppm -gray -r 20 -f 1 -l 1 '" + artifact.string() + "' | tail -c 30000", pgm), 0);
    EXPECT_TRUE(std::any_of(pgm.begin(), pgm.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
}

}  // namespace
