#include "platform/threads/task_stream.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/threads/quiet_thread.h"

namespace platform {
namespace {

thread_local bool parallelWorker = false;

// The heap's order: a task that should wait behind another compares less.
struct TakenLater {
    template <class Waiting>
    bool operator()(const Waiting& a, const Waiting& b) const
    {
        return a.weight != b.weight ? a.weight < b.weight : a.order > b.order;
    }
};

}  // namespace

bool onParallelWorker() { return parallelWorker; }

TaskStream::TaskStream(unsigned threads, Caller caller) : threadLimit_(threads), caller_(caller) {}

TaskStream::~TaskStream()
{
    std::vector<Waiting> dropped;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
        dropped.swap(waiting_);
    }
    endThreads();
    // The dropped tasks' captures are let go outside the lock.
}

void TaskStream::add(std::function<void()> task, std::size_t weight)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // A task under way may add more, in finish() too: they run before it returns.
    if (closing_ && running_ == 0)
        throw std::logic_error("TaskStream: a task added after finish");
    waiting_.push_back({weight, added_++, std::move(task)});
    std::push_heap(waiting_.begin(), waiting_.end(), TakenLater());
    startThreadIfUseful();
    changed_.notify_all();
}

void TaskStream::startThreadIfUseful()
{
    // A working caller is the last of the stream's threads.
    const std::size_t own = caller_ == Caller::works && threadLimit_ > 0 ? threadLimit_ - 1 : threadLimit_;
    if (threadLimit_ <= 1 || noMoreThreads_ || threads_.size() >= own || idle_ >= waiting_.size())
        return;
    try {
        threads_.push_back(startQuietThread([this] { work(); }));
    } catch (const std::system_error&) {
        // No more threads to be had: those started do the work, or the
        // calling thread in finish() when there are none.
        noMoreThreads_ = true;
    }
}

bool TaskStream::takeNext(Waiting& next)
{
    if (stopped_ || waiting_.empty())
        return false;
    std::pop_heap(waiting_.begin(), waiting_.end(), TakenLater());
    next = std::move(waiting_.back());
    waiting_.pop_back();
    return true;
}

void TaskStream::recordFailure(std::size_t order, std::exception_ptr failure)
{
    stopped_ = true;
    if (!failure_ || order < failedOrder_) {
        failedOrder_ = order;
        failure_ = std::move(failure);
    }
}

void TaskStream::work()
{
    parallelWorker = true;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        Waiting next;
        if (!takeNext(next)) {
            if (closing_)
                return;
            ++idle_;
            changed_.wait(lock, [this] { return closing_ || (!stopped_ && !waiting_.empty()); });
            --idle_;
            continue;
        }
        runTaken(next, lock);
    }
}

void TaskStream::runTaken(Waiting& next, std::unique_lock<std::mutex>& lock)
{
    ++running_;
    lock.unlock();
    std::exception_ptr failure;
    try {
        next.task();
    } catch (...) {
        failure = std::current_exception();
    }
    // What the task captured goes with it, outside the lock.
    next.task = nullptr;
    lock.lock();
    --running_;
    ++done_;
    if (failure)
        recordFailure(next.order, std::move(failure));
    changed_.notify_all();
}

void TaskStream::finish(const std::function<void(std::size_t)>& progress)
{
    bool threaded = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (closing_)
            throw std::logic_error("TaskStream: finished twice");
        threaded = !threads_.empty();
    }
    if (threaded)
        waitForThreads(progress);
    else
        runHere(progress);
}

void TaskStream::runHere(const std::function<void(std::size_t)>& progress)
{
    std::unique_lock<std::mutex> lock(mutex_);
    closing_ = true;
    Waiting next;
    while (takeNext(next)) {
        runTaken(next, lock);
        if (progress && !stopped_) {
            const std::size_t done = done_;
            lock.unlock();
            progress(done);
            lock.lock();
        }
    }
    if (failure_)
        std::rethrow_exception(failure_);
}

void TaskStream::settle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The calling thread runs tasks itself where it would in finish().
    const bool callerRuns = caller_ == Caller::works || threads_.empty();
    const auto settled = [this] { return running_ == 0 && (waiting_.empty() || stopped_); };
    while (!settled()) {
        Waiting next;
        if (callerRuns && takeNext(next))
            runTaken(next, lock);
        else
            changed_.wait(lock, [&] { return settled() || (callerRuns && !stopped_ && !waiting_.empty()); });
    }
}

void TaskStream::waitForThreads(const std::function<void(std::size_t)>& progress)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const auto allEnded = [this] { return running_ == 0 && (waiting_.empty() || stopped_); };
    std::size_t told = 0;
    // A progress call that throws stops the stream as a failing task does.
    std::exception_ptr progressFailure;
    while (true) {
        Waiting next;
        if (caller_ == Caller::works && takeNext(next))
            runTaken(next, lock);
        else
            changed_.wait(lock, [&] {
                return done_ != told || allEnded() || (caller_ == Caller::works && !stopped_ && !waiting_.empty());
            });
        const std::size_t done = done_;
        const bool ended = allEnded();
        if (done != told && progress && !progressFailure) {
            lock.unlock();
            try {
                progress(done);
            } catch (...) {
                progressFailure = std::current_exception();
            }
            lock.lock();
            if (progressFailure)
                stopped_ = true;
        }
        told = done;
        if (ended)
            break;
    }
    const std::exception_ptr failure = failure_ ? failure_ : progressFailure;
    std::vector<Waiting> dropped;
    dropped.swap(waiting_);
    lock.unlock();
    endThreads();
    if (failure)
        std::rethrow_exception(failure);
}

void TaskStream::endThreads()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        changed_.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
    threads_.clear();
}

}  // namespace platform
