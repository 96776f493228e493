// The house's axes on a roof plan: which reach the plan, where their bubbles
// stand and which dimension chains run between them.
#include <gtest/gtest.h>

#include <optional>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/three_points_dimension.h"

namespace {

using math::geometry2D::Point;
using model_editor::EditorViewSet;

class RoofAxes : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
    }
    // A wall between two plan points, which makes its axis.
    void planWall(const Point& a, const Point& b) { drawWall(mediator().toModelPoint(a), mediator().toModelPoint(b)); }
    // A wall along plan y from y0 to y1 at plan x.
    void verticalWall(double x, double y0 = 0.0, double y1 = 9000.0) { planWall(Point(x, y0), Point(x, y1)); }

    EditorViewSet roofAxes(const math::Extent& extent, bool withEdges,
                           const std::optional<math::Extent>& drawing = std::nullopt)
    {
        EditorViewSet set;
        mediator().annotations->addRoofAxes(extent, withEdges, set, drawing);
        return set;
    }
    // The dimensions of the bottom chain (level ones) or of the left chain
    // (plumb ones), in order.
    static std::vector<const View2D::Service::ThreePointsDimension*> chain(const EditorViewSet& set, bool bottom)
    {
        std::vector<const View2D::Service::ThreePointsDimension*> found;
        for (const auto& d : set.dimensions) {
            const auto& three = dynamic_cast<const View2D::Service::ThreePointsDimension&>(*d);
            if ((three.getFirstPoint().y == three.getSecondPoint().y) == bottom)
                found.push_back(&three);
        }
        return found;
    }
};

const math::Extent kPlan(0, 0, 6000, 9000, 0, 0);

TEST_F(RoofAxes, ObliqueAxisGetsItsBubbleOnTheMarginItMeetsFirst)
{
    planWall(Point(0, 0), Point(1000, 2000));
    const EditorViewSet set = roofAxes(math::Extent(-5000, -5000, 5000, 5000, 0, 0), true);
    ASSERT_EQ(set.axes.size(), 1u);
    const View2D::Service::Axis& axis = *set.axes.front();
    // dB 2.7, dT 1.7 (from the end), dL 5.4, dR 4.4: the top margin.
    EXPECT_EQ(axis.getPosition(), Point(2700, 5400));
    EXPECT_EQ(axis.getSide(), 0);
    EXPECT_EQ(axis.getIndex(), 1);
    EXPECT_NEAR(axis.getAngle(), 243.43, 0.005);
    EXPECT_EQ(axis.getStart(), Point(-5000, -5000));
    EXPECT_EQ(axis.getEnd(), Point(5000, 5000));
    EXPECT_FALSE(axis.isUserDefined());
}

TEST_F(RoofAxes, ObliqueAxisCrossingThePlanButNoReferencePieceIsDropped)
{
    planWall(Point(-1000, 4000), Point(7000, 5000));
    EXPECT_TRUE(roofAxes(kPlan, true).axes.empty());
}

TEST_F(RoofAxes, AnAxisAlmostLevelIsKeptWithItsBubbleOnTheSideMarginMetFirst)
{
    // Too close to level for the margin lines above and below: those are
    // infinitely far, and the axis is not taken for one that misses the plan.
    planWall(Point(-6000, 0), Point(6000, 40));
    const EditorViewSet set = roofAxes(math::Extent(-5000, -5000, 5000, 5000, 0, 0), true);
    ASSERT_EQ(set.axes.size(), 1u);
    EXPECT_EQ(set.axes.front()->getSide(), 2);
    EXPECT_NEAR(set.axes.front()->getPosition().x, -5400.0, 1e-9);
}

struct VerticalCase {
    const char* name;
    std::vector<double> xs;
    bool withEdges;
    std::vector<std::pair<Point, Point>> dimensions;  // first and second points
    int tiers[4];
    int bubbleIndex;
};

TEST_F(RoofAxes, VerticalAxesChainsAndBubbleIndices)
{
    const std::vector<VerticalCase> cases{
        {"on both edges", {0, 6000}, true, {{Point(6000, 0), Point(0, 0)}}, {1}, 2},
        {"three inside, no edges",
         {1000, 3000, 5000},
         false,
         {{Point(3000, 0), Point(1000, 0)}, {Point(5000, 0), Point(3000, 0)}, {Point(5000, 0), Point(1000, 0)}},
         {1, 1, 2},
         3},
        {"two inside, no edges", {1000, 5000}, false, {{Point(5000, 0), Point(1000, 0)}}, {1}, 2},
        {"two inside, with edges",
         {1000, 5000},
         true,
         {{Point(5000, 0), Point(1000, 0)},
          {Point(1000, 0), Point(0, 0)},
          {Point(6000, 0), Point(5000, 0)},
          {Point(6000, 0), Point(0, 0)}},
         {1, 1, 1, 2},
         3},
    };
    for (const VerticalCase& c : cases) {
        SCOPED_TRACE(c.name);
        project().newProject();
        addWallProfile();
        for (double x : c.xs)
            verticalWall(x);
        const EditorViewSet set = roofAxes(kPlan, c.withEdges);
        const auto bottom = chain(set, true);
        ASSERT_EQ(bottom.size(), c.dimensions.size());
        for (std::size_t i = 0; i < c.dimensions.size(); ++i) {
            EXPECT_EQ(bottom[i]->getFirstPoint(), c.dimensions[i].first);
            EXPECT_EQ(bottom[i]->getSecondPoint(), c.dimensions[i].second);
            EXPECT_EQ(bottom[i]->getMode(), c.tiers[i]);
        }
        // With edge dimensions the plan's height is measured even without
        // horizontal axes.
        EXPECT_EQ(chain(set, false).size(), c.withEdges ? 1u : 0u);
        ASSERT_EQ(set.axes.size(), c.xs.size());
        for (const auto& axis : set.axes) {
            EXPECT_EQ(axis->getIndex(), c.bubbleIndex);
            EXPECT_EQ(axis->getAngle(), 90.0);
            EXPECT_EQ(axis->getPosition().y, 0.0);
        }
    }
}

