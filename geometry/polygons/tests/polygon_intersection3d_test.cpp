/*
 * Checks how two planar polygons in space meet, and how a plane cuts one polygon into pieces. The
 * intersection half is a table: each case holds two polygons, the flags and the expected answer,
 * and one test body runs them. Its codes are 1 for a crossing, 0 for nothing shared, -1 for
 * parallel planes and 2 for a common plane. The cutting half sorts pieces into two lists by their
 * side of the plane, positive being where the normal points. The intersection call appends to its
 * list while the cuts replace theirs, so some tests start from lists that already hold something.
 */
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/polygons/plane_cut3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_intersection3d.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Segment;
using math::geometry3D::Vector;
using Polygon = std::vector<Point>;
using Polygons = std::vector<Polygon>;
using polygon3d_fixtures::expectPointNear;
using polygon3d_fixtures::reversed;
using polygon3d_fixtures::square;

// The square x in [x0, x0 + 1000], z in [-500, 500] standing in the plane y = 500.
Polygon verticalSquare(double x0)
{
    // The z range straddles 0, so the plane of square() meets this one at mid height along y =
    // 500, z = 0. That leaves x0 alone to decide whether the two polygons overlap.
    return {Point(x0, 500, -500), Point(x0 + 1000, 500, -500), Point(x0 + 1000, 500, 500), Point(x0, 500, 500)};
}

// Works on its own copy because the polygon is taken by value, so the same square can serve as the
// other operand.
Polygon lifted(Polygon polygon, double dz)
{
    for (Point& p : polygon)
        p.setZ(p.z() + dz);
    return polygon;
}

struct IntersectionCase {
    const char* name;
    Polygon a;
    Polygon b;
    // Mode 3 reports the crossing of square() and verticalSquare(500); mode 2 gives 0 and no
    // segment for the same pair.
    int mode;
    // For equal squares, strict drops the four shared edges but leaves the code at 2. For crossing
    // planes it changes nothing here.
    bool strict;
    int result;
    // Holds just the segments the call adds, in order and with their direction, since start and
    // end are compared separately.
    std::vector<Segment> expected;
};

// Test lists and failures show the case by its phrase.
void PrintTo(const IntersectionCase& c, std::ostream* out) { *out << c.name; }

class PlanarPolygonIntersection : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(PlanarPolygonIntersection, GivesTheCodeAndSegments)
{
    const IntersectionCase& c = GetParam();
    // One segment is in the list beforehand, so a call that cleared the list would fail the size
    // check below.
    std::vector<Segment> segments{Segment(Point(-1, -1, -1), Point(-2, -2, -2))};  // appended to
    EXPECT_EQ(math::geometry3D::intersectPlanarPolygons(c.a, c.b, c.mode, segments, c.strict), c.result) << c.name;
    // Must be fatal: the loop indexes segments up to expected.size(), which would run past the end
    // if the call added too few.
    ASSERT_EQ(segments.size(), c.expected.size() + 1) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // The i + 1 skips the segment that was there before the call.
        expectPointNear(segments[i + 1].start, c.expected[i].start);
        expectPointNear(segments[i + 1].end, c.expected[i].end);
    }
}

