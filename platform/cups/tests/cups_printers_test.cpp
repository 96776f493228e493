#include <gtest/gtest.h>

#include <hpdf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "platform/cups/cups_printers.h"
#include "platform/cups/tests/private_cupsd.h"

namespace {

namespace fs = std::filesystem;
using cups_test::runCommand;

const char* const kQueue = "TarvelPDF";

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

// A two-page A4 landscape table: ruled rows with a number in each.
bool writeTablePdf(const fs::path& file)
{
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    if (!pdf)
        return false;
    HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", nullptr);
    int row = 1;
    for (int page = 0; page < 2; ++page) {
        HPDF_Page p = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(p, HPDF_PAGE_SIZE_A4, HPDF_PAGE_LANDSCAPE);
        HPDF_Page_SetLineWidth(p, 1.0);
        HPDF_Page_Rectangle(p, 56.7, 14.2, 771.0, 566.9);
        HPDF_Page_Stroke(p);
        for (int i = 0; i < 20; ++i, ++row) {
            double y = 560.0 - i * 26.0;
            HPDF_Page_MoveTo(p, 70.0, y - 8.0);
            HPDF_Page_LineTo(p, 810.0, y - 8.0);
            HPDF_Page_Stroke(p);
            HPDF_Page_BeginText(p);
            HPDF_Page_SetFontAndSize(p, font, 12.0);
            HPDF_Page_TextOut(p, 80.0, y, ("Row " + std::to_string(row)).c_str());
            HPDF_Page_EndText(p);
        }
    }
    bool saved = HPDF_SaveToFile(pdf, file.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return saved;
}

std::set<fs::path> pdfFilesIn(const fs::path& dir)
{
    std::set<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".pdf")
            files.insert(it->path());
    return files;
}

class CupsPdfQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        if (!cupsd_.start(error) || !cupsd_.addPdfQueue(kQueue, error)) {
            if (inCi())
                FAIL() << "no cups-pdf queue: " << error;
            GTEST_SKIP() << "no cups-pdf queue: " << error;
        }
    }

    cups_test::PrivateCupsd cupsd_;
};

TEST_F(CupsPdfQueue, ListsTheQueueAsDefaultAndPrintsTwoA4Pages)
{
    std::string lpstat;
    ASSERT_EQ(runCommand("lpstat -v", lpstat), 0) << lpstat;
    std::ofstream(artifacts() / "cups_queue.txt") << lpstat;
    EXPECT_NE(lpstat.find(std::string("device for ") + kQueue + ": cups-pdf:/"), std::string::npos);

    platform::CupsPrinters printers;
    std::vector<std::string> names = printers.listPrinters();
    EXPECT_NE(std::find(names.begin(), names.end(), kQueue), names.end());
    EXPECT_EQ(printers.defaultPrinter().value_or(""), kQueue);

    fs::path source = fs::temp_directory_path() / "tarvel_cups_table.pdf";
    ASSERT_TRUE(writeTablePdf(source));

    // cups-pdf writes into the submitting user's ~/PDF.
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    fs::path outDir = fs::path(home) / "PDF";
    std::set<fs::path> before = pdfFilesIn(outDir);

    platform::PrintJob job;
    job.printer = kQueue;
    job.file = source;
    job.title = "Tarvel Report";
    job.copies = 1;
    job.media = {"A4", 297.0, 210.0, true};
    platform::PrintJobResult result = printers.printFile(job);
    ASSERT_TRUE(result.accepted) << result.error;
    EXPECT_GT(result.jobId, 0);

    fs::path printed;
    for (int i = 0; i < 300 && printed.empty(); ++i) {
        for (const fs::path& file : pdfFilesIn(outDir)) {
            std::error_code ec;
            // Written once the backend is done: a non-empty file it no longer grows.
            if (!before.count(file) && fs::file_size(file, ec) > 0) {
                auto size = fs::file_size(file, ec);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                if (fs::file_size(file, ec) == size)
                    printed = file;
            }
        }
        if (printed.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    fs::remove(source);
    ASSERT_FALSE(printed.empty()) << "cups-pdf wrote nothing into " << outDir;
    fs::path artifact = artifacts() / "printed_via_cups.pdf";
    fs::copy_file(printed, artifact, fs::copy_options::overwrite_existing);
    fs::remove(printed);

    std::string info;
    ASSERT_EQ(runCommand("pdfinfo '" + artifact.string() + "'", info), 0) << info;
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Tarvel Report"), std::string::npos) << info;
    EXPECT_NE(info.find("Ghostscript"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // Not blank: the first page, rendered in grey at 20 dpi, has dark pixels.
    std::string pgm;
    ASSERT_EQ(runCommand("pdftoppm -gray -r 20 -f 1 -l 1 '" + artifact.string() + "' | tail -c 30000", pgm), 0);
    EXPECT_TRUE(std::any_of(pgm.begin(), pgm.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
}

TEST_F(CupsPdfQueue, AJobForAnUnknownQueueIsRefusedWithAReason)
{
    platform::CupsPrinters printers;
    platform::PrintJob job;
    job.printer = "NoSuchQueue";
    job.file = "/etc/hostname";
    job.title = "Tarvel Report";
    platform::PrintJobResult result = printers.printFile(job);
    EXPECT_FALSE(result.accepted);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
