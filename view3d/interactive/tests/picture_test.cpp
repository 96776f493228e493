// Pictures of the OpenGL viewer under the test display: the test house from
// the front, read from the back buffer before the swap.
#include <GL/gl.h>
#include <png.h>

// libjpeg's header takes size_t and FILE from whoever includes it.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <set>

#include "platform/files/folders.h"
#include "view3d/interactive/irr_camera_node.h"
#include "view3d/interactive/irr_viewer.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/interactive/tests/x11_host.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

using Pixels = std::vector<std::uint8_t>;

bool writePng(const std::filesystem::path& path, const Pixels& bottomUp)
{
    std::filesystem::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = kHeight - 1; y >= 0; --y)
        png_write_row(png, const_cast<png_bytep>(&bottomUp[static_cast<std::size_t>(y) * kWidth * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

struct Rgb {
    int r, g, b;
};

// (x, y) from the top left.
Rgb at(const Pixels& p, int x, int y)
{
    const std::uint8_t* q = &p[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4];
    return {q[0], q[1], q[2]};
}

bool isWood(Rgb c) { return c.r > c.g && c.g > c.b && c.r - c.b > 30; }
bool isGrass(Rgb c) { return c.g > c.r && c.g > c.b; }
bool isSky(Rgb c) { return c.b > c.r && c.b > c.g; }
bool isWhite(Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; }

::testing::AssertionResult looks(bool (*test)(Rgb), const char* what, const Pixels& p, int x, int y)
{
    const Rgb c = at(p, x, y);
    if (test(c))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " expected at (" << x << ", " << y << "), found (" << c.r << ", "
                                         << c.g << ", " << c.b << ")";
}

class ViewerPicture : public irr3d_test::TestHouseFixture {
protected:
    void SetUp() override { start([this] { buildTestHouse(); }); }
    void start(const std::function<void()>& build)
    {
        TestHouseFixture::SetUp();
        if (!host.hasDisplay())
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(viewer.getTextures().load(platform::programFolder().string()));
        viewer.setWindowHost(&host);
        viewer.getRandom().seed(3);
        viewer.setFrameHook([this] {
            backBuffer.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, backBuffer.data());
        });
        build();
        ASSERT_TRUE(viewer.createDevice());
        viewer.rebuildScene();
        viewer.setCameraMode(4);
    }
    void TearDown() override
    {
        viewer.destroyDevice();
        TestHouseFixture::TearDown();
    }
    const Pixels& frame()
    {
        for (int i = 0; i < 2; ++i)
            viewer.renderFrame();
        return backBuffer;
    }
    static std::filesystem::path artifact(const char* name)
    {
        return std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name;
    }

    irr3d_test::X11Host host{kWidth, kHeight};
    irr3D::irrViewer viewer;
    Pixels backBuffer;
};

TEST_F(ViewerPicture, FrontViewShowsWoodSkyAndGround)
{
    const Pixels& p = frame();
    ASSERT_EQ(p.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    EXPECT_TRUE(writePng(artifact("view3d_front.png"), p));
    EXPECT_TRUE(looks(isWood, "wood", p, 320, 240));
    EXPECT_TRUE(looks(isSky, "sky", p, 320, 60));
    EXPECT_TRUE(looks(isGrass, "ground", p, 320, 420));
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < p.size(); i += 4)
        colours.insert(static_cast<std::uint32_t>(p[i] << 16 | p[i + 1] << 8 | p[i + 2]));
    EXPECT_GT(colours.size(), 100u);
}

TEST_F(ViewerPicture, WithoutSurroundingsTheHouseStandsOnWhite)
{
    viewer.toggleKindVisibility(9);
    const Pixels p = frame();
    EXPECT_TRUE(writePng(artifact("view3d_front_bare.png"), p));
    EXPECT_TRUE(looks(isWood, "wood", p, 320, 240));
    for (auto [x, y] : {std::pair{320, 60}, {20, 240}, {620, 240}, {320, 420}})
        EXPECT_TRUE(looks(isWhite, "white", p, x, y));

    // What was swapped to the window is what the back buffer held.
    host.raise();
    const Pixels shown = frame();
    const Pixels window = host.windowRgba();
    ASSERT_EQ(window.size(), shown.size());
    for (auto [x, y] : {std::pair{320, 240}, {320, 60}, {100, 300}}) {
        const Rgb a = at(shown, x, y);
        const Rgb b = at(window, x, y);
        EXPECT_NEAR(a.r, b.r, 2) << x << "," << y;
        EXPECT_NEAR(a.g, b.g, 2) << x << "," << y;
        EXPECT_NEAR(a.b, b.b, 2) << x << "," << y;
    }

    viewer.toggleKindVisibility(2);
    const Pixels noWalls = frame();
    EXPECT_TRUE(looks(isWhite, "white", noWalls, 320, 240));
    viewer.toggleKindVisibility(12);
}

// A JPEG file's pixels as libjpeg reads them, bottom row first like the
// back buffer, with an alpha of 255; empty when it is no JPEG of the size.
// libjpeg's default on a broken file ends the process: a test must fail
// instead, so the error returns to the reader's setjmp.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

Pixels readJpeg(const std::string& bytes)
{
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->back, 1);
    };
    Pixels pixels;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == static_cast<unsigned>(kWidth) && info.output_height == static_cast<unsigned>(kHeight)) {
        pixels.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 255);
        std::vector<unsigned char> row(static_cast<std::size_t>(kWidth) * 3);
        while (info.output_scanline < info.output_height) {
            const int y = kHeight - 1 - static_cast<int>(info.output_scanline);
            unsigned char* rows[] = {row.data()};
            jpeg_read_scanlines(&info, rows, 1);
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4 + c] = row[x * 3 + c];
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return pixels;
}

