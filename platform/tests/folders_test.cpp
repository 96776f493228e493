#include "platform/folders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tarvel-folders-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(ApplicationDataFolder, HonoursXdgDataHomeAndCreatesTheFolder) {
    const fs::path dataHome = root_ / "data";
    ScopedEnv xdg("XDG_DATA_HOME", dataHome.c_str());
    const fs::path folder = platform::applicationDataFolder();
    EXPECT_EQ(dataHome / "Tarvel", folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(ApplicationDataFolder, FallsBackToLocalShareUnderHome) {
    const fs::path home = root_ / "home";
    ScopedEnv homeVar("HOME", home.c_str());
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv xdgVar("XDG_DATA_HOME", xdg);
        const fs::path folder = platform::applicationDataFolder();
        EXPECT_EQ(home / ".local" / "share" / "Tarvel", folder) << (xdg ? xdg : "(unset)");
        EXPECT_TRUE(fs::is_directory(folder));
    }
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    const fs::path folder = platform::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(fs::exists(folder / "tarvel_platform_tests"));
}

TEST(JoinWindowsName, TurnsBackslashNamesIntoPaths) {
    struct Case {
        const char* name;
        const char* joined;
    };
    const std::vector<Case> cases = {
        {"\\programm.cfg", "/data/Tarvel/programm.cfg"},
        {"/programm.cfg", "/data/Tarvel/programm.cfg"},
        {"programm.cfg", "/data/Tarvel/programm.cfg"},
        {"\\images\\wall.png", "/data/Tarvel/images/wall.png"},
        {"\\\\double.cfg", "/data/Tarvel/double.cfg"},
        {"", "/data/Tarvel"},
        {"\\", "/data/Tarvel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs::path(c.joined), platform::joinWindowsName("/data/Tarvel", c.name)) << c.name;
}

}  // namespace
