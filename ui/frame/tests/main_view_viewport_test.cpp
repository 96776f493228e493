/*
 * Checks how the 21000 by 19700 world is fitted into windows of other shapes and how its points
 * land on the resulting screen rectangle.
 */
#include <gtest/gtest.h>

#include "ui/frame/main_view_viewport.h"

namespace {

using gui::Viewport;

TEST(Letterbox, WorldKeepsItsAspectInsideTheWindow)
{
    struct Case {
        int cx, cy;
        Viewport expected;
    };
    // At 1000 x 500 the height limits: 21000 * 500 / 19700 = 532.99 is cut to 532, and the band of
    // 233.5 to 233.
    const Case cases[] = {
        {1000, 500, {233, 0, 532, 500}},   // bands left and right
        {500, 1000, {0, 265, 500, 469}},   // bands above and below
        {2100, 1970, {0, 0, 2100, 1970}},  // the world's own aspect
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::letterboxViewport(c.cx, c.cy, 21000, 19700, 0), c.expected) << c.cx << " x " << c.cy;
}

TEST(ViewportMapping, MapsTheWorldOntoTheScreenRectangle)
{
    gui::ViewportMapping mapping;
    EXPECT_DOUBLE_EQ(mapping.worldWidth(), 21000);
    EXPECT_DOUBLE_EQ(mapping.worldHeight(), 19700);
    // The second point is the opposite corner, not a size: 233 + 532 = 765.
    mapping.setScreenRect({233, 0}, {765, 500});
    const auto corner = mapping.toScreen({21000, 19700});
    EXPECT_NEAR(corner.x, 765, 1e-9);
    EXPECT_NEAR(corner.y, 500, 1e-9);
    const auto origin = mapping.toScreen({0, 0});
    EXPECT_NEAR(origin.x, 233, 1e-9);
    EXPECT_NEAR(origin.y, 0, 1e-9);
}

}  // namespace
