/*
 * Draws polylines into a roof and checks the points, edges and surfaces that result. The first
 * closed contour makes the outline; later ones must attach to what is already there, splitting an
 * edge wherever they touch it between its ends. Surfaces follow from the edges, so the counts of
 * all three are checked together. The later tests remove or move a point of such a network and
 * check that indices, surfaces and heights still fit.
 */
#include "model/roof/roof.h"

#include <gtest/gtest.h>

#include "roof_test_support.h"

namespace {

using logic_model::Roof;
using logic_model::RoofEdge;
using P3 = math::geometry3D::Point;

std::vector<P3> square(double size)
{
    // The first corner is repeated at the end to close the line, so five points go in and four
    // roof points come out.
    return {P3(0, 0, 0), P3(size, 0, 0), P3(size, size, 0), P3(0, size, 0), P3(0, 0, 0)};
}

TEST(RoofContours, AClosedPolylineOnAnEmptyRoofGivesItsSurface)
{
    Roof roof;
    roof.setBaseHeight(50);
    EXPECT_TRUE(roof.insertContour(square(4000)));
    EXPECT_EQ(roof.getPointCount(), 4);
    EXPECT_EQ(roof.getEdgeCount(), 4);
    EXPECT_EQ(roof.getEdge(3), RoofEdge(3, 0));
    EXPECT_EQ(roof.getSurfaceCount(), 1u);
    // The contour is drawn at z 0, so the 50 read back is the base height set before the
    // insertion.
    EXPECT_DOUBLE_EQ(roof.getPoint(2).z(), 50);
}

TEST(RoofContours, APolylineBetweenTwoEdgesSplitsThem)
{
    Roof roof;
    ASSERT_TRUE(roof.insertContour(square(4000)));
    EXPECT_TRUE(roof.insertContour({P3(2000, 0, 0), P3(2000, 2000, 0), P3(2000, 4000, 0)}));
    // Three new points join the four corners. The bottom and top edges become two each, giving 6,
    // and the two segments of the line bring the count to 8.
    EXPECT_EQ(roof.getPointCount(), 7);
    EXPECT_EQ(roof.getEdgeCount(), 8);
    EXPECT_EQ(roof.getSurfaceCount(), 2u);
}

TEST(RoofContours, AStartInOpenSpaceAddsNothing)
{
    Roof roof;
    ASSERT_TRUE(roof.insertContour(square(4000)));
    // The finish lies on the top edge, but that edge must not be split either once the start has
    // failed to attach.
    EXPECT_FALSE(roof.insertContour({P3(1000, 1000, 0), P3(2000, 4000, 0)}));
    EXPECT_EQ(roof.getPointCount(), 4);
    EXPECT_EQ(roof.getEdgeCount(), 4);
}

TEST(RoofContours, AnInnerPointOnAnEdgeSplitsIt)
{
    Roof roof;
    ASSERT_TRUE(roof.insertContour(square(4000)));
    ASSERT_TRUE(roof.insertContour({P3(2000, 0, 0), P3(2000, 4000, 0)}));
    // Across the square through a point inside the middle line.
    EXPECT_TRUE(roof.insertContour({P3(0, 1000, 0), P3(2000, 1000, 0), P3(4000, 1000, 0)}));
    // Before this line there are 6 points. Its two ends and its middle point each split an edge,
    // which makes 9 points and four quarters.
    EXPECT_EQ(roof.getSurfaceCount(), 4u);
    EXPECT_EQ(roof.getPointCount(), 9);
}

TEST(RoofContours, ACrossingSegmentStopsTheInsertionKeepingEarlierOnes)
{
    Roof roof;
    ASSERT_TRUE(roof.insertContour(square(4000)));
    ASSERT_TRUE(roof.insertContour({P3(2000, 0, 0), P3(2000, 4000, 0)}));
    const int edgesBefore = roof.getEdgeCount();
    // Left edge to a free point, then across the middle line, then on.
    EXPECT_FALSE(roof.insertContour({P3(0, 1000, 0), P3(1000, 1000, 0), P3(3000, 1500, 0), P3(4000, 1500, 0)}));
    // Both ends were attached (each split edge one more), the first segment stays.
    EXPECT_EQ(roof.getEdgeCount(), edgesBefore + 3);
    // findPoint gives an index below the point count when it finds the point. The refused segment
    // would have met the middle line at (2000, 1250), where there is no point to join.
    EXPECT_LT(roof.findPoint(P3(1000, 1000, 0)), roof.getPointCount());
    for (const RoofEdge& e : roof.getEdges())
        EXPECT_FALSE(roof.getPoint(e.getFirstIndex()).x() == 1000 && roof.getPoint(e.getSecondIndex()).x() == 3000);
}

TEST(RoofContours, RemovingAPointTakesItsEdges)
{
    Roof roof;
    ASSERT_TRUE(roof.insertContour(square(4000)));
    ASSERT_TRUE(roof.insertContour({P3(0, 0, 0), P3(2000, 2000, 0), P3(4000, 4000, 0)}));
    ASSERT_TRUE(roof.insertContour({P3(2000, 2000, 0), P3(4000, 0, 0)}));
    const int centre = roof.findPoint(P3(2000, 2000, 0));
    // Both diagonal ends fall on existing corners, so the centre is the one new point and takes
    // index 4 after corners 0 to 3.
    ASSERT_EQ(centre, 4);
    EXPECT_FALSE(roof.removePoint(roof.getPointCount()));
    EXPECT_TRUE(roof.removePoint(centre));
    EXPECT_EQ(roof.getPointCount(), 4);
    // Seven edges stood before: four sides and three spokes to the centre. The spokes go with the
    // point and the sides remain.
    EXPECT_EQ(roof.getEdgeCount(), 4);
    EXPECT_EQ(roof.getSurfaceCount(), 1u);
    for (const RoofEdge& e : roof.getEdges()) {
        EXPECT_LT(e.getFirstIndex(), 4);
        EXPECT_LT(e.getSecondIndex(), 4);
    }
}

// A square cut by its diagonal into two surfaces, with a movable point in the middle of the cut. A
// failed ASSERT in SetUp keeps the test body from running on a half-built roof.
class PointMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roof.insertContour(square(4000)));
        ASSERT_TRUE(roof.insertContour({P3(0, 0, 0), P3(2000, 2000, 0), P3(4000, 4000, 0)}));
        centre = roof.findPoint(P3(2000, 2000, 0));
    }
    Roof roof;
    int centre = 0;
};

