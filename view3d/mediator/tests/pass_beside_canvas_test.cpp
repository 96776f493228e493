// A snapshot pass beside a canvas that shows text and another context that
// is current meanwhile (the interactive 3D view's): the pass draws in a
// context of its own, gives the thread back the context it found current,
// and the canvas's glyphs read as before, each one.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/snap3d_pass.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/report_snapshot_pass.h"
#include "view3d/mediator/tests/offscreen_snapshot_context.h"
#include "view3d/scene/scene.h"
#include "view3d/scene/texture_pool.h"

namespace {

constexpr int kCell = 64;
// The plan's figures, axis names and a caption's letters, one glyph a cell.
const std::vector<std::string> kGlyphs{"6", "0", "4", "9", "1", "2", "А", "Б", "П", "л"};
const int kWidth = kCell * static_cast<int>(kGlyphs.size());
const int kHeight = 2 * kCell;

TextStyle style(int height)
{
    TextStyle s;
    s.height = height;
    return s;
}

// Every glyph in its cell: the top row with the plan's polygon fonts (world
// mode, one unit a pixel), the bottom row with the texture fonts of captions.
void drawGlyphs()
{
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    fonts.setAngle(0);
    fonts.setAlignment(Text::AlignStart, Text::AlignLastBaseline);
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
        for (const bool world : {true, false}) {
            glPushMatrix();
            glTranslated(kCell * static_cast<double>(i) + 8, world ? kCell + 12 : 12, 0);
            if (world) {
                fonts.setWorldMode();
                fonts.selectFont(style(6));
            } else {
                fonts.setScreenMode();
                fonts.setTextScale(3);
                fonts.selectFont(style(30));
            }
            fonts.drawText(kGlyphs[i]);
            glPopMatrix();
        }
    }
}

// The cell's pixels, row by row.
std::vector<std::uint8_t> cell(const std::vector<std::uint8_t>& rgba, int column, int row)
{
    std::vector<std::uint8_t> out;
    for (int y = row * kCell; y < (row + 1) * kCell; ++y) {
        const auto* line = rgba.data() + (static_cast<std::size_t>(y) * kWidth + column * kCell) * 4;
        out.insert(out.end(), line, line + kCell * 4);
    }
    return out;
}

int inkOf(const std::vector<std::uint8_t>& pixels)
{
    int ink = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        ink += pixels[i] < 128 ? 1 : 0;
    return ink;
}

class PassBesideCanvas : public irr3d_test::TestHouseFixture {
protected:
    void SetUp() override
    {
        TestHouseFixture::SetUp();
        if (!View3D::Logic3DMediator::Instance())
            View3D::Logic3DMediator::create();
        if (!View3D::TexturePoolImpl::instance())
            View3D::TexturePoolImpl::create();
        view3d_test::installOffscreenSnapshotContexts();
        View3D::installReportSnapshotPass();
        View3D::Scene::Instance().clearItems();
        buildTestHouse();
    }
    void TearDown() override
    {
        View3D::installSnap3DPass(nullptr);
        View3D::Scene::Instance().clearItems();
        TestHouseFixture::TearDown();
    }
    // The canvas current with its fonts, one unit a pixel.
    void useCanvas()
    {
        ASSERT_TRUE(canvas.makeCurrent());
        Text::GLFontManager::Instance().useContext(canvas.token());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0, kWidth, 0, kHeight);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    platform::OffscreenGlContext canvas{kWidth, kHeight};
    platform::OffscreenGlContext interactive{64, 64};
};

TEST_F(PassBesideCanvas, CanvasGlyphsReadAsBeforeAndTheContextOfBeforeIsCurrentAgain)
{
    useCanvas();
    drawGlyphs();
    const std::vector<std::uint8_t> before = canvas.readRgba();

    // The interactive view's context is current when the pictures are made.
    ASSERT_TRUE(interactive.makeCurrent());
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    ASSERT_TRUE(pass->begin());
    EXPECT_FALSE(interactive.isCurrent());
    EXPECT_FALSE(canvas.isCurrent());
    // Text in the pass's context: glyphs of its own, by names the canvas
    // uses for others.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, kWidth, 0, kHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    for (const char* text : {"яр5СОПМ", "Вид спереди"}) {
        fonts.setWorldMode();
        fonts.selectFont(style(6));
        fonts.drawText(text);
        fonts.setScreenMode();
        fonts.selectFont(style(30));
        fonts.drawText(text);
    }
    View3D::Snap3DParams params;
    params.name = "Вид спереди";
    params.eye = math::geometry3D::Point(-30000, 1500, 4500);
    params.target = math::geometry3D::Point(0, 1500, 4500);
    params.up = math::geometry3D::Vector(0, 1, 0);
    View3D::Snap3D snap;
    snap.setParams(params);
    pass->take(snap);
    pass->end();
    EXPECT_GT(snap.getImage().getByteSize(), 0u);
    EXPECT_TRUE(interactive.isCurrent()) << "the pass did not give back the context it found current";

    useCanvas();
    drawGlyphs();
    const std::vector<std::uint8_t> after = canvas.readRgba();
    platform::writeRgbaPng(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "pass_beside_canvas_before.png",
                           kWidth, kHeight, before);
    platform::writeRgbaPng(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "pass_beside_canvas_after.png",
                           kWidth, kHeight, after);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < static_cast<int>(kGlyphs.size()); ++column) {
            const std::vector<std::uint8_t> was = cell(before, column, row);
            EXPECT_GT(inkOf(was), 20) << kGlyphs[column] << " row " << row << " was not drawn";
            EXPECT_TRUE(was == cell(after, column, row))
                << "\"" << kGlyphs[column] << "\" of the " << (row == 1 ? "polygon" : "texture")
                << " font reads otherwise after the pass";
        }
    Text::GLFontManager::Instance().releaseContext(canvas.token());
}

}  // namespace
