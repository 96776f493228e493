/*
 * Checks the defaults of the program-wide settings and how they are read and replaced. Texture
 * paths are looked up by slot index and come back as pointers, null outside slots 0 to 15. The
 * settings are edited in a local copy and handed back whole through setParams.
 */
#include "model/core/programm.h"

#include "platform/files/folders.h"

#include <gtest/gtest.h>

namespace {

using logic_model::ProgrammParamsTextures;

TEST(Programm, BasicDefaults) {
    const logic_model::ProgrammParams params;
    EXPECT_TRUE(params.basic.highlightLongLogs);
    EXPECT_EQ(params.basic.autosavePeriod, 15);
    EXPECT_EQ(params.basic.autosaveMode, 0);
}

TEST(Programm, TexturesLieInTheProgramFoldersTexturesFolder) {
    const ProgrammParamsTextures textures;
    const auto folder = platform::programFolder() / "textures";
    EXPECT_EQ(*textures.path(ProgrammParamsTextures::Sky), (folder / "sky.png").string());
    EXPECT_EQ(*textures.path(0), (folder / "basement.png").string());
    EXPECT_EQ(*textures.path(15), (folder / "hard_glow.tga").string());
    EXPECT_EQ(*textures.path(ProgrammParamsTextures::WindowGlass),
              (folder / "window_glass.png").string());
}

TEST(Programm, TextureAccessOutsideTheSixteenAnswersNothing) {
    ProgrammParamsTextures textures;
    EXPECT_EQ(textures.path(-1), nullptr);
    EXPECT_EQ(textures.path(16), nullptr);
    textures.setPath(16, "x");
    textures.setPath(-1, "x");
    // Writes to slots 16 and -1 are dropped, so the object still equals a fresh one.
    EXPECT_EQ(textures, ProgrammParamsTextures());
    textures.setPath(2, "/t/floor.tga");
    EXPECT_EQ(*textures.path(2), "/t/floor.tga");
}

TEST(Programm, SettingsTravelAsOneValue) {
    logic_model::Programm programm;
    logic_model::ProgrammParams params = programm.getParams();
    params.basic.autosavePeriod = 0;
    params.textures.setPath(1, "/b.png");
    programm.setParams(params);
    EXPECT_EQ(programm.getParams(), params);
    // One value was changed in each group, so equality with fresh parameters shows that the reset
    // covers both.
    programm.setDefaults();
    EXPECT_EQ(programm.getParams(), logic_model::ProgrammParams());
}

}  // namespace
