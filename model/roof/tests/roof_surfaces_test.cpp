/*
 * Checks how a Roof turns loose points and edges into closed surfaces, and what it then reports
 * about them: corner order, neighbours, planarity, slope and height. Roofs are built in place
 * through setGeometry, and surfaces are then queried by index, so tests that expect a certain
 * number of them assert the count first. The slope test depends on its order: base height,
 * geometry, tilt, then heights read back from the points and from the plane.
 */
#include "model/roof/roof.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/polygons/polygon3d.h"
#include "roof_test_support.h"

namespace {

using logic_model::Roof;
using logic_model::RoofEdge;
using logic_model::RoofSurface;
using P3 = math::geometry3D::Point;
using V3 = math::geometry3D::Vector;

// Plan orientation of a surface's corners: +1 counter-clockwise.
int planOrientation(const Roof& roof, int s)
{
    // The shoelace sum over x and y gives twice the signed area, so heights play no part and only
    // the sign is used. The modulo closes the ring. For (0,0), (1,0), (1,1), (0,1) the terms are 0
    // + 1 + 1 + 0 = 2, hence 1; an empty list gives 0.
    std::vector<P3> points;
    roof.getSurfacePoints(s, points);
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const P3& p = points[i];
        const P3& q = points[(i + 1) % points.size()];
        twice += p.x() * q.y() - q.x() * p.y();
    }
    return twice > 0 ? 1 : (twice < 0 ? -1 : 0);
}

TEST(RoofSurfaces, ASquareIsOneCounterClockwiseSurfaceEitherWayDrawn)
{
    for (bool clockwise : {false, true}) {
        Roof roof;
        std::vector<P3> corners = {P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0)};
        // Reversing the corners under the same edge list makes every edge run clockwise, so the
        // expected +1 cannot come from the drawn direction.
        if (clockwise)
            std::reverse(corners.begin(), corners.end());
        roof.setGeometry(corners, {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0)});
        ASSERT_EQ(roof.getSurfaceCount(), 1u) << clockwise;
        EXPECT_EQ(roof.getSurface(0).getEdgeCount(), 4);
        std::vector<int> indices;
        roof.getSurfacePointIndices(0, indices);
        EXPECT_EQ(indices.size(), 4u);
        EXPECT_EQ(planOrientation(roof, 0), 1) << clockwise;
    }
}

TEST(RoofSurfaces, TwoTrianglesShareAnEdgeAndSpursBoundNothing)
{
    Roof roof;
    // A square split by its diagonal, with a dangling edge into one triangle.
    roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0), P3(3000, 1000, 0)},
                     {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0), RoofEdge(0, 2),
                      RoofEdge(1, 4)});
    // Point 4 at (3000, 1000) lies inside triangle 0-1-2 and only edge 1-4 reaches it, so that
    // edge closes no loop and both surfaces keep three edges.
    ASSERT_EQ(roof.getSurfaceCount(), 2u);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(roof.getSurface(s).getEdgeCount(), 3);
        EXPECT_EQ(planOrientation(roof, s), 1);
    }
    std::vector<int> atCorner;
    roof.getSurfacesAtPoint(0, atCorner);
    EXPECT_EQ(atCorner, (std::vector<int>{0, 1}));
    // A failed search answers with the surface count, here 2, and not with -1.
    EXPECT_EQ(roof.findSurfaceWithPoints(1, 3), 2);  // no surface holds both
    std::vector<int> neighbours;
    std::vector<std::vector<int>> positions;
    roof.getSharedEdgesWithNeighbours(0, neighbours, positions);
    ASSERT_EQ(neighbours, std::vector<int>{1});
    // The lists run in parallel: positions[0] belongs to neighbours[0], and the diagonal is the
    // one edge both triangles have.
    ASSERT_EQ(positions[0].size(), 1u);
}