TEST_F(RoofAxes, AnAxisWhollyAboveThePlanIsLeftOutWithItsDimension)
{
    verticalWall(1000);
    verticalWall(3000);
    verticalWall(5000, 10000, 12000);
    const EditorViewSet set = roofAxes(kPlan, false);
    EXPECT_EQ(set.axes.size(), 2u);
    EXPECT_EQ(chain(set, true).size(), 1u);
}

TEST_F(RoofAxes, HorizontalAxesChainUpTheLeftEdge)
{
    for (double y : {0.0, 4000.0, 9000.0})
        planWall(Point(0, y), Point(6000, y));
    const EditorViewSet set = roofAxes(kPlan, true);
    ASSERT_EQ(set.axes.size(), 3u);
    EXPECT_EQ(set.axes.front()->getPosition(), Point(0, 0));
    EXPECT_EQ(set.axes.front()->getAngle(), 0.0);
    // Two neighbours, then the overall one: every chain runs upwards.
    const auto left = chain(set, false);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0]->getFirstPoint(), Point(0, 0));
    EXPECT_EQ(left[0]->getSecondPoint(), Point(0, 4000));
    EXPECT_EQ(left[2]->getFirstPoint(), Point(0, 0));
    EXPECT_EQ(left[2]->getSecondPoint(), Point(0, 9000));
    EXPECT_EQ(left[2]->getMode(), 2);
    EXPECT_EQ(set.axes.back()->getIndex(), 3);
}

// A wing's roof over plan x 0..6000, y 0..9000 with the walls of the rest of
// the house drawn under it reaching further: the chains measure the same
// spans, the roof's axes only, but stand with their bubbles beyond the
// drawing's bottom and left edges; a drawing within the roof changes nothing.
TEST_F(RoofAxes, ChainsAndBubblesStandBeyondWhatTheSheetDraws)
{
    for (double x : {0.0, 3000.0, 6000.0})
        verticalWall(x, -8000.0, 9000.0);
    verticalWall(-4000, -8000.0, 0.0);
    for (double y : {0.0, 9000.0})
        planWall(Point(-4000, y), Point(6000, y));
    struct Case {
        math::Extent drawing;
        double bottom, left;
    } cases[] = {{math::Extent(-4100, -8100, 6100, 9100, 0, 0), -8100, -4100},
                 {math::Extent(500, 500, 5500, 8500, 0, 0), 0, 0}};
    for (const Case& c : cases) {
        const EditorViewSet set = roofAxes(kPlan, true, c.drawing);
        const EditorViewSet plain = roofAxes(kPlan, true);
        ASSERT_EQ(set.axes.size(), plain.axes.size());
        ASSERT_EQ(set.dimensions.size(), plain.dimensions.size());
        for (bool bottom : {true, false}) {
            const auto moved = chain(set, bottom), kept = chain(plain, bottom);
            ASSERT_EQ(moved.size(), kept.size());
            ASSERT_FALSE(moved.empty());
            for (std::size_t i = 0; i < moved.size(); ++i)
                for (const auto& [p, q] : {std::make_pair(moved[i]->getFirstPoint(), kept[i]->getFirstPoint()),
                                           std::make_pair(moved[i]->getSecondPoint(), kept[i]->getSecondPoint())}) {
                    EXPECT_EQ(bottom ? p.x : p.y, bottom ? q.x : q.y);
                    EXPECT_EQ(bottom ? p.y : p.x, bottom ? c.bottom : c.left);
                }
        }
        for (const auto& axis : set.axes) {
            const bool vertical = axis->getAngle() == 90.0;
            EXPECT_EQ(vertical ? axis->getPosition().y : axis->getPosition().x, vertical ? c.bottom : c.left)
                << axis->getName();
            // The axis left of the roof is not the roof's.
            EXPECT_GE(axis->getPosition().x, vertical ? 0.0 : c.left) << axis->getName();
        }
    }
}

// An oblique axis's bubble moves along its line onto the margin beyond the
// drawing, on the side the roof's rectangle gave it.
TEST_F(RoofAxes, AnObliqueAxissBubbleStandsOnTheMarginBeyondTheDrawing)
{
    planWall(Point(0, 0), Point(1000, 2000));
    const math::Extent roof(-5000, -5000, 5000, 5000, 0, 0);
    const EditorViewSet set = roofAxes(roof, true, math::Extent(-6000, -7000, 5000, 8000, 0, 0));
    ASSERT_EQ(set.axes.size(), 1u);
    const View2D::Service::Axis& axis = *set.axes.front();
    EXPECT_EQ(axis.getSide(), 0);
    EXPECT_NEAR(axis.getPosition().y, 8400.0, 1e-9);
    EXPECT_NEAR(axis.getPosition().x, 4200.0, 1e-9);
    EXPECT_NEAR(axis.getAngle(), 243.43, 0.005);
    EXPECT_EQ(axis.getStart(), Point(-6000, -7000));
    EXPECT_EQ(axis.getEnd(), Point(5000, 8000));
}

}  // namespace
