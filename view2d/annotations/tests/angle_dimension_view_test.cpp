// Angle dimensions: inner and reflex arcs, the text's place, picking and colours.
#include <gtest/gtest.h>

#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/tests/annotation_view_support.h"

namespace {

using namespace annotations_test;
using View2D::AngleDimensionView;
using View2D::Service::AngleDimension;

// The legs run from the origin along +x and +y, so only p4 varies: it sets the text's place, the
// radius and which side of the angle the arc spans.
AngleDimension rightAngle(Point p4) { return AngleDimension(Point(1000, 0), Point(0, 0), Point(0, 1000), p4, true); }

TEST(AngleDimensionView, ArcTextAndStrokesOfBothSides)
{
    struct Case {
        Point p4;
        const char* text;
        double start, end;
        int h, v;
    };
    // Both p4 lie 1000 from the centre, since 600 and 800 are the legs of a 1000 hypotenuse. The
    // first falls between the legs and gives 0 to 90; the second falls opposite and gives the
    // remaining 360 - 90 = 270.
    const Case cases[] = {
        {Point(600, 800), "90°", 0, 90, 2, 2},
        {Point(-600, -800), "270°", 90, 360, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AngleDimension dim = rightAngle(c.p4);
        AngleDimensionView view(&dim, 1.0);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        ASSERT_EQ(4u, out.size());
        const auto arc = arcs(out).at(0);
        EXPECT_DOUBLE_EQ(c.start, arc->getStartAngle());
        EXPECT_DOUBLE_EQ(c.end, arc->getEndAngle());
        EXPECT_EQ(1000, arc->getRadius());
        expectPoint(arc->getCenter(), 0, 0);
        const auto label = labels(out).at(0);
        EXPECT_EQ(c.text, label->getText());
        expectPoint(label->getPosition(), c.p4.x, c.p4.y);
        EXPECT_EQ(c.h, label->getHorizontalAlignment());
        EXPECT_EQ(c.v, label->getVerticalAlignment());
        // Each stroke is 100 long and centred on an arc end, hence 950 to 1050 along its leg at
        // radius 1000.
        expectSegment(*lines(out).at(0), Point(950, 0), Point(1050, 0));
        expectSegment(*lines(out).at(1), Point(0, 950), Point(0, 1050));
        EXPECT_EQ(View2D::Color(0, 0.1, 0.5, 1), label->getColor());
    }
}

TEST(AngleDimensionView, PickedWithinFifteenOfTheArcInsideItsRange)
{
    AngleDimension dim = rightAngle(Point(600, 800));
    AngleDimensionView view(&dim, 1.0);
    const double d = 1 / std::sqrt(2.0);
    // Along (0.6, 0.8), where the distances come out exact.
    EXPECT_TRUE(view.hitTest(Point(1014 * 0.6, 1014 * 0.8)));
    EXPECT_TRUE(view.hitTest(Point(986 * 0.6, 986 * 0.8)));
    // These points lie 1015 and 985 from the centre, exactly 15 off the arc, so the tolerance
    // excludes its own limit; the 14-off points above are hits.
    EXPECT_FALSE(view.hitTest(Point(609, 812)));
    EXPECT_FALSE(view.hitTest(Point(591, 788)));
    // At radius 1000 but at 225 degrees, so only the angular range can reject it.
    EXPECT_FALSE(view.hitTest(Point(-1000 * d, -1000 * d)));
    // The arc passes through about (707, 707), inside this box, although both of its ends lie
    // outside.
    EXPECT_TRUE(view.hitTestRect(math::Extent(600, 600, 2000, 2000, 0, 0)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(-2000, -2000, -600, -600, 0, 0)));
    const math::Extent e = view.getExtent();
    EXPECT_DOUBLE_EQ(0, e.left);
    EXPECT_DOUBLE_EQ(1000, e.right);
    EXPECT_DOUBLE_EQ(1000, e.top);

    AngleDimension reflex = rightAngle(Point(-600, -800));
    AngleDimensionView other(&reflex, 1.0);
    EXPECT_TRUE(other.hitTest(Point(-1000 * d, -1000 * d)));
    EXPECT_FALSE(other.hitTest(Point(1000 * d, 1000 * d)));
    // The reflex arc from 90 to 360 passes 180 degrees, which carries its extent out to -1000.
    EXPECT_DOUBLE_EQ(-1000, other.getExtent().left);
}

TEST(AngleDimensionView, DisabledIsBlackAndReportsAreBlack)
{
    AngleDimension dim = rightAngle(Point(600, 800));
    AngleDimensionView view(&dim, 2.0);
    view.disable();
    // Highlighting after disabling shows that black wins whatever the order, while the highlight
    // is kept and turns the view red once it is enabled again.
    view.setHighlighted();
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color::black(), p->getColor());
    EXPECT_EQ(32, labels(out).at(0)->getTextStyle().height);
    view.enable();
    out.clear();
    view.getPrimitives(out);
    EXPECT_EQ(View2D::Color(1, 0, 0, 1), out.front()->getColor());
    out.clear();
    // The view is still highlighted here, so the black comes from the report path itself.
    view.getReportPrimitives(out);
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color::black(), p->getColor());
}

TEST(AngleDimensionView, ZeroLegOrRadiusDrawsNothing)
{
    // The first case puts a leg's end on the centre, the second puts p4 there, making the radius
    // zero.
    for (const AngleDimension& dim :
         {AngleDimension(Point(0, 0), Point(0, 0), Point(0, 1000), Point(5, 5), true),
          AngleDimension(Point(1000, 0), Point(0, 0), Point(0, 1000), Point(0, 0), true)}) {
        AngleDimension copy(dim);
        AngleDimensionView view(&copy, 1.0);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        view.getReportPrimitives(out);
        EXPECT_TRUE(out.empty());
        // The centre is at distance zero from an arc of zero radius, so a distance check alone
        // would count this as a hit.
        EXPECT_FALSE(view.hitTest(Point(0, 0)));
    }
}

}  // namespace
