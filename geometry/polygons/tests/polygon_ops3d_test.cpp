/*
 * Exercises the operations on single polygons and polylines: offsetting, self-intersection,
 * segment hits, cutting by a line, splitting into loops, finding an inner point, marking edges and
 * flattening a contour tree. Most cases use square(), which runs counter-clockwise from (0, 0, 0)
 * in z = 0 with sides of 1000, so expected values can be worked out by hand. Output variables
 * often start with a recognisable value, which shows whether a call appends, replaces or leaves
 * them untouched. Return codes differ from function to function, so each test pins down its own.
 */
#include <vector>

#include <gtest/gtest.h>

#include "geometry/polygons/nested_contour.h"
#include "geometry/polygons/offset_polyline3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_crossings3d.h"
#include "geometry/polygons/polygon_features3d.h"
#include "geometry/polygons/polygon_pieces3d.h"
#include "geometry/polygons/winding3d.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

using math::geometry3D::Point;
using math::geometry3D::Vector;
using namespace polygon3d_fixtures;

namespace {

// Compares position by position, so a polygon with the right corners but another starting point
// fails. The size check is fatal because the loop indexes actual by the length of expected.
void expectPolygonNear(const std::vector<Point>& actual, const std::vector<Point>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectPointNear(actual[i], expected[i], 1e-9);
}

// offsetPolyline gets the offset direction from the callable it is given. A quarter turn about z
// takes +x to +y, which points into a counter-clockwise outline, so a positive distance shrinks
// it.
Vector turnAboutZ(const Vector& v) { return Vector::quarterTurnZ(v); }
// For outlines in the x-z plane: a quarter turn about y takes +x to -z and -x to +z.
Vector turnAboutY(const Vector& v) { return Vector::quarterTurnY(v); }

}  // namespace

TEST(OffsetPolyline, SquareShrinksStartingAtTheLastCorner)
{
    std::vector<Point> out;
    math::geometry3D::offsetPolyline(square(), 10.0, turnAboutZ, out);
    // The output starts with the corner before the first: (0, 1000, 0) becomes (10, 990, 0), and
    // only then does (0, 0, 0) become (10, 10, 0).
    expectPolygonNear(out, {Point(10, 990, 0), Point(10, 10, 0), Point(990, 10, 0), Point(990, 990, 0)});
}

TEST(OffsetPolyline, NegativeDistanceGrows)
{
    std::vector<Point> out;
    math::geometry3D::offsetPolyline(square(), -0.5, turnAboutZ, out);
    // A negative distance moves each edge outwards, so the last corner (0, 1000, 0) goes to (-0.5,
    // 1000.5, 0).
    expectPolygonNear(out, {Point(-0.5, 1000.5, 0), Point(-0.5, -0.5, 0), Point(1000.5, -0.5, 0),
                            Point(1000.5, 1000.5, 0)});
}

TEST(OffsetPolyline, StraightCornerKeepsOnePoint)
{
    // The point (500, 0, 0) lies in the middle of the bottom edge. Both edges that meet there
    // shift to y = 10, so it must give the single point (500, 10, 0): five points in, five out.
    const std::vector<Point> polyline = {Point(0, 0, 0), Point(500, 0, 0), Point(1000, 0, 0), Point(1000, 1000, 0),
                                         Point(0, 1000, 0)};
    std::vector<Point> out;
    math::geometry3D::offsetPolyline(polyline, 10.0, turnAboutZ, out);
    expectPolygonNear(out, {Point(10, 990, 0), Point(10, 10, 0), Point(500, 10, 0), Point(990, 10, 0),
                            Point(990, 990, 0)});
}

TEST(OffsetPolyline, PolylineInXZPlaneTakesTheStraightBranchEverywhere)
{
    // Seen along z every corner of a wall outline turns by 0 or 180 degrees:
    // each corner gives its two offset points.
    const std::vector<Point> wall = {Point(0, 0, 0), Point(1000, 0, 0), Point(1000, 0, 1000), Point(0, 0, 1000)};
    std::vector<Point> out;
    math::geometry3D::offsetPolyline(wall, 10.0, turnAboutY, out);
    // Four corners with two points each.
    ASSERT_EQ(out.size(), 8u);
    // The last corner comes first again. Its incoming edge runs along -x and shifts by 10 along
    // +z, giving z = 1010; its outgoing edge runs along -z and shifts along -x, giving x = -10.
    expectPointNear(out[0], Point(0, 0, 1010));
    expectPointNear(out[1], Point(-10, 0, 1000));
}

