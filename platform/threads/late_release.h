#pragma once
// Letting go of large structures off the thread that dropped them: the
// thread that waits on a result need not also wait for the old one to be
// freed.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class LateRelease {
public:
    LateRelease() = default;
    LateRelease(const LateRelease&) = delete;
    LateRelease& operator=(const LateRelease&) = delete;
    // Releases whatever is still waiting, then its thread ends.
    ~LateRelease();

    // Runs `release` on a thread of its own, below the program's other
    // threads in priority, after those handed before it. What it lets go
    // must be its alone: nothing else reads or frees it meanwhile. Runs here
    // when no thread can be had.
    void hand(std::function<void()> release);
    // Returns once everything handed so far is released.
    void wait();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    bool busy_ = false;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace platform
