/*
 * Checks how makeAxisViews turns the house's wall axes into positioned axis views and chains of
 * dimensions. The fixture draws walls from plan coordinates, the mediator fills the shared view
 * set, and the helpers reduce that set to plain points, tiers and angles that can be compared. The
 * number passed after the set picks the variant: the tests run 1 as the floor plan and 0 as the
 * foundation. A test that lays out more than once starts a new project, adds the wall profile
 * again and clears the set first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mediator2d/tests/mediator_test_support.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/three_points_dimension.h"

namespace {

using math::geometry2D::Point;

class AxisLayoutTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
    }
    // A wall between two plan points.
    void planWall(double x1, double y1, double x2, double y2)
    {
        // Walls are drawn in model space, so both plan points go through the mediator's conversion
        // first.
        drawWall(mediator().toModelPoint(Point(x1, y1)), mediator().toModelPoint(Point(x2, y2)), 1);
    }
    // One wall along plan y at each x, closed by two walls along plan x. Those two have a fixed
    // length of 6000, so the values should run from 0 to 6000 for the corners to meet. The result
    // is one vertical axis per value and two horizontal ones.
    void grid(std::initializer_list<double> xs)
    {
        for (double x : xs)
            planWall(x, 0, x, 9000);
        planWall(0, 0, 6000, 0);
        planWall(0, 9000, 6000, 9000);
    }
    // The two measured points of a dimension and its tier: 1 for a link between neighbouring axes,
    // 2 for an overall span.
    struct Dim {
        Point a, b;
        int tier;
    };
    std::vector<Dim> dimensions() const
    {
        std::vector<Dim> out;
        for (const auto& d : set.dimensions) {
            const auto* t = dynamic_cast<const View2D::Service::ThreePointsDimension*>(d.get());
            out.push_back({t->getFirstPoint(), t->getSecondPoint(), t->getMode()});
        }
        return out;
    }
    // The angle is compared exactly, which suits the 0 and 90 degrees of walls parallel to the
    // plan's axes. The returned pointers still belong to the set and must not be used once it is
    // cleared.
    std::vector<const View2D::Service::Axis*> axesAtAngle(double angle) const
    {
        std::vector<const View2D::Service::Axis*> out;
        for (const auto& a : set.axes)
            if (a->getAngle() == angle)
                out.push_back(a.get());
        return out;
    }
    model_editor::EditorViewSet set;
};

TEST_F(AxisLayoutTest, FloorPlanVariantChainsNeighboursAndSpansTheVerticalFamily)
{
    grid({0, 3000, 6000});
    walls().makeAxisViews(set, 1);
    std::vector<Point> firsts, seconds;
    std::vector<int> tiers;
    for (const auto& d : dimensions()) {
        firsts.push_back(d.a);
        seconds.push_back(d.b);
        tiers.push_back(d.tier);
    }
    // Chains as the axes come, then the vertical overall; the horizontal
    // pair lies on the extent's edges and gets its chain only.
    std::vector<std::tuple<Point, Point, int>> expected = {
        {Point(3000, 0), Point(0, 0), 1},
        {Point(6000, 0), Point(3000, 0), 1},
        {Point(0, 0), Point(0, 9000), 1},
        {Point(6000, 0), Point(0, 0), 2},
    };
    // The horizontal chain may come before or among the vertical ones,
    // depending on the house's axis order; compare as a set.
    ASSERT_EQ(firsts.size(), expected.size());
    // The four expected entries differ from one another and the counts are equal, so finding each
    // of them also proves that there is no extra dimension.
    for (const auto& e : expected) {
        bool found = false;
        for (size_t i = 0; i < firsts.size(); ++i)
            found |= (firsts[i] - std::get<0>(e)).length() < 1e-6 && (seconds[i] - std::get<1>(e)).length() < 1e-6 &&
                     tiers[i] == std::get<2>(e);
        EXPECT_TRUE(found) << std::get<0>(e).x << "," << std::get<0>(e).y << " -> " << std::get<1>(e).x << ","
                           << std::get<1>(e).y;
    }
    const auto vertical = axesAtAngle(90.0);
    ASSERT_EQ(vertical.size(), 3u);
    const double xs[] = {0, 3000, 6000};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT((vertical[i]->getPosition() - Point(xs[i], 0)).length(), 1e-6);
        // The index is shared by the whole family and is no running number: all three vertical
        // axes carry 3, both horizontal ones 2.
        EXPECT_EQ(vertical[i]->getIndex(), 3);
        EXPECT_FALSE(vertical[i]->isUserDefined());
    }
    const auto horizontal = axesAtAngle(0.0);
    ASSERT_EQ(horizontal.size(), 2u);
    for (const auto* axis : horizontal)
        EXPECT_EQ(axis->getIndex(), 2);
}

TEST_F(AxisLayoutTest, FoundationVariantSpansOnlyThreeOrMoreAxes)
{
    // Three vertical axes give one overall dimension, two give none, as the single link already
    // measures the full 6000. The horizontal family has two axes in both cases and so adds nothing
    // to the count.
    struct Case {
        std::initializer_list<double> xs;
        size_t overall;
        int index;
    } cases[] = {{{0, 3000, 6000}, 1, 3}, {{0, 6000}, 0, 2}};
    for (const Case& c : cases) {
        project().newProject();
        addWallProfile();
        grid(c.xs);
        // Emptied so that the tier 2 count below covers this case alone.
        set.clear();
        walls().makeAxisViews(set, 0);
        size_t overall = 0;
        for (const auto& d : dimensions())
            overall += d.tier == 2 ? 1 : 0;
        EXPECT_EQ(overall, c.overall);
        for (const auto* axis : axesAtAngle(90.0))
            EXPECT_EQ(axis->getIndex(), c.index);
    }
}

TEST_F(AxisLayoutTest, ChainsAndBubblesStandBeyondTheDrawnPlansBottomAndLeftEdges)
{
    // The walls' outer faces 150 beyond the outer axes, or a drawing that
    // stays within them: the bottom and left chains measure the same spans
    // from the drawing's edge where it lies beyond the axes.
    struct Case {
        math::Extent drawing;
        // The expected edge is the lower of the drawing's edge and the outer axis at 0: -150
        // against 0 gives -150, while 500 against 0 gives 0.
        double bottom, left;
    } cases[] = {{math::Extent(-150, -150, 6150, 9150, 0, 0), -150, -150},
                 {math::Extent(500, 500, 5500, 8500, 0, 0), 0, 0}};
    for (int variant : {0, 1})
        for (const Case& c : cases) {
            project().newProject();
            addWallProfile();
            grid({0, 3000, 6000});
            set.clear();
            walls().makeAxisViews(set, variant, c.drawing);
            ASSERT_FALSE(dimensions().empty());
            const auto onOneOf = [](double v, std::initializer_list<double> values) {
                return std::any_of(values.begin(), values.end(), [v](double w) { return std::fabs(v - w) < 1e-6; });
            };
            for (const auto& d : dimensions()) {
                // Equal y values mark a dimension of the bottom chain. Its points must share the
                // bottom edge's y and have an x on a vertical axis, as in (3000, -150) to (0,
                // -150). For the left chain the roles of x and y are swapped.
                const bool bottomChain = std::fabs(d.a.y - d.b.y) < 1e-6;
                for (const Point& p : {d.a, d.b}) {
                    EXPECT_NEAR(bottomChain ? p.y : p.x, bottomChain ? c.bottom : c.left, 1e-6) << variant;
                    EXPECT_TRUE(bottomChain ? onOneOf(p.x, {0, 3000, 6000}) : onOneOf(p.y, {0, 9000}))
                        << variant << ": the chain measures from " << p.x << ", " << p.y;
                }
            }
            // The axis views stand on the same edges as the chains: vertical axes on the bottom
            // one, horizontal axes on the left one.
            for (const auto* axis : axesAtAngle(90.0))
                EXPECT_NEAR(axis->getPosition().y, c.bottom, 1e-6) << variant;
            for (const auto* axis : axesAtAngle(0.0))
                EXPECT_NEAR(axis->getPosition().x, c.left, 1e-6) << variant;
        }
}

TEST_F(AxisLayoutTest, ObliqueAxisLeavingByTheTopStandsOnTheTopBorder)
{
    // The wall climbs 9000 while moving 3000 sideways, so 400 above its upper end the line has
    // moved only about 133 further. It therefore meets the top border at 9000 + 400 = 9400 before
    // it reaches a side.
    planWall(3000, 9000, 0, 0);
    walls().makeAxisViews(set, 1);
    ASSERT_EQ(set.axes.size(), 1u);
    const auto& axis = *set.axes.front();
    EXPECT_EQ(axis.getSide(), 0);
    EXPECT_EQ(axis.getIndex(), 1);
    EXPECT_NEAR(axis.getPosition().y, 9400.0, 1e-6);
}

TEST_F(AxisLayoutTest, NoAxesNothing)
{
    // The fixture has added a profile but no wall, so there is no axis to lay out.
    walls().makeAxisViews(set, 1);
    EXPECT_TRUE(set.axes.empty());
    EXPECT_TRUE(set.dimensions.empty());
}

}  // namespace
