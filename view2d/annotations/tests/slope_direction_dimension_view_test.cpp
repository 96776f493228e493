// Slope marks: the arrow's direction and place, its window size, the cross of
// a twisted outline, report colours and the state each mark keeps.
#include <gtest/gtest.h>

#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/tests/annotation_view_support.h"

namespace {

using namespace annotations_test;
using P3 = math::geometry3D::Point;
using View2D::SlopeDirectionDimensionView;
using View2D::Service::SlopeDirectionDimension;

// Rising 1000 over 1000 towards +x in the model, square in plan.
SlopeDirectionDimension roof()
{
    // Height is the model's y. The plan takes model z as its x and model x as its y, so falling
    // towards -x in the model means pointing down the page, at 270 degrees.
    return SlopeDirectionDimension({P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 1000, 1000), P3(1000, 1000, 0)}, false);
}

SlopeDirectionDimension twisted()
{
    // The first three points lie in the plane y = x, where the last would need height 1000; it has
    // 0, so no single plane holds the outline.
    return SlopeDirectionDimension({P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 1000, 1000), P3(1000, 0, 0)}, false);
}

const double kTol = 1e-3;

TEST(SlopeDirectionDimensionView, ArrowPointsDownTheSlope)
{
    SlopeDirectionDimension dim = roof();
    SlopeDirectionDimensionView view(&dim, SlopeDirectionDimensionView::kSheetMode, 1.0);
    // The shaft runs 300 from the centre of the square, from y 500 to 200. The barbs start 150
    // back from the tip, at y 350, and 75 to either side, at x 425 and 575.
    EXPECT_NEAR(270.0, view.getDirection(), kTol);
    const auto& a = view.getArrow();
    expectPoint(a.anchor, 500, 500, kTol);
    expectPoint(a.tip, 500, 200, kTol);
    expectPoint(a.barb1, 575, 350, kTol);
    expectPoint(a.barb2, 425, 350, kTol);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    ASSERT_EQ(3u, out.size());
    expectSegment(*lines(out).at(0), Point(500, 500), Point(500, 200), kTol);
    expectPoints(*polylines(out).at(0), {Point(575, 350), Point(500, 200), Point(425, 350)}, kTol);
    const auto label = labels(out).at(0);
    // Rising 1000 over 1000 is atan(1) = 45 degrees.
    EXPECT_EQ("45.0", label->getText());
    expectPoint(label->getPosition(), 500, 600, kTol);
    // The arrow points down: on a sheet its figure stands above the tail,
    // centred across it.
    EXPECT_EQ(1, label->getHorizontalAlignment());
    EXPECT_EQ(2, label->getVerticalAlignment());
    const math::Extent e = view.getExtent();
    EXPECT_NEAR(425, e.left, kTol);
    EXPECT_NEAR(575, e.right, kTol);
    EXPECT_NEAR(200, e.bottom, kTol);
    // The top is the arrow's tail at 500, so the figure at y 600 is not part of the extent.
    EXPECT_NEAR(500, e.top, kTol);
    // The point lies on the shaft and the rectangle covers the whole arrow, yet neither picks it:
    // a mark in sheet mode is not pickable.
    EXPECT_FALSE(view.hitTest(Point(500, 400)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(0, 0, 1000, 1000, 0, 0)));
}

TEST(SlopeDirectionDimensionView, DirectionFollowsTheUpwardNormal)
{
    struct Case {
        std::vector<P3> points;
        double theta;
    };
    // A level face has no way down and falls back to 0, whichever way round its points are listed
    // and at whatever height it lies. The last face rises along model z, which is plan x, so its
    // arrow points back at 180.
    const Case cases[] = {
        {{P3(0, 0, 0), P3(1000, 0, 0), P3(1000, 0, 1000), P3(0, 0, 1000)}, 0},           // level
        {{P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 0, 1000), P3(1000, 0, 0)}, 0},           // level, other way round
        {{P3(0, 500, 0), P3(0, 500, 1000), P3(1000, 500, 1000), P3(1000, 500, 0)}, 0},   // level, raised
        {{P3(0, 0, 0), P3(1000, 0, 0), P3(1000, 1000, 1000), P3(0, 1000, 1000)}, 180},  // rising along z
    };
    for (const Case& c : cases) {
        SlopeDirectionDimension dim(c.points, false);
        SlopeDirectionDimensionView view(&dim, SlopeDirectionDimensionView::kSheetMode, 1.0);
        EXPECT_NEAR(c.theta, view.getDirection(), 1e-9);
        const auto& a = view.getArrow();
        // The tip lies 300 along plan x from the anchor, forwards at 0 degrees and backwards at
        // 180.
        EXPECT_NEAR(a.anchor.x + (c.theta == 0 ? 300 : -300), a.tip.x, 1e-9);
    }
}

