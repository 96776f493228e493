#pragma once
// Tasks handed to the machine's cores while the calling thread goes on
// making more: the caller adds each task as soon as it can run, and waits
// for them all only at the end.
//
// Every stream runs on the one pool of threads the program keeps for its
// whole run: the threads are started as the first streams ask for them and
// kept, so what a thread builds up for itself (fonts read, memory taken)
// serves every later operation, and streams opened inside a task share the
// same threads instead of starting more. A thread waiting for a stream (in
// finish or settle) runs that stream's tasks itself meanwhile, so a task
// waiting for the tasks it shared out helps run them rather than blocking.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

namespace platform {

// The threads the pool has started so far, all of them kept.
std::size_t poolThreadCount();

class TaskStream {
public:
    // Up to `threads` of the stream's tasks run at once: up to one fewer on
    // the pool's threads, and the calling thread once it waits. With one,
    // every task runs on the calling thread in finish() (or settle()).
    explicit TaskStream(unsigned threads);
    TaskStream(const TaskStream&) = delete;
    TaskStream& operator=(const TaskStream&) = delete;
    // Without finish(): the tasks waiting are dropped and those under way
    // ended first.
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

    // The threads it was given, the calling one counted.
    unsigned threadLimit() const { return threadLimit_; }

private:
    friend class ThreadPool;

    struct Waiting {
        std::size_t weight;
        std::size_t order;
        std::function<void()> task;
    };

    // What follows is guarded by the pool's lock.
    bool canTake() const { return !stopped_ && !waiting_.empty(); }
    bool ended() const { return running_ == 0 && (waiting_.empty() || stopped_); }
    Waiting takeNext();
    void recordFailure(std::size_t order, std::exception_ptr failure);
    // Runs the waiting tasks on the calling thread until the stream has
    // ended, telling progress (when given) how many are done.
    void helpUntilEnded(const std::function<void(std::size_t)>& progress);

    const unsigned threadLimit_;
    std::condition_variable changed_;
    std::vector<Waiting> waiting_;  // a heap: heaviest, then first added, at the front
    std::size_t added_ = 0;
    std::size_t done_ = 0;
    std::size_t running_ = 0;     // on any thread
    std::size_t onPool_ = 0;      // on the pool's threads
    bool stopped_ = false;
    bool closing_ = false;
    std::size_t failedOrder_ = 0;
    std::exception_ptr failure_;
};

}  // namespace platform
