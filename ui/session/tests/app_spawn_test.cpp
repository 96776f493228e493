/*
 * Checks that a start needs an absolute path to an existing file and that an argument arrives
 * whole. A throwaway shell script plays the program: it creates the file named by its first
 * argument, so that file appearing proves both the start and the argument's exact text.
 */
#include "ui/session/app_spawn.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(StartProgram, OnlyAnAbsolutePathToAnExistingFileStarts) {
    const fs::path folder = fs::temp_directory_path() / "tarvel_spawn_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path script = folder / "TeamViewerQS.exe";
    const fs::path mark = folder / "started";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\n: > \"$1\"\n";
    }
    ::chmod(script.c_str(), 0755);

    EXPECT_FALSE(gui::startProgramAt("TeamViewerQS.exe", {mark.string()}));
    EXPECT_FALSE(gui::startProgramAt(folder / "missing.exe", {mark.string()}));
    // An argument with blanks and quotes stays one argument: no shell reads it.
    const fs::path oddMark = folder / "a b'c";
    ASSERT_TRUE(gui::startProgramAt(script, {oddMark.string()}));
    // The script runs as its own process, so its file is polled for, 200 times 10 ms or about two
    // seconds at most.
    for (int i = 0; i < 200 && !fs::exists(oddMark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(oddMark));
    // Only the two refused calls were given this name, so its absence shows that neither ran the
    // script.
    EXPECT_FALSE(fs::exists(mark));
    fs::remove_all(folder);
}

}  // namespace
