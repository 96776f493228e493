#pragma once
// What the toolkit does with a failed assertion of its own. Its default is a
// modal "An assertion failed!" box in English with Stop and Continue, which a
// user can do nothing sensible with; the program writes the assertion with
// its place into its log and goes on.
#include <functional>
#include <string>

namespace platform {

// The line the log gets: "Toolkit assertion failed: <file>(<line>) in
// <function>: "<condition>" <message>".
std::string toolkitAssertionLine(const std::string& file, int line, const std::string& function,
                                 const std::string& condition, const std::string& message);

// From now on every toolkit assertion (of any thread) goes to the log
// (platform::logLine) instead of a box. May be called before the toolkit starts.
void logToolkitAssertions();

// From now on every toolkit assertion goes to the given function with its
// line; tests make it a test failure.
void reportToolkitAssertions(std::function<void(const std::string&)> report);

}  // namespace platform