// Worked case: square() covers x 0 to 1000 on the shared line and verticalSquare(500) covers 500
// to 1500, so the overlap runs from 1000 to 500. With x0 = 1500 the ranges 0 to 1000 and 1500 to
// 2500 do not touch, which gives 0. Input with fewer than three points, or with its points on one
// line, has no plane and also gives 0 rather than -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanarPolygonIntersection,
    ::testing::Values(
        IntersectionCase{"crossing planes: the crossing found on a's edge leads",
                         square(), verticalSquare(500), 3, false, 1,
                         {Segment(Point(1000, 500, 0), Point(500, 500, 0))}},
        IntersectionCase{"crossing planes, strict", square(), verticalSquare(500), 3, true, 1,
                         {Segment(Point(1000, 500, 0), Point(500, 500, 0))}},
        IntersectionCase{"crossing planes, mode 2", square(), verticalSquare(500), 2, false, 0, {}},
        IntersectionCase{"crossing planes, polygons apart", square(), verticalSquare(1500), 3, false, 0, {}},
        IntersectionCase{"parallel planes", square(), lifted(square(), 50), 3, false, -1, {}},
        IntersectionCase{"equal squares",
                         square(),
                         square(),
                         3,
                         false,
                         2,
                         {Segment(Point(0, 0, 0), Point(1000, 0, 0)), Segment(Point(1000, 0, 0), Point(1000, 1000, 0)),
                          Segment(Point(1000, 1000, 0), Point(0, 1000, 0)), Segment(Point(0, 1000, 0), Point(0, 0, 0))}},
        IntersectionCase{"equal squares, strict", square(), square(), 3, true, 2, {}},
        IntersectionCase{"a empty", {}, square(), 3, false, 0, {}},
        IntersectionCase{"b two points", square(), {Point(0, 0, -5), Point(0, 0, 5)}, 3, false, 0, {}},
        IntersectionCase{"a collinear", {Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)}, square(), 3, false, 0, {}},
        IntersectionCase{"b only a's first vertex", square(), {Point(0, 0, 0), Point(0, 0, 0), Point(0, 0, 0)}, 3,
                         false, 0, {}}),
    [](const ::testing::TestParamInfo<IntersectionCase>& info) {
        // GoogleTest does not accept spaces or punctuation in parameterized test names, and the
        // phrases contain both, so they go through caseName first.
        return polygon3d_fixtures::caseName(info.param.name);
    });

// A result of a plane cut: an axis-aligned rectangle in z = 0, running
// counter-clockwise seen from +z like the square that was cut.
void expectRectangle(const Polygons& pieces, double x0, double x1)
{
    // Fatal because pieces[0] is read next. A failure here returns from this helper only; the
    // calling test carries on.
    ASSERT_EQ(pieces.size(), 1u);
    const Polygon& piece = pieces[0];
    ASSERT_EQ(piece.size(), 4u);
    EXPECT_EQ(math::geometry3D::polygonOrientation(piece), 1);
    // The cut may start its list at any corner, so each point is compared with all four instead of
    // by position.
    for (const Point& p : piece) {
        EXPECT_TRUE(p == Point(x0, 0, 0) || p == Point(x1, 0, 0) || p == Point(x1, 1000, 0) ||
                    p == Point(x0, 1000, 0))
            << p.x() << ", " << p.y() << ", " << p.z();
    }
    // Catches what the corner test lets through: four points with one corner repeated would pass
    // above but enclose less area. For x0 = 0 and x1 = 500 the area must be 500000.
    EXPECT_NEAR(math::geometry3D::polygonArea(piece), (x1 - x0) * 1000, 1e-6);
}

TEST(PlaneCut, PlaneThroughTheMiddleGivesTheHalvesBySide)
{
    Polygons negative;
    Polygons positive;
    // The side follows from (p - planePoint) · normal, here x - 500, so the half with x below 500
    // is the negative one.
    math::geometry3D::cutPolygonByPlane(square(), Point(500, 300, 0), Vector(1, 0, 0), negative, positive);
    expectRectangle(negative, 0, 500);
    expectRectangle(positive, 500, 1000);

    // Turning the normal round swaps the halves. The lists still hold the first results, and
    // expectRectangle wants exactly one piece, so the call has to replace them.
    math::geometry3D::cutPolygonByPlane(square(), Point(500, 300, 0), Vector(-1, 0, 0), negative, positive);
    expectRectangle(negative, 500, 1000);
    expectRectangle(positive, 0, 500);
}

TEST(PlaneCut, PiecesKeepTheSenseOfAClockwisePolygon)
{
    Polygons negative;
    Polygons positive;
    // reversed() makes the square run clockwise seen from +z, which polygonOrientation reports as
    // -1; both pieces must keep that sign.
    math::geometry3D::cutPolygonByPlane(reversed(square()), Point(500, 300, 0), Vector(1, 0, 0), negative, positive);
    ASSERT_EQ(negative.size(), 1u);
    ASSERT_EQ(positive.size(), 1u);
    EXPECT_EQ(math::geometry3D::polygonOrientation(negative[0]), -1);
    EXPECT_EQ(math::geometry3D::polygonOrientation(positive[0]), -1);
}

