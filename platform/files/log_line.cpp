/*
 * Sends each log line to the installed sink, or to the standard error stream while the sink is
 * empty.
 */
#include "platform/files/log_line.h"

#include <iostream>
#include <utility>

namespace platform {

namespace {

// Built on first use, so a line logged during static initialisation already finds a valid sink.
LogSink& installedSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void logLine(const std::string& line) {
    const LogSink& sink = installedSink();
    if (sink) {
        sink(line);
        return;
    }
    std::cerr << "Tarvel: " << line << '\n';
}

void installLogSink(LogSink sink) {
    installedSink() = std::move(sink);
}

}  // namespace platform