TEST(RoofSurfaces, DeriveRefusesNoEdgesAndPointListsNeedTwoEdges)
{
    Roof roof;
    std::vector<RoofSurface> out;
    EXPECT_FALSE(roof.deriveSurfaces({}, out));
    // One edge closes no outline, so the list stays empty instead of holding the edge's two ends.
    const RoofSurface single(std::vector<int>{0});
    std::vector<int> indices;
    single.getPointIndices({RoofEdge(0, 1)}, indices);
    EXPECT_TRUE(indices.empty());
}

TEST(RoofSurfaces, PlanarWithinOneMillimetre)
{
    for (const auto& [off, planar] : std::vector<std::pair<double, bool>>{{0.9, true}, {1.1, false}}) {
        Roof roof;
        roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0)},
                         {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0)});
        // The surface's plane through its other three corners is z = 0; the
        // Newell plane halves the warp, so the corner is lifted by twice the offset.
        roof.setPointHeight(2, 2 * off);
        // Lifts of 1.8 and 2.2 leave deviations of 0.9 and 1.1, just either side of the limit.
        EXPECT_EQ(roof.isSurfacePlanar(0), planar) << off;
    }
    Roof triangle;
    triangle.setGeometry({P3(0, 0, 0), P3(4000, 0, 500), P3(0, 4000, 3000)},
                         {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 0)});
    EXPECT_TRUE(triangle.isSurfacePlanar(0));
}

TEST(RoofSurfaces, SlopeFromAnEaveAlongX)
{
    Roof roof;
    roof.setBaseHeight(200);
    roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 3000, 0), P3(0, 3000, 0), P3(2000, 1500, 0)},
                     {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0)});
    EXPECT_NEAR(roof.getSurfaceSlope(0), 0.0, 1e-9);
    // The line through point 0 along x is the hinge: points 0 and 1 stay at 200, while points 2
    // and 3, 3000 away from it, rise by 3000 * tan 30, about 1732.
    roof.setSurfaceSlope(roof.getPoint(0), V3(1, 0, 0), 30, 0);
    const double t = std::tan(math::degToRad(30));
    EXPECT_NEAR(roof.getPoint(0).z(), 200, 1e-9);
    EXPECT_NEAR(roof.getPoint(1).z(), 200, 1e-9);
    EXPECT_NEAR(roof.getPoint(2).z(), 200 + 3000 * t, 1e-6);
    EXPECT_NEAR(roof.getPoint(3).z(), 200 + 3000 * t, 1e-6);
    EXPECT_NEAR(roof.getPoint(4).z(), 200, 1e-9);  // not a corner of the surface
    EXPECT_NEAR(roof.getSurfaceSlope(0), 30, 1e-9);
    EXPECT_NEAR(roof.getSurfaceLocalHeightAt(0, math::geometry2D::Point(1000, 1500)), 200 + 1500 * t, 1e-6);
    V3 n;
    double d = 0;
    roof.getSurfacePlane(0, n, d);
    EXPECT_NEAR(n.length(), 1.0, 1e-12);
    // This point shares its plan position with point 4 but lies on the tilted plane, at about
    // 1066.
    EXPECT_NEAR(n.dot(V3(2000, 1500, 200 + 1500 * t)) + d, 0.0, 1e-6);
    // World height: the roof's z is the world's y.
    EXPECT_NEAR(roof.getSurfaceHeightAt(0, roof.roofToWorld(P3(1000, 1500, 0))), 200 + 1500 * t, 1e-6);
}

}  // namespace

namespace {

TEST(RoofSurfaces, FoldAngleKeepsAnglesWithinAQuarterTurn)
{
    // The result is the distance to the nearest multiple of 180: 120 gives 180 - 120 = 60, and 300
    // gives 360 - 300 = 60.
    EXPECT_DOUBLE_EQ(logic_model::foldAngle(30), 30);
    EXPECT_DOUBLE_EQ(logic_model::foldAngle(120), 60);
    EXPECT_DOUBLE_EQ(logic_model::foldAngle(200), 20);
    EXPECT_DOUBLE_EQ(logic_model::foldAngle(300), 60);
}

}  // namespace