TEST(PlaneCut, PolygonOnOneSideComesBackWhole)
{
    Polygons negative;
    // Starts with a square in it, so the final check shows that the list of the side without a
    // piece is emptied, not just left alone.
    Polygons positive{square()};
    // With the plane at x = 2000, x - 2000 is below 0 for each corner, so the whole square belongs
    // to the negative side.
    math::geometry3D::cutPolygonByPlane(square(), Point(2000, 300, 0), Vector(1, 0, 0), negative, positive);
    expectRectangle(negative, 0, 1000);
    EXPECT_TRUE(positive.empty());
}

TEST(PlaneCut, PlaneWhoseFrameDegeneratesStillCuts)
{
    // The plane x = 500 given by a point on the x axis: the normal runs along
    // the line from the frame's reference point (the origin) to the plane point.
    Polygons negative;
    Polygons positive;
    // This is the same plane x = 500 as in the middle cut, so the same two halves are expected.
    math::geometry3D::cutPolygonByPlane(square(), Point(500, 0, 0), Vector(1, 0, 0), negative, positive);
    expectRectangle(negative, 0, 500);
    expectRectangle(positive, 500, 1000);
}

TEST(PlaneCut, TriangleCutThroughAVertexGivesATriangleEachSide)
{
    const Polygon triangle{Point(0, 0, 0), Point(1000, 0, 0), Point(500, 1000, 0)};
    Polygons negative;
    Polygons positive;
    // The plane x = 500 passes through the apex (500, 1000, 0) and the middle of the base (500, 0,
    // 0). Each half is a right triangle of 500 by 1000, area 250000, and the apex may appear only
    // once in it, hence three points.
    math::geometry3D::cutPolygonByPlane(triangle, Point(500, 300, 0), Vector(1, 0, 0), negative, positive);
    ASSERT_EQ(negative.size(), 1u);
    ASSERT_EQ(positive.size(), 1u);
    EXPECT_EQ(negative[0].size(), 3u);
    EXPECT_EQ(positive[0].size(), 3u);
    EXPECT_NEAR(math::geometry3D::polygonArea(negative[0]), 250000, 1e-6);
    EXPECT_NEAR(math::geometry3D::polygonArea(positive[0]), 250000, 1e-6);
}

TEST(PlaneCut, ByThePlaneOfAnotherPolygon)
{
    Polygons negative;
    Polygons positive;
    // verticalSquare's normal points along -y or +y; either way one half is
    // y < 500 and the other y > 500.
    math::geometry3D::cutPolygonByPolygonPlane(square(), verticalSquare(500), negative, positive);
    // Just the count and the area are checked, because which half lands in which list depends on
    // the direction of the other polygon's normal.
    ASSERT_EQ(negative.size(), 1u);
    ASSERT_EQ(positive.size(), 1u);
    EXPECT_NEAR(math::geometry3D::polygonArea(negative[0]), 500000, 1e-6);
    EXPECT_NEAR(math::geometry3D::polygonArea(positive[0]), 500000, 1e-6);
}

TEST(PlaneCut, DegenerateInputGivesEmptyLists)
{
    // Both lists start filled so that the first call has something to clear. The later calls find
    // them empty and show only that nothing is added.
    Polygons negative{square()};
    Polygons positive{square()};
    math::geometry3D::cutPolygonByPlane({}, Point(), Vector(1, 0, 0), negative, positive);
    EXPECT_TRUE(negative.empty());
    EXPECT_TRUE(positive.empty());
    // The polygon is sound here; the default-constructed Vector stands where the normal belongs.
    math::geometry3D::cutPolygonByPlane(square(), Point(500, 0, 0), Vector(), negative, positive);
    EXPECT_TRUE(negative.empty() && positive.empty());
    // Two points span a line and not a plane, so there is nothing to cut by.
    math::geometry3D::cutPolygonByPolygonPlane(square(), {Point(0, 0, 0), Point(1, 0, 0)}, negative, positive);
    EXPECT_TRUE(negative.empty() && positive.empty());
}

}  // namespace
