// Scene items: drawing of visible parts, the tree links, names; materials on
// the GL table; the texture pool's records and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "view2d/framework/tests/gl_recorder.h"
#include "view3d/scene/material.h"
#include "view3d/scene/scene_item.h"
#include "view3d/scene/texture_pool.h"

namespace {

using view2d_test::GlCall;
using view2d_test::GlRecorder;

// Counts its draws, so tests see which parts a view reached.
class CountingItem : public View3D::SceneItem {
public:
    // Kept apart, so that a part reached through the wrong kind of drawing shows up.
    int draws = 0;
    int plainDraws = 0;
    void draw() override { ++draws; }
    void drawPlain() override { ++plainDraws; }
};

TEST(SceneItems, InvisiblePartIsSkippedWhileTheOthersDraw)
{
    auto a = std::make_shared<CountingItem>();
    auto b = std::make_shared<CountingItem>();
    auto c = std::make_shared<CountingItem>();
    // The item given to the constructor counts as a part like those added later, so a must be
    // drawn too.
    View3D::ModelElementView view(a, nullptr);
    view.addPart(b);
    view.addPart(c);
    // Hides the middle part: a loop that stopped at the first invisible part, instead of skipping
    // it, would leave c at 0.
    b->setVisible(false);
    view.draw();
    view.drawPlain();
    EXPECT_EQ(1, a->draws);
    EXPECT_EQ(0, b->draws);
    EXPECT_EQ(1, c->draws);
    EXPECT_EQ(1, a->plainDraws);
    EXPECT_EQ(0, b->plainDraws);
    EXPECT_EQ(1, c->plainDraws);
}

// Follows items from parent to parent. A tree parent lists its children in the order they joined,
// and an item must leave the old list when it joins a new one, so that no child is listed twice.
TEST(SceneItems, ParentLinks)
{
    View3D::WallView wall(nullptr);
    View3D::WallView other(nullptr);
    auto part = std::make_shared<CountingItem>();
    // The test looks only at the links, so both beams can share one part and do without model
    // objects.
    View3D::WallBeamView first(nullptr, part, nullptr);
    View3D::WallBeamView second(nullptr, part, nullptr);
    first.setParent(&wall);
    second.setParent(&wall);
    ASSERT_EQ((std::vector<View3D::SceneItem*>{&first, &second}), wall.getChildren());
    // The same parent again moves the item to the end.
    first.setParent(&wall);
    EXPECT_EQ((std::vector<View3D::SceneItem*>{&second, &first}), wall.getChildren());
    first.setParent(&other);
    EXPECT_EQ(std::vector<View3D::SceneItem*>{&second}, wall.getChildren());
    EXPECT_EQ(std::vector<View3D::SceneItem*>{&first}, other.getChildren());
    // A parent that is no tree item joins no list, and leaving it removes nothing.
    CountingItem plain;
    second.setParent(&plain);
    EXPECT_EQ(&plain, second.getParent());
    // Changing to such a parent must still take the item out of its old list.
    EXPECT_TRUE(wall.getChildren().empty());
    second.setParent(&other);
    EXPECT_EQ((std::vector<View3D::SceneItem*>{&first, &second}), other.getChildren());
}

TEST(SceneItems, NamesAreExactAndPickIdsNameWallsAndLogs)
{
    CountingItem item;
    item.setName("Roof");
    EXPECT_TRUE(item.hasName("Roof"));
    EXPECT_FALSE(item.hasName("roof"));
    EXPECT_EQ(0, item.getPickId());
    // The two variables only lend distinct addresses for the model pointers. Pick ids are compared
    // as addresses, so the views must not read through these pointers.
    int log = 0, wall = 0;
    View3D::WallBeamView beam(reinterpret_cast<const logic_model::Beam*>(&log), std::make_shared<CountingItem>(),
                              reinterpret_cast<const logic_model::Wall*>(&wall));
    // The view knows both its beam and its wall; the pick id has to be the beam's, or a single log
    // could not be told from its wall.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(&log), beam.getPickId());
    View3D::WallView wallView(reinterpret_cast<const logic_model::Wall*>(&wall));
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(&wall), wallView.getPickId());
}