TEST(OffsetPolyline, AppendsAndIgnoresTooShortInput)
{
    // The point already in the list must survive. A single point and an empty polyline add
    // nothing, then the square adds four, which makes five.
    std::vector<Point> out = {Point(7, 7, 7)};
    math::geometry3D::offsetPolyline({Point(1, 2, 3)}, 10.0, turnAboutZ, out);
    math::geometry3D::offsetPolyline({}, 10.0, turnAboutZ, out);
    ASSERT_EQ(out.size(), 1u);
    math::geometry3D::offsetPolyline(square(), 10.0, turnAboutZ, out);
    EXPECT_EQ(out.size(), 5u);
}

TEST(IsSelfIntersecting, OnlyCrossingNonNeighbourEdgesCount)
{
    struct Case {
        std::vector<Point> polygon;
        bool expected;
    };
    // In the first polygon the edge from (0, 0) to (10, 10) crosses the one from (10, 0) to (0,
    // 10) at (5, 5). In a triangle each pair of edges shares a corner, so none can count. The
    // tilted square shows that the answer does not depend on lying in z = 0.
    const Case cases[] = {
        {{Point(0, 0, 0), Point(10, 10, 0), Point(10, 0, 0), Point(0, 10, 0)}, true},
        {{Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0)}, false},
        {square(), false},
        {transformed(square(), tilt()), false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry3D::isSelfIntersecting(c.polygon), c.expected) << c.polygon.size() << " points";
}

TEST(IntersectSegmentPolygon, CrossingMissAndParallel)
{
    struct Case {
        Point p;
        Point q;
        int expected;
        double t;
    };
    // t runs from 0 at p to 1 at q. From z = 1 to 10 the plane is met at (0 - 1) / 9 = -1/9,
    // before the segment starts, so the result is 0. At x = 1500 the plane is hit at 0.5 but
    // outside the outline. At x = 1000 the hit is on an edge, which counts, with t = 10 / 40.
    const Case cases[] = {
        {Point(500, 500, -10), Point(500, 500, 10), 1, 0.5},
        {Point(500, 500, 1), Point(500, 500, 10), 0, -1.0 / 9.0},
        {Point(1500, 500, -10), Point(1500, 500, 10), 0, 0.5},
        {Point(1000, 500, 10), Point(1000, 500, -30), 1, 0.25},
    };
    for (const Case& c : cases) {
        // A value no case expects, so the check below proves that t is written even when the
        // result is 0.
        double t = 99.0;
        Point at;
        EXPECT_EQ(math::geometry3D::intersectSegmentPolygon(c.p, c.q, square(), &t, &at), c.expected) << c.p.x();
        EXPECT_NEAR(t, c.t, 1e-12);
        // The point goes with t also on a miss: for t = -1/9 it is (500, 500, 0), on the plane but
        // off the segment.
        expectPointNear(at, c.p + (c.q - c.p) * c.t);
    }
    double t = 99.0;
    // A segment parallel to the plane gives -1 and leaves t as it was. A null pointer is accepted
    // for the point.
    EXPECT_EQ(math::geometry3D::intersectSegmentPolygon(Point(0, 0, 5), Point(10, 0, 5), square(), &t, nullptr), -1);
    EXPECT_EQ(t, 99.0);
}

TEST(IntersectSegmentPolygon, TooFewPointsMeetNothing)
{
    double t = 99.0;
    // Too few points give 0, not the -1 of a parallel segment, and t again stays untouched.
    EXPECT_EQ(math::geometry3D::intersectSegmentPolygon(Point(0, 0, -1), Point(0, 0, 1),
                                                        {Point(0, 0, 0), Point(1, 0, 0)}, &t, nullptr),
              0);
    EXPECT_EQ(t, 99.0);
    EXPECT_EQ(math::geometry3D::intersectSegmentPlaneOfPolygon(Point(0, 0, -1), Point(0, 0, 1), {}, &t, nullptr),
              0);
}

TEST(IntersectSegmentPlaneOfPolygon, IgnoresTheOutline)
{
    double t = 0.0;
    Point at;
    // intersectSegmentPolygon gives 0 for this same segment because x = 1500 lies outside the
    // square; here only the plane matters.
    EXPECT_EQ(math::geometry3D::intersectSegmentPlaneOfPolygon(Point(1500, 500, -10), Point(1500, 500, 10),
                                                                square(), &t, &at),
              1);
    EXPECT_DOUBLE_EQ(t, 0.5);
    expectPointNear(at, Point(1500, 500, 0));
}

