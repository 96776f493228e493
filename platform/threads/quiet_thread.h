#pragma once
// Threads of the program's own that leave the signals to the main thread.
#include <functional>
#include <thread>

namespace platform {

// Starts `body` on a thread of its own that begins with every signal blocked
// and keeps them so: SIGTERM, SIGINT and the session's signals stay with the
// threads whose handlers expect them. Throws std::system_error, as
// std::thread does, when no thread can be had.
std::thread startQuietThread(std::function<void()> body);

}  // namespace platform
