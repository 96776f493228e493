/*
 * Pins the helpers that work on whole point lists: extremes, rounding, removal of duplicates and
 * transforms through face indices. Later checks in the transform test build on the points moved by
 * the earlier calls.
 */
#include <gtest/gtest.h>

#include "geometry/values/point_lists.h"

using P2 = math::geometry2D::Point;
using P3 = math::geometry3D::Point;

TEST(PointLists, CoordinateExtremes)
{
    const std::vector<P3> pts{{1, 5, -2}, {-3, 2, 4}, {0, 9, 1}};
    EXPECT_EQ(math::minX(pts), -3.0);
    EXPECT_EQ(math::maxY(pts), 9.0);
    EXPECT_EQ(math::minZ(pts), -2.0);
    EXPECT_EQ(math::maxCoordinate(pts, &P3::z), 4.0);
}

TEST(PointLists, EmptyListGivesZeroExtremes)
{
    const std::vector<P3> none;
    // A real extreme of 0 looks the same as an empty list.
    EXPECT_EQ(math::minX(none), 0.0);
    EXPECT_EQ(math::maxZ(none), 0.0);
}

TEST(PointLists, RoundingKeepsOrResetsWeight)
{
    P2 p2(1.234, 5.678);
    p2.w = 3;
    math::roundPoint2D(p2, 1);
    EXPECT_DOUBLE_EQ(p2.x, 1.2);
    EXPECT_DOUBLE_EQ(p2.y, 5.7);
    // Rounding a plane point resets its weight to 1, while the space point below keeps its 0.
    EXPECT_EQ(p2.w, 1.0);
    P3 p3(1.25, 2.5, -2.5);
    *p3[3] = 0;
    math::roundPoint3D(p3, 0);
    EXPECT_EQ(p3, P3(1, 2, -3));
    EXPECT_EQ(p3.w(), 0.0);
}

TEST(PointLists, RemoveDuplicatePointsWithinTolerance)
{
    std::vector<P3> pts{{0, 0, 0}, {0.000001, 0, 0}, {1, 0, 0}};
    math::geometry3D::removeDuplicatePoints(pts);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[1], P3(1, 0, 0));
}

TEST(PointLists, TransformFacePointsOncePerReference)
{
    const auto shift = math::geometry3D::translation(1, 0, 0);
    std::vector<P3> pts{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // Index 0 appears twice, so that point moves twice, to x = 2; 9 and -1 lie outside the list
    // and are skipped.
    math::transformFacePoints(pts, std::vector<std::vector<int>>{{0, 0, 2, 9, -1}}, 0, shift);
    EXPECT_EQ(pts[0], P3(2, 0, 0));
    EXPECT_EQ(pts[1], P3(0, 0, 0));
    EXPECT_EQ(pts[2], P3(1, 0, 0));
    math::transformFacePoints(pts, std::vector<std::vector<std::pair<int, int>>>{{{1, 0}}}, 0, shift);
    EXPECT_EQ(pts[1], P3(1, 0, 0));
    math::transformFacePoints(pts, std::vector<std::vector<int>>{}, 3, shift);  // no such face
    math::transformPoints3D(pts, shift);
    EXPECT_EQ(pts[2], P3(2, 0, 0));
}
