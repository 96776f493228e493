/*
 * Works out how many threads to use and runs an indexed loop as a TaskStream that lives for one
 * call.
 */
#include "platform/threads/parallel_tasks.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace platform {

unsigned parallelThreads()
{
    if (const char* setting = std::getenv("TARVEL_THREADS"); setting && *setting) {
        char* end = nullptr;
        const long threads = std::strtol(setting, &end, 10);
        // The whole text must be a positive number: "4x" and "0" fall back to the core count,
        // while "5000" becomes 1024.
        if (end != setting && *end == '\0' && threads > 0)
            return static_cast<unsigned>(std::min<long>(threads, 1024));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void runParallel(std::size_t count, const std::function<void(std::size_t)>& task, unsigned threads,
                 const std::function<void(std::size_t)>& progress)
{
    // Of equal weight, the tasks are taken in the order added: by index.
    TaskStream stream(static_cast<unsigned>(std::min<std::size_t>(threads, count)));
    // The tasks may hold `task` by reference because finish() returns only after each started one
    // has ended.
    for (std::size_t i = 0; i < count; ++i)
        stream.add([&task, i] { task(i); });
    stream.finish(progress);
}

}  // namespace platform
