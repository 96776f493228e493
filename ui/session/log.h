#pragma once
// The application log: "app_log.txt" in the data folder, rewritten by each
// run between a begin and an end banner that carry the build's date and
// time. The program opens it before the toolkit starts and closes it after
// the toolkit has ended; the platform's log lines and the call traces write
// into it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace gui {

// The build stamp of the banners: "Apr 20 2016" and "14:03:50".
struct BuildStamp {
    std::string date;
    std::string time;
};

// The stamp of this build.
BuildStamp thisBuild();

class AppLog {
public:
    // Truncates the file and writes the begin banner. A file that cannot be
    // opened leaves a closed log: every write is then lost without a report.
    AppLog(const std::filesystem::path& file, BuildStamp stamp = thisBuild());
    // Writes the end banner and closes the file.
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

    bool isOpen() const { return stream_.is_open(); }

    // Each writes the line prefix first when a new line begins; none ends the line.
    void writeString(const std::string& text);
    std::ostream& writeText(const char* text);
    void writeInt(int value);
    std::ostream& writeDouble(double value);
    void endLine();

    // A whole line: the text, then the end of the line.
    void writeLine(const std::string& text);

    // Call-trace nesting.
    void enter() { ++depth_; }
    void leave() { if (depth_ > 0) --depth_; }
    int nextCallNumber() { return callCounter_++; }

    // The log of the run: the most recently opened one still open, or null.
    static AppLog* current();

private:
    void beginLineIfNeeded();

    std::ofstream stream_;
    BuildStamp stamp_;
    unsigned lineNumber_ = 1000000;
    bool atLineStart_ = true;
    int depth_ = 0;
    int callCounter_ = 1000000;
    AppLog* previous_ = nullptr;
};

// Writes the begin and end lines of a call into the current log; nothing
// when no log is open.
class CallTrace {
public:
    CallTrace(const char* function, const char* sourceFile, int sourceLine);
    ~CallTrace();
    CallTrace(const CallTrace&) = delete;
    CallTrace& operator=(const CallTrace&) = delete;

private:
    AppLog* log_;
    std::string function_;
    int callNumber_ = 0;
    std::chrono::steady_clock::time_point start_;
};

// Reports a broken assumption of the program: a box with Abort, Retry and
// Ignore. Abort ends the process with exit code 1, Retry answers true,
// Ignore answers false and keeps the same report (expression, file, line)
// quiet for the rest of the run.
bool showLogicAssertion(const char* expression, const char* sourceFile, unsigned sourceLine);
// Every report Ignore quietened speaks again, as at the start of a run.
void forgetIgnoredLogicAssertions();

}  // namespace gui
