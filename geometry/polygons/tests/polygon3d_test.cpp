/*
 * Tests the routines for polygons in space: normals, orientation, the move into a polygon's own
 * plane, area, planarity and picking points by index. Results are first fixed on a flat square at
 * z = 0 and then repeated after the shared tilt, which exposes code that quietly relies on the z
 * axis. One sign convention links the tests: a polygon that runs counter-clockwise seen from +z
 * has its normal along -z. Empty, single-point and collinear inputs have their own cases, because
 * they define no plane.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Vector;
using namespace polygon3d_fixtures;

namespace {

// The default tolerance suits unit vectors, whose parts are at most 1 in size.
void expectVectorNear(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PolygonNormal, CounterClockwiseSquarePointsDownAndReversedUp)
{
    // The normal points away from the side that sees the polygon counter-clockwise, opposite to
    // the usual right-hand rule. Reversing the vertices flips it.
    expectVectorNear(math::geometry3D::polygonNormal(square()), Vector(0, 0, -1));
    expectVectorNear(math::geometry3D::polygonNormal(reversed(square())), Vector(0, 0, 1));
}

TEST(PolygonNormal, TiltedSquareFollowsItsPlane)
{
    // A direction must take just the turns of tilt(); if its shift of (250, -40, 730) were added
    // as well, the expected vector would no longer have length 1.
    const Vector expected = Vector(0, 0, -1) * tilt();
    expectVectorNear(math::geometry3D::polygonNormal(transformed(square(), tilt())), expected);
}

TEST(PolygonNormal, DegenerateInputGivesZeroVector)
{
    const std::vector<std::vector<Point>> cases = {
        {},
        {Point(1, 2, 3)},
        {Point(0, 0, 0), Point(5, 5, 5)},
        {Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)},
        {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(10, 0, 0)},  // folds back on itself
    };
    // The comparison is with exactly the zero vector, which callers can take as the sign for no
    // plane. In the folded case the fan from the first point gives cross products of 100 and -100,
    // which cancel.
    for (const auto& polygon : cases)
        EXPECT_EQ(math::geometry3D::polygonNormal(polygon), Vector()) << polygon.size() << " points";
}

TEST(Polygon3DOrientation, FanSumSeenFromPlusZ)
{
    // Counter-clockwise gives 1 here although the normal of the same square points down, so the
    // two signs must not be mixed.
    EXPECT_EQ(math::geometry3D::polygonOrientation(square()), 1);
    EXPECT_EQ(math::geometry3D::polygonOrientation(reversed(square())), -1);
    EXPECT_EQ(math::geometry3D::polygonOrientation({Point(0, 0, 0), Point(1, 0, 0)}), 0);
    EXPECT_EQ(math::geometry3D::polygonOrientation({}), 0);
    // Twice the area 2e-6, below the 1e-5 threshold.
    EXPECT_EQ(math::geometry3D::polygonOrientation({Point(0, 0, 0), Point(1, 0, 0), Point(0, 2e-6, 0)}), 0);
}

TEST(Polygon3DOrientation, InOwnPlaneEveryPolygonIsClockwise)
{
    // The polygon is judged against its own normal, which flips along with the vertex order. Both
    // orders therefore give -1, and the result can only tell a real polygon from one without a
    // plane.
    EXPECT_EQ(math::geometry3D::polygonOrientationInPlane(square()), -1);
    EXPECT_EQ(math::geometry3D::polygonOrientationInPlane(reversed(square())), -1);
    EXPECT_EQ(math::geometry3D::polygonOrientationInPlane(transformed(square(), tilt())), -1);
    EXPECT_EQ(math::geometry3D::polygonOrientationInPlane({Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)}), 0);
}

TEST(Polygon3DOrientation, IndexedFaceReadsTheFirstNumbers)
{
    const std::vector<Point> points = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0)};
    using math::geometry2D::IndexEdge;
    const math::geometry2D::IndexEdges ccw = {IndexEdge(0, 1), IndexEdge(1, 2), IndexEdge(2, 3), IndexEdge(3, 0)};
    const math::geometry2D::IndexEdges cw = {IndexEdge(3, 2), IndexEdge(2, 1), IndexEdge(1, 0), IndexEdge(0, 3)};
    EXPECT_EQ(math::geometry2D::polygonOrientationIndexed(ccw, points), 1);
    EXPECT_EQ(math::geometry2D::polygonOrientationIndexed(cw, points), -1);
    // Two edges enclose no area and give 0. So does the next face, whose number 9 lies outside the
    // four points.
    EXPECT_EQ(math::geometry2D::polygonOrientationIndexed({IndexEdge(0, 1), IndexEdge(1, 0)}, points), 0);
    EXPECT_EQ(math::geometry2D::polygonOrientationIndexed({IndexEdge(0, 1), IndexEdge(1, 2), IndexEdge(9, 0)},
                                                          points),
              0);
}

TEST(PolygonPlane, TransformPutsFirstVertexAtOriginAndPolygonAtZeroHeight)
{
    const std::vector<Point> tilted = transformed(square(), tilt());
    // The move is a turn and a shift without scaling, so lengths measured in the flat copy hold
    // for the original.
    const std::vector<Point> flat = math::geometry3D::toPolygonPlane(tilted);
    ASSERT_EQ(flat.size(), tilted.size());
    expectPointNear(flat[0], Point(0, 0, 0));
    for (const Point& p : flat)
        EXPECT_NEAR(p.z(), 0.0, 1e-9);
    // Edge lengths survive the move into the plane.
    EXPECT_NEAR((flat[1] - flat[0]).length(), 1000.0, 1e-9);
    EXPECT_NEAR((flat[2] - flat[0]).length(), 1000.0 * std::sqrt(2.0), 1e-9);
}

TEST(PolygonPlane, RoundTripThroughThePlaneFrameGivesThePolygonBack)
{
    const std::vector<Point> tilted = transformed(square(), tilt());
    const Affine toPlane = math::geometry3D::polygonPlaneTransform(tilted);
    // Points are multiplied from the left, so the transforms apply in reading order: into the
    // plane first, then back.
    const Affine back = toPlane.inverse();
    for (const Point& p : tilted)
        expectPointNear((p * toPlane) * back, p);
    // A point above the polygon keeps its height as z.
    const Vector normal = math::geometry3D::polygonNormal(tilted);
    // The sign matters too: a step of 7.5 along the normal arrives as +7.5, so the polygon's
    // normal becomes the z axis of its plane.
    EXPECT_NEAR(((tilted[2] + normal * 7.5) * toPlane).z(), 7.5, 1e-9);
}

TEST(PolygonPlane, DegeneratePolygonGivesNoTurn)
{
    EXPECT_EQ(math::geometry3D::polygonPlaneTransform({}), Affine());
    const std::vector<Point> line = {Point(5, 6, 7), Point(6, 6, 7), Point(7, 6, 7)};
    // Collinear points give no normal to turn by, but the first still moves to the origin: (7, 6,
    // 7) less (5, 6, 7) is (2, 0, 0).
    const Affine t = math::geometry3D::polygonPlaneTransform(line);
    expectPointNear(line[2] * t, Point(2, 0, 0));
}

TEST(Polygon3DArea, MeasuresInOwnPlane)
{
    EXPECT_NEAR(math::geometry3D::polygonArea(square()), 1e6, 1e-6);
    EXPECT_NEAR(math::geometry3D::polygonArea(reversed(square())), 1e6, 1e-6);
    // The tolerance is wider than for the flat square, as the tilt adds rounding to coordinates
    // near 1000 before they are multiplied; 1e-4 in 1e6 is still one part in ten thousand million.
    EXPECT_NEAR(math::geometry3D::polygonArea(transformed(square(), tilt())), 1e6, 1e-4);
    // A right triangle with legs 300 and 400 has the area 300 * 400 / 2 = 60000.
    const std::vector<Point> triangle = transformed({Point(0, 0, 0), Point(300, 0, 0), Point(0, 400, 0)}, tilt());
    EXPECT_NEAR(math::geometry3D::polygonArea(triangle), 60000.0, 1e-6);
}

TEST(Polygon3DArea, DegeneratePolygonsHaveNoArea)
{
    const std::vector<std::vector<Point>> cases = {
        {},
        {Point(1, 1, 1)},
        {Point(0, 0, 0), Point(1000, 0, 0)},
        {Point(0, 0, 0), Point(1, 1, 1), Point(2, 2, 2)},
    };
    for (const auto& polygon : cases)
        EXPECT_EQ(math::geometry3D::polygonArea(polygon), 0.0) << polygon.size() << " points";
}

TEST(IsPlanar, MillimetreToleranceAroundTheTiltedPlane)
{
    // A square whose second and fourth corners are lifted by h: its normal
    // stays that of the square, so those corners lie h from the plane.
    struct Case {
        double h;
        bool planar;
    };
    // The heights -0.99 and 1.01 sit just either side of the limit of 1, and the negative ones
    // show that the distance is taken without its sign.
    const Case cases[] = {{0.0, true}, {0.5, true}, {-0.99, true}, {1.01, false}, {-1.5, false}, {30.0, false}};
    for (const Case& c : cases) {
        const std::vector<Point> twisted = {Point(0, 0, 0), Point(1000, 0, c.h), Point(1000, 1000, 0),
                                            Point(0, 1000, c.h)};
        // The tilt makes sure that the distance is measured along the normal and not along z.
        EXPECT_EQ(math::geometry3D::isPlanar(transformed(twisted, tilt()), math::kPlanarityTolerance), c.planar)
            << "h " << c.h;
    }
}

TEST(IsPlanar, ThreePointsOrFewerAreAlwaysPlanar)
{
    EXPECT_TRUE(math::geometry3D::isPlanar({}, 1.0));
    // Three points always share a plane, so a height of 9 with a tolerance of 1 does not matter.
    EXPECT_TRUE(math::geometry3D::isPlanar({Point(0, 0, 0), Point(1, 0, 9), Point(0, 7, 1)}, 1.0));
}

TEST(ClassifyAgainstPlane, SidesOfTheSquarePlane)
{
    // The expected value is 2 when all points lie in the plane, 1 or -1 when the rest lie on the
    // side the normal points to or on the other, and 0 when both sides occur. Heights 0, -3 and -1
    // give 1, since the normal points down. No points at all give 2.
    struct Case {
        std::vector<Point> points;
        int expected;
    };
    // The square's normal points to -z.
    const Case cases[] = {
        {{Point(1, 2, 0), Point(500, 3, 0), Point(-7, 8, 0)}, 2},
        {{Point(1, 2, 0), Point(5, 5, -3), Point(7, 7, -1)}, 1},
        {{Point(1, 2, 4), Point(5, 5, 0), Point(7, 7, 9)}, -1},
        {{Point(1, 2, 4), Point(5, 5, -4)}, 0},
        {{}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry3D::classifyAgainstPlane(c.points, square()), c.expected) << c.points.size();
    // An empty polygon has no plane to be off, so even a point at height 5 gives 2.
    EXPECT_EQ(math::geometry3D::classifyAgainstPlane({Point(0, 0, 5)}, {}), 2);
}

TEST(AreCoplanar, SamePlaneInEitherSense)
{
    const std::vector<Point> tilted = transformed(square(), tilt());
    const std::vector<Point> inside = transformed({Point(100, 100, 0), Point(200, 100, 0), Point(150, 300, 0)}, tilt());
    // This triangle is parallel to the square but 2 away from it: equal normals are not enough,
    // the planes must also coincide.
    const std::vector<Point> shifted = transformed({Point(100, 100, 2), Point(200, 100, 2), Point(150, 300, 2)}, tilt());
    EXPECT_TRUE(math::geometry3D::areCoplanar(tilted, inside));
    EXPECT_TRUE(math::geometry3D::areCoplanar(tilted, reversed(inside)));
    EXPECT_FALSE(math::geometry3D::areCoplanar(tilted, shifted));
    // The second triangle shares the origin with the square but stands upright in the plane x = 0,
    // so a common point is not enough either.
    EXPECT_FALSE(math::geometry3D::areCoplanar(square(), {Point(0, 0, 0), Point(0, 10, 0), Point(0, 0, 10)}));
}

TEST(AreCoplanar, EmptyOrPlanelessPolygonsAreNot)
{
    EXPECT_FALSE(math::geometry3D::areCoplanar({}, square()));
    EXPECT_FALSE(math::geometry3D::areCoplanar(square(), {}));
    EXPECT_FALSE(math::geometry3D::areCoplanar(square(), {Point(0, 0, 0), Point(0, 0, 0)}));
    // These points do lie in the square's plane, but a straight line fixes no plane of its own, so
    // the answer is false.
    EXPECT_FALSE(math::geometry3D::areCoplanar(square(), {Point(1, 0, 0), Point(2, 0, 0), Point(3, 0, 0)}));
}

TEST(PointsByIndex, PicksInIndexOrderAndSkipsBadIndices)
{
    const std::vector<Point> points = square();
    // The second face holds 7 and -1, which name none of the four points; they are left out and 3
    // and 0 remain.
    const std::vector<std::vector<int>> faces = {{2, 0, 1}, {3, 7, -1, 0}};
    const std::vector<Point> face0 = math::geometry3D::facePolygon(points, faces, 0);
    ASSERT_EQ(face0.size(), 3u);
    EXPECT_EQ(face0[0], points[2]);
    EXPECT_EQ(face0[2], points[1]);
    EXPECT_EQ(math::geometry3D::facePolygon(points, faces, 1).size(), 2u);
    // A face number past the end or below zero gives an empty polygon instead of a read outside
    // the list.
    EXPECT_TRUE(math::geometry3D::facePolygon(points, faces, 2).empty());
    EXPECT_TRUE(math::geometry3D::facePolygon(points, faces, -1).empty());
    // A repeated index gives the point twice; duplicates are not merged.
    EXPECT_EQ(math::geometry3D::pointsByIndex({3, 3}, points).size(), 2u);
}
