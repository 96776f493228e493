#pragma once
// Tasks handed to the machine's cores while the calling thread goes on
// making more: the caller adds each task as soon as it can run, and waits
// for them all only at the end.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// True on the threads a TaskStream (and so runParallel) starts, never on the
// calling thread, even where it runs tasks too: they have no window or GL context, so whatever keeps state
// for one such context keeps another for them.
bool onParallelWorker();

class TaskStream {
public:
    // Who runs the tasks besides the stream's own threads.
    enum class Caller {
        waits,  // the calling thread only waits in finish(): its own state is left alone
        works,  // the calling thread takes tasks too once it waits in finish()
    };

    // Up to `threads` threads: as many of its own, started as tasks come, or
    // one fewer and the calling thread in finish() when the caller works.
    // With one (or when no thread can be had) every task runs on the calling
    // thread in finish().
    explicit TaskStream(unsigned threads, Caller caller = Caller::waits);
    TaskStream(const TaskStream&) = delete;
    TaskStream& operator=(const TaskStream&) = delete;
    // Without finish(): the tasks waiting are dropped and those under way
    // ended before the threads go.
    ~TaskStream();

    // Of the tasks waiting, the heaviest is taken first; of equal weight,
    // the first added. A task may add more while it runs.
    void add(std::function<void()> task, std::size_t weight = 0);

    // Returns once every task added so far has run (or the stream stopped
    // on a failure, which finish() rethrows); the stream takes more after.
    void settle();

    // Waits until every task added has run; the calling thread is the one
    // that calls progress, with the number finished so far, as they finish
    // (the last call with their number). A task that throws stops the
    // handing out; the exception of the first added of those that threw is
    // rethrown here once every started task has ended, as is one progress
    // throws. The stream takes no task after this.
    void finish(const std::function<void(std::size_t)>& progress = {});

    // The threads it was given, the calling one counted where it works.
    unsigned threadLimit() const { return threadLimit_; }

private:
    struct Waiting {
        std::size_t weight;
        std::size_t order;
        std::function<void()> task;
    };

    void startThreadIfUseful();
    void work();
    bool takeNext(Waiting& next);
    void runTaken(Waiting& next, std::unique_lock<std::mutex>& lock);
    void runHere(const std::function<void(std::size_t)>& progress);
    void waitForThreads(const std::function<void(std::size_t)>& progress);
    void endThreads();
    void recordFailure(std::size_t order, std::exception_ptr failure);

    const unsigned threadLimit_;
    const Caller caller_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Waiting> waiting_;  // a heap: heaviest, then first added, at the front
    std::vector<std::thread> threads_;
    std::size_t added_ = 0;
    std::size_t done_ = 0;
    std::size_t running_ = 0;
    std::size_t idle_ = 0;
    bool stopped_ = false;
    bool closing_ = false;
    bool noMoreThreads_ = false;
    std::size_t failedOrder_ = 0;
    std::exception_ptr failure_;
};

}  // namespace platform