TEST(CutPlanarPolygonByLine, KeepsTheSideSeenFromTheNormal)
{
    // The square's normal points to -z: seen from there a line heading +y has
    // the half x < 500 on its right.
    std::vector<std::vector<Point>> right;
    // The fourth argument picks the side, 1 for right and -1 for left. A return of 0 means that
    // the line really divided the polygon.
    EXPECT_EQ(math::geometry3D::cutPlanarPolygonByLine(square(), Point(500, -10, 0), Vector(0, 1, 0), 1, right), 0);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(math::geometry3D::polygonArea(right[0]), 5e5, 1e-6);
    // Checks the side by bounds on x, so the test does not depend on the order or start of the
    // piece's corners.
    for (const Point& p : right[0]) {
        EXPECT_LE(p.x(), 500 + 1e-9);
        EXPECT_NEAR(p.z(), 0.0, 1e-9);
    }

    // Holds a stray polygon first; a single result afterwards shows that the old content was
    // replaced.
    std::vector<std::vector<Point>> left = {{Point(1, 1, 1)}};
    EXPECT_EQ(math::geometry3D::cutPlanarPolygonByLine(square(), Point(500, -10, 0), Vector(0, 1, 0), -1, left), 0);
    ASSERT_EQ(left.size(), 1u);
    for (const Point& p : left[0])
        EXPECT_GE(p.x(), 500 - 1e-9);
}

TEST(CutPlanarPolygonByLine, TiltedPolygonIsCutInItsPlane)
{
    const std::vector<Point> tilted = transformed(square(), tilt());
    // Polygon, line point and direction go through the same transform, so the cut matches the flat
    // one at x = 250. The kept side has 250 * 1000 = 2.5e5, while the other would have 7.5e5, so
    // the area also tells the side.
    const Point linePoint = Point(250, -100, 0) * tilt();
    const Vector direction = Vector(0, 1, 0) * tilt();
    std::vector<std::vector<Point>> out;
    EXPECT_EQ(math::geometry3D::cutPlanarPolygonByLine(tilted, linePoint, direction, 1, out), 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(math::geometry3D::polygonArea(out[0]), 2.5e5, 1e-4);
    EXPECT_TRUE(math::geometry3D::areCoplanar(tilted, out[0]));
}

TEST(CutPlanarPolygonByLine, LineBesideThePolygonKeepsAllOrNothing)
{
    std::vector<std::vector<Point>> out;
    // The line x = 2000 misses the square, and its right side holds the whole of it. The return is
    // 1, which sets this apart from a real cut.
    const int whole = math::geometry3D::cutPlanarPolygonByLine(square(), Point(2000, 0, 0), Vector(0, 1, 0), 1, out);
    EXPECT_EQ(whole, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 4u);
    EXPECT_EQ(math::geometry3D::cutPlanarPolygonByLine(square(), Point(2000, 0, 0), Vector(0, 1, 0), -1, out), 1);
    ASSERT_EQ(out.size(), 1u);
    // When nothing is kept, the list holds one empty polygon and is not itself empty, so callers
    // have to look at out[0].
    EXPECT_TRUE(out[0].empty());
}

TEST(CutPlanarPolygonByLine, PolygonWithoutPlaneGivesNothing)
{
    std::vector<std::vector<Point>> out = {{Point(1, 1, 1)}};
    // Two points define no plane. The call returns -1 and still clears the list.
    EXPECT_EQ(math::geometry3D::cutPlanarPolygonByLine({Point(0, 0, 0), Point(1, 0, 0)}, Point(0, 0, 0),
                                                       Vector(0, 1, 0), 1, out),
              -1);
    EXPECT_TRUE(out.empty());
}

TEST(SplitAtRepeatedVertices, LoopsCloseAtTheSharedVertex)
{
    // The contour passes this vertex twice, the second time as (10.000001, 10, 0), so vertices
    // count as repeated within a tolerance and not only when equal.
    const Point x(10, 10, 0);
    const std::vector<Point> figureEight = {Point(0, 0, 0),   Point(10, 0, 0),  x, Point(20, 10, 0),
                                            Point(20, 20, 0), Point(10, 20, 0), Point(10.000001, 10, 0),
                                            Point(0, 10, 0)};
    std::vector<std::vector<Point>> loops;
    ASSERT_EQ(math::geometry3D::splitAtRepeatedVertices(figureEight, loops), 2);
    ASSERT_EQ(loops.size(), 2u);
    // The loop closed by the repeat comes out first and the remaining points follow. Both keep the
    // first copy of the vertex: the second is off by 1e-6, more than the 1e-9 allowed here.
    expectPolygonNear(loops[0], {x, Point(20, 10, 0), Point(20, 20, 0), Point(10, 20, 0)});
    expectPolygonNear(loops[1], {Point(0, 0, 0), Point(10, 0, 0), x, Point(0, 10, 0)});
}

TEST(SplitAtRepeatedVertices, SimpleAndDegenerateContours)
{
    struct Case {
        std::vector<Point> contour;
        std::size_t loops;
    };
    // In the spike, the way out to (5, 5, 0) and back is a loop of two points. It is dropped, and
    // the triangle left over is the one loop counted.
    const Case cases[] = {
        {square(), 1},
        {{Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 0, 0)}, 1},  // closing repeat
        {{Point(0, 0, 0), Point(5, 5, 0), Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0)}, 1},  // spike
        {{Point(0, 0, 0), Point(1, 0, 0)}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        // Starts with a one-point loop, so the cases that expect 0 also show that the list is
        // cleared.
        std::vector<std::vector<Point>> loops = {{Point()}};
        EXPECT_EQ(math::geometry3D::splitAtRepeatedVertices(c.contour, loops), static_cast<int>(c.loops));
        EXPECT_EQ(loops.size(), c.loops);
        for (const auto& loop : loops)
            EXPECT_GE(loop.size(), 3u);
    }
}

