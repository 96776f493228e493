/*
 * Tests intersection, difference and union of polygons in one plane, clipping a segment by a
 * polygon, and building closed faces from loose segments. The booleans and the clipping are driven
 * by tables: a case names its input, the operation or flags and the expected pieces, and one test
 * body runs them all. Results are compared as closed cycles, because the starting vertex is free
 * while the direction of travel is not. Polygon output replaces what the list held, whereas
 * clipped segments are added behind it.
 */
#include <cstddef>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_booleans3d.h"
#include "geometry/polygons/polygons_from_segments3d.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

namespace {

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Segment;
using Polygon = std::vector<Point>;
using Polygons = std::vector<Polygon>;
using polygon3d_fixtures::reversed;
using polygon3d_fixtures::transformed;

// Counter-clockwise as long as x0 < x1 and y0 < y1; exchanging one pair of limits would turn it
// round. The corners share one z.
Polygon square(double x0, double y0, double x1, double y1, double z = 0.0)
{
    return {Point(x0, y0, z), Point(x1, y0, z), Point(x1, y1, z), Point(x0, y1, z)};
}

// The same closed vertex sequence, whatever vertex it starts at.
::testing::AssertionResult sameCycle(const Polygon& actual, const Polygon& expected)
{
    // Each possible starting vertex is tried in turn. With A B C D expected and C D A B found, a
    // shift of 2 lines them up. The direction is not reversed, so a polygon running the wrong way
    // fails. Two empty polygons also fail, as there is no shift to try.
    const std::size_t n = expected.size();
    if (actual.size() == n) {
        for (std::size_t shift = 0; shift < n; ++shift) {
            bool same = true;
            for (std::size_t i = 0; i < n && same; ++i)
                same = actual[(i + shift) % n] == expected[i];
            if (same)
                return ::testing::AssertionSuccess();
        }
    }
    // Without a match the message lists the points that were found, so a failing case can be read
    // without a debugger.
    auto failure = ::testing::AssertionFailure() << "got";
    for (const Point& p : actual)
        failure << " (" << p.x() << ", " << p.y() << ", " << p.z() << ")";
    return failure;
}

// [0, 10]^2 and [5, 15]^2 at z = 0, the overlapping pair of every boolean.
const Polygon kA = square(0, 0, 10, 10);
const Polygon kB = square(5, 5, 15, 15);

struct BooleanCase {
    const char* name;
    Polygon a;
    Polygon b;
    // A pointer to the operation lets one test body serve all three booleans, which share this
    // signature.
    int (*operation)(const Polygon&, const Polygon&, Polygons&);
    // The number of polygons doubles as the expected return value. Their order in the list counts,
    // though the starting vertex of each does not.
    Polygons expected;
};

// Test lists and failures show the case by its phrase.
void PrintTo(const BooleanCase& c, std::ostream* out) { *out << c.name; }

class CoplanarBoolean : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(CoplanarBoolean, GivesTheExpectedPolygonsInTheSenseOfA)
{
    const BooleanCase& c = GetParam();
    Polygons out{Polygon{Point(99, 99, 99)}};  // replaced, not appended to
    EXPECT_EQ(c.operation(c.a, c.b, out), static_cast<int>(c.expected.size()));
    ASSERT_EQ(out.size(), c.expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_TRUE(sameCycle(out[i], c.expected[i])) << c.name << " polygon " << i;
        EXPECT_EQ(math::geometry3D::polygonOrientation(out[i]), math::geometry3D::polygonOrientation(c.expected[i]));
    }
}

using math::geometry3D::intersectPolygonsXY;
using math::geometry3D::subtractPolygonsXY;
using math::geometry3D::unitePolygonsXY;

// The outlines of kA and kB cross at (10, 5) and (5, 10), and these points become corners of the
// difference and the union. A result runs in the direction of a, whichever way b runs. Where
// squares touch along a whole edge the union has four corners: (10, 0) and (10, 10) end up in
// mid-edge and disappear. The names must stay distinct once caseName has replaced their
// punctuation, since the test framework rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoplanarBoolean,
    ::testing::Values(
        BooleanCase{"intersection", kA, kB, intersectPolygonsXY, {square(5, 5, 10, 10)}},
        BooleanCase{"intersection, a clockwise", reversed(kA), kB, intersectPolygonsXY,
                    {reversed(square(5, 5, 10, 10))}},
        BooleanCase{"difference",
                    kA,
                    kB,
                    subtractPolygonsXY,
                    {{Point(0, 0, 0), Point(10, 0, 0), Point(10, 5, 0), Point(5, 5, 0), Point(5, 10, 0),
                      Point(0, 10, 0)}}},
        BooleanCase{"union",
                    kA,
                    kB,
                    unitePolygonsXY,
                    {{Point(0, 0, 0), Point(10, 0, 0), Point(10, 5, 0), Point(15, 5, 0), Point(15, 15, 0),
                      Point(5, 15, 0), Point(5, 10, 0), Point(0, 10, 0)}}},
        BooleanCase{"union, a clockwise",
                    reversed(kA),
                    kB,
                    unitePolygonsXY,
                    {reversed({Point(0, 0, 0), Point(10, 0, 0), Point(10, 5, 0), Point(15, 5, 0), Point(15, 15, 0),
                               Point(5, 15, 0), Point(5, 10, 0), Point(0, 10, 0)})}},
        BooleanCase{"union of squares touching along an edge",
                    square(0, 0, 10, 10),
                    square(10, 0, 20, 10),
                    unitePolygonsXY,
                    {square(0, 0, 20, 10)}},
        BooleanCase{"union of squares touching, b clockwise",
                    square(0, 0, 10, 10),
                    reversed(square(10, 0, 20, 10)),
                    unitePolygonsXY,
                    {square(0, 0, 20, 10)}},
        BooleanCase{"union of squares sharing part of their bottom edge",
                    square(0, 0, 10, 10),
                    square(5, 0, 15, 5),
                    unitePolygonsXY,
                    {{Point(0, 0, 0), Point(15, 0, 0), Point(15, 5, 0), Point(10, 5, 0), Point(10, 10, 0),
                      Point(0, 10, 0)}}},
        BooleanCase{"union sharing part of the bottom edge, b clockwise",
                    square(0, 0, 10, 10),
                    reversed(square(5, 0, 15, 5)),
                    unitePolygonsXY,
                    {{Point(0, 0, 0), Point(15, 0, 0), Point(15, 5, 0), Point(10, 5, 0), Point(10, 10, 0),
                      Point(0, 10, 0)}}},
        BooleanCase{"disjoint intersection", kA, square(20, 0, 30, 10), intersectPolygonsXY, {}},
        BooleanCase{"disjoint difference", kA, square(20, 0, 30, 10), subtractPolygonsXY, {kA}},
        BooleanCase{"disjoint union", kA, square(20, 0, 30, 10), unitePolygonsXY, {kA, square(20, 0, 30, 10)}},
        BooleanCase{"b empty: intersection", kA, {}, intersectPolygonsXY, {}},
        BooleanCase{"b empty: difference", kA, {}, subtractPolygonsXY, {kA}},
        BooleanCase{"a empty: difference", {}, kB, subtractPolygonsXY, {}},
        BooleanCase{"a empty: union takes b", {}, kB, unitePolygonsXY, {kB}},
        BooleanCase{"a a segment: intersection", {Point(0, 0, 0), Point(10, 0, 0)}, kA, intersectPolygonsXY, {}},
        BooleanCase{"b collinear points: difference",
                    kA,
                    {Point(1, 1, 0), Point(5, 5, 0), Point(9, 9, 0)},
                    subtractPolygonsXY,
                    {kA}}),
    [](const ::testing::TestParamInfo<BooleanCase>& info) { return polygon3d_fixtures::caseName(info.param.name); });

