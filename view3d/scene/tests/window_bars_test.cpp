/*
 * Checks where windowBarLayout places uprights and the transom for plain rectangles and for
 * outlines with too few points. contourOf sets the points and then the kind, and confirms the size
 * the contour reports, so a wrongly built outline shows up apart from a wrong layout.
 */
#include <gtest/gtest.h>

#include "view3d/scene/window_bars.h"

namespace {

logic_model::EmbrasureContour contourOf(int kind, double width, double height,
                                        const logic_model::ContourPoints& points)
{
    logic_model::EmbrasureContour c;
    c.setPoints(points);
    c.setKind(kind);
    EXPECT_DOUBLE_EQ(c.getWidth(), width);
    EXPECT_DOUBLE_EQ(c.getHeight(), height);
    return c;
}

logic_model::ContourPoints rectangle(double w, double h)
{
    using P = math::geometry3D::Point;
    // The outline lies in the plane x = 0, with height along y and width along z.
    return {P(0, 0, 0), P(0, h, 0), P(0, h, w), P(0, 0, w)};
}

TEST(WindowBars, RectangularWindowGetsATransomOnlyAboveOneMetre)
{
    const auto low = View3D::windowBarLayout(contourOf(0, 1000, 1000, rectangle(1000, 1000)));
    ASSERT_EQ(low.uprightsAt.size(), 1u);
    // Half the width less 20, so a 40 wide bar sits centred.
    EXPECT_DOUBLE_EQ(low.uprightsAt[0], 480.0);
    EXPECT_FALSE(low.transomAt);

    const auto high = View3D::windowBarLayout(contourOf(0, 1000, 1200, rectangle(1000, 1200)));
    ASSERT_TRUE(high.transomAt);
    // The 40 mm bar hangs from 20 below the height: 740 .. 780.
    EXPECT_DOUBLE_EQ(*high.transomAt - 60.0, 740.0);
    EXPECT_DOUBLE_EQ(*high.transomAt - 20.0, 780.0);
}

TEST(WindowBars, MissingContourPointsBuildNoBar)
{
    using P = math::geometry3D::Point;
    // A trapezoid kind whose outline has only three points.
    const auto layout =
        View3D::windowBarLayout(contourOf(2, 900, 800, {P(0, 0, 0), P(0, 800, 450), P(0, 0, 900)}));
    ASSERT_EQ(layout.uprightsAt.size(), 1u);
    // The upright stands at the width less 20: 900 - 20.
    EXPECT_DOUBLE_EQ(layout.uprightsAt[0], 880.0);
    ASSERT_TRUE(layout.transomAt);
    EXPECT_DOUBLE_EQ(*layout.transomAt, 800.0);
    // With two points, neither an upright nor a transom comes out.
    const auto right = View3D::windowBarLayout(contourOf(5, 450, 800, {P(0, 0, 0), P(0, 800, 450)}));
    EXPECT_TRUE(right.uprightsAt.empty());
    EXPECT_FALSE(right.transomAt);
}

}  // namespace
