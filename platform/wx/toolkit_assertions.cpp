/*
 * Turns each wx assertion into one line of text and hands it to a replaceable report function. The
 * report is stored under a mutex before onAssertion is registered with wx.
 */
#include "platform/wx/toolkit_assertions.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <mutex>
#include <utility>

#include "platform/files/log_line.h"

namespace platform {

namespace {

// A function-local static is built on first use, so calls during static initialisation work too.
std::mutex& reportLock()
{
    static std::mutex lock;
    return lock;
}

std::function<void(const std::string&)>& currentReport()
{
    static std::function<void(const std::string&)> report;
    return report;
}

void onAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                 const wxString& message)
{
    const std::string text = toolkitAssertionLine(std::string(file.utf8_str()), line, std::string(function.utf8_str()),
                                                  std::string(condition.utf8_str()), std::string(message.utf8_str()));
    // The copy is called outside the lock, so a report that asserts itself or installs another
    // report does not block on the mutex.
    std::function<void(const std::string&)> report;
    {
        std::lock_guard<std::mutex> guard(reportLock());
        report = currentReport();
    }
    if (report)
        report(text);
}

}  // namespace

// With function and message empty, a.cpp, 12 and p give: Toolkit assertion failed: a.cpp(12): "p".
std::string toolkitAssertionLine(const std::string& file, int line, const std::string& function,
                                 const std::string& condition, const std::string& message)
{
    std::string text = "Toolkit assertion failed: " + file + "(" + std::to_string(line) + ")";
    if (!function.empty())
        text += " in " + function + "()";
    text += ": \"" + condition + "\"";
    if (!message.empty())
        text += " " + message;
    return text;
}

void reportToolkitAssertions(std::function<void(const std::string&)> report)
{
    {
        std::lock_guard<std::mutex> guard(reportLock());
        currentReport() = std::move(report);
    }
    wxSetAssertHandler(&onAssertion);
}

void logToolkitAssertions()
{
    reportToolkitAssertions([](const std::string& line) { logLine(line); });
}

}  // namespace platform
