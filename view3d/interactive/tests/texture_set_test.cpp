/*
 * Feeds small XML tables to a TextureSet and checks the lists, paths and colours it makes of them,
 * then what a choice changes. Each test works in a temporary folder: write puts textures.xml
 * there, load takes the folder, and the paths in the table are joined onto it. Choices are indices
 * into the loaded lists, so they come after load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "view3d/interactive/texture_set.h"

namespace {

class TextureTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so that tests running side by side do not share a
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("tarvel-textures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const std::string& text)
    {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // load reads it.
        std::ofstream(folder / "textures.xml") << text;
    }

    std::filesystem::path folder;
    irr3D::TextureSet set;
};

TEST_F(TextureTable, ColoursGroupsAndDefaults)
{
    write(R"(<?xml version="1.0" encoding="UTF-8"?>
<textures>
  <colors>
    <c name="Орех" color="FF8B4513"/>
    <c name="Белый" color="0xFFFFFFFF"/>
    <c name="Зелёный" color="FF228B22"/>
    <c name="Без цвета"/>
    <c name="Плохой" color="зелёный"/>
  </colors>
  <roof>
    <g name="Металл"><e name="a" path="/textures/a.png"/><e name="b" path="/textures/b.png"/></g>
    <g name="Черепица"><e name="c" path="/textures/c.png"/><e name="d" path="/textures/d.png"/>
      <e name="e" path="/textures/e.png"/><e name="без пути"/></g>
  </roof>
  <default><rb>/textures/rb.png</rb><rf>/textures/rf.png</rf><gr>/textures/gr.png</gr></default>
  <skydome/>
</textures>)");
    ASSERT_TRUE(set.load(folder.string()));
    // Three usable colours after the built-in entry for no paint; the one without a value and the
    // one that is not hexadecimal are dropped.
    ASSERT_EQ(set.colorNames.size(), 4u);
    EXPECT_EQ(set.colorNames[0], "Без покраски");
    // FF8B4513 splits into FF = 255, 8B = 139, 45 = 69 and 13 = 19.
    const irr::video::SColor walnut(set.colorValues[1]);
    EXPECT_EQ(walnut.getAlpha(), 255u);
    EXPECT_EQ(walnut.getRed(), 139u);
    EXPECT_EQ(walnut.getGreen(), 69u);
    EXPECT_EQ(walnut.getBlue(), 19u);
    EXPECT_EQ(set.colorValues[2], 0xFFFFFFFFu);

    ASSERT_EQ(set.roofPaths.size(), 5u);
    ASSERT_EQ(set.roofGroups.size(), 2u);
    // Group 0 has two entries, so the first of group 1 has flat index 2.
    EXPECT_EQ(irr3D::TextureSet::flatIndex(set.roofGroups, 1, 0), 2);
    EXPECT_EQ(set.roofPaths[2], folder.string() + "/textures/c.png");
    // The default section decides here, not the first roof entry a.png.
    EXPECT_EQ(set.currentPaths[irr3D::TextureSet::kRoofPath], folder.string() + "/textures/rf.png");
    EXPECT_EQ(set.currentPaths[irr3D::TextureSet::kRoundLogPath], folder.string() + "/textures/rb.png");
    // An empty element leaves the path empty instead of yielding the bare folder.
    EXPECT_TRUE(set.currentPaths[irr3D::TextureSet::kSkyDomePath].empty());
    EXPECT_EQ(set.currentColors[0].color, 0xFFFFFFFFu);
}

TEST_F(TextureTable, MissingOrBrokenFileGivesEmptyListsAndNoPaint)
{
    EXPECT_FALSE(set.load(folder.string()));
    EXPECT_TRUE(set.colorNames.empty());
    EXPECT_TRUE(set.roofPaths.empty());
    // The root element is never closed. The colour read before the error must not survive it.
    write("<textures><colors><c name='x' color='FF000000'/></colors>");
    EXPECT_FALSE(set.load(folder.string()));
    EXPECT_TRUE(set.colorNames.empty());
    // Without a default section the house must not draw black.
    for (const auto& c : set.currentColors)
        EXPECT_EQ(c.color, 0xFFFFFFFFu);
}

TEST_F(TextureTable, ChoicesOutsideTheListsChangeNothing)
{
    write("<t><floor><f name='Доска' path='/f1.png'/><f name='Паркет' path='/f2.png'/></floor>"
          "<colors><c name='Орех' color='FF8B4513'/></colors></t>");
    ASSERT_TRUE(set.load(folder.string()));
    // Without a default section the first floor of the list is current.
    EXPECT_EQ(set.currentPaths[irr3D::TextureSet::kFloorPath], folder.string() + "/f1.png");
    EXPECT_FALSE(set.chooseFloor(nullptr, 5));
    EXPECT_TRUE(set.chooseFloor(nullptr, 1));
    EXPECT_EQ(set.currentPaths[irr3D::TextureSet::kFloorPath], folder.string() + "/f2.png");
    irr::video::SColor c;
    // The list holds no paint at 0 and the one colour at 1, so 2 is the first index outside it.
    EXPECT_FALSE(set.chooseColour(nullptr, irr3D::TextureSet::kLogs, 2, c));
    ASSERT_TRUE(set.chooseColour(nullptr, irr3D::TextureSet::kLogs, 1, c));
    EXPECT_EQ(c.color, 0xFF8B4513u);
    EXPECT_EQ(set.materials[irr3D::TextureSet::kRoundLog].DiffuseColor.color, 0xFF8B4513u);
    ASSERT_TRUE(set.chooseColour(nullptr, irr3D::TextureSet::kLogs, 0, c));
    EXPECT_EQ(set.currentColors[irr3D::TextureSet::kLogs].color, 0xFFFFFFFFu);
}

}  // namespace