// "Сохранить вид в JPG": the house as the view shows it, not the black of a
// front buffer nor another frame's size.
TEST_F(ViewerPicture, SavedPictureIsTheViewAsShown)
{
    const Pixels shown = frame();
    const std::string jpeg = viewer.pictureAsJpeg();
    ASSERT_GT(jpeg.size(), 1000u);
    std::ofstream(artifact("view3d_saved.jpg"), std::ios::binary) << jpeg;
    const Pixels saved = readJpeg(jpeg);
    ASSERT_EQ(shown.size(), saved.size());
    EXPECT_TRUE(looks(isWood, "wood", saved, 320, 240));
    EXPECT_TRUE(looks(isSky, "sky", saved, 320, 60));
    EXPECT_TRUE(looks(isGrass, "ground", saved, 320, 420));
    // The same picture, but for what the compression leaves out.
    long difference = 0;
    for (std::size_t i = 0; i < shown.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            difference += std::abs(int(shown[i + c]) - int(saved[i + c]));
    EXPECT_LT(difference / static_cast<long>(shown.size() / 4 * 3), 8);
}

// The L house of two rooms, surroundings hidden: the walls, the door, the
// window and the column stand where the plan draws them (x to the right, y
// up), not at their mirror images.
class ViewerTopPicture : public ViewerPicture {
protected:
    void SetUp() override
    {
        start([this] { buildLHouse(); });
        viewer.toggleKindVisibility(9);
        viewer.setCameraMode(6);
    }
    // Where the lens of 60 degrees shows a point at the distance in front of
    // the camera, given across (right) and up the picture from its middle.
    static std::pair<int, int> pixel(double across, double up, double distance)
    {
        const double half = distance * std::tan(M_PI / 6.0);
        const double aspect = double(kWidth) / kHeight;
        return {static_cast<int>(std::lround(kWidth / 2.0 * (1.0 + across / (half * aspect)))),
                static_cast<int>(std::lround(kHeight / 2.0 * (1.0 - up / half)))};
    }
    // The top view: the camera stands above the house's centre, plan y up
    // the picture.
    std::pair<int, int> topPixel(double x, double y, double height) const
    {
        const math::Extent e = house().getExtent();
        return pixel(x - std::round((e.zmin + e.zmax) / 2.0), y - std::round((e.left + e.right) / 2.0),
                     viewer.getCamera()->getPosition().Y - height);
    }
    // The front view: the camera looks up the plan from below the house, at
    // its middle height.
    std::pair<int, int> frontPixel(double x, double y, double height) const
    {
        const math::Extent e = house().getExtent();
        const double cy = (e.bottom + e.top) / 2.0;
        const double cameraX = viewer.getCamera()->getPosition().X;
        return pixel(x - std::round((e.zmin + e.zmax) / 2.0), height - cy,
                     y - std::round((e.left + e.right) / 2.0) - cameraX);
    }
    double wallTop() const { return house().getExtent().top; }
};

TEST_F(ViewerTopPicture, TopViewShowsTheHouseTheWayThePlanDoes)
{
    const Pixels p = frame();
    EXPECT_TRUE(writePng(artifact("view3d_top_l_house.png"), p));
    const double top = wallTop();
    // The wall that closes the left room at the top, and the notch's wall
    // across the middle of the right half.
    for (auto [x, y] : {std::pair{1750.0, 5000.0}, {5250.0, 2500.0}, {7000.0, 1250.0}}) {
        const auto [px, py] = topPixel(x, y, top);
        EXPECT_TRUE(looks(isWood, "a wall", p, px, py)) << "plan " << x << ", " << y;
    }
    // Their mirror images across the house's middle: the notch at the top
    // right and the floor of the left room.
    for (auto [x, y] : {std::pair{5250.0, 5000.0}, {1750.0, 2500.0}}) {
        const auto [px, py] = topPixel(x, y, top);
        EXPECT_TRUE(looks(isWhite, "no wall", p, px, py)) << "plan " << x << ", " << y;
    }
}

TEST_F(ViewerTopPicture, ColumnStandsUprightWhereThePlanPutsIt)
{
    viewer.toggleKindVisibility(2);  // walls away: the column alone
    viewer.toggleKindVisibility(4);
    const Pixels p = frame();
    EXPECT_TRUE(writePng(artifact("view3d_top_column.png"), p));
    const auto [cx, cy] = topPixel(kColumnX, kColumnY, 2000.0);
    EXPECT_TRUE(looks(isWood, "the column's top", p, cx, cy));
    // Its footprint is the section's: half a metre off in any direction is
    // empty, at the column's foot as at its top.
    for (auto [dx, dy] : {std::pair{500.0, 0.0}, {-500.0, 0.0}, {0.0, 500.0}, {0.0, -500.0}})
        for (double h : {0.0, 2000.0}) {
            const auto [px, py] = topPixel(kColumnX + dx, kColumnY + dy, h);
            EXPECT_TRUE(looks(isWhite, "nothing", p, px, py)) << dx << ", " << dy << " at " << h;
        }
}

TEST_F(ViewerTopPicture, FrontViewShowsTheDoorLeftAndTheWindowRight)
{
    viewer.setCameraMode(4);
    for (unsigned kind : {2u, 3u, 10u})  // the openings alone
        viewer.toggleKindVisibility(kind);
    const Pixels p = frame();
    EXPECT_TRUE(writePng(artifact("view3d_front_openings.png"), p));
    // Below the window's sill the door's leaf, beside it nothing.
    const double doorMiddle = 950.0;
    const double windowMiddle = 5600.0;
    const auto [dx, dy] = frontPixel(doorMiddle, 0.0, 400.0);
    EXPECT_FALSE(looks(isWhite, "white", p, dx, dy)) << "the door's leaf expected at " << dx << ", " << dy;
    const auto [wx, wy] = frontPixel(windowMiddle, 0.0, 400.0);
    EXPECT_TRUE(looks(isWhite, "nothing below the window", p, wx, wy));
    // Above the door, the window's frame.
    const auto [fx, fy] = frontPixel(windowMiddle, 0.0, 2030.0);
    EXPECT_FALSE(looks(isWhite, "white", p, fx, fy)) << "the window's head expected at " << fx << ", " << fy;
    const auto [hx, hy] = frontPixel(doorMiddle, 0.0, 2030.0 + 200.0);
    EXPECT_TRUE(looks(isWhite, "nothing above the door", p, hx, hy));
}

TEST_F(ViewerTopPicture, BackFaceCullingTakesOnlyHiddenFaces)
{
    viewer.toggleKindVisibility(4);  // the logs, the column and the stairs
    const Pixels culled = frame();
    for (irr::video::SMaterial& m : viewer.getTextures().materials)
        m.BackfaceCulling = false;
    const Pixels all = frame();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < culled.size(); i += 4)
        if (culled[i] != all[i] || culled[i + 1] != all[i + 1] || culled[i + 2] != all[i + 2])
            ++differing;
    // The outer faces hide the inner ones: drawing the back faces as well
    // changes next to nothing (a few pixels along edges).
    EXPECT_LT(differing, culled.size() / 4 / 500) << "of " << culled.size() / 4;
}

}  // namespace
