// Axis markers: placement by angle, index and side in window and sheet
// units, colours, picking, and the family view.
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/tests/annotation_view_support.h"

namespace {

using namespace annotations_test;
using View2D::AxisDimView;
using View2D::AxisView;
using View2D::Service::Axis;

Axis axis(double angle, int index, const char* name = "А", Point position = Point(1000, 2000))
{
    Axis a(false);
    a.setName(name);
    a.setAngle(angle);
    a.setIndex(index);
    a.setPosition(position);
    return a;
}

const View2D::Color kDarkBlue(0, 0.1, 0.5, 1);

TEST(AxisView, SheetBubbleStepsOutByIndex)
{
    struct Case {
        double angle;
        int index;
        Point centre;
        Point leaderEnd;
    };
    const Case cases[] = {
        {0, 0, Point(700, 2000), Point(1200, 2000)},
        {0, 1, Point(500, 2000), Point(1000, 2000)},
        {0, 3, Point(100, 2000), Point(600, 2000)},
        {90, 2, Point(1000, 1300), Point(1000, 1800)},
        {-1, 1, Point(1000, 1500), Point(1000, 1500)},  // not laid out: a vertical place, no leader
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle * 10 + c.index);
        const Axis a = axis(c.angle, c.index);
        AxisView view(&a, 0, 1.0);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        ASSERT_EQ(3u, out.size());
        const auto bubble = arcs(out).at(0);
        expectPoint(bubble->getCenter(), c.centre.x, c.centre.y);
        EXPECT_DOUBLE_EQ(100.0, bubble->getRadius());
        EXPECT_EQ(kDarkBlue, bubble->getColor());
        expectPoint(lines(out).at(0)->getEnd(), c.leaderEnd.x, c.leaderEnd.y);
        const auto label = labels(out).at(0);
        expectPoint(label->getPosition(), c.centre.x, c.centre.y);
        EXPECT_EQ(View2D::Color(0, 0.20000000298023224, 0.5, 1), label->getColor());
        EXPECT_EQ(1, label->getHorizontalAlignment());
        EXPECT_EQ(1, label->getVerticalAlignment());
        EXPECT_EQ(1, label->getFirstFlag());
        // The fault mended: sheet markers are picked at their bubble.
        EXPECT_TRUE(view.hitTest(Point(c.centre.x + 14, c.centre.y)));
        EXPECT_FALSE(view.hitTest(Point(0, 0)));
    }
}

TEST(AxisView, WindowBubbleKeepsItsPixelSize)
{
    const Axis a = axis(0, 2);
    for (double pixelsPerUnit : {0.1, 0.5}) {
        WindowHost host(800, 600, pixelsPerUnit);
        AxisView view(&a, 1, 1.0);
        view.attachEditor(&host);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        const auto bubble = arcs(out).at(0);
        EXPECT_DOUBLE_EQ(15.0, bubble->getRadius());
        // 37 px per index step left of the axis point's pixel.
        expectPoint(bubble->getCenter(), 1000 * pixelsPerUnit - 74, 2000 * pixelsPerUnit);
        expectSegment(*lines(out).at(0), Point(1000 * pixelsPerUnit - 59, 2000 * pixelsPerUnit),
                      Point(1000 * pixelsPerUnit - 74 + 75, 2000 * pixelsPerUnit));
        EXPECT_TRUE(view.hitTest(Point(1000 * pixelsPerUnit - 74, 2000 * pixelsPerUnit + 14)));
        EXPECT_FALSE(view.hitTest(Point(1000 * pixelsPerUnit - 74, 2000 * pixelsPerUnit + 15)));
        // The extent is the bubble's box back in model units.
        const math::Extent e = view.getExtent();
        EXPECT_NEAR(e.left, (1000 * pixelsPerUnit - 89) / pixelsPerUnit, 1e-9);
        EXPECT_NEAR(e.top, (2000 * pixelsPerUnit + 15) / pixelsPerUnit, 1e-9);
    }
}

TEST(AxisView, EmptyNameGivesOnlyTheEmptyLabel)
{
    const Axis a = axis(0, 0, "");
    AxisView view(&a, 0, 1.0);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ("", labels(out).at(0)->getText());
}

TEST(AxisView, ColoursByStateAndInReports)
{
    const Axis a = axis(0, 0);
    AxisView view(&a, 1, 2.0);
    view.select();
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    EXPECT_EQ(View2D::Color(1, 0, 0, 1), arcs(out).at(0)->getColor());
    EXPECT_EQ(View2D::Color(1, 0, 0, 1), lines(out).at(0)->getColor());
    EXPECT_EQ(View2D::axisLabelColor(), labels(out).at(0)->getColor());
    EXPECT_EQ(32, labels(out).at(0)->getTextStyle().height);

    out.clear();
    view.getReportPrimitives(out);
    ASSERT_EQ(3u, out.size());
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color::black(), p->getColor());
    // The whole sheet marker grows with the scale about the axis's point, as
    // its text does: the bubble twice as large and twice as far out (600
    // instead of 300), the leader from its edge to 400 past the point.
    EXPECT_DOUBLE_EQ(200.0, arcs(out).at(0)->getRadius());
    expectPoint(arcs(out).at(0)->getCenter(), 400, 2000);
    expectSegment(*lines(out).at(0), Point(600, 2000), Point(1400, 2000));
}

