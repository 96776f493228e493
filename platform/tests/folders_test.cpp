/*
 * Checks where the program looks for its data, documents and executable, and how names written
 * with backslashes are joined to a folder. The fixture tests point the environment variables into
 * a temporary tree and compare the folder that comes back. A ScopedEnv holds a variable at a value
 * for the length of its block, so the one declared last is in force. The last two tests need no
 * such tree.
 */
#include "platform/files/folders.h"
#include "platform/tests/scoped_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using platform_test::ScopedEnv;

class ApplicationDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs at the same time apart; removing the folder first clears what
        // an interrupted run may have left.
        root_ = fs::temp_directory_path() / ("tarvel-folders-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(ApplicationDataFolder, HonoursXdgDataHomeAndCreatesTheFolder) {
    // This folder is not created here, so the call has to make it together with the program's own
    // folder inside it.
    const fs::path dataHome = root_ / "data";
    ScopedEnv xdg("XDG_DATA_HOME", dataHome.c_str());
    const fs::path folder = platform::applicationDataFolder();
    EXPECT_EQ(dataHome / "Tarvel", folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(ApplicationDataFolder, FallsBackToLocalShareUnderHome) {
    const fs::path home = root_ / "home";
    ScopedEnv homeVar("HOME", home.c_str());
    // An unset, an empty and a relative value all count as none; the XDG base directory rules have
    // relative paths ignored. The cast is needed because a bare nullptr and string literals give
    // the list no common type. From the second round on the folder exists already, which the call
    // has to accept.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv xdgVar("XDG_DATA_HOME", xdg);
        const fs::path folder = platform::applicationDataFolder();
        EXPECT_EQ(home / ".local" / "share" / "Tarvel", folder) << (xdg ? xdg : "(unset)");
        EXPECT_TRUE(fs::is_directory(folder));
    }
}

// As `xdg-user-dir DOCUMENTS` reads user-dirs.dirs: "$HOME/..." or an
// absolute path, quoted, the last line winning; a folder that is not there,
// another form or no line gives the home folder.
TEST_F(ApplicationDataFolder, DocumentsFolderIsTheUserDirsOneElseHome) {
    const fs::path home = root_ / "home";
    const fs::path config = root_ / "config";
    fs::create_directories(home / "Документы");
    fs::create_directories(root_ / "elsewhere");
    fs::create_directories(config);
    ScopedEnv homeVar("HOME", home.c_str());
    ScopedEnv configVar("XDG_CONFIG_HOME", config.c_str());
    // A value inherited from the session would otherwise answer for the missing file further down,
    // where the home folder is expected.
    ScopedEnv documentsVar("XDG_DOCUMENTS_DIR", nullptr);
    struct Case {
        std::string lines;
        fs::path documents;
    };
    // "$HOME" counts only as a whole first part, so "$HOMEWORK" is refused. Spaces around the line
    // do no harm. Where two lines name the folder, the first points to a missing one and the
    // second decides.
    const std::vector<Case> cases = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n", home / "Документы"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Документы\"  \n",
         home / "Документы"},
        {"XDG_DOCUMENTS_DIR=\"" + (root_ / "elsewhere").string() + "\"\n", root_ / "elsewhere"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Нет такой\"\n", home},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK\"\n", home},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", home},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Нет такой\"\nXDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n", home / "Документы"},
        {"XDG_MUSIC_DIR=\"$HOME/Музыка\"\n", home},
        {"", home},
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of the statement, so the text is on file
        // before it is read; opening it drops the lines of the previous case.
        std::ofstream(config / "user-dirs.dirs") << c.lines;
        EXPECT_EQ(c.documents, platform::documentsFolder()) << c.lines;
    }
    fs::remove(config / "user-dirs.dirs");
    EXPECT_EQ(home, platform::documentsFolder());
    // Without the file the environment's variable, as the shell would see it.
    ScopedEnv named("XDG_DOCUMENTS_DIR", (root_ / "elsewhere").c_str());
    EXPECT_EQ(root_ / "elsewhere", platform::documentsFolder());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    const fs::path folder = platform::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute());
    // Depends on the name of the test program itself: if the build target is renamed, this line
    // has to follow.
    EXPECT_TRUE(fs::exists(folder / "tarvel_platform_tests"));
}

TEST(JoinWindowsName, TurnsBackslashNamesIntoPaths) {
    struct Case {
        const char* name;
        const char* joined;
    };
    // Leading separators are dropped before joining, since std::filesystem would let a name that
    // starts with a slash replace the folder. If nothing is left of the name, the result is the
    // folder without a trailing slash.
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
