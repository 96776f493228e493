#pragma once
// The crash reporter: when the program dies of a fatal signal it leaves
// "crash_report.txt" (program, version, signal) in the data folder. Nothing
// is sent anywhere, and the recovery copy of the project stays for the next
// start to offer.
#include <filesystem>

namespace gui {

// Handles SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT from now on. False when
// the folder is empty or its path too long to keep.
bool installCrashReporter(const std::filesystem::path& dataFolder);
// Puts the default actions back.
void uninstallCrashReporter();

// Writes the report for that signal to the open file. Only async-signal-safe
// calls: it runs inside the signal handler.
void writeCrashReport(int fd, int signalNumber);

}  // namespace gui
