/*
 * Exercises edits to the point-and-edge graph of a roof: finding, adding, removing and renumbering
 * its parts by index. The fixture gives each test a fresh square, and the checks look at the
 * counts as well as the return values, since a refused edit has to leave the graph as it was. No
 * test sets surfaces directly; their number follows from the loops that the edges close.
 */
#include "model/roof/roof.h"

#include <gtest/gtest.h>

#include "roof_test_support.h"

namespace {

using logic_model::Roof;
using logic_model::RoofEdge;
using P3 = math::geometry3D::Point;

class RoofGraphTest : public ::testing::Test {
protected:
    // Square 0-1-2-3 of edges, 4000 a side, at base height 100.
    void SetUp() override
    {
        roof.setBaseHeight(100);
        roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0)},
                         {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0)});
    }

    Roof roof;
};

TEST_F(RoofGraphTest, FindPointMatchesWithinOneMillimetreInThePlan)
{
    // Both offsets are 0.99, under the limit of 1, and the height 777 plays no part. An offset of
    // exactly 1 already misses, and a miss returns the point count, here 4, not a negative index.
    EXPECT_EQ(roof.findPoint(P3(4000.99, 3999.01, 777)), 2);
    EXPECT_EQ(roof.findPoint(P3(4001.0, 4000, 0)), 4);
    EXPECT_EQ(roof.findPoint(P3(4000, 3999.0, 0)), 4);
}

TEST_F(RoofGraphTest, AddPointReusesRefusesOrAppends)
{
    EXPECT_EQ(roof.addPoint(P3(0.5, 0.5, 900)), 0);
    EXPECT_DOUBLE_EQ(roof.getPoint(0).z(), 100);
    EXPECT_EQ(roof.addPoint(P3(2000, 0, 0)), 4);  // inside edge 0-1: refused
    EXPECT_EQ(roof.getPointCount(), 4);
    // Returns 4 just like the refusal above, because a new point takes the old count as its index;
    // only the count afterwards tells the two cases apart.
    EXPECT_EQ(roof.addPoint(P3(2000, 2000, 555)), 4);
    EXPECT_EQ(roof.getPointCount(), 5);
    roof_test::expectNear(roof.getPoint(4), P3(2000, 2000, 100));
}

TEST_F(RoofGraphTest, AddEdgeRefusesDuplicatesCrossingsAndBadIndices)
{
    EXPECT_FALSE(roof.addEdge(0, 1));
    EXPECT_FALSE(roof.addEdge(1, 0));
    EXPECT_FALSE(roof.addEdge(2, 2));
    EXPECT_FALSE(roof.addEdge(0, 4));
    EXPECT_FALSE(roof.addEdge(-1, 0));
    ASSERT_TRUE(roof.addEdge(0, 2));
    EXPECT_EQ(roof.getSurfaceCount(), 2u);
    EXPECT_FALSE(roof.addEdge(1, 3));  // crosses the diagonal inside both
    EXPECT_EQ(roof.getEdgeCount(), 5);
}

TEST_F(RoofGraphTest, RemoveEdgeRebuildsAndRefusesOutOfRange)
{
    EXPECT_FALSE(roof.removeEdge(4));
    EXPECT_EQ(roof.getEdgeCount(), 4);
    // Without edge 3 the square is open, so no loop is left to bound a surface, while the points
    // stay.
    EXPECT_TRUE(roof.removeEdge(3));
    EXPECT_EQ(roof.getSurfaceCount(), 0u);
    EXPECT_EQ(roof.getPointCount(), 4);
}

TEST_F(RoofGraphTest, RenumberingAfterAPointRemoval)
{
    Roof graph;
    std::vector<P3> points(8);
    graph.setGeometry(points, {RoofEdge(4, 7), RoofEdge(1, 2)});
    // Indices above 3 drop by one, so 4-7 becomes 3-6; 1-2 lies below and stays.
    graph.renumberEdgesAfterPointRemoval(3);
    EXPECT_EQ(graph.getEdge(0), RoofEdge(3, 6));
    EXPECT_EQ(graph.getEdge(1), RoofEdge(1, 2));
}

TEST_F(RoofGraphTest, EdgesAtPointAndHeights)
{
    std::vector<int> at;
    roof.getEdgesAtPoint(0, at);
    EXPECT_EQ(at, (std::vector<int>{0, 3}));
    roof.setPointWorldHeight(2, 1500);
    EXPECT_DOUBLE_EQ(roof.getPoint(2).z(), 1500);
    EXPECT_TRUE(logic_model::containsIndex({1, 5, 9}, 5));
    EXPECT_FALSE(logic_model::containsIndex({1, 5, 9}, 4));
}

}  // namespace
