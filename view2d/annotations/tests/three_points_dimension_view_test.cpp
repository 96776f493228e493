// Three-point dimensions on sheets: orthogonal and aligned layouts, the
// reading order of the text, the leader of a flipped text, picking.
#include <gtest/gtest.h>

#include "view2d/annotations/tests/annotation_view_support.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using namespace annotations_test;
using View2D::ThreePointsDimensionView;
using View2D::Service::ThreePointsDimension;

// The box is 1000 by 500 with its centre at (500, 250), so k = 0.5, dx = 1000 and dy = 0. As 0 <
// 500 and 1500 lies right of 1000, the height 500 is measured on a vertical line at x 1500.
TEST(ThreePointsDimensionView, ThirdPointRightOfTheBoxMeasuresTheHeight)
{
    ThreePointsDimension dim(Point(0, 0), Point(1000, 500), Point(1500, 250), 0, false);
    ThreePointsDimensionView view(&dim, 1.0);
    const auto& g = view.layout();
    expectPoint(g.d1, 1500, 0);
    expectPoint(g.d2, 1500, 500);
    // The extension lines run 40 past the dimension line, away from the box.
    expectPoint(g.x1, 1540, 0);
    expectPoint(g.x2, 1540, 500);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    const auto label = labels(out).at(0);
    EXPECT_EQ("500", label->getText());
    // The text stands 20 to the left of the dimension line, halfway up, and is turned to read
    // upwards.
    expectPoint(label->getPosition(), 1480, 250);
    EXPECT_DOUBLE_EQ(90.0, label->getAngle());
    EXPECT_EQ(1, label->getHorizontalAlignment());
    const auto all = lines(out);
    // Three lines, two ticks, two slashes. The indexes below rely on the order in which the view
    // pushes them: extension lines, dimension line, ticks, slashes.
    ASSERT_EQ(3u + 2 + 2, all.size());
    expectSegment(*all[0], Point(0, 0), Point(1540, 0));
    expectSegment(*all[2], Point(1500, 500), Point(1500, 0));
    expectSegment(*all[5], Point(1525, -25), Point(1475, 25));
    expectSegment(*all[6], Point(1525, 475), Point(1475, 525));
    EXPECT_EQ(model_editor::kThreePointsDimensionKind, view.getKind());
}

// The first pair runs right to left on a level and keeps its order, giving 180. The second is
// exchanged, so its direction is 225 and the text is turned by another 180 to 405, which looks
// like 45. The third does the same with a direction of about 206.565.
TEST(ThreePointsDimensionView, AlignedLayoutsReadFromLeftToRight)
{
    struct Case {
        Point first, second, third;
        int mode;
        double textAngle;
        Point d1, text;
    };
    const Case cases[] = {
        {Point(1000, 0), Point(0, 0), Point(500, 300), 1, 180, Point(1000, 300), Point(500, 295)},
        // Rising to the right: the points are exchanged.
        {Point(0, 0), Point(1000, 1000), Point(0, 1000), 1, 405, Point(1000, 1000) + math::geometry2D::Vector(-1, 1) * (1000 / std::sqrt(2.0)), Point(0, 0)},
        // Orthogonal with the third point inside the box: aligned, no slashes.
        {Point(0, 0), Point(1000, 500), Point(500, 250), 0, 180 + 206.56505117707798, Point(), Point()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textAngle);
        ThreePointsDimension dim(c.first, c.second, c.third, c.mode, false);
        ThreePointsDimensionView view(&dim, 1.0);
        const auto& g = view.layout();
        EXPECT_NEAR(c.textAngle, g.textAngle, 1e-9);
        EXPECT_FALSE(g.slashes);
        // The angle also tells the cases apart: it is copied from the table, so comparing it
        // exactly is sound here.
        if (c.textAngle == 180) {
            expectPoint(g.d1, c.d1.x, c.d1.y);
            // The third point is 300 from the line of the points, and the extension lines go 30
            // beyond that.
            expectPoint(g.d2, 0, 300);
            expectPoint(g.x1, 1000, 330);
            expectPoint(g.text, c.text.x, c.text.y);
        }
        if (c.textAngle == 405)
            expectPoint(g.p1, 1000, 1000);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        // The label, three lines and two ticks; slashes would add two more.
        EXPECT_EQ(1u + 3 + 2, out.size());
    }
}

