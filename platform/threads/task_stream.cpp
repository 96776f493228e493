#include "platform/threads/task_stream.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/threads/quiet_thread.h"

namespace platform {
namespace {

// The heap's order: a task that should wait behind another compares less.
struct TakenLater {
    template <class Waiting>
    bool operator()(const Waiting& a, const Waiting& b) const
    {
        return a.weight != b.weight ? a.weight < b.weight : a.order > b.order;
    }
};

// Runs the task, outside the lock, and lets go of what it captured there
// too; what it threw is handed back for the stream to keep.
std::exception_ptr runTask(std::function<void()>& task)
{
    std::exception_ptr failure;
    try {
        task();
    } catch (...) {
        failure = std::current_exception();
    }
    task = nullptr;
    return failure;
}

}  // namespace

// The program's threads for tasks, started as streams ask for them and kept
// to the end of the run. One lock guards the pool and every stream: the
// tasks are coarse (a report's layout, an axis's sheets), a few hundred per
// operation, so it is taken seldom.
class ThreadPool {
public:
    static ThreadPool& instance()
    {
        static ThreadPool pool;
        return pool;
    }
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    std::mutex& lock() { return mutex_; }
    std::size_t threadCount()
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        return threads_.size();
    }
    // These three under the lock.
    void open(TaskStream& stream) { streams_.push_back(&stream); }
    void close(TaskStream& stream) { streams_.erase(std::find(streams_.begin(), streams_.end(), &stream)); }
    // The stream has a task more: an idle thread wakes for it, or a thread
    // starts when none is idle and the stream may have more on the pool.
    void offer(TaskStream& stream);

private:
    ThreadPool() = default;
    // At the program's end no stream is open: the threads wait idle.
    ~ThreadPool();

    // The newest stream with a task the pool may take: a stream opened by
    // a task is served before the one that task belongs to.
    TaskStream* pick() const;
    void work();

    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<TaskStream*> streams_;
    std::vector<std::thread> threads_;
    std::size_t idleThreads_ = 0;
    bool noMoreThreads_ = false;
    bool quit_ = false;
};

ThreadPool::~ThreadPool()
{
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        quit_ = true;
        idle_.notify_all();
    }
    for (std::thread& thread : threads_)
        thread.join();
}

void ThreadPool::offer(TaskStream& stream)
{
    if (stream.onPool_ + 1 >= stream.threadLimit_)
        return;
    if (idleThreads_ > 0)
        idle_.notify_one();
    if (idleThreads_ >= stream.waiting_.size())
        return;
    // As many threads as the most any stream may have on the pool at once.
    std::size_t wanted = 0;
    for (const TaskStream* open : streams_)
        if (open->threadLimit_ > 1)
            wanted = std::max<std::size_t>(wanted, open->threadLimit_ - 1);
    if (noMoreThreads_ || threads_.size() >= wanted)
        return;
    try {
        threads_.push_back(startQuietThread([this] { work(); }));
    } catch (const std::system_error&) {
        // The threads there are do the work, or the callers as they wait.
        noMoreThreads_ = true;
    }
}

TaskStream* ThreadPool::pick() const
{
    for (auto it = streams_.rbegin(); it != streams_.rend(); ++it)
        if ((*it)->canTake() && (*it)->onPool_ + 1 < (*it)->threadLimit_)
            return *it;
    return nullptr;
}

void ThreadPool::work()
{
    std::unique_lock<std::mutex> guard(mutex_);
    while (!quit_) {
        TaskStream* stream = pick();
        if (!stream) {
            ++idleThreads_;
            idle_.wait(guard);
            --idleThreads_;
            continue;
        }
        TaskStream::Waiting next = stream->takeNext();
        ++stream->running_;
        ++stream->onPool_;
        guard.unlock();
        std::exception_ptr failure = runTask(next.task);
        guard.lock();
        --stream->onPool_;
        --stream->running_;
        ++stream->done_;
        if (failure)
            stream->recordFailure(next.order, std::move(failure));
        // The stream may be gone as soon as the lock is let go.
        stream->changed_.notify_all();
    }
}

std::size_t poolThreadCount() { return ThreadPool::instance().threadCount(); }

TaskStream::TaskStream(unsigned threads) : threadLimit_(threads)
{
    ThreadPool& pool = ThreadPool::instance();
    const std::lock_guard<std::mutex> guard(pool.lock());
    pool.open(*this);
}

TaskStream::~TaskStream()
{
    ThreadPool& pool = ThreadPool::instance();
    std::vector<Waiting> dropped;
    {
        std::unique_lock<std::mutex> guard(pool.lock());
        stopped_ = true;
        dropped.swap(waiting_);
        changed_.wait(guard, [this] { return running_ == 0; });
        pool.close(*this);
    }
    // The dropped tasks' captures are let go outside the lock.
}

void TaskStream::add(std::function<void()> task, std::size_t weight)
{
    ThreadPool& pool = ThreadPool::instance();
    const std::lock_guard<std::mutex> guard(pool.lock());
    // A task under way may add more, in finish() too: they run before it returns.
    if (closing_ && running_ == 0)
        throw std::logic_error("TaskStream: a task added after finish");
    waiting_.push_back({weight, added_++, std::move(task)});
    std::push_heap(waiting_.begin(), waiting_.end(), TakenLater());
    pool.offer(*this);
    changed_.notify_all();
}

TaskStream::Waiting TaskStream::takeNext()
{
    std::pop_heap(waiting_.begin(), waiting_.end(), TakenLater());
    Waiting next = std::move(waiting_.back());
    waiting_.pop_back();
    return next;
}

void TaskStream::recordFailure(std::size_t order, std::exception_ptr failure)
{
    stopped_ = true;
    if (!failure_ || order < failedOrder_) {
        failedOrder_ = order;
        failure_ = std::move(failure);
    }
}

void TaskStream::helpUntilEnded(const std::function<void(std::size_t)>& progress)
{
    std::unique_lock<std::mutex> guard(ThreadPool::instance().lock());
    std::size_t told = 0;
    // A progress call that throws stops the stream as a failing task does.
    std::exception_ptr progressFailure;
    while (true) {
        if (progress && done_ != told && !progressFailure) {
            const std::size_t done = told = done_;
            guard.unlock();
            try {
                progress(done);
            } catch (...) {
                progressFailure = std::current_exception();
            }
            guard.lock();
            if (progressFailure)
                stopped_ = true;
            continue;
        }
        if (ended())
            break;
        if (!canTake()) {
            const bool tellable = progress && !progressFailure;
            changed_.wait(guard, [&] { return canTake() || ended() || (tellable && done_ != told); });
            continue;
        }
        Waiting next = takeNext();
        ++running_;
        guard.unlock();
        std::exception_ptr failure = runTask(next.task);
        guard.lock();
        --running_;
        ++done_;
        if (failure)
            recordFailure(next.order, std::move(failure));
    }
    if (!failure_ && progressFailure)
        recordFailure(added_, std::move(progressFailure));
}

void TaskStream::settle() { helpUntilEnded({}); }

void TaskStream::finish(const std::function<void(std::size_t)>& progress)
{
    ThreadPool& pool = ThreadPool::instance();
    {
        const std::lock_guard<std::mutex> guard(pool.lock());
        if (closing_)
            throw std::logic_error("TaskStream: finished twice");
        closing_ = true;
    }
    helpUntilEnded(progress);
    std::vector<Waiting> dropped;
    std::exception_ptr failure;
    {
        const std::lock_guard<std::mutex> guard(pool.lock());
        dropped.swap(waiting_);
        failure = failure_;
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace platform
