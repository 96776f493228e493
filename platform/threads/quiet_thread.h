#pragma once
// Threads of the program's own that leave the asynchronous signals to the
// main thread and still meet the crash handler.
#include <csignal>
#include <functional>
#include <thread>

namespace platform {

// Starts `body` on a thread of its own that keeps the asynchronous signals
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD, SIGALRM, SIGPIPE, SIGUSR1,
// SIGUSR2) blocked: they stay with the threads whose handlers expect them.
// A fault it makes itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) reaches
// the handler installed for it, on a signal stack of the thread's own when
// the thread has none, so that an overflow of its stack is reported too.
// Throws std::system_error, as std::thread does, when no thread can be had.
std::thread startQuietThread(std::function<void()> body);

// The signals a quiet thread keeps blocked.
const sigset_t& quietThreadSignals();

}  // namespace platform
