#include "ui/session/crash_report.h"

#include "platform/threads/task_stream.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CrashReportTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tarvel_crash_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(CrashReportTest, ReportNamesProgramVersionAndSignal) {
    const fs::path file = folder / "report.txt";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    gui::writeCrashReport(fd, SIGSEGV);
    gui::writeCrashReport(fd, 77);
    ::close(fd);
    EXPECT_EQ("program: Tarvel\nversion: 3.0.147\nsignal: 11 (SIGSEGV)\n"
              "program: Tarvel\nversion: 3.0.147\nsignal: 77 (unknown)\n",
              contentOf(file));
}

using CrashReportDeathTest = CrashReportTest;

TEST_F(CrashReportDeathTest, FatalSignalLeavesTheReportAndTheRecoveryCopy) {
    std::ofstream(folder / "autosave.tvp") << "copy";
    EXPECT_EXIT(
        {
            gui::installCrashReporter(folder);
            ::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ("program: Tarvel\nversion: 3.0.147\nsignal: 11 (SIGSEGV)\n",
              contentOf(folder / "crash_report.txt"));
    EXPECT_EQ("copy", contentOf(folder / "autosave.tvp"));
}

TEST_F(CrashReportDeathTest, AbortIsReportedToo) {
    EXPECT_EXIT(
        {
            gui::installCrashReporter(folder);
            ::abort();
        },
        testing::KilledBySignal(SIGABRT), "");
    EXPECT_NE(std::string::npos, contentOf(folder / "crash_report.txt").find("signal: 6 (SIGABRT)"));
}

// A page the process may not touch: reading it is a genuine fault of the
// processor, as a wild pointer makes one.
void readForbiddenPage() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED)
        static_cast<void>(*static_cast<volatile char*>(page));
}

struct WorkerFault {
    const char* what;
    int signalNumber;
    void (*fault)();
};

// F9's workers run on threads of the program's own; a fault on one of them
// is reported as one on the main thread is, and the recovery copy stays.
TEST_F(CrashReportDeathTest, AFaultOnAWorkerThreadLeavesTheReport) {
    const WorkerFault faults[] = {
        {"wild pointer", SIGSEGV, readForbiddenPage},
        {"SIGSEGV", SIGSEGV, [] { ::raise(SIGSEGV); }},
        {"SIGBUS", SIGBUS, [] { ::raise(SIGBUS); }},
        {"SIGFPE", SIGFPE, [] { ::raise(SIGFPE); }},
        {"SIGILL", SIGILL, [] { ::raise(SIGILL); }},
        {"abort", SIGABRT, [] { ::abort(); }},
    };
    for (const WorkerFault& f : faults) {
        SCOPED_TRACE(f.what);
        fs::remove(folder / "crash_report.txt");
        std::ofstream(folder / "autosave.tvp") << "copy";
        EXPECT_EXIT(
            {
                gui::installCrashReporter(folder);
                platform::TaskStream workers(2);
                workers.add(f.fault, 1);
                // The calling thread helps once it waits: it waits to
                // let one of the pool's threads take the fault.
                std::this_thread::sleep_for(std::chrono::seconds(5));
                workers.finish();
                // Only a worker that failed to fault ends here.
                std::_Exit(0);
            },
            testing::KilledBySignal(f.signalNumber), "");
        EXPECT_NE(std::string::npos, contentOf(folder / "crash_report.txt")
                                         .find("signal: " + std::to_string(f.signalNumber) + " ("));
        EXPECT_EQ("copy", contentOf(folder / "autosave.tvp"));
    }
}

TEST(CrashReport, NoFolderInstallsNothing) {
    EXPECT_FALSE(gui::installCrashReporter({}));
}

}  // namespace