TEST(InnerPointByDiagonals, SmallPolygonsUseRunningMidpoints)
{
    expectPointNear(math::geometry3D::innerPointByDiagonals({}), Point(0, 0, 0));
    expectPointNear(math::geometry3D::innerPointByDiagonals({Point(3, 4, 5)}), Point(3, 4, 5));
    // The midpoint of the first two points is (500, 0, 0), and halfway from there to (0, 1000, 0)
    // is (250, 500, 0). The result depends on the point order and is not the centroid.
    expectPointNear(math::geometry3D::innerPointByDiagonals({Point(0, 0, 0), Point(1000, 0, 0), Point(0, 1000, 0)}),
                    Point(250, 500, 0));
}

TEST(InnerPointByDiagonals, CrossingOfTheWidestDiagonals)
{
    expectPointNear(math::geometry3D::innerPointByDiagonals(square()), Point(500, 500, 0));
    const std::vector<Point> l = {Point(0, 0, 0),     Point(1000, 0, 0),  Point(1000, 500, 0),
                                  Point(500, 500, 0), Point(500, 1000, 0), Point(0, 1000, 0)};
    const Point inner = math::geometry3D::innerPointByDiagonals(l);
    // For the L only the property that matters is checked: -1 means strictly inside, neither on
    // the outline nor in the notch.
    EXPECT_EQ(math::geometry2D::windingTestXY(inner, l), -1);
}

TEST(MarkEdgesAgainstNormal, EdgesTurnedAwayFromTheNormal)
{
    struct Case {
        int plane;
        std::vector<bool> bits;
    };
    // One bit per edge, in the square's order +x, +y, -x, -y. Plane 0 marks the edge running along
    // -y and plane 1 the one along -x. A plane number such as 7 marks nothing.
    const Case cases[] = {
        {0, {false, false, false, true}},
        {1, {false, false, true, false}},
        {2, {false, false, false, false}},  // the normal has nothing left on that plane
        {7, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Starts with a single true bit; the four expected bits show that the call resizes and
        // resets the vector.
        std::vector<bool> bits = {true};
        math::geometry3D::markEdgesAgainstNormal(square(), bits, c.plane);
        EXPECT_EQ(bits, c.bits) << "plane " << c.plane;
    }
}

TEST(FlattenContourTree, IslandInAHoleBecomesAnOuterContour)
{
    using math::geometry2D::NestedContour;
    // Records refer to each other by index and form a chain: 0 is outer, 1 a hole in it, 2 an
    // island in that hole and 3 a hole in the island.
    std::vector<NestedContour> records(4);
    records[0].children = {1};
    records[1].parent = 0;
    records[1].children = {2};
    records[2].parent = 1;
    // Index 17 lies beyond the four records. It must be tolerated while walking the tree and stay
    // in the list.
    records[2].children = {3, 17};
    records[3].parent = 2;

    math::geometry2D::flattenContourTree(records, 0);
    EXPECT_EQ(records[0].children, std::vector<int>{1});
    EXPECT_TRUE(records[1].children.empty());
    // -1 marks a contour without a parent. The link is cut on both sides: record 1 loses its child
    // and record 2 its parent, while record 3 stays under 2.
    EXPECT_EQ(records[2].parent, -1);
    EXPECT_EQ(records[2].children, (std::vector<int>{3, 17}));
    EXPECT_EQ(records[3].parent, 2);

    // A start index outside the records is ignored, so the earlier result stands.
    math::geometry2D::flattenContourTree(records, 9);
    EXPECT_EQ(records[2].parent, -1);
}