TEST(SlopeDirectionDimensionView, WindowArrowIsFortyPixelsLongAtAnyZoom)
{
    SlopeDirectionDimension dim = roof();
    for (double pixelsPerUnit : {0.1, 2.0}) {
        WindowHost host(800, 600, pixelsPerUnit);
        SlopeDirectionDimensionView view(&dim, SlopeDirectionDimensionView::kWindowMode, 1.0);
        view.attachEditor(&host);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        // The centre lands at 50 px or at 1000 px, and in both cases the shaft is 30 px long with
        // the figure about 10 px behind its tail. At 1000 the mark lies outside the 800 by 600
        // window and is still produced.
        const double c = 500 * pixelsPerUnit;
        expectSegment(*lines(out).at(0), Point(c, c), Point(c, c - 30), kTol);
        expectPoint(labels(out).at(0)->getPosition(), c, c + 10, 1.0);
        // The extent stays in model units at the sheet arrow's size, 500 - 300 = 200. Derived from
        // the pixels, it would be 500 - 30 / 2 = 485 at the larger zoom.
        EXPECT_NEAR(200, view.getExtent().bottom, kTol);
    }
}

TEST(SlopeDirectionDimensionView, TwistedOutlineShowsARedCross)
{
    SlopeDirectionDimension dim = twisted();
    for (int mode : {0, 1}) {
        SlopeDirectionDimensionView view(&dim, mode, 1.0);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        ASSERT_EQ(2u, out.size());
        // The cross reaches half an arrow's length from the anchor along each axis: 150 of 300 in
        // mode 0, 15 of 30 in mode 1.
        const double r = mode == 0 ? 150 : 15;
        const auto cross = lines(out);
        const Point a = view.getArrow().anchor;
        expectSegment(*cross[0], Point(a.x - r, a.y - r), Point(a.x + r, a.y + r));
        expectSegment(*cross[1], Point(a.x + r, a.y - r), Point(a.x - r, a.y + r));
        EXPECT_EQ(View2D::Color(1, 0, 0, 1), cross[0]->getColor());
        EXPECT_EQ(2.0, cross[0]->getLineWidth());
        // The report call appends, so without this the first primitive would still be the red line
        // from the call before.
        out.clear();
        view.getReportPrimitives(out);
        EXPECT_EQ(View2D::Color::black(), out.front()->getColor());
    }
}

TEST(SlopeDirectionDimensionView, ReportRecoloursOnlyItsOwnPrimitives)
{
    SlopeDirectionDimension dim = roof();
    SlopeDirectionDimensionView view(&dim, SlopeDirectionDimensionView::kSheetMode, 1.0);
    View2D::PrimitiveList out;
    const View2D::Color green(0, 1, 0, 1);
    // A foreign line goes in first to show that the report adds its three primitives behind it and
    // recolours only those.
    out.push_back(View2D::makeLine(Point(0, 0), Point(1, 1), green));
    view.getReportPrimitives(out);
    ASSERT_EQ(4u, out.size());
    EXPECT_EQ(green, out.front()->getColor());
    for (auto it = std::next(out.begin()); it != out.end(); ++it)
        EXPECT_EQ(View2D::Color::black(), (*it)->getColor());
}

TEST(SlopeDirectionDimensionView, EachMarkKeepsItsOwnHiddenState)
{
    WindowHost host(800, 600);
    // Both roofs have the same points, so their states can't be told apart by geometry. The
    // visible mark reports last and would overwrite the hidden state if the two shared a slot.
    SlopeDirectionDimension first = roof(), second = roof();
    {
        SlopeDirectionDimensionView a(&first, 1, 1.0), b(&second, 1, 1.0);
        a.attachEditor(&host);
        b.attachEditor(&host);
        a.hide();
        a.notifyEditor();
        b.notifyEditor();
    }
    SlopeDirectionDimensionView a(&first, 1, 1.0), b(&second, 1, 1.0);
    a.attachEditor(&host);
    b.attachEditor(&host);
    EXPECT_TRUE(a.isHidden());
    EXPECT_FALSE(b.isHidden());
}

TEST(SlopeDirectionDimensionView, FewerThanThreePointsDrawNothing)
{
    // Two points span no plane, so there is neither an arrow nor the cross of a twisted outline,
    // and the slope's text falls back to zero.
    SlopeDirectionDimension dim({P3(0, 0, 0), P3(0, 0, 1000)}, false);
    SlopeDirectionDimensionView view(&dim, 0, 1.0);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ("0.0", dim.getText());
}

}  // namespace
