/*
 * Checks how the program settings are saved, loaded and reset to defaults when the file is
 * missing, empty, damaged or no regular file. Each test runs against its own scratch data folder,
 * set through an environment variable. The settings live in a singleton, so the fixture resets
 * them before and after each test. Before a load that should fall back, the tests first set
 * changed values, since otherwise a load that did nothing would pass too.
 */
#include "archive_test_support.h"

#include "model/core/programm.h"
#include "platform/files/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <sys/stat.h>

namespace {

using archive_test::writeBytes;
using logic_model::Programm;
using logic_model::ProgrammParams;
using logic_model::ProgrammSingleton;

// Points the data folder at a scratch folder for one test.
class ProgrammConfig : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        // The old value is copied at once, because the pointer from getenv may become invalid when
        // setenv runs. An unset variable is kept apart from an empty one, so that TearDown can
        // restore either.
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
        ProgrammSingleton::Instance().setDefaults();
    }
    void TearDown() override {
        ProgrammSingleton::Instance().setDefaults();
        if (saved_) {
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

    // Differs from the defaults in each value set here; the autosave period, for one, is 0 where
    // the default is 15.
    static ProgrammParams changed() {
        ProgrammParams params;
        params.basic.autosavePeriod = 0;
        params.basic.autosaveMode = 1;
        params.textures.setPath(11, "/srv/земля.png");
        return params;
    }

    // Settings that differ from the defaults, so a reset shows.
    static Programm& changedSettings() {
        Programm& programm = ProgrammSingleton::Instance();
        programm.setParams(changed());
        return programm;
    }

    archive_test::ScratchFolder folder_;

private:
    std::optional<std::string> saved_;
};

TEST_F(ProgrammConfig, FileLiesInTheDataFolder) {
    EXPECT_EQ(Programm::configPath(), folder_.path() / "Tarvel" / "programm.cfg");
}

TEST_F(ProgrammConfig, MissingOrEmptyFileGivesTheDefaults) {
    // Nothing has been written to the fresh scratch folder yet, so this first load meets a missing
    // file.
    Programm& programm = changedSettings();
    programm.loadConfig();
    EXPECT_EQ(programm.getParams(), ProgrammParams());
    EXPECT_EQ(programm.getParams().basic.autosavePeriod, 15);

    writeBytes(Programm::configPath(), "");
    changedSettings().loadConfig();
    EXPECT_EQ(programm.getParams(), ProgrammParams());
}

TEST_F(ProgrammConfig, WrittenSettingsReadBackEqual) {
    ASSERT_TRUE(changedSettings().saveConfig());
    Programm& programm = ProgrammSingleton::Instance();
    // Resetting in between means the changed values can only return from the file.
    programm.setDefaults();
    programm.loadConfig();
    EXPECT_EQ(programm.getParams(), changed());
}

TEST_F(ProgrammConfig, DamagedFileLeavesTheDefaults) {
    ASSERT_TRUE(changedSettings().saveConfig());
    const std::string text = archive_test::readBytes(Programm::configPath());
    // Three kinds of damage: a real file cut in half, a text archive header followed by nonsense,
    // and a broken XML start.
    for (const std::string& bytes : {text.substr(0, text.size() / 2), std::string("22 serialization::archive 17 x"),
                                     std::string("<?xml garbage")}) {
        writeBytes(Programm::configPath(), bytes);
        Programm& programm = changedSettings();
        programm.loadConfig();
        EXPECT_EQ(programm.getParams(), ProgrammParams()) << bytes.substr(0, 40);
    }
}

// Settings the program cannot read never keep it from starting: a FIFO, a
// device and a stream inflating without end leave the defaults and a log line.
TEST_F(ProgrammConfig, WhatIsNoSettingsFileLeavesTheDefaultsAndALogLine) {
    // Neither mkfifo nor create_symlink makes parent folders, so the settings folder has to exist
    // first.
    std::filesystem::create_directories(Programm::configPath().parent_path());
    const auto makeFifo = [] { ASSERT_EQ(::mkfifo(Programm::configPath().c_str(), 0600), 0); };
    const auto linkDevice = [] { std::filesystem::create_symlink("/dev/zero", Programm::configPath()); };
    for (const auto& make : {std::function<void()>(makeFifo), std::function<void()>(linkDevice)}) {
        // Clears the entry of the previous round. On a symlink, remove deletes the link itself and
        // leaves the device alone.
        std::filesystem::remove(Programm::configPath());
        make();
        Programm& programm = changedSettings();
        // Capturing starts just before the load, so the file name searched for must come from the
        // log line of loadConfig.
        testing::internal::CaptureStderr();
        programm.loadConfig();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("programm.cfg"), std::string::npos);
        EXPECT_EQ(programm.getParams(), ProgrammParams());
    }
}

}  // namespace