// Two materials with the same texture name go through the pool one after the other. The recorder
// in place of the real GL keeps each call with its arguments, so both order and values can be
// compared.
TEST(Materials, ApplyBindsTheSharedTextureThenSetsTheColours)
{
    View3D::TexturePoolImpl::create();
    GlRecorder gl;
    View2D::ScopedGlApi scoped(gl);
    View3D::Material a, b;
    a.setTexture("дерево бруска");
    b.setTexture("дерево бруска");
    b.setAmbient({{0.5f, 0.25f, 0.125f, 1.0f}});
    a.apply();
    b.apply();
    // The second apply finds the texture already created and only binds it.
    EXPECT_EQ(1u, gl.count("glGenTextures"));
    const auto binds = gl.named("glBindTexture");
    ASSERT_GE(binds.size(), 2u);
    EXPECT_EQ(binds.front().args, binds.back().args);
    EXPECT_EQ(1u, View3D::TexturePoolImpl::instance()->size());
    const auto colours = gl.named("glMaterialfv");
    // Four colours for each apply: entries 0 to 3 belong to a, 4 to 7 to b. The first four show
    // the defaults, black except for white specular, and entry 4 shows the ambient colour set on
    // b.
    ASSERT_EQ(8u, colours.size());
    const double front = GL_FRONT;
    EXPECT_EQ((GlCall{"glMaterialfv", {front, GL_AMBIENT, 0, 0, 0, 1}}), colours[0]);
    EXPECT_EQ((GlCall{"glMaterialfv", {front, GL_DIFFUSE, 0, 0, 0, 1}}), colours[1]);
    EXPECT_EQ((GlCall{"glMaterialfv", {front, GL_SPECULAR, 1, 1, 1, 1}}), colours[2]);
    EXPECT_EQ((GlCall{"glMaterialfv", {front, GL_EMISSION, 0, 0, 0, 1}}), colours[3]);
    EXPECT_EQ((GlCall{"glMaterialfv", {front, GL_AMBIENT, 0.5, 0.25, 0.125, 1}}), colours[4]);
    EXPECT_EQ((GlCall{"glEnable", {GL_TEXTURE_2D}}), gl.calls.front());

    // Emptied so that the first recorded call belongs to the material without a texture.
    gl.clear();
    View3D::Material plain;
    plain.apply();
    EXPECT_EQ((GlCall{"glDisable", {GL_TEXTURE_2D}}), gl.calls.front());
    EXPECT_EQ(0u, gl.count("glBindTexture"));
}

TEST(TexturePool, EveryNameGetsARecordAndMissingPicturesDrawWhite)
{
    View3D::TexturePoolImpl::create();
    View3D::TexturePoolImpl* pool = View3D::TexturePoolImpl::instance();
    logic_model::ProgrammParamsTextures settings;
    // Two different failures are set up: a path that does not exist, and below a file that starts
    // with a PNG signature but holds no picture. Both must end in the same white pixel.
    settings.setPath(logic_model::ProgrammParamsTextures::Beam, "/nonexistent/beam.png");
    const auto broken = std::filesystem::temp_directory_path() / "tarvel_broken_texture.png";
    {
        // The inner block closes the stream, so the bytes are on disk before fill reads the file.
        std::ofstream out(broken, std::ios::binary);
        out << "\x89PNG\r\n\x1a\nnot really";
    }
    settings.setPath(logic_model::ProgrammParamsTextures::Floor, broken.string());
    pool->fill(settings);
    // Can go now, since fill has already run.
    std::filesystem::remove(broken);
    EXPECT_EQ(13u, pool->size());
    for (const auto& role : View3D::kTextureRoles)
        EXPECT_TRUE(pool->has(role.name)) << role.name;
    // The records of the two roles given bad paths above: a single opaque white pixel in RGBA.
    for (const char* name : {"дерево бруска", "пол"}) {
        const auto texture = pool->get(name);
        EXPECT_EQ(1, texture->image.width) << name;
        EXPECT_EQ(1, texture->image.height) << name;
        EXPECT_EQ((std::vector<std::uint8_t>{255, 255, 255, 255}), texture->image.rgba) << name;
    }
    // The default pictures beside the program read as they are.
    EXPECT_GT(pool->get("трава")->image.width, 1);
    // A name nobody filled still draws, white.
    EXPECT_EQ(1, pool->get("нет такой")->image.width);
}

TEST(TextureImages, TgaOfBothKindsReadsTopRowFirst)
{
    // 2 x 2, bottom row first in the file: blue, green / red, white.
    std::vector<std::uint8_t> header(18, 0);
    // Little-endian TGA header: byte 2 is the kind (2 for plain true colour), 12 and 14 are the
    // low bytes of width and height, and 16 holds the bits per pixel. Pixels follow as blue,
    // green, red.
    header[2] = 2;
    header[12] = 2;
    header[14] = 2;
    header[16] = 24;
    std::vector<std::uint8_t> plain = header;
    for (std::uint8_t v : {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255})
        plain.push_back(v);
    std::string error;
    const View3D::TextureImage a = View3D::decodeTga(plain, error);
    ASSERT_EQ(2, a.width) << error;
    // Red and white are the top row.
    EXPECT_EQ((std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 255}),
              a.rgba);
    std::vector<std::uint8_t> rle = header;
    // Kind 10 is run-length coded. 0x01 announces two literal pixels, blue and green; 0x81 repeats
    // the next pixel, red, twice. The file's bottom row is thus blue and green, and the red pair
    // comes first in the result.
    rle[2] = 10;
    for (std::uint8_t v : {0x01, 255, 0, 0, 0, 255, 0, 0x81, 0, 0, 255})
        rle.push_back(v);
    const View3D::TextureImage b = View3D::decodeTga(rle, error);
    ASSERT_EQ(2, b.height) << error;
    EXPECT_EQ((std::vector<std::uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255}), b.rgba);
    // Cut short or absurd: empty with a reason.
    plain.resize(plain.size() - 3);
    // Three bytes short is exactly one missing pixel, which must reject the whole picture rather
    // than give a partial one.
    EXPECT_TRUE(View3D::decodeTga(plain, error).isEmpty());
    // The high byte of the width: 0xFF02 makes 65282 columns, with no pixel data behind the header
    // at all.
    header[13] = 0xFF;
    EXPECT_TRUE(View3D::decodeTga(header, error).isEmpty());
}

}  // namespace
