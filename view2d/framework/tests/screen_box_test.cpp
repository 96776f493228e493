// A text drawn in window pixels lies inside its screen box, whatever its
// alignment and angle, and the box is not much larger than what is drawn:
// read off the pixels of the drawn text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/screen_box.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry2D::Point;
using view2d_test::OffscreenCanvas;

// Draws a label in screen mode for 72 combinations of text, alignment and angle, finds the bounds
// of the painted pixels and compares them with what screenBox gives for the same label. The
// painted bounds may pass the box by one pixel at most, and at right angles they must also fill
// more than 0.6 of it. One canvas serves all combinations, so it is cleared before each drawing.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Starts as an inside-out range, so the first painted pixel sets all four sides. If nothing is
// painted, right stays below left.
struct Painted {
    int left = kWidth, bottom = kHeight, right = -1, top = -1;
};

TEST(ScreenBox, ATextDrawnOnScreenLiesInItsBox)
{
    OffscreenCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.isReady());
    Text::GLFontManager::Instance().setScreenMode();
    for (const char* text : {"Б12", "3000\r\nряд 15"}) {
        for (int horizontal : {0, 1, 2}) {
            for (int vertical : {0, 1, 2, 3}) {
                for (double angle : {0.0, 90.0, 30.0}) {
                    canvas.clear(View2D::Color(1, 1, 1, 1));
                    auto label = boost::make_shared<View2D::Label2D>();
                    label->setText(text);
                    TextStyle style;
                    style.height = 16;
                    label->setTextStyle(style);
                    label->setHorizontalAlignment(horizontal);
                    label->setVerticalAlignment(vertical);
                    label->setAngle(angle);
                    label->setColor(View2D::Color::black());
                    // The middle of the canvas leaves room for the text to extend either way as
                    // alignment and angle change.
                    label->setPosition(Point(kWidth / 2, kHeight / 2));
                    View2D::renderPrimitives({label});
                    const std::vector<std::uint8_t> rgba = canvas.context().readRgba();
                    Painted p;
                    for (int y = 0; y < kHeight; ++y) {
                        for (int x = 0; x < kWidth; ++x) {
                            // Four bytes per pixel, row by row from the bottom: pixel (200, 150)
                            // starts at byte (150 * 400 + 200) * 4 = 240800.
                            const std::uint8_t* c = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                            // Nearly white pixels count as background, so the faint fringe of
                            // smoothed glyphs does not widen the bounds.
                            if (c[0] > 200 && c[1] > 200 && c[2] > 200)
                                continue;
                            p.left = std::min(p.left, x);
                            p.right = std::max(p.right, x);
                            p.bottom = std::min(p.bottom, y);
                            p.top = std::max(p.top, y);
                        }
                    }
                    const std::string what = std::string(text) + " " + std::to_string(horizontal) + "/" +
                                             std::to_string(vertical) + " at " + std::to_string(angle);
                    // Fails when no pixel was painted, and stops there because the bounds would
                    // mean nothing.
                    ASSERT_GE(p.right, p.left) << what;
                    const math::Extent box = View2D::screenBox(*label);
                    EXPECT_GE(p.left, box.left - 1) << what;
                    EXPECT_LE(p.right, box.right + 1) << what;
                    EXPECT_GE(p.bottom, box.bottom - 1) << what;
                    EXPECT_LE(p.top, box.top + 1) << what;
                    // At 30 degrees an upright box round tilted text has empty corners, so the
                    // tightness check is kept to right angles. A box 50 wide needs painted bounds
                    // more than 30 apart.
                    if (angle == 0.0 || angle == 90.0) {
                        EXPECT_GT(p.right - p.left, 0.6 * box.width()) << what;
                        EXPECT_GT(p.top - p.bottom, 0.6 * box.height()) << what;
                    }
                }
            }
        }
    }
}

}  // namespace
