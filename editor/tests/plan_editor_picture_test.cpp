// The plan editor drawn off screen: a 6 x 9 m house of four walls on white,
// each wall where the editor's mapping puts it, the caption box in the
// top-left corner. The picture is kept for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tests/offscreen_surface.h"
#include "editor/tests/plan_editor_fixture.h"
#include "model/walls/wall.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/frame_backdrop.h"
#include "view2d/framework/plan_mapping.h"

namespace {

using math::geometry2D::Point;

bool isWhite(const platform::OffscreenGlContext::Rgba& p) { return p.r > 250 && p.g > 250 && p.b > 250; }
bool isDark(const platform::OffscreenGlContext::Rgba& p) { return p.r < 80 && p.g < 80 && p.b < 80; }

class PlanEditorPicture : public editor_test::PlanEditorFixture {};

TEST_F(PlanEditorPicture, HouseOf6x9MetresOnWhiteWithItsCaption)
{
    editor_test::OffscreenSurface surface(kWindowWidth, kWindowHeight);
    ASSERT_TRUE(surface.isReady());
    addWallProfile();
    plan().setTool(model_editor::kAddWallRectToolCode);
    clickAt(500, 500);
    clickAt(9500, 6500);
    ASSERT_EQ(house().getWallsCount(), 4);
    // The plan came into view whole with its bubbles; the picture is read
    // at the fixture's scale, where the grid leaves the checked points white.
    showModelRectangle();
    plan().setDefaultTool();
    plan().showCursor(false);
    plan().render();

    const std::filesystem::path file =
        std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "plan_editor_6x9.png";
    EXPECT_TRUE(platform::writeRgbaPng(file, kWindowWidth, kWindowHeight, surface.context().readRgba()));

    const auto pixelOf = [&](const Point& model) {
        const Point w = plan().worldToScreen(model);
        return surface.pixel(static_cast<int>(w.x), static_cast<int>(w.y));
    };
    // Inside the rooms and outside the house: white.
    EXPECT_TRUE(isWhite(pixelOf(Point(5000, 3500))));
    EXPECT_TRUE(isWhite(pixelOf(Point(9800, 3500))));
    // The middle of every wall's band is painted.
    for (const auto& view : plan().getViews()) {
        auto* wall = dynamic_cast<View2D::WallView*>(view.get());
        if (!wall)
            continue;
        const Point a = View2D::toPlanPoint(wall->getWall()->getStartPoint());
        const Point b = View2D::toPlanPoint(wall->getWall()->getEndPoint());
        const math::Extent band = wall->getExtent();
        const Point middle((band.left + band.right) / 2, (band.bottom + band.top) / 2);
        EXPECT_FALSE(isWhite(pixelOf(middle))) << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
    // The caption box: white inside next to its text, a dark frame on its left edge.
    const int top = kWindowHeight;
    EXPECT_TRUE(isWhite(surface.pixel(37, top - 42)));
    bool frame = false;
    for (int x = 34; x <= 36; ++x)
        frame = frame || isDark(surface.pixel(x, top - 40));
    EXPECT_TRUE(frame);
    // Some caption text is drawn inside the box.
    int dark = 0;
    for (int x = 40; x < 200; ++x)
        for (int y = top - 40; y < top - 26; ++y)
            dark += isDark(surface.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(dark, 20);
}

// Frames after the first copy their background and grid back instead of
// drawing them: the pictures stay those of the first frame, also after a pan
// there and back.
TEST_F(PlanEditorPicture, FramesWithTheGridCopiedBackAreTheDrawnOnes)
{
    editor_test::OffscreenSurface surface(kWindowWidth, kWindowHeight);
    ASSERT_TRUE(surface.isReady());
    addWallProfile();
    plan().setTool(model_editor::kAddWallRectToolCode);
    clickAt(500, 500);
    clickAt(9500, 6500);
    plan().setDefaultTool();
    plan().render();
    const std::vector<std::uint8_t> first = surface.context().readRgba();
    const std::size_t before = View2D::restoredFrameBackdrops();
    plan().render();
    plan().render();
    EXPECT_GT(View2D::restoredFrameBackdrops(), before);
    EXPECT_EQ(surface.context().readRgba(), first);

    plan().panBy(130.0, -70.0);
    plan().render();
    EXPECT_NE(surface.context().readRgba(), first);
    plan().panBy(-130.0, 70.0);
    const std::size_t beforeBack = View2D::restoredFrameBackdrops();
    plan().render();
    EXPECT_EQ(View2D::restoredFrameBackdrops(), beforeBack + 1);
    EXPECT_EQ(surface.context().readRgba(), first);
}

}  // namespace