TEST(AxisView, ObliqueSheetAxisStandsBeyondTheEdgeItCrosses)
{
    Axis a = axis(45, 1, "1", Point(0, 0));
    a.setSide(0);
    a.setStart(Point(-1000, -1000));
    a.setEnd(Point(1000, 1000));
    AxisView view(&a, 0, 1.0);
    expectPoint(view.getCrossing(), 1900, 1900, 1e-9);
    const double g = 1900 + (100 * std::sqrt(2.0) + 400) / std::sqrt(2.0);
    expectPoint(view.sheetCentre(), g, g, 1e-9);
    EXPECT_NEAR(2282.84, g, 0.01);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    expectPoint(labels(out).at(0)->getPosition(), 2282, 2282);
    // Top side: from the crossing up 50.
    const math::Extent e = view.getExtent();
    EXPECT_DOUBLE_EQ(1900.0, e.bottom);
    EXPECT_DOUBLE_EQ(1950.0, e.top);

    // An edge out of the probe's reach: the bubble 250 per index back along the axis.
    a.setEnd(Point(5000, 5000));
    AxisView far(&a, 0, 1.0);
    const double back = -250 / std::sqrt(2.0);
    expectPoint(far.sheetCentre(), back, back, 1e-9);
    const math::Extent box = far.getExtent();
    EXPECT_NEAR(back - 100, box.left, 1e-9);
    EXPECT_NEAR(back + 100, box.top, 1e-9);
}

TEST(AxisView, ObliqueWindowAxisPointsItsLeaderAtTheCrossing)
{
    Axis a = axis(45, 1, "1", Point(0, 0));
    a.setSide(0);
    a.setStart(Point(-100, -100));
    a.setEnd(Point(100, 100));
    WindowHost host(800, 600, 1.0, -400, -300);
    AxisView view(&a, 1, 1.0);
    view.attachEditor(&host);
    const AxisView::WindowPlacement w = view.computeWindowPlacement();
    ASSERT_TRUE(w.crossed);
    // The top edge is the end's height: pixel y 400.
    expectPoint(w.crossing, 500, 400, 1e-9);
    // 74 px beyond the edge, measured square to it.
    expectPoint(w.centre, 574, 474, 1e-9);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    expectPoint(lines(out).at(0)->getEnd(), 500, 400, 1e-9);
}

TEST(AxisDimView, FamilyDrawsItsMarkersAndExtensionLinesAfterItsCallerListIsGone)
{
    auto view = [] {
        AxisDimView::AxisList axes;
        auto first = boost::make_shared<Axis>(axis(90, 0, "1", Point(0, 0)));
        first->setSegment(Point(0, 0), Point(0, 9000));
        axes.push_back(first);
        axes.push_back(boost::make_shared<Axis>(axis(90, 1, "2", Point(6000, 0))));
        return std::make_unique<AxisDimView>(axes, 0, 1.0);
    }();
    View2D::PrimitiveList out;
    view->getPrimitives(out);
    ASSERT_EQ(2u * 3 + 2, out.size());
    const auto all = lines(out);
    // After the two markers' leaders: one extension line per axis above its bubble.
    expectSegment(*all[2], Point(0, -150), Point(0, 350));
    expectSegment(*all[3], Point(6000, -350), Point(6000, 150));
    EXPECT_FALSE(view->hitTest(Point(0, -300)));

    std::vector<model_editor::Segment> snaps;
    view->getSegments(snaps);
    ASSERT_EQ(2u, snaps.size());
    EXPECT_EQ(Point(0, 9000), snaps[0].end);
    // An axis without a segment: a zero-length one at the origin.
    EXPECT_EQ(Point(0, 0), snaps[1].start);
    EXPECT_EQ(Point(0, 0), snaps[1].end);

    const math::Extent e = view->getExtent();
    EXPECT_DOUBLE_EQ(-150.0, e.left);
    EXPECT_DOUBLE_EQ(-450.0, e.bottom);

    out.clear();
    view->getReportPrimitives(out);
    const auto reportLines = lines(out);
    expectSegment(*reportLines[2], Point(0, -150), Point(0, 350));
    const auto reportLabels = labels(out);
    ASSERT_EQ(4u, reportLabels.size());
    EXPECT_EQ("2", reportLabels[1]->getText());
    EXPECT_EQ("", reportLabels[2]->getText());
    expectPoint(reportLabels[2]->getPosition(), -5, 100);
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color::black(), p->getColor());
}

}  // namespace
