#include "platform/threads/late_release.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "platform/threads/quiet_thread.h"

namespace platform {

LateRelease::~LateRelease()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
}

void LateRelease::hand(std::function<void()> release)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!thread_.joinable()) {
        try {
            thread_ = startQuietThread([this] { work(); });
        } catch (const std::system_error&) {
        }
        if (!thread_.joinable()) {
            lock.unlock();
            release();
            return;
        }
    }
    waiting_.push_back(std::move(release));
    changed_.notify_all();
}

void LateRelease::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void LateRelease::work()
{
    // Freeing is never what the user waits for: the thread yields to the
    // program's others (a thread's own nice value on Linux).
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        std::function<void()> release = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            release();
            release = nullptr;
        } catch (...) {
            // Letting go has nothing to report; the next goes on.
        }
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