TEST(CoplanarBoolean, SquareMinusInnerSquareIsBridgedBetweenClosestCorners)
{
    Polygons out;
    ASSERT_EQ(subtractPolygonsXY(square(0, 0, 10, 10), square(2, 2, 4, 4), out), 1);
    // Round the outer square from the corner nearest the hole, over to the
    // hole's nearest corner, round the hole the other way and back.
    const Polygon expected{Point(0, 0, 0),  Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0), Point(0, 0, 0),
                           Point(2, 2, 0),  Point(2, 4, 0),  Point(4, 4, 0),   Point(4, 2, 0),  Point(2, 2, 0)};
    // The hole is not a polygon of its own: one outline holds both, with the bridge (0, 0)-(2, 2)
    // walked out and back. That makes 4 + 4 corners plus 2 repeated ones, ten in all. Here the
    // starting vertex is compared as well.
    ASSERT_EQ(out[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(out[0][i], expected[i]) << i;
}

TEST(CoplanarBoolean, PlanarFormsWorkInATiltedPlane)
{
    const Affine tilt = polygon3d_fixtures::tilt();
    Polygons out;
    // The planar forms take polygons that do not lie at a constant z and return the result in the
    // same tilted plane.
    ASSERT_EQ(math::geometry3D::subtractPlanarPolygons(transformed(kA, tilt), transformed(kB, tilt), out), 1);
    EXPECT_TRUE(sameCycle(out[0], transformed({Point(0, 0, 0), Point(10, 0, 0), Point(10, 5, 0), Point(5, 5, 0),
                                               Point(5, 10, 0), Point(0, 10, 0)},
                                              tilt)));
    ASSERT_EQ(math::geometry3D::unitePlanarPolygons(transformed(kA, tilt), transformed(kB, tilt), out), 1);
    EXPECT_EQ(out[0].size(), 8u);
    // Unlike unitePolygonsXY, which hands back b when a is empty, the planar form gives no
    // polygon. The list is reused between the calls, so the count must not include earlier
    // results.
    ASSERT_EQ(math::geometry3D::unitePlanarPolygons({}, kB, out), 0);
}

struct ClipCase {
    const char* name;
    Point p;
    Point q;
    // True asks for the part of p-q within the polygon, false for the part beyond it.
    bool inside;
    // True leaves out stretches that run along an edge of the polygon; false counts them as
    // inside.
    bool noOverlap;
    std::vector<Segment> expected;
};

void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class SegmentByPolygon : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SegmentByPolygon, KeepsThePiecesOnTheAskedSide)
{
    const ClipCase& c = GetParam();
    // This entry is there before the call and must survive it. The returned count is the size of
    // the whole list and not the number of new pieces, hence the + 1 below and the offset when
    // pieces are compared.
    std::vector<Segment> segments{Segment(Point(-1, -1, 0), Point(-2, -2, 0))};
    const int n = math::geometry3D::clipSegmentByPolygonXY(c.p, c.q, kA, segments, c.inside, c.noOverlap);
    ASSERT_EQ(n, static_cast<int>(c.expected.size()) + 1) << c.name;
    ASSERT_EQ(segments.size(), c.expected.size() + 1);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // Start and end are checked separately, so a piece has to keep the direction from p to q.
        EXPECT_EQ(segments[i + 1].start, c.expected[i].start) << c.name;
        EXPECT_EQ(segments[i + 1].end, c.expected[i].end) << c.name;
    }
}

