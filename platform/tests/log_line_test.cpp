/*
 * Checks that log lines reach an installed sink in order, and that an empty function sends later
 * ones to stderr with a prefix.
 */
#include "platform/files/log_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogLine, InstalledSinkTakesEveryLineUntilRemoved) {
    std::vector<std::string> lines;
    platform::installLogSink([&lines](const std::string& line) { lines.push_back(line); });
    platform::logLine("first");
    platform::logLine("second");
    // The sink refers to the local vector, so it must not outlive this test.
    platform::installLogSink({});
    testing::internal::CaptureStderr();
    platform::logLine("third");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ((std::vector<std::string>{"first", "second"}), lines);
    EXPECT_EQ("Tarvel: third\n", err);
}

}  // namespace
