/*
 * Checks the CUPS keyword worked out for a paper, then sends jobs through the headless printer
 * backend. The scope object sets up the printers and refusals that calls through printerBackend()
 * then meet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/surface/printers.h"

namespace {

TEST(CupsMediaKeyword, StandardNamesStayCustomPaperGoesPortraitInMillimetres)
{
    struct Case {
        platform::PrintMedia media;
        const char* keyword;
    };
    // An unnamed paper puts its shorter side first: 300 x 200 becomes Custom.200x300mm. The 148.5
    // keeps its fraction, 210.0 drops its zero.
    const Case cases[] = {
        {{"A4", 297.0, 210.0, true}, "A4"},
        {{"A3", 297.0, 420.0, false}, "A3"},
        {{"", 148.5, 210.0, false}, "Custom.148.5x210mm"},
        {{"", 300.0, 200.0, true}, "Custom.200x300mm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::cupsMediaKeyword(c.media), c.keyword);
}

TEST(HeadlessPrinters, RecordsJobsForKnownPrintersAndRefusesOthers)
{
    platform::HeadlessPrintersScope printers;
    EXPECT_TRUE(platform::printerBackend()->listPrinters().empty());
    EXPECT_FALSE(platform::printerBackend()->defaultPrinter());

    printers->addPrinter("Office");
    std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_headless_job.pdf";
    // The temporary stream closes at the semicolon, so all eight bytes are written before the job
    // is printed.
    std::ofstream(file) << "%PDF-1.4";

    platform::PrintJob job{"Office", file, "Tarvel Report", 3, {"A4", 210.0, 297.0, false}};
    EXPECT_TRUE(platform::printerBackend()->printFile(job).accepted);
    job.printer = "Elsewhere";
    EXPECT_FALSE(platform::printerBackend()->printFile(job).accepted);
    job.printer = "Office";
    printers->refuseNextJob("out of paper");
    platform::PrintJobResult refused = platform::printerBackend()->printFile(job);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.error, "out of paper");

    // Of the three jobs only the accepted one is recorded. ASSERT leaves the test otherwise,
    // before jobs()[0] indexes an empty list.
    ASSERT_EQ(printers->jobs().size(), 1u);
    EXPECT_EQ(printers->jobs()[0].job.copies, 3);
    EXPECT_EQ(printers->jobs()[0].fileSize, 8u);
    std::filesystem::remove(file);
}

}  // namespace