// The case along the edge runs from (-5, 0) to (5, 0), and its half from x = 0 to 5 lies on the
// bottom side of kA. That half is kept as inside, dropped under noOverlap and missing from the
// outside result, which holds just x = -5 to 0. A stretch on the outline thus does not count as
// outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentByPolygon,
    ::testing::Values(
        ClipCase{"crossing twice, inside", Point(-5, 5, 0), Point(15, 5, 0), true, false,
                 {Segment(Point(0, 5, 0), Point(10, 5, 0))}},
        ClipCase{"crossing twice, outside", Point(-5, 5, 0), Point(15, 5, 0), false, false,
                 {Segment(Point(-5, 5, 0), Point(0, 5, 0)), Segment(Point(10, 5, 0), Point(15, 5, 0))}},
        ClipCase{"along an edge, overlap kept", Point(-5, 0, 0), Point(5, 0, 0), true, false,
                 {Segment(Point(0, 0, 0), Point(5, 0, 0))}},
        ClipCase{"along an edge, noOverlap", Point(-5, 0, 0), Point(5, 0, 0), true, true, {}},
        ClipCase{"along an edge, outside", Point(-5, 0, 0), Point(5, 0, 0), false, false,
                 {Segment(Point(-5, 0, 0), Point(0, 0, 0))}},
        ClipCase{"wholly inside", Point(2, 2, 0), Point(8, 3, 0), true, false,
                 {Segment(Point(2, 2, 0), Point(8, 3, 0))}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return polygon3d_fixtures::caseName(info.param.name); });