// The points are level, so k is 0 and dy / k is infinite: the third point above them selects the
// width, with the middle of the dimension line at (500, 300). The leader starts there, bends at
// the offset point and ends with a shelf 200 long, pointing away from the middle.
TEST(ThreePointsDimensionView, FlippedTextSitsOnALeaderShelf)
{
    ThreePointsDimension dim(Point(0, 0), Point(1000, 0), Point(500, 300), 0, false);
    dim.setFlipped(true);
    dim.setOffsetPoint(Point(-400, 800));
    ThreePointsDimensionView view(&dim, 1.0);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    const auto label = labels(out).at(0);
    expectPoint(label->getPosition(), -400, 810);
    // The offset point is left of the middle, so the text ends at it and lies over the shelf.
    EXPECT_EQ(0, label->getHorizontalAlignment());
    EXPECT_DOUBLE_EQ(0.0, label->getAngle());
    expectPoints(*polylines(out).at(0), {Point(500, 300), Point(-400, 800), Point(-600, 800)});

    // No updateGeometry is needed: the offset point is read from the dimension at each drawing,
    // not kept in the layout.
    dim.setOffsetPoint(Point(1400, 800));
    out.clear();
    view.getPrimitives(out);
    EXPECT_EQ(2, labels(out).at(0)->getHorizontalAlignment());
    expectPoint(polylines(out).at(0)->getPoints().back(), 1600, 800);
}

// The points are 29 and 31 from the dimension line at x 1500, and 29 above the extension line at y
// 0. The reach of 30 is not multiplied by the scale, so both scales must agree.
TEST(ThreePointsDimensionView, PickedWithinThirtyAtAnyScale)
{
    ThreePointsDimension dim(Point(0, 0), Point(1000, 500), Point(1500, 250), 0, false);
    for (double scale : {0.5, 4.0}) {
        ThreePointsDimensionView view(&dim, scale);
        EXPECT_TRUE(view.hitTest(Point(1529, 250)));
        EXPECT_FALSE(view.hitTest(Point(1531, 250)));
        EXPECT_TRUE(view.hitTest(Point(700, 29)));
        // Holds the corner (1500, 0), where an extension line meets the dimension line.
        EXPECT_TRUE(view.hitTestRect(math::Extent(1400, -100, 1600, 100, 0, 0)));
        // Lies between the extension lines at y 0 and 500 and left of the dimension line, so it
        // touches nothing although it is inside the box of the points.
        EXPECT_FALSE(view.hitTestRect(math::Extent(100, 100, 900, 200, 0, 0)));
    }
}

TEST(ThreePointsDimensionView, ColoursAndCoincidentPoints)
{
    ThreePointsDimension dim(Point(0, 0), Point(1000, 500), Point(1500, 250), 0, false);
    ThreePointsDimensionView view(&dim, 1.0);
    view.select();
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    EXPECT_EQ(View2D::Color(1, 0, 0, 1), out.front()->getColor());
    // Still selected, yet a disabled view goes back to the plain annotation colour.
    view.disable();
    out.clear();
    view.getPrimitives(out);
    EXPECT_EQ(View2D::Color(0, 0.1, 0.5, 1), out.front()->getColor());
    out.clear();
    // Reports are black whatever the state, here both selected and disabled.
    view.getReportPrimitives(out);
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color::black(), p->getColor());

    // Two equal points give no direction to measure along, so nothing is drawn and even the point
    // itself is not picked.
    ThreePointsDimension point(Point(7, 7), Point(7, 7), Point(100, 0), 0, false);
    ThreePointsDimensionView nothing(&point, 1.0);
    out.clear();
    nothing.getPrimitives(out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(nothing.hitTest(Point(7, 7)));
}

TEST(ThreePointsDimensionView, ExtentHoldsTheMeasuredText)
{
    // Only this test asks for the size of the text, so only it needs the context.
    view2d_test::OffscreenCanvas canvas(64, 64);
    ASSERT_TRUE(canvas.isReady());
    ThreePointsDimension dim(Point(0, 0), Point(1000, 0), Point(500, -300), 0, false);
    ThreePointsDimensionView view(&dim, 1.0);
    const math::Extent e = view.getExtent();
    // Slashes 25 past the line's ends; extension lines 40 below it.
    EXPECT_DOUBLE_EQ(-25.0, e.left);
    // The ticks do not reach as far as the slashes: 35 along a diagonal is about 24.7 sideways.
    EXPECT_DOUBLE_EQ(1025.0, e.right);
    EXPECT_DOUBLE_EQ(-340.0, e.bottom);
    // The text stands 20 above the line at y -300, as high as it measures.
    EXPECT_GT(e.top, -280.0 + 8);
}

}  // namespace
