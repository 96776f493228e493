// Stairs in the floor plan: flights, steps and the walking line.
#include <gtest/gtest.h>

#include "model/core/stairs.h"
#include "view2d/elements/stairs/stairs_plan_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/tests/plan_test_support.h"

namespace {

using namespace element_test;
using namespace plan_test;
using namespace View2D;
using logic_model::Stairs;

// Flight width 1000, 15 steps over 3000: the going is 200.
Stairs straightStairs(int railing)
{
    // The going comes from extentX / stepCount = 3000 / 15 = 200. The caller must keep the
    // returned stairs alive while a view uses them, since the view is given their address.
    Stairs s;
    s.extentX = 3000;
    s.height = 2700;
    s.width = 1000;
    s.stairsType = Stairs::Straight;
    s.stepCount = 15;
    s.railingSide = railing;
    // EXPECT is used because ASSERT needs a function returning void.
    EXPECT_TRUE(s.updateDerivedParams());
    return s;
}

// Indexes into the result count straight lines only; polylines in the drawing are left out.
std::vector<boost::shared_ptr<Line2D>> linesOf(const PrimitiveList& list) { return ofType<Line2D>(list, kLine2D); }

TEST(StairsPlan, StraightFlightHasItsStepsAndAWalkingLineWithAnArrowhead)
{
    Stairs stairs = straightStairs(Stairs::NoRailing);
    ASSERT_DOUBLE_EQ(stairs.getStepGoing(), 200);
    StairsPlanView view(&stairs);
    const auto lines = linesOf(view.getLocalDrawing());
    ASSERT_EQ(lines.size(), 2u + 16u + 3u);
    for (int k = 0; k <= 15; ++k) {
        expectPoint(lines[2 + k]->getStart(), 0, 200.0 * k);
        expectPoint(lines[2 + k]->getEnd(), 1000, 200.0 * k);
    }
    expectPoint(lines[18]->getStart(), 500, 0);
    expectPoint(lines[18]->getEnd(), 500, 3000);
    // Both strokes end at the tip (500, 3000) and start 200 back from it, 50 to either side of the
    // walking line.
    expectPoint(lines[19]->getStart(), 450, 2800);
    expectPoint(lines[19]->getEnd(), 500, 3000);
    expectPoint(lines[20]->getStart(), 550, 2800);
    expectPoint(lines[20]->getEnd(), 500, 3000);
    EXPECT_TRUE(view.hitTest(Point(500, 1500)));
    // The far corner of the flight still counts as a hit.
    EXPECT_TRUE(view.hitTest(Point(1000, 3000)));
    EXPECT_FALSE(view.hitTest(Point(1100, 1500)));
    // Even a box that holds the whole flight does not catch the stairs; they are picked by point.
    EXPECT_FALSE(view.hitTestRect(box(-1e4, -1e4, 1e4, 1e4)));
}

TEST(StairsPlan, RailedSidesAreDrawnHeavier)
{
    struct Case {
        int railing;
        double first, second;
    } cases[] = {
        {Stairs::BothSides, 5.0, 5.0},
        {Stairs::NoRailing, 2.0, 2.0},
        {Stairs::FirstSide, 5.0, 2.0},
        {Stairs::SecondSide, 2.0, 5.0},
    };
    for (const Case& c : cases) {
        Stairs stairs = straightStairs(c.railing);
        StairsPlanView view(&stairs);
        const auto lines = linesOf(view.getLocalDrawing());
        // The first side is the line at x = 0 and the second the one at x = 1000, so the x check
        // ties each width to the right side.
        EXPECT_EQ(lines[0]->getStart().x, 0);
        EXPECT_EQ(lines[0]->getLineWidth(), c.first) << c.railing;
        EXPECT_EQ(lines[1]->getStart().x, 1000);
        EXPECT_EQ(lines[1]->getLineWidth(), c.second) << c.railing;
    }
}

TEST(StairsPlan, SelectedIsRedHighlightedStaysBlack)
{
    Stairs stairs = straightStairs(Stairs::NoRailing);
    StairsPlanView view(&stairs);
    // The three states are set one after another on the same view, so each check also shows which
    // state wins: selection over highlighting, then disabling over selection.
    view.setHighlighted();
    for (const auto& p : primitivesOf(view))
        EXPECT_EQ(p->getColor(), Color::black());
    view.select();
    for (const auto& p : primitivesOf(view))
        EXPECT_EQ(p->getColor(), Color(1, 0, 0, 1));
    view.disable();
    EXPECT_EQ(primitivesOf(view).front()->getColor(), model_editor::View::getDisabledColor());
    // The cached drawing stays black.
    EXPECT_EQ(view.getLocalDrawing().front()->getColor(), Color::black());
}

// A landing after the middle step keeps the first flight the longer one.
TEST(StairsPlan, HalfTurnLandingChoosesWhichFlightIsTheLonger)
{
    // With 14 steps, 7 is the middle one and 6 lies just before it, so the two values fall on
    // either side of the choice.
    for (int landing : {7, 6}) {
        Stairs stairs = straightStairs(Stairs::NoRailing);
        stairs.stairsType = Stairs::HalfTurn;
        stairs.stepCount = 14;
        stairs.landingStep = landing;
        // The helper derived its values for a straight flight; the new type and step counts need a
        // second update.
        ASSERT_TRUE(stairs.updateDerivedParams());
        StairsPlanView view(&stairs);
        const auto outer = boost::static_pointer_cast<Polyline2D>(view.getLocalDrawing().front());
        // The static cast checks nothing at run time, so the type is verified before the points
        // are read.
        ASSERT_EQ(outer->getTypeId(), kPolyline2D);
        // The going and the length are read after the update, so the expected points follow the
        // derived values.
        const double g = stairs.getStepGoing();
        const double F = 1000, Lg = stairs.extentX;
        if (landing == 7) {
            // The first flight starts on the floor, the second ends above it.
            expectPoint(outer->getPoints().front(), 0, 0);
            // The second flight has 14 - 7 - 1 = 6 goings, measured back from the landing's edge
            // at Lg - F. Its outer side is at x = 2000, two flight widths across.
            expectPoint(outer->getPoints().back(), 2000, Lg - F - g * (14 - 7 - 1));
        } else {
            // Now the first flight is the short one with 6 goings, and the second reaches down to
            // y = 0.
            expectPoint(outer->getPoints().front(), 0, Lg - F - 6 * g);
            expectPoint(outer->getPoints().back(), 2000, 0);
        }
        // n + 1 steps between the two side lines and the walking line.
        EXPECT_EQ(linesOf(view.getLocalDrawing()).size(), 1u + 15u);
    }
}

TEST(StairsPlan, QuarterTurnFootprintIsAnL)
{
    Stairs stairs = straightStairs(Stairs::BothSides);
    stairs.stairsType = Stairs::QuarterTurn;
    stairs.extentZ = 3000;
    stairs.landingStep = 7;
    ASSERT_TRUE(stairs.updateDerivedParams());
    StairsPlanView view(&stairs);
    ASSERT_EQ(view.getOutline().size(), 6u);
    const double Lg = stairs.extentX;
    // The points lie in the first flight, in the second flight and in the empty corner between
    // them. The last is inside the bounding box, so a test against the extent alone would wrongly
    // hit.
    EXPECT_TRUE(view.hitTest(Point(500, 200)));
    EXPECT_TRUE(view.hitTest(Point(2500, Lg - 500)));
    EXPECT_FALSE(view.hitTest(Point(2500, 200)));
    const auto steps = linesOf(view.getLocalDrawing());
    EXPECT_EQ(steps.size(), 16u);
    // The steps after the landing stand across the second flight.
    expectPoint(steps[8]->getStart(), 1000, Lg - 1000);
    expectPoint(steps[8]->getEnd(), 1000, Lg);
}

TEST(StairsPlan, TurnedStairsFollowsItsTransformAndLiesInsideItsExtent)
{
    Stairs stairs = straightStairs(Stairs::NoRailing);
    stairs.setPosition(Point(5000, 1000), 0);
    // The quarter turn swaps the sides of the extent: the flight's 3000 length becomes the width
    // and its 1000 width the height.
    stairs.rotate(90);
    StairsPlanView view(&stairs);
    const math::Extent e = view.getExtent();
    for (const Point& p : view.getOutline())
        EXPECT_TRUE(e.contains(math::geometry3D::Point(p.x, p.y, 0))) << p.x << " " << p.y;
    const math::geometry2D::Affine t = stairs.getPlanTransform();
    const Point corner = t.apply(Point(1000, 3000));
    EXPECT_TRUE(e.contains(math::geometry3D::Point(corner.x, corner.y, 0)));
    EXPECT_NEAR(e.width(), 3000, 1e-6);
    EXPECT_NEAR(e.height(), 1000, 1e-6);
    // The drawn walking line is the cached one placed by the transform.
    const auto drawn = linesOf(primitivesOf(view));
    const auto local = linesOf(view.getLocalDrawing());
    const Point walkEnd = t.apply(local[18]->getEnd());
    expectPoint(drawn[18]->getEnd(), walkEnd.x, walkEnd.y);
    expectPoint(local[18]->getEnd(), 500, 3000);
    // Hit tests take plan points, so the middle of the local flight goes through the transform
    // first.
    EXPECT_TRUE(view.hitTest(t.apply(Point(500, 1500))));
}

}  // namespace
