/*
 * Checks that the keeper notes the current directory when it is constructed and that restore()
 * returns there after the process has moved elsewhere.
 */
#include "ui/session/current_directory_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(CurrentDirectoryKeeper, GoesBackToTheDirectoryItFound) {
    const fs::path folder = fs::temp_directory_path() / "tarvel_directory_keeper";
    fs::create_directories(folder);
    const fs::path before = fs::current_path();
    const gui::CurrentDirectoryKeeper keeper;
    EXPECT_EQ(before, keeper.directory());
    fs::current_path(folder);
    EXPECT_TRUE(keeper.restore());
    EXPECT_EQ(before, fs::current_path());
    // The folder goes only after the restore, since until then it was the process's current
    // directory.
    fs::remove_all(folder);
}

}  // namespace
