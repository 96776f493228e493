// The roof editor drawn off screen: the gable-roofed 6 x 9 m house with the
// house's axes, each bubble beside the plan where the axis's window
// placement puts it. The picture is kept for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tests/offscreen_surface.h"
#include "editor/tests/roof_editor_fixture.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/axis_view.h"

namespace roof_editor_test {
namespace {

using math::geometry2D::Point;

constexpr int kWidth = 800;
constexpr int kHeight = 700;

bool isWhite(const platform::OffscreenGlContext::Rgba& p) { return p.r > 250 && p.g > 250 && p.b > 250; }

using RoofEditorPicture = RoofEditorFixture;

TEST_F(RoofEditorPicture, AxisBubblesStandBesideTheRoofPlan)
{
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    ASSERT_TRUE(surface.isReady());
    openRoof(3000, true);
    editor().resize(kWidth, kHeight);
    editor().zoomToExtents();
    // The bubbles stand a fixed number of pixels outside the fitted plan:
    // room for them.
    editor().zoomAbout(Point(3000, 4500), 1.3);
    editor().showCursor(false);
    editor().render();

    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "roof_editor_axes.png";
    EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, surface.context().readRgba()));

    int bubbles = 0;
    for (const auto& view : editor().getSegmentViews()) {
        if (!dynamic_cast<const View2D::AxisView*>(view.get()))
            continue;
        const auto* axis = static_cast<const View2D::Service::Axis*>(view->getModelElement());
        SCOPED_TRACE(axis->getName());
        // Straight axes: the bubble stands one window step per tier left of
        // (horizontal) or below (vertical) the axis's end.
        Point centre = editor().worldToScreen(axis->getPosition());
        const double shift = View2D::AxisView::kWindowStep * axis->getIndex();
        if (axis->getAngle() == 0.0)
            centre.x -= shift;
        else
            centre.y -= shift;
        ASSERT_TRUE(centre.x > 20 && centre.x < kWidth - 20 && centre.y > 20 && centre.y < kHeight - 20)
            << centre.x << ", " << centre.y;
        // The circle: painted at its radius on all four sides.
        const double r = View2D::AxisView::kWindowRadius;
        for (const Point& d : {Point(r, 0), Point(-r, 0), Point(0, r), Point(0, -r)}) {
            bool painted = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    painted = painted || !isWhite(surface.pixel(static_cast<int>(centre.x + d.x) + dx,
                                                                static_cast<int>(centre.y + d.y) + dy));
            EXPECT_TRUE(painted) << d.x << ", " << d.y;
        }
        ++bubbles;
    }
    EXPECT_EQ(bubbles, 4);
}

}  // namespace
}  // namespace roof_editor_test
