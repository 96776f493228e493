#include "platform/threads/quiet_thread.h"

#include <pthread.h>

#include <csignal>
#include <memory>
#include <utility>

namespace platform {
namespace {

// Large enough for the crash handler, which only opens and writes a file.
constexpr std::size_t kSignalStackBytes = 64 * 1024;

// Exactly the asynchronous signals blocked on the calling thread for the
// scope: a thread started meanwhile inherits the mask. A fault's signal is
// never blocked: the kernel ends the process on a blocked one without
// running any handler.
class AsynchronousSignalsBlocked {
public:
    AsynchronousSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &quietThreadSignals(), &previous_); }
    ~AsynchronousSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    AsynchronousSignalsBlocked(const AsynchronousSignalsBlocked&) = delete;
    AsynchronousSignalsBlocked& operator=(const AsynchronousSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

// A signal stack for the running thread while it has none of its own (a
// sanitizer's runtime gives its threads one already); taken away before its
// memory goes.
class OwnSignalStack {
public:
    OwnSignalStack()
    {
        stack_t current{};
        if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        memory_ = std::make_unique<char[]>(kSignalStackBytes);
        stack_t own{};
        own.ss_sp = memory_.get();
        own.ss_size = kSignalStackBytes;
        if (::sigaltstack(&own, nullptr) != 0)
            memory_.reset();
    }
    ~OwnSignalStack()
    {
        if (!memory_)
            return;
        stack_t none{};
        none.ss_flags = SS_DISABLE;
        ::sigaltstack(&none, nullptr);
    }
    OwnSignalStack(const OwnSignalStack&) = delete;
    OwnSignalStack& operator=(const OwnSignalStack&) = delete;

private:
    std::unique_ptr<char[]> memory_;
};

}  // namespace

const sigset_t& quietThreadSignals()
{
    static const sigset_t signals = [] {
        sigset_t set;
        sigemptyset(&set);
        for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD, SIGALRM, SIGPIPE, SIGUSR1, SIGUSR2})
            sigaddset(&set, signalNumber);
        return set;
    }();
    return signals;
}

std::thread startQuietThread(std::function<void()> body)
{
    const AsynchronousSignalsBlocked blocked;
    return std::thread([body = std::move(body)] {
        const OwnSignalStack stack;
        body();
    });
}

}  // namespace platform
