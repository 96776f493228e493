#pragma once
// Independent pieces of one long operation run side by side on the machine's
// cores, while the calling thread helps and hears how many are done.
#include <cstddef>
#include <functional>

#include "platform/threads/task_stream.h"

namespace platform {

// The threads a parallel operation uses: TARVEL_THREADS when it holds a
// positive number (1 runs everything on the calling thread), else the
// machine's cores (1 when it cannot tell).
unsigned parallelThreads();

// Runs task(0) .. task(count - 1), each once, up to `threads` at a time on
// the program's pool of threads (task_stream.h) and the calling thread,
// which takes tasks too as it waits and is the one that calls progress,
// with the number finished so far, as they finish (the last call with
// count). Tasks are handed out in index order, the next to the first thread
// that is free. A task that throws stops the handing out; the exception of
// the lowest index that threw is rethrown here once every started task has
// ended. With one thread, or one task, everything runs in order on the
// calling thread. Called from a task, it shares the same threads. The pool's
// threads block every signal: a signal's handler runs on the threads that
// expect it.
void runParallel(std::size_t count, const std::function<void(std::size_t)>& task, unsigned threads,
                 const std::function<void(std::size_t)>& progress = {});

}  // namespace platform
