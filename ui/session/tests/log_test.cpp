/*
 * Checks the file that AppLog writes, the begin and end lines that CallTrace adds to it, and the
 * message box behind showLogicAssertion(). Tests that read the file open the log in an inner block
 * first, because the closing banner is written when the log is destroyed. CallTrace is handed no
 * log and relies on the open one that AppLog::current() gives. The assertion tests queue their
 * answers before the call that shows the box.
 */
#include "ui/session/log.h"

#include "platform/surface/headless_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using gui::AppLog;
using gui::BuildStamp;
using gui::CallTrace;

const BuildStamp stamp{"Apr 20 2016", "14:03:50"};
const std::string beginBanner =
    "-----------------[Begin logfile of Tarvel Apr 20 2016, 14:03:50 ]-----------------";
const std::string endBanner =
    "-----------------[End logfile of Tarvel Apr 20 2016, 14:03:50 ]-----------------";

// A newline at the end of the file adds no extra entry, and a file that cannot be opened gives an
// empty list.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class AppLogTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tarvel_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        file = folder / "app_log.txt";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path file;
};

TEST_F(AppLogTest, RunLoggingNothingLeavesOnlyTheTwoBanners) {
    { AppLog log(file, stamp); }
    EXPECT_EQ((std::vector<std::string>{beginBanner, endBanner}), linesOf(file));
}

TEST_F(AppLogTest, SecondRunKeepsOnlyItsOwnBanners) {
    {
        AppLog log(file, stamp);
        log.writeLine("from the first run");
    }
    { AppLog log(file, stamp); }
    // Opening the log again starts the file over instead of appending, so the first run's line is
    // gone.
    EXPECT_EQ((std::vector<std::string>{beginBanner, endBanner}), linesOf(file));
}

// Locals die in reverse order: inner ends first, then outer, and the log last, while it can still
// take both end lines. The unnumbered lines in between use up a number too, so the first number
// shown is 1000001 and the next 1000003. Calls are counted apart from lines.
TEST_F(AppLogTest, CallTracesNumberTheirLinesAndIndentNestedCalls) {
    {
        AppLog log(file, stamp);
        CallTrace outer("f", "a.cpp", 7);
        CallTrace inner("g", "b.cpp", 9);
    }
    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(10u, lines.size());
    EXPECT_EQ(beginBanner, lines[0]);
    EXPECT_EQ("", lines[1]);
    EXPECT_EQ("[ №1000001 ]:  <= Beg call №1000000 func =>         f (srcfile: a.cpp, line: 7 )", lines[2]);
    EXPECT_EQ("", lines[3]);
    EXPECT_EQ("[ №1000003 ]:  | <= Beg call №1000001 func =>         g (srcfile: b.cpp, line: 9 )", lines[4]);
    // The measured time differs from run to run, so only the text before it is compared, by being
    // found at position 0.
    EXPECT_EQ(0u, lines[5].find("[ №1000004 ]:  | => End call №1000001 func => g funcTime => "));
    EXPECT_NE(std::string::npos, lines[5].find(" sec. "));
    EXPECT_EQ("", lines[6]);
    EXPECT_EQ(0u, lines[7].find("[ №1000006 ]:  => End call №1000000 func => f funcTime => "));
    EXPECT_EQ("", lines[8]);
    EXPECT_EQ(endBanner, lines[9]);
}

// The prefix comes with the first write after a line has ended, so four writes and endLine() make
// one line and use one number.
TEST_F(AppLogTest, WritesOnOneLineShareOnePrefix) {
    {
        AppLog log(file, stamp);
        log.writeString("a=");
        log.writeInt(3);
        log.writeText(" b=");
        log.writeDouble(0.5);
        log.endLine();
        log.writeLine("next");
    }
    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("[ №1000000 ]:  a=3 b=0.5", lines[1]);
    EXPECT_EQ("[ №1000001 ]:  next", lines[2]);
}

TEST_F(AppLogTest, MissingFolderLosesTheWritesQuietly) {
    {
        AppLog log(folder / "missing" / "app_log.txt", stamp);
        EXPECT_FALSE(log.isOpen());
        log.writeLine("lost");
        CallTrace trace("f", "a.cpp", 1);
    }
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(AppLogTest, TraceWithoutAnOpenLogDoesNothing) {
    ASSERT_EQ(nullptr, AppLog::current());
    // This trace begins before the log opens and ends after it has closed, so there is no log at
    // either end.
    CallTrace trace("f", "a.cpp", 1);
    {
        AppLog log(file, stamp);
        EXPECT_EQ(&log, AppLog::current());
    }
    EXPECT_EQ(nullptr, AppLog::current());
}

// Each test starts and ends with no report quietened: what Ignore silenced
// would otherwise stay silent into the next test, or the next repeat of this
// one.
class LogicAssertion : public testing::Test {
protected:
    void SetUp() override { gui::forgetIgnoredLogicAssertions(); }
    void TearDown() override { gui::forgetIgnoredLogicAssertions(); }
};

TEST_F(LogicAssertion, IgnoreSilencesThatReportOnlyAndRetryAnswersTrue) {
    platform::HeadlessUiScope ui;
    ui->answerMessage(MessageResult::Ignore);
    ui->answerMessage(MessageResult::Retry);
    EXPECT_FALSE(gui::showLogicAssertion("x > 0", "a.cpp", 10));
    EXPECT_FALSE(gui::showLogicAssertion("x > 0", "a.cpp", 10));  // not shown again
    EXPECT_TRUE(gui::showLogicAssertion("x > 0", "a.cpp", 11));
    ASSERT_EQ(2u, ui->messages().size());
    EXPECT_EQ("Нарушение утверждения о логике программы\nВыражение: x > 0\nФайл : a.cpp\nСтрока : 10",
              ui->messages()[0].text);
    EXPECT_EQ(MessageType::AbortRetryIgnore, ui->messages()[0].kind);
    EXPECT_EQ("Внимание", ui->messages()[0].title);
}

// EXPECT_EXIT runs the block in a child process, so the exit does not end the test run itself.
TEST(LogicAssertionDeathTest, AbortEndsTheProcessWithCodeOne) {
    EXPECT_EXIT(
        {
            platform::HeadlessUiScope ui;
            ui->answerMessage(MessageResult::Abort);
            gui::showLogicAssertion("y", "b.cpp", 2);
        },
        testing::ExitedWithCode(1), "");
}

}  // namespace
