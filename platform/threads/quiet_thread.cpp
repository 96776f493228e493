#include "platform/threads/quiet_thread.h"

#include <pthread.h>

#include <csignal>
#include <utility>

namespace platform {
namespace {

// Every signal blocked on the calling thread for the scope: a thread started
// meanwhile inherits the mask.
class AllSignalsBlocked {
public:
    AllSignalsBlocked()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous_);
    }
    ~AllSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    AllSignalsBlocked(const AllSignalsBlocked&) = delete;
    AllSignalsBlocked& operator=(const AllSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

}  // namespace

std::thread startQuietThread(std::function<void()> body)
{
    const AllSignalsBlocked blocked;
    return std::thread(std::move(body));
}

}  // namespace platform
