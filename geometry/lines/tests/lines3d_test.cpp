/*
 * Checks the 3D line, plane, vector and point-order functions against small figures whose answers
 * can be worked out by hand. The tests keep no state between them and may run in any order; they
 * share two fixed points and two helpers that compare coordinates within a tolerance. Many of the
 * functions answer twice, through a return code and through output pointers, so the tests look at
 * both. Outputs are often preset to values the right answer cannot have, which shows whether a
 * call wrote them or left them alone. Where a function has a tolerance, inputs just inside and
 * just outside it pin the limit from both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/lines/planes3d.h"
#include "geometry/values/point_order3d.h"
#include "geometry/values/vector_ops3d.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Segment;
using math::geometry3D::Vector;

// Compares by coordinate with EXPECT, not ASSERT, so one failure still reports the other
// coordinates and lets the calling test go on. A failure is reported at the helper's own line, not
// the caller's.
void expectPoint(const Point& actual, const Point& expected, double eps = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), eps);
    EXPECT_NEAR(actual.y(), expected.y(), eps);
    EXPECT_NEAR(actual.z(), expected.z(), eps);
}

void expectVector(const Vector& actual, const Vector& expected, double eps = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Ends of the shared first segment. Its length of 10 puts parameter t at x = 10 t, so a step of
// 1e-5 in the parameter is 1e-4 in length; the tolerance cases below count on this.
const Point kOrigin(0, 0, 0);
const Point kTenX(10, 0, 0);

}  // namespace

TEST(Lines3D, CrossingSegmentsMeetHalfway)
{
    // Starting values that differ from every expected result, so an output the call fails to write
    // shows up as a failure.
    double ta = -1, tb = -1, distance = -1;
    Point at;
    EXPECT_EQ(math::geometry3D::intersectLines(kOrigin, kTenX, Point(5, -5, 0), Point(5, 5, 0), &ta, &tb,
                                               &distance, &at),
              1);
    // The second segment runs from y = -5 to y = 5 at x = 5, so the crossing lies 5 of 10 along
    // each: both parameters are 0.5.
    EXPECT_DOUBLE_EQ(ta, 0.5);
    EXPECT_DOUBLE_EQ(tb, 0.5);
    expectPoint(at, Point(5, 0, 0));
    EXPECT_DOUBLE_EQ(distance, 0.0);
}

TEST(Lines3D, SkewSegmentsReportTheirGap)
{
    double ta = -1, tb = -1, distance = -1;
    Point at;
    // The crossing of the previous test lifted by 3 in z: seen from above the segments still cross
    // at (5, 0), but they no longer touch.
    const Point b0(5, -5, 3), b1(5, 5, 3);
    // A gap does not change the return code: 1 says that the nearest points fall within both
    // segments. Callers that need a real meeting must look at the distance as well.
    EXPECT_EQ(math::geometry3D::intersectLines(kOrigin, kTenX, b0, b1, &ta, &tb, &distance, &at), 1);
    EXPECT_DOUBLE_EQ(distance, 3.0);
    // Of the two nearest points, (5, 0, 0) and (5, 0, 3), the one on the first line is reported.
    expectPoint(at, Point(5, 0, 0));
    // This call has no distance output, so its 1 cannot be told from that of a true crossing; the
    // gap here is still 3.
    EXPECT_EQ(math::geometry3D::intersectSegments(kOrigin, kTenX, b0, b1, &ta, &tb, &at), 1);
}

TEST(Lines3D, ParallelLinesGiveMinusOneAndTheirDistanceOnly)
{
    // Parallel lines have no single crossing, so the parameters and the point must keep these
    // preset values while the distance is still written.
    double ta = 42, tb = 42, distance = -1;
    Point at(7, 7, 7);
    EXPECT_EQ(math::geometry3D::intersectLines(kOrigin, kTenX, Point(3, 2, 0), Point(8, 2, 0), &ta, &tb,
                                               &distance, &at),
              -1);
    // The second line runs at y = 2 beside the x axis, hence a distance of 2.
    EXPECT_DOUBLE_EQ(distance, 2.0);
    EXPECT_EQ(ta, 42);
    EXPECT_EQ(tb, 42);
    expectPoint(at, Point(7, 7, 7));
}

TEST(Lines3D, SegmentEndToleranceIsOneHundredThousandth)
{
    struct Case {
        double endX;  // the second segment stands at x = endX on the first
        int expected;
    };
    // The tolerance applies to the parameter, not to the length: 5e-5 past the end of a segment of
    // length 10 is 5e-6 in the parameter and passes, 2e-4 is 2e-5 and fails.
    for (const Case& c : {Case{10.0 + 5e-5, 1}, Case{10.0 + 2e-4, 0}}) {
        // ta = endX / 10, so 1 + 5e-6 and 1 + 2e-5.
        double ta = 0, tb = 0, distance = 0;
        Point at;
        EXPECT_EQ(math::geometry3D::intersectLines(kOrigin, kTenX, Point(c.endX, -1, 0), Point(c.endX, 1, 0), &ta,
                                                   &tb, &distance, &at),
                  c.expected)
            << c.endX;
        // The parameter and the point are written for result 0 too, and unclamped: they describe
        // the crossing of the endless lines, here slightly beyond x = 10.
        EXPECT_NEAR(ta, c.endX / 10.0, 1e-12);
        expectPoint(at, Point(c.endX, 0, 0));
    }
}

TEST(Lines3D, DegenerateSegmentWritesNothing)
{
    double ta = 42;
    // The second segment is a single point lying beside the first. It gives 0, not the -1 of
    // parallel lines, and the outputs not wanted may be passed as null.
    EXPECT_EQ(math::geometry3D::intersectLines(kOrigin, kTenX, Point(5, 5, 0), Point(5, 5, 0), &ta, nullptr,
                                               nullptr, nullptr),
              0);
    EXPECT_EQ(ta, 42);
}

TEST(Lines3D, CollinearOverlapTable)
{
    struct Case {
        Point b0, b1;
        // When this is false, from and to are not compared, so the rows leave them empty.
        bool expected;
        Point from, to;
    };
    // In order: a partial overlap with the second segment reversed, a touch at x = 10 that shares
    // no length, the same segment reversed, one wholly inside the other, and a parallel one at y =
    // 1.
    const Case cases[] = {
        {Point(15, 0, 0), Point(5, 0, 0), true, Point(5, 0, 0), Point(10, 0, 0)},
        {Point(10, 0, 0), Point(20, 0, 0), false, {}, {}},
        {kTenX, kOrigin, true, kOrigin, kTenX},
        {Point(2, 0, 0), Point(4, 0, 0), true, Point(2, 0, 0), Point(4, 0, 0)},
        {Point(0, 1, 0), Point(10, 1, 0), false, {}, {}},
    };
    for (const Case& c : cases) {
        Point from, to;
        // ASSERT ends the test on a wrong answer, so the ends are not compared after a call that
        // did not give the expected result.
        ASSERT_EQ(math::geometry3D::collinearOverlap(kOrigin, kTenX, c.b0, c.b1, &from, &to), c.expected);
        if (c.expected) {
            // Either direction names the same piece.
            const bool same = (from == c.from && to == c.to) || (from == c.to && to == c.from);
            EXPECT_TRUE(same);
        }
    }
}

TEST(Lines3D, SegmentsOverlapSharesOrJoins)
{
    Point from, to;
    // The last argument picks what comes back: true gives the joined stretch, 0 to 15, and false
    // the shared one, 5 to 10.
    EXPECT_EQ(math::geometry3D::segmentsOverlap(kOrigin, kTenX, Point(5, 0, 0), Point(15, 0, 0), &from, &to, true),
              1);
    expectPoint(from, kOrigin);
    expectPoint(to, Point(15, 0, 0));
    EXPECT_EQ(math::geometry3D::segmentsOverlap(kOrigin, kTenX, Point(5, 0, 0), Point(15, 0, 0), &from, &to, false),
              1);
    expectPoint(from, Point(5, 0, 0));
    expectPoint(to, kTenX);
    // Touching at x = 10 gives 0, while parallel segments on different lines give -1, so callers
    // can tell collinear without overlap from not collinear.
    EXPECT_EQ(math::geometry3D::segmentsOverlap(kOrigin, kTenX, kTenX, Point(20, 0, 0), &from, &to, false), 0);
    EXPECT_EQ(math::geometry3D::segmentsOverlap(kOrigin, kTenX, Point(0, 1, 0), Point(10, 1, 0), &from, &to, false),
              -1);
}

TEST(Lines3D, SubtractCollinearSegmentLeavesUncoveredPieces)
{
    std::vector<Segment> out;
    // The piece taken away is given backwards, from 6 to 3. The remainders still come out in the
    // first segment's direction: 0 to 3, then 6 to 10.
    EXPECT_EQ(math::geometry3D::subtractCollinearSegment(kOrigin, kTenX, Point(6, 0, 0), Point(3, 0, 0), out), 2);
    expectPoint(out[0].start, kOrigin);
    expectPoint(out[0].end, Point(3, 0, 0));
    expectPoint(out[1].start, Point(6, 0, 0));
    expectPoint(out[1].end, kTenX);

    out.clear();
    // Both 0 results count no pieces, yet they differ in meaning: here -1 to 11 covers the whole
    // segment, while 12 to 15 in the next call does not reach it.
    EXPECT_EQ(math::geometry3D::subtractCollinearSegment(kOrigin, kTenX, Point(-1, 0, 0), Point(11, 0, 0), out), 0);
    EXPECT_EQ(math::geometry3D::subtractCollinearSegment(kOrigin, kTenX, Point(12, 0, 0), Point(15, 0, 0), out), 0);
    out.clear();
    // Sharing the start leaves a single piece, from 4 to 10; no zero-length piece is counted at
    // the shared end.
    EXPECT_EQ(math::geometry3D::subtractCollinearSegment(kOrigin, kTenX, kOrigin, Point(4, 0, 0), out), 1);
    // b starting a rounding step from a0 is still collinear (the pieces are
    // then cut at the exact parameters).
    out.clear();
    EXPECT_NE(math::geometry3D::subtractCollinearSegment(kOrigin, kTenX, Point(4e-6, 0, 0), Point(4, 0, 0), out), -1);
    EXPECT_EQ(math::geometry3D::subtractCollinearSegment(kOrigin, kTenX, Point(0, 1, 0), Point(4, 1, 0), out), -1);
}

TEST(Lines3D, IntervalsOverlapWithinTolerance)
{
    // A gap of 5e-6 between the intervals still counts as overlap and one of 2e-5 does not. The
    // last two calls put either interval inside the other, so the order of the pair must not
    // matter.
    EXPECT_TRUE(math::intervalsOverlap(0, 10, 10.000005, 20));
    EXPECT_FALSE(math::intervalsOverlap(0, 10, 10.00002, 20));
    EXPECT_TRUE(math::intervalsOverlap(0, 10, 2, 3));
    EXPECT_TRUE(math::intervalsOverlap(2, 3, 0, 10));
}

TEST(Lines3D, ProjectionOntoLineAndSegment)
{
    double distance = 0;
    Point foot;
    // The foot of (3, 4, 0) on the x axis is (3, 0, 0), which leaves a distance of 4. The second
    // call shows that the foot may be declined with null.
    math::geometry3D::projectPointOnLine(Point(3, 4, 0), kOrigin, kTenX, &distance, &foot);
    EXPECT_DOUBLE_EQ(distance, 4.0);
    expectPoint(foot, Point(3, 0, 0));
    math::geometry3D::projectPointOnLine(Point(3, 4, 0), kOrigin, kTenX, &distance, nullptr);
    EXPECT_DOUBLE_EQ(distance, 4.0);

    // The foot may lie slightly past either end: 5e-5 beyond is accepted on both sides, 2e-4 is
    // not. The calls use both overloads, by end points and by Segment.
    EXPECT_TRUE(math::geometry3D::projectsOntoSegment(Point(10.00005, 3, 0), kOrigin, kTenX));
    EXPECT_FALSE(math::geometry3D::projectsOntoSegment(Point(10.0002, 3, 0), Segment(kOrigin, kTenX)));
    EXPECT_TRUE(math::geometry3D::projectsOntoSegment(Point(-0.00005, 3, 0), Segment(kOrigin, kTenX)));
    // A zero-length segment stays finite.
    EXPECT_FALSE(math::geometry3D::projectsOntoSegment(Point(1, 0, 0), kOrigin, kOrigin));
}

TEST(Lines3D, StrictCrossingExcludesEnds)
{
    // The quarter turn is handed in as a callable, wrapped in a lambda because the function takes
    // it as an argument.
    const auto turnZ = [](const Vector& v) { return Vector::quarterTurnZ(v); };
    Point at;
    EXPECT_TRUE(math::geometry3D::segmentsCrossStrictly(kOrigin, kTenX, Point(4, -1, 0), Point(4, 1, 0), &at, turnZ));
    expectPoint(at, Point(4, 0, 0));
    // Here the second segment passes through the end of the first at x = 10, and in the next call
    // it starts on the first at (4, 0, 0). Neither contact is a strict crossing.
    EXPECT_FALSE(math::geometry3D::segmentsCrossStrictly(kOrigin, kTenX, Point(10, -1, 0), Point(10, 1, 0), &at, turnZ));
    EXPECT_FALSE(math::geometry3D::segmentsCrossStrictly(kOrigin, kTenX, Point(4, 0, 0), Point(4, 1, 0), &at, turnZ));
}

TEST(Lines3D, CollinearByRatios)
{
    // The four points are 1, 2, 3 and 5 times (1, 2, 3), so they lie on one line. Changing a
    // single coordinate from 9 to 10 must break that.
    EXPECT_TRUE(math::geometry3D::areCollinearByRatios(Point(1, 2, 3), Point(2, 4, 6), Point(3, 6, 9),
                                                       Point(5, 10, 15)));
    EXPECT_FALSE(math::geometry3D::areCollinearByRatios(Point(1, 2, 3), Point(2, 4, 6), Point(3, 6, 10),
                                                        Point(5, 10, 15)));
    // A zero component makes a ratio infinite: false by rule.
    EXPECT_FALSE(math::geometry3D::areCollinearByRatios(Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0),
                                                        Point(3, 0, 0)));
}

TEST(Lines3D, LinesByDirection)
{
    Point at;
    double distance = -1, angle = -1;
    EXPECT_EQ(math::geometry3D::intersectLinesByDirection(kOrigin, Vector(1, 0, 0), Point(5, -5, 0), Vector(0, 1, 0),
                                                          &at, &distance, &angle),
              1);
    expectPoint(at, Point(5, 0, 0));
    // The angle is given in degrees.
    EXPECT_NEAR(angle, 90.0, 1e-9);
    EXPECT_EQ(distance, 0.0);

    // Opposite directions, (1, 0, 0) and (-3, 0, 0), count as parallel, and the differing lengths
    // do not matter.
    EXPECT_EQ(math::geometry3D::intersectLinesByDirection(kOrigin, Vector(1, 0, 0), Point(0, 2, 0), Vector(-3, 0, 0),
                                                          &at, &distance, &angle),
              -1);
    EXPECT_DOUBLE_EQ(distance, 2.0);
    // For skew lines the expected distance is that between the two given points, the root of 0 + 4
    // + 9, and not the shortest gap between the lines, which is 2.
    EXPECT_EQ(math::geometry3D::intersectLinesByDirection(kOrigin, Vector(1, 0, 0), Point(0, 2, 3), Vector(0, 0, 1),
                                                          &at, &distance, &angle),
              0);
    EXPECT_NEAR(distance, std::sqrt(13.0), 1e-12);
}

TEST(Planes3D, LinePlaneCrossing)
{
    Point at;
    // The plane is given as normal and constant with normal · p + constant = 0, so -100 places it
    // at y = 100. A line along x never reaches it.
    EXPECT_FALSE(math::geometry3D::intersectLinePlane(Vector(0, 1, 0), -100, Vector(1, 0, 0), kOrigin, &at));
    // From the origin along (1, 1, 0) the line has y = 100 at (100, 100, 0).
    ASSERT_TRUE(math::geometry3D::intersectLinePlane(Vector(0, 1, 0), -100, Vector(1, 1, 0), kOrigin, &at));
    expectPoint(at, Point(100, 100, 0));
    // Only below 1e-8 does the line count as parallel.
    EXPECT_TRUE(math::geometry3D::intersectLinePlane(Vector(0, 1, 0), -100, Vector(1, 2e-8, 0), kOrigin, &at));
}

TEST(Planes3D, PlanesMeetInALine)
{
    Point point;
    Vector direction;
    ASSERT_TRUE(math::geometry3D::intersectPlanes(kOrigin, Vector(0, 1, 0), kOrigin, Vector(1, 0, 0), &point,
                                                  &direction));
    // The direction is the first normal crossed with the second, so swapping the planes would
    // reverse it.
    expectVector(direction, Vector(0, 0, -1));
    expectPoint(point, kOrigin);
    // The normals (0, 1, 0) and (0, -2, 0) are opposite, so the planes are parallel and there is
    // no line, whatever the lengths and signs.
    EXPECT_FALSE(math::geometry3D::intersectPlanes(kOrigin, Vector(0, 1, 0), Point(0, 5, 0), Vector(0, -2, 0), &point,
                                                   &direction));

    // The point found lies on both planes whichever component is eliminated.
    struct Case {
        Point pa;
        Vector na;
        Point pb;
        Vector nb;
    };
    // The first normal's largest component is x, then y, then z in the first three rows; the last
    // row has no z component in either normal.
    const Case cases[] = {
        {Point(1, 2, 3), Vector(3, 1, 0.5), Point(-2, 0, 4), Vector(0, 1, 1)},
        {Point(1, 2, 3), Vector(0.2, 3, 1), Point(-2, 0, 4), Vector(1, 0, 1)},
        {Point(1, 2, 3), Vector(0.3, 1, 4), Point(-2, 0, 4), Vector(1, 1, 0)},
        {Point(7, -2, 3), Vector(1, 1, 0), Point(0, 0, 4), Vector(1, -1, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(math::geometry3D::intersectPlanes(c.pa, c.na, c.pb, c.nb, &point, &direction));
        EXPECT_NEAR(math::geometry3D::signedDistanceToPlane(c.pa, c.na, point), 0.0, 1e-9);
        EXPECT_NEAR(math::geometry3D::signedDistanceToPlane(c.pb, c.nb, point), 0.0, 1e-9);
        // The direction is not scaled to unit length: in the last row (1, 1, 0) × (1, -1, 0) is
        // (0, 0, -2).
        expectVector(direction, c.na.cross(c.nb));
    }
}

TEST(Planes3D, SignedDistanceAndSideInPlane)
{
    // The normal has length 3, yet the result is a true distance, 8 - 5 = 3. A point on the other
    // side gets a negative one: 1 - 5 = -4.
    EXPECT_DOUBLE_EQ(math::geometry3D::signedDistanceToPlane(Point(0, 5, 0), Vector(0, 3, 0), Point(7, 8, 1)), 3.0);
    EXPECT_DOUBLE_EQ(math::geometry3D::signedDistanceToPlane(Point(0, 5, 0), Vector(0, 3, 0), Point(7, 1, 1)), -4.0);
    // In the plane z = 0 seen from +z: (0, -1) lies right of the +x direction.
    const double right = math::geometry3D::sideOfLineInPlane(Point(0, -1, 0), kOrigin, Vector(1, 0, 0), kOrigin,
                                                             Vector(0, 0, 1));
    const double left = math::geometry3D::sideOfLineInPlane(Point(0, 1, 0), kOrigin, Vector(1, 0, 0), kOrigin,
                                                            Vector(0, 0, 1));
    EXPECT_GT(right, 0.0);
    EXPECT_LT(left, 0.0);
}

TEST(Planes3D, PlaneFrameHasTheNormalAsLocalY)
{
    const Point origin(10, 20, 30);
    const Vector normal(0, 0, 2);
    const auto frame = math::geometry3D::planeFrame(origin, normal);
    // Points and vectors multiply from the left as rows. The frame moves a point by its origin but
    // leaves a vector unmoved, which is why the two lines expect different kinds of result.
    expectPoint(Point(0, 0, 0) * frame, origin);
    expectVector(Vector(0, 1, 0) * frame, Vector(0, 0, 1));
    // Local x-z points land in the plane.
    const Point inPlane = Point(3, 0, -4) * frame;
    EXPECT_NEAR(math::geometry3D::signedDistanceToPlane(origin, normal, inPlane), 0.0, 1e-9);
}

TEST(Planes3D, AlignTransformCarriesPointAndDirection)
{
    struct Case {
        Point a;
        Vector u;
        Point b;
        Vector v;
    };
    // Besides a quarter turn and equal directions, two rows have opposite directions, where the
    // cross product is zero and gives no rotation axis. Within each row u and v are equally long,
    // so a + u can land exactly on b + v.
    const Case cases[] = {
        {Point(1, 2, 3), Vector(1, 0, 0), Point(-4, 5, 6), Vector(0, 1, 0)},
        {Point(1, 2, 3), Vector(0, 0, 1), Point(0, 0, 0), Vector(0, 0, 1)},
        {Point(1, 2, 3), Vector(0, 0, 1), Point(0, 0, 0), Vector(0, 0, -1)},
        {Point(0, 0, 0), Vector(1, 1, 0), Point(5, 5, 5), Vector(-1, -1, 0)},
    };
    for (const Case& c : cases) {
        const auto m = math::geometry3D::alignTransform(c.a, c.u, c.b, c.v);
        expectPoint(c.a * m, c.b);
        expectPoint((c.a + c.u) * m, c.b + c.v);
    }
}

TEST(VectorOps3D, ProjectionsAndNormals)
{
    expectVector(math::geometry3D::projectOnDirection(Vector(3, 4, 0), Vector(2, 0, 0)), Vector(3, 0, 0));
    // The projection of length 2 · cos 45° is multiplied by the cosine again: 2 · 0.5 = 1. In the
    // next line the result is -2, so squaring the cosine does not lose the sign.
    EXPECT_NEAR(math::geometry3D::projectionTimesCosine(Vector(2, 0, 0), Vector(1, 1, 0)), 1.0, 1e-12);
    EXPECT_NEAR(math::geometry3D::projectionTimesCosine(Vector(2, 0, 0), Vector(-1, 0, 0)), -2.0, 1e-12);
    // The result lies along the second vector and projects back onto the x axis as (1, 0, 0).
    expectVector(math::geometry3D::scaleToProjection(Vector(1, 0, 0), Vector(1, 1, 0)), Vector(1, 1, 0));
    // Seen from +z the three points turn clockwise, so the normal points to -z.
    expectVector(math::geometry3D::triangleNormal(Point(1, 0, 0), kOrigin, Point(0, 1, 0)), Vector(0, 0, -1));

    Point a(0, 0, 0), b(10, 0, 0);
    math::geometry3D::extendSegment(a, b, 2);
    expectPoint(a, Point(-2, 0, 0));
    expectPoint(b, Point(12, 0, 0));

    // A point to the right of the line gives a positive value, the reverse of the usual cross
    // product, 10 · -1 = -10. The z of 7 plays no part.
    EXPECT_GT(math::geometry3D::crossProductXY(kOrigin, kTenX, Point(5, -1, 7)), 0.0);
    // The turn added to a negative angle is 6.2831852, about 1e-7 short of 2 pi, so an exact
    // comparison with 2 pi would fail here.
    EXPECT_DOUBLE_EQ(math::geometry2D::angle2Pi(0, -1), -math::pi / 2 + 6.2831852);
    EXPECT_DOUBLE_EQ(math::geometry2D::angle2Pi(0, 1), math::pi / 2);
}

TEST(PointOrder3D, Comparators)
{
    using math::geometry3D::lessWithTolerance;
    EXPECT_TRUE(lessWithTolerance(Point(0, 5, 0), Point(1, 0, 0)));
    // An x difference of 1e-6 counts as equal, so neither point comes before the other; two lines
    // on, z decides such a pair.
    EXPECT_FALSE(lessWithTolerance(Point(0.000001, 0, 0), Point(0, 0, 0)));
    EXPECT_FALSE(lessWithTolerance(Point(0, 0, 0), Point(0.000001, 0, 0)));
    EXPECT_TRUE(lessWithTolerance(Point(0.000001, 0, 0), Point(0, 0, 1)));

    using math::geometry3D::lessXZY;
    // The coordinates count in the order x, z, y: each of these three pairs is settled by the next
    // one, the earlier ones being equal.
    EXPECT_TRUE(lessXZY(Point(0, 9, 9), Point(1, 0, 0)));
    EXPECT_TRUE(lessXZY(Point(1, 9, 0), Point(1, 0, 1)));
    EXPECT_TRUE(lessXZY(Point(1, 0, 1), Point(1, 1, 1)));
    EXPECT_FALSE(lessXZY(Point(2, 0, 0), Point(1, 0, 0)));

    using math::geometry3D::lessAlongDominantAxis;
    EXPECT_TRUE(lessAlongDominantAxis(Point(0, 0, 0), Point(5, 1, 0)));
    EXPECT_FALSE(lessAlongDominantAxis(Point(5, 0, 0), Point(0, 1, 0)));
    // This pair differs most in y, and the point with the larger y comes first; in the two pairs
    // above, which differ most in x, the smaller x does.
    EXPECT_TRUE(lessAlongDominantAxis(Point(0, 5, 0), Point(1, 0, 0)));
}
