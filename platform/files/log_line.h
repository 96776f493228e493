#pragma once

#include <functional>
#include <string>

namespace platform {

// One line in the program's log: damaged settings files, refused archives and
// the like, which the user is not asked about. Until the program installs its
// log, lines go to the standard error stream.
void logLine(const std::string& line);

// Where the lines go; an empty function goes back to the standard error
// stream. The program installs its log file before the toolkit starts and
// removes it after the toolkit has ended.
using LogSink = std::function<void(const std::string&)>;
void installLogSink(LogSink sink);

}  // namespace platform