TEST(SegmentByPolygon, EmptyPolygonHasEverythingOutsideAndNothingInside)
{
    std::vector<Segment> segments;
    EXPECT_EQ(math::geometry3D::clipSegmentInsidePolygonXY(Point(0, 0, 0), Point(1, 0, 0), {}, segments, false), 0);
    // The call before added nothing, so the count of 1 is the whole segment, kept because an empty
    // polygon covers none of it.
    EXPECT_EQ(math::geometry3D::clipSegmentOutsidePolygonXY(Point(0, 0, 0), Point(1, 0, 0), {}, segments), 1);
}

TEST(FaceBuilder, ClosesLooseSegmentsIntoOnePolygonOfTheAskedOrientation)
{
    // The square's sides given in pieces, out of order and in either direction.
    const std::vector<Segment> segments{
        Segment(Point(10, 0, 0), Point(10, 10, 0)), Segment(Point(0, 0, 0), Point(4, 0, 0)),
        Segment(Point(0, 10, 0), Point(0, 0, 0)),   Segment(Point(10, 0, 0), Point(4, 0, 0)),
        Segment(Point(10, 10, 0), Point(0, 10, 0)),
    };
    // The bottom side comes as two pieces that meet at (4, 0) and point towards each other. The
    // result must match the four corners of kA, so (4, 0) has to vanish as a point on a straight
    // side. The same segments serve both senses; the argument alone decides which way the polygon
    // runs.
    for (int orientation : {1, -1}) {
        const Polygons out = math::geometry3D::polygonsFromSegments(segments, orientation);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(sameCycle(out[0], orientation == 1 ? kA : reversed(kA)));
    }
}

TEST(FaceBuilder, OpenOrEmptySegmentListsGiveNoPolygon)
{
    EXPECT_TRUE(math::geometry3D::polygonsFromSegments({}, 1).empty());
    // Two segments form an open corner: nothing leads from (1, 1) back to (0, 0), so no face
    // closes.
    EXPECT_TRUE(math::geometry3D::polygonsFromSegments(
                    {Segment(Point(0, 0, 0), Point(1, 0, 0)), Segment(Point(1, 0, 0), Point(1, 1, 0))}, 1)
                    .empty());
    // A segment without length starts and ends at one point, yet this is not taken for a closed
    // loop.
    EXPECT_TRUE(
        math::geometry3D::polygonsFromSegments({Segment(Point(0, 0, 0), Point(0, 0, 0))}, 1).empty());
}

TEST(FaceBuilder, BridgingAnEmptyHoleLeavesTheFaceAlone)
{
    const std::vector<Point> points = kA;
    // The face is told by its first numbers, 0 to 3; the second numbers are fillers.
    math::geometry2D::IndexEdges outer{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // The bridging works on the face in place, so a copy is needed to show that nothing changed.
    const math::geometry2D::IndexEdges before = outer;
    math::geometry3D::bridgeHoleIntoFace(outer, {}, points);
    EXPECT_EQ(outer, before);
    // The hole's single number 7 names none of the four points, so there is no corner to bridge to
    // and the face stays as it was.
    math::geometry3D::bridgeHoleIntoFace(outer, {{7, 0}}, points);
    EXPECT_EQ(outer, before);
}

}  // namespace
