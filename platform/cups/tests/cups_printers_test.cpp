/*
 * Runs the CUPS backend against a real cupsd with a cups-pdf queue, set up anew for each test. The
 * queries go to that daemon because starting it points libcups and CUPS_SERVER at its socket.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/cups/cups_printers.h"
#include "platform/cups/tests/private_cupsd.h"

namespace {

using cups_test::runCommand;

const char* const kQueue = "TarvelPDF";

bool inCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

class CupsPdfQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // The order matters: lpadmin can only add the queue once the daemon listens, and a failed
        // start skips that step.
        if (!cupsd_.start(error) || !cupsd_.addPdfQueue(kQueue, error)) {
            // On a CI machine a missing cups-pdf is a failure, so the tests cannot drop out
            // unnoticed; elsewhere they are skipped.
            if (inCi())
                FAIL() << "no cups-pdf queue: " << error;
            GTEST_SKIP() << "no cups-pdf queue: " << error;
        }
    }

    // A member of the fixture, so the daemon ends with each test.
    cups_test::PrivateCupsd cupsd_;
};

// Printing a real report onto this queue is the report library's test.
TEST_F(CupsPdfQueue, ListsTheQueueAsDefault)
{
    std::string lpstat;
    ASSERT_EQ(runCommand("lpstat -v", lpstat), 0) << lpstat;
    EXPECT_NE(lpstat.find(std::string("device for ") + kQueue + ": cups-pdf:/"), std::string::npos);

    platform::CupsPrinters printers;
    std::vector<std::string> names = printers.listPrinters();
    EXPECT_NE(std::find(names.begin(), names.end(), kQueue), names.end());
    EXPECT_EQ(printers.defaultPrinter().value_or(""), kQueue);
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
