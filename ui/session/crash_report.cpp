/*
 * Leaves a short text report when a fatal signal ends the process. installCrashReporter stores the
 * report path in a static buffer, registers a separate signal stack and then hooks the signals, in
 * that order, so that a handler finds both ready. On a signal, onFatalSignal opens the path, lets
 * writeCrashReport send its pieces through write, and raises the signal again.
 */
#include "ui/session/crash_report.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace gui {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler touches is prepared beforehand: it may neither
// allocate nor format.
char reportPath[4096];
// The handler must run even when the stack overflowed.
alignas(16) char alternateStack[64 * 1024];

void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        // write may accept part of the text, hence the loop; an error or zero ends it, since a
        // crashing process has nobody to tell.
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void writeText(int fd, const char* text) {
    writeAll(fd, text, std::strlen(text));
}

void writeNumber(int fd, int value) {
    char digits[16];
    std::size_t count = 0;
    // Negating as unsigned also covers the smallest int: -2147483648 gives 2147483648 without
    // signed overflow.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        // Digits come out lowest first, so the buffer fills from its end: 11 sets digits[15] and
        // digits[14], and two characters are written from digits + 14.
        digits[sizeof digits - 1 - count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && count < sizeof digits - 1);
    if (value < 0)
        digits[sizeof digits - 1 - count++] = '-';
    writeAll(fd, digits + sizeof digits - count, count);
}

const char* signalName(int signalNumber) {
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "unknown";
    }
}

extern "C" void onFatalSignal(int signalNumber) {
    const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeCrashReport(fd, signalNumber);
        ::close(fd);
    }
    // The handler was reset on entry: the signal now ends the process the
    // ordinary way (core dump included).
    ::raise(signalNumber);
}

}  // namespace

void writeCrashReport(int fd, int signalNumber) {
    writeText(fd, "program: Tarvel\nversion: 3.0.147\nsignal: ");
    writeNumber(fd, signalNumber);
    writeText(fd, " (");
    writeText(fd, signalName(signalNumber));
    writeText(fd, ")\n");
}

bool installCrashReporter(const std::filesystem::path& dataFolder) {
    const std::string path = (dataFolder / "crash_report.txt").string();
    // The equal case is refused too, because the terminating zero needs the last byte.
    if (dataFolder.empty() || path.size() >= sizeof reportPath)
        return false;
    std::memcpy(reportPath, path.c_str(), path.size() + 1);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action before the handler runs, so the final raise ends
    // the process instead of re-entering. SA_ONSTACK selects the alternate stack.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int signalNumber : kFatalSignals)
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

void uninstallCrashReporter() {
    for (int signalNumber : kFatalSignals)
        ::signal(signalNumber, SIG_DFL);
}

}  // namespace gui
