/*
 * Runs the tasks 0 to count - 1 on several threads while the calling thread waits and reports
 * progress. The workers take indices from a shared Run, whose mutex is not held during a task or a
 * progress call. A failure stops the handing out of indices; tasks already started still finish,
 * the threads are joined, and then the exception is rethrown in the caller. With one thread or one
 * task it all happens in the caller.
 */
#include "platform/parallel_tasks.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

// What the threads of one run share, guarded by its mutex.
struct Run {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::size_t done = 0;
    std::size_t running = 0;
    bool stopped = false;
    std::size_t failedIndex = std::numeric_limits<std::size_t>::max();
    std::exception_ptr failure;
};

// Set when a worker starts and not cleared, as the thread ends with its run.
thread_local bool parallelWorker = false;

void work(Run& run, std::size_t count, const std::function<void(std::size_t)>& task)
{
    parallelWorker = true;
    std::unique_lock<std::mutex> lock(run.mutex);
    while (!run.stopped && run.next < count) {
        const std::size_t index = run.next++;
        lock.unlock();
        std::exception_ptr failure;
        try {
            task(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) {
            run.stopped = true;
            // Indices go out in ascending order, so all those below a failed one have been taken
            // and will finish. Keeping the lowest gives the failure that a run in order would have
            // met first: if 5 fails and then 3, 3 is reported.
            if (index < run.failedIndex) {
                run.failedIndex = index;
                run.failure = failure;
            }
        }
        ++run.done;
        run.changed.notify_all();
    }
    --run.running;
    run.changed.notify_all();
}

void runInOrder(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void(std::size_t)>& progress)
{
    for (std::size_t i = 0; i < count; ++i) {
        task(i);
        if (progress)
            progress(i + 1);
    }
}

}  // namespace

bool onParallelWorker() { return parallelWorker; }

unsigned parallelThreads()
{
    if (const char* setting = std::getenv("TARVEL_THREADS"); setting && *setting) {
        char* end = nullptr;
        const long threads = std::strtol(setting, &end, 10);
        // Only a whole positive number counts: "8" gives 8 and "5000" gives 1024, while "8x", "0"
        // and "-2" fall through to the hardware count, which is 0 when unknown.
        if (end != setting && *end == '\0' && threads > 0)
            return static_cast<unsigned>(std::min<long>(threads, 1024));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void runParallel(std::size_t count, const std::function<void(std::size_t)>& task, unsigned threads,
                 const std::function<void(std::size_t)>& progress)
{
    const std::size_t wanted = std::min<std::size_t>(threads, count);
    if (wanted <= 1) {
        runInOrder(count, task, progress);
        return;
    }
    Run run;
    std::vector<std::thread> workers;
    workers.reserve(wanted);
    {
        // The threads start with every signal blocked and keep them so.
        sigset_t all, previous;
        // A new thread inherits its creator's mask, so the caller blocks its own signals while it
        // starts them and gets its mask back afterwards.
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        for (std::size_t i = 0; i < wanted; ++i) {
            try {
                {
                    const std::lock_guard<std::mutex> lock(run.mutex);
                    // Counted before the thread exists; otherwise a quick worker could subtract
                    // itself first and wrap the unsigned count.
                    ++run.running;
                }
                workers.emplace_back([&run, count, &task] { work(run, count, task); });
            } catch (const std::system_error&) {
                // No more threads to be had: those started do the work.
                const std::lock_guard<std::mutex> lock(run.mutex);
                --run.running;
                break;
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    if (workers.empty()) {
        runInOrder(count, task, progress);
        return;
    }
    std::size_t told = 0;
    // A progress call that throws stops the run as a failing task does.
    std::exception_ptr progressFailure;
    std::unique_lock<std::mutex> lock(run.mutex);
    while (true) {
        run.changed.wait(lock, [&] { return run.done != told || run.running == 0; });
        // Several tasks may end between two wake-ups, so progress can jump, say from 2 to 5. Both
        // values are read under one lock: once no thread is running, done is final and is still
        // reported before the loop ends.
        const std::size_t done = run.done;
        const bool ended = run.running == 0;
        if (done != told && progress && !progressFailure) {
            lock.unlock();
            try {
                progress(done);
            } catch (...) {
                progressFailure = std::current_exception();
            }
            lock.lock();
            if (progressFailure)
                run.stopped = true;
        }
        told = done;
        if (ended)
            break;
    }
    const std::exception_ptr failure = run.failure ? run.failure : progressFailure;
    lock.unlock();
    // Joined before run goes out of scope, because the workers hold references to it and to task.
    for (std::thread& worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace platform
