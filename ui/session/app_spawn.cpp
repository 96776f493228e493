/*
 * Launches child programs through posix_spawn and collects them without blocking the caller. Both
 * public functions end in one helper, which differs only in whether the name is looked up in PATH.
 * True means the process was created; how it later ends is not reported.
 */
#include "ui/session/app_spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace gui {

namespace {

bool spawn(const std::string& program, const std::vector<std::string>& arguments, bool searchPath) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into the strings of words, so words must not change until the spawn
    // call returns.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = searchPath
                           ? posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)
                           : posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // The error number is the return value here, not errno.
    if (failed != 0)
        return false;
    // The child outlives nothing of ours; its exit status only needs collecting.
    std::thread([child] {
        // Without this wait the ended child would stay a zombie; a signal only restarts the wait.
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool startProgramAt(const std::filesystem::path& executable, const std::vector<std::string>& arguments) {
    std::error_code error;
    // With the error code, a failing file check gives false instead of throwing.
    if (!executable.is_absolute() || !std::filesystem::is_regular_file(executable, error))
        return false;
    return spawn(executable.string(), arguments, false);
}

bool openDocument(const std::filesystem::path& file) {
    return spawn("xdg-open", {file.string()}, true);
}

}  // namespace gui
