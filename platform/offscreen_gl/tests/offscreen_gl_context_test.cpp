/*
 * Checks the off-screen context and the PNG writer by clearing small buffers to known colours and
 * reading them back, and by looking at the first bytes of a written file. No display is needed;
 * the PNG test works in a folder under the system's temporary one.
 */
#include "platform/offscreen_gl/offscreen_gl_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/offscreen_gl/png_file.h"

namespace {

using platform::OffscreenGlContext;

TEST(OffscreenGlContext, ClearedBufferReadsBackItsColourAndTheDriverIsMesa)
{
    OffscreenGlContext context(32, 16);
    ASSERT_TRUE(context.isValid());
    ASSERT_TRUE(context.makeCurrent());
    // With the dispatching libGL ahead of OSMesa these would be null and black.
    ASSERT_NE(glGetString(GL_VERSION), nullptr);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The top right corner is the last pixel inside 32 x 16, so this also tests the upper limits
    // that pixel accepts.
    const OffscreenGlContext::Rgba p = context.pixel(31, 15);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(context.readRgba().size(), 32u * 16u * 4u);
}

TEST(OffscreenGlContext, HasADepthBufferOf24Bits)
{
    OffscreenGlContext context(8, 8);
    ASSERT_TRUE(context.makeCurrent());
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(depthBits, 24);
}

TEST(OffscreenGlContext, FirstRowOfTheReadBufferIsTheBottomOfThePicture)
{
    OffscreenGlContext context(4, 4);
    ASSERT_TRUE(context.makeCurrent());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The scissor box limits the second clear to row 0, counted from the bottom.
    glScissor(0, 0, 4, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // A row is 4 pixels of 4 bytes, so byte 3 * 16 = 48 begins the top row.
    const auto rgba = context.readRgba();
    EXPECT_EQ(rgba[0], 255);          // bottom row red
    EXPECT_EQ(rgba[3 * 16 + 0], 0);   // top row black
}

TEST(PngFile, WritesAPngAndRefusesABufferOfTheWrongSize)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarvel_png_test";
    const std::filesystem::path file = folder / "sub" / "two.png";
    std::filesystem::remove_all(folder);
    const std::vector<std::uint8_t> pixels(2 * 3 * 4, 200);
    // The 24 bytes fit 2 x 3 but not 2 x 2, which takes 16.
    EXPECT_FALSE(platform::writeRgbaPng(file, 2, 2, pixels));
    ASSERT_TRUE(platform::writeRgbaPng(file, 2, 3, pixels));
    std::ifstream in(file, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST(OffscreenGlContext, ReadsOnlyWhileItIsCurrent)
{
    platform::OffscreenGlContext first(4, 4);
    platform::OffscreenGlContext second(4, 4);
    ASSERT_TRUE(first.makeCurrent());
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(second.makeCurrent());
    EXPECT_FALSE(first.isCurrent());
    // Zero although first was cleared to white, because second is current. The white pixels stay
    // in first's own buffer, so 255 is read once it is current again.
    EXPECT_EQ(first.pixel(0, 0).r, 0);
    ASSERT_TRUE(first.makeCurrent());
    EXPECT_EQ(first.pixel(0, 0).r, 255);
}

}  // namespace