TEST_F(PointMoveTest, MovesOntoAPointIntoOrAcrossAnEdgeAreRefused)
{
    // In turn: within a millimetre of the corner (4000, 0), exactly on the right edge, and beyond
    // that edge. A refusal shows by the point staying where it was.
    const std::vector<P3> refused = {P3(4000.5, 0.5, 0), P3(4000, 2000, 0), P3(5000, 2000, 0)};
    for (const P3& target : refused) {
        roof.placePoint(centre, false, target, 0);
        roof_test::expectNear(roof.getPoint(centre), P3(2000, 2000, 0));
        EXPECT_EQ(roof.getSurfaceCount(), 2u);
    }
    roof.placePoint(centre, false, P3(2500, 1500, 700), 0);
    // With the flag false, the target's height of 700 is ignored and the point keeps its own z of
    // 0.
    roof_test::expectNear(roof.getPoint(centre), P3(2500, 1500, 0));
}

TEST_F(PointMoveTest, PlacingOnASurfaceTakesThePlaneHeight)
{
    roof.setPointHeight(2, 1000);
    roof.setPointHeight(centre, 500);
    // The surface below the diagonal holds corners 0, 1 and 2 and the centre. With corner 2 at
    // 1000 and the centre at 500 these lie in one plane, z = y / 4, so y = 1400 gives 350.
    const int s = roof.findSurfaceWithPoints(0, 1);
    ASSERT_LT(s, static_cast<int>(roof.getSurfaceCount()));
    roof.placePoint(centre, true, P3(2600, 1400, 0), s);
    EXPECT_NEAR(roof.getPoint(centre).x(), 2600, 1e-9);
    EXPECT_NEAR(roof.getPoint(centre).z(), 1400 * 1000.0 / 4000.0, 1e-6);
}

}  // namespace
