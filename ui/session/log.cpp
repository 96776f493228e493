/*
 * Writes a numbered, indented text log, plus timed begin and end lines for traced calls. Open logs
 * form a chain through previous_, headed by the pointer in currentLog. Text goes through
 * beginLineIfNeeded, which adds the prefix once per line until endLine resets it. A CallTrace
 * takes the current log at construction, deepens its nesting and undoes that at destruction.
 */
#include "ui/session/log.h"

#include "platform/surface/notify_user.h"

#include <cstdlib>
#include <iomanip>
#include <set>
#include <sstream>
#include <utility>

namespace gui {

namespace {

// Returns a reference to the pointer itself, so the constructor and destructor can relink the
// chain through it.
AppLog*& currentLog() {
    static AppLog* log = nullptr;
    return log;
}

std::string banner(const char* what, const BuildStamp& stamp) {
    return std::string("-----------------[") + what + " logfile of Tarvel " + stamp.date + ", " +
           stamp.time + " ]-----------------";
}

}  // namespace

BuildStamp thisBuild() {
    // The compiler fills these in when it compiles this source file, so the stamp is that moment,
    // not the link's.
    return {__DATE__, __TIME__};
}

AppLog::AppLog(const std::filesystem::path& file, BuildStamp stamp) : stamp_(std::move(stamp)) {
    if (!file.empty())
        stream_.open(file, std::ios::out | std::ios::trunc);
    // The banner's line break neither counts as a line nor leaves a pending one.
    stream_ << banner("Begin", stamp_) << std::endl;
    previous_ = currentLog();
    currentLog() = this;
}

AppLog::~AppLog() {
    stream_ << banner("End", stamp_) << std::endl;
    stream_.close();
    // Logs close in the reverse order they opened; one closed out of order
    // is simply taken out of the chain.
    for (AppLog** link = &currentLog(); *link; link = &(*link)->previous_) {
        // link points at the chain's head or at a newer log's previous_, so one assignment unlinks
        // this log in both cases.
        if (*link == this) {
            *link = previous_;
            break;
        }
    }
}

AppLog* AppLog::current() {
    return currentLog();
}

// At depth 2 the first line starts "[ №1000000 ]:  | | ". Later writes on the same line add no
// prefix.
void AppLog::beginLineIfNeeded() {
    if (!atLineStart_)
        return;
    stream_ << "[ №" << lineNumber_ << " ]: ";
    for (int level = 0; level < depth_; ++level)
        stream_ << " |";
    stream_ << ' ';
    atLineStart_ = false;
}

void AppLog::writeString(const std::string& text) {
    beginLineIfNeeded();
    stream_ << text;
}

std::ostream& AppLog::writeText(const char* text) {
    beginLineIfNeeded();
    if (text)
        stream_ << text;
    return stream_;
}

void AppLog::writeInt(int value) {
    beginLineIfNeeded();
    stream_ << value;
}

std::ostream& AppLog::writeDouble(double value) {
    beginLineIfNeeded();
    return stream_ << value;
}

void AppLog::endLine() {
    // Empty lines count too, so the printed numbers can skip. std::endl flushes, which hands
    // finished lines to the system even if the program dies later.
    ++lineNumber_;
    stream_ << std::endl;
    atLineStart_ = true;
}

void AppLog::writeLine(const std::string& text) {
    writeString(text);
    endLine();
}

CallTrace::CallTrace(const char* function, const char* sourceFile, int sourceLine)
    : log_(AppLog::current()), function_(function ? function : ""),
      start_(std::chrono::steady_clock::now()) {
    if (!log_)
        return;
    callNumber_ = log_->nextCallNumber();
    // Ends a line left unfinished by earlier writes, or else leaves an empty one. The begin line
    // is written before enter, so it stands at the caller's depth.
    log_->endLine();
    std::ostringstream line;
    line << "<= Beg call №" << callNumber_ << " func =>         " << function_
         << " (srcfile: " << (sourceFile ? sourceFile : "") << ", line: " << sourceLine << " )";
    log_->writeLine(line.str());
    log_->enter();
}

CallTrace::~CallTrace() {
    // The log of the trace's start, if it is still the open one.
    if (!log_ || AppLog::current() != log_)
        return;
    // Leaving first puts the end line at the same depth as its begin line.
    log_->leave();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
    std::ostringstream line;
    line << "=> End call №" << callNumber_ << " func => " << function_ << " funcTime => "
         << std::fixed << std::setprecision(6) << took.count() << " sec. ";
    log_->writeString(line.str());
    log_->endLine();
    log_->endLine();
}

namespace {

// The reports answered Ignore in this run.
std::set<std::string>& ignoredLogicAssertions() {
    static std::set<std::string> ignored;
    return ignored;
}

}  // namespace

void forgetIgnoredLogicAssertions() { ignoredLogicAssertions().clear(); }

bool showLogicAssertion(const char* expression, const char* sourceFile, unsigned sourceLine) {
    std::set<std::string>& ignored = ignoredLogicAssertions();
    std::ostringstream message;
    message << "Нарушение утверждения о логике программы\n"
            << "Выражение: " << (expression ? expression : "") << '\n'
            << "Файл : " << (sourceFile ? sourceFile : "") << '\n'
            << "Строка : " << sourceLine;
    const std::string text = message.str();
    // The full text is the key, so the same expression on another line still asks.
    if (ignored.count(text))
        return false;
    switch (NotifyUser::Message(text, MessageType::AbortRetryIgnore, "Внимание")) {
    case MessageResult::Retry:
        return true;
    case MessageResult::Ignore:
        ignored.insert(text);
        return false;
    case MessageResult::Abort:
    default:
        // std::exit does not unwind the stack, so a CallTrace living there writes no end line.
        std::exit(1);
    }
}

}  // namespace gui
