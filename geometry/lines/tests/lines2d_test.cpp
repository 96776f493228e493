/*
 * Checks the planar line, arc and collinear-segment functions against figures worked out by hand,
 * often as a table of cases run through one loop. Many inputs sit just inside and just outside a
 * bound, so a changed tolerance, or an inclusive bound turned exclusive, fails here. Several
 * outputs are preset to values the call should not produce, which tells a written result from an
 * untouched one. Points are compared through a shared helper with a small absolute tolerance,
 * extents by their four sides only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "geometry/lines/arcs2d.h"
#include "geometry/lines/collinear_segments2d.h"
#include "geometry/values/extent.h"
#include "geometry/lines/lines2d.h"

namespace {

using math::geometry2D::Arc;
using math::geometry2D::Point;
using math::geometry2D::Segment;
using math::geometry2D::Vector;

void expectPoint(const Point& actual, const Point& expected, double eps = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// Point on a circle about the origin, the angle in degrees counter-clockwise from the x axis. The
// default radius has to agree with the arc.radius set in the sorting test.
Point onCircle(double degrees, double radius = 10.0)
{
    return Point(radius * std::cos(math::degToRad(degrees)), radius * std::sin(math::degToRad(degrees)));
}

void expectRect(const math::Extent& e, double left, double bottom, double right, double top)
{
    EXPECT_DOUBLE_EQ(e.left, left);
    EXPECT_DOUBLE_EQ(e.bottom, bottom);
    EXPECT_DOUBLE_EQ(e.right, right);
    EXPECT_DOUBLE_EQ(e.top, top);
}

}  // namespace

TEST(Lines2D, CompareWithToleranceIsInclusive)
{
    // The x values differ by exactly the tolerance 0.5, which still counts as equal; the equal y
    // values then give 0.
    EXPECT_EQ(math::geometry2D::compareWithTolerance(Point(1.5, 0), Point(1, 0), 0.5), 0);
    // x decides first: 2 exceeds 1 by more than 0.5, so the far smaller y must not turn the result
    // to -1.
    EXPECT_EQ(math::geometry2D::compareWithTolerance(Point(2, -100), Point(1, 100), 0.5), 1);
    // x differs by only 0.2 and counts as equal, so y decides, and 3 lies more than 0.5 below 5.
    EXPECT_EQ(math::geometry2D::compareWithTolerance(Point(1, 3), Point(1.2, 5), 0.5), -1);
}

TEST(Lines2D, ProjectionsAndDistances)
{
    double distance = 0;
    Point foot;
    math::geometry2D::projectPointOnLine(Point(3, 4), Point(0, 0), Point(10, 0), &distance, &foot);
    EXPECT_DOUBLE_EQ(distance, 4.0);
    expectPoint(foot, Point(3, 0));
    math::geometry2D::projectPointOnLine(Point(3, 4), Point(0, 0), Point(10, 0), &distance, nullptr);
    EXPECT_DOUBLE_EQ(distance, 4.0);

    const Point segment[2] = {Point(0, 0), Point(10, 0)};
    // The foot lies 0.000005 past the end and still passes; 0.001 past it, in the next check,
    // fails. The height 7 plays no part.
    EXPECT_TRUE(math::geometry2D::projectsOntoSegment(Point(10.000005, 7), segment));
    EXPECT_FALSE(math::geometry2D::projectsOntoSegment(Point(10.001, 7), Point(0, 0), Point(10, 0)));

    // To a segment: across it between its ends, to the nearer end beyond them.
    for (const auto& [p, expected] : std::vector<std::pair<Point, double>>{
             {Point(3, 4), 4.0}, {Point(-3, 4), 5.0}, {Point(13, -4), 5.0}, {Point(10, 0), 0.0}})
        EXPECT_DOUBLE_EQ(math::geometry2D::distanceToSegment(p, Point(0, 0), Point(10, 0)), expected)
            << p.x << ", " << p.y;
    // With both ends equal there is no direction to project on, so the result is the distance to
    // that single point.
    EXPECT_DOUBLE_EQ(math::geometry2D::distanceToSegment(Point(3, 4), Point(0, 0), Point(0, 0)), 5.0);
    // Positive to the left of the direction from the first line point to the second, negative to
    // the right.
    EXPECT_DOUBLE_EQ(math::geometry2D::signedDistanceToLine(Point(3, 4), Point(0, 0), Point(10, 0)), 4.0);
    EXPECT_DOUBLE_EQ(math::geometry2D::signedDistanceToLine(Point(3, -4), Point(0, 0), Point(10, 0)), -4.0);
    // The sign runs opposite to signedDistanceToLine: (3, -1) lies to the right of the direction
    // and gives a positive value here.
    EXPECT_GT(math::geometry2D::crossProduct(Point(0, 0), Point(10, 0), Point(3, -1)), 0.0);
    expectPoint(math::geometry2D::midpoint(Point(0, 2), Point(4, 6)), Point(2, 4));
}

TEST(Lines2D, IntersectLinesParallelThresholdIsAboutQuarterDegree)
{
    const Point a0(0, 0), a1(100, 0);
    const Point b0(0, 5);
    // 0.2 degrees to either side counts as parallel, and so does the nearly reversed direction at
    // 180.2; the 0.3 degrees used further down does not.
    for (double degrees : {0.2, -0.2, 180.2}) {
        double distance = -1;
        const Point b1 = b0 + Vector(std::cos(math::degToRad(degrees)), std::sin(math::degToRad(degrees))) * 100;
        EXPECT_EQ(math::geometry2D::intersectLines(a0, a1, b0, b1, nullptr, nullptr, &distance, nullptr), -1)
            << degrees;
        EXPECT_DOUBLE_EQ(distance, 5.0);  // |b0 - a0|, not the distance between the lines
    }
    double ta = 0, tb = 0;
    Point at;
    const double angle = math::degToRad(0.3);
    // Falling from y = 5 at 0.3 degrees, the second line reaches y = 0 near x = 955, far past both
    // segments, whose ends lie near x = 100. The result is 0, yet the crossing point is still
    // written.
    const Point b1 = b0 + Vector(std::cos(angle), -std::sin(angle)) * 100;
    EXPECT_EQ(math::geometry2D::intersectLines(a0, a1, b0, b1, &ta, &tb, nullptr, &at), 0);  // crossing beyond b1
    EXPECT_NEAR(at.y, 0.0, 1e-9);
    // At so shallow an angle a tiny rounding error in the direction shifts x a long way, so x
    // needs a wider tolerance than y.
    EXPECT_NEAR(at.x, 5.0 / std::tan(angle), 1e-6);
}

TEST(Lines2D, IntersectLinesUsesExactBounds)
{
    struct Case {
        double x;  // where the second segment stands on a0 = (0, 0) .. a1 = (1, 0)
        int expected;
    };
    // The ends count as hits, but no tolerance is added: 1e-7 past the end or 1e-9 before the
    // start already gives 0.
    for (const Case& c : {Case{0.0, 1}, Case{1.0, 1}, Case{1.0000001, 0}, Case{-1e-9, 0}}) {
        double ta = -5, tb = -5;
        Point at;
        EXPECT_EQ(math::geometry2D::intersectSegments(Point(0, 0), Point(1, 0), Point(c.x, -1), Point(c.x, 1), &ta,
                                                      &tb, &at),
                  c.expected)
            << c.x;
        // The parameters are written for a miss too. The first segment has length 1 and starts at
        // the origin, so ta equals x; the second runs from y = -1 to 1 and is met halfway.
        EXPECT_NEAR(ta, c.x, 1e-12);
        EXPECT_NEAR(tb, 0.5, 1e-12);
    }
    double ta = 42;
    // The second line's two points coincide, so it has no direction: the result is 0 and ta keeps
    // its preset 42.
    EXPECT_EQ(math::geometry2D::intersectLines(Point(0, 0), Point(1, 0), Point(3, 3), Point(3, 3), &ta, nullptr,
                                               nullptr, nullptr),
              0);
    EXPECT_EQ(ta, 42);
}

TEST(Lines2D, SegmentsCrossTable)
{
    struct Case {
        Point a0, a1, b0, b1;
        int expected;
    };
    // Overlapping on one line is reported as parallel, not as a crossing. In the last case the
    // lines meet at (5, 0), but the second segment only starts at y = 1, hence 0.
    const Case cases[] = {
        {Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), 1},  // shared end
        {Point(0, 0), Point(10, 0), Point(5, 0), Point(15, 0), -1},   // overlapping on one line
        {Point(5, -5), Point(5, 5), Point(0, 0), Point(10, 0), 1},    // vertical and horizontal
        {Point(0, 0), Point(0, 5), Point(1, 0), Point(1, 5), -1},     // two verticals
        {Point(0, 0), Point(10, 0), Point(5, 1), Point(5, 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry2D::segmentsCross(c.a0, c.a1, c.b0, c.b1), c.expected);
}

TEST(Lines2D, StrictCrossingExcludesEnds)
{
    const auto perpendicular = [](const Vector& v) { return v.perpendicular(); };
    Point at;
    EXPECT_TRUE(math::geometry2D::segmentsCrossStrictly(Point(0, 0), Point(10, 0), Point(3, -1), Point(3, 1), &at,
                                                        perpendicular));
    expectPoint(at, Point(3, 0));
    // The crossing at (10, 0) is the end of the first segment; in the check after it, the second
    // segment starts on the first. An end of either one rules the crossing out.
    EXPECT_FALSE(math::geometry2D::segmentsCrossStrictly(Point(0, 0), Point(10, 0), Point(10, -1), Point(10, 1), &at,
                                                         perpendicular));
    EXPECT_FALSE(math::geometry2D::segmentsCrossStrictly(Point(0, 0), Point(10, 0), Point(3, 0), Point(3, 1), &at,
                                                         perpendicular));
}

TEST(Lines2D, ClassifyPointWorksInWholeMillimetres)
{
    struct Case {
        Point p;
        int expected;
    };
    // For the direction (0, 0) to (10, 0) the codes are 1 left, 2 right, 3 past the end, 4 before
    // the start, 5 between the ends, 6 at the start and 7 at the end. A point 0.4 off the line
    // rounds onto it, one 0.6 off does not.
    const Case cases[] = {
        {Point(5, 0.4), 5}, {Point(5, 0.6), 1},  {Point(-1, 0), 4},       {Point(11, 0), 3},
        {Point(0.000001, 0), 6}, {Point(10, 0), 7}, {Point(5, -0.6), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry2D::classifyPoint(c.p, Point(0, 0), Point(10, 0)), c.expected) << c.p.x << "," << c.p.y;
}

TEST(Lines2D, OctantTable)
{
    struct Case {
        Vector v;
        int expected;
    };
    // Numbers run counter-clockwise from the positive x axis, the axes odd and the exact diagonals
    // even. Components of 0.000001 count as zero, and a vector without direction gives 0.
    const Case cases[] = {
        {Vector(1, 0), 1},  {Vector(1, 1), 2},   {Vector(0, 1), 3},           {Vector(-1, 1), 4},
        {Vector(-1, 0), 5}, {Vector(-1, -1), 6}, {Vector(0, -1), 7},          {Vector(1, -1), 8},
        {Vector(0.000001, 0.000001), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry2D::octant(c.v), c.expected) << c.v.x << "," << c.v.y;
    // Opposite directions lie four octants apart.
    for (double degrees = 0.5; degrees < 180; degrees += 7.3) {
        // Angles stay below 180 so that v has the lower number; beyond that the difference would
        // be -4. Steps of 7.3 from 0.5 never land on a multiple of 45, where rounding could tip
        // the octant.
        const Vector v(std::cos(math::degToRad(degrees)), std::sin(math::degToRad(degrees)));
        EXPECT_EQ(math::geometry2D::octant(-v) - math::geometry2D::octant(v), 4) << degrees;
    }
}

TEST(Lines2D, Bisector)
{
    // Lengths 1 and 3 do not tilt the result, which still points along 45 degrees.
    const Vector b1 = math::geometry2D::bisector(Vector(1, 0), Vector(0, 3));
    EXPECT_NEAR(b1.x, 3.0, 1e-9);
    EXPECT_NEAR(b1.y, 3.0, 1e-9);
    // Opposite directions cancel when added, so the expected result is perpendicular to them, on
    // the left of the first vector.
    const Vector b2 = math::geometry2D::bisector(Vector(2, 0), Vector(-1, 0));
    EXPECT_NEAR(b2.x, 0.0, 1e-9);
    EXPECT_NEAR(b2.y, 2.0, 1e-9);
    // A zero vector has no direction to halve an angle with, so the other vector comes back
    // unchanged.
    const Vector b3 = math::geometry2D::bisector(Vector(0, 0), Vector(0, 3));
    EXPECT_EQ(b3, Vector(0, 3));
}

TEST(Lines2D, ClipRayBySegmentBand)
{
    const Point segment[2] = {Point(0, 0), Point(10, 0)};
    // The second element is the ray's direction, not a second point: the ray starts at (-5, 5) and
    // runs along x. It crosses the band between x = 0 and x = 10, which gives a piece of length
    // 10.
    const Point diagonal[2] = {Point(-5, 5), Point(1, 0)};
    const Vector piece = math::geometry2D::clipRayBySegmentBand(segment, diagonal);
    EXPECT_NEAR(piece.x, 10.0, 1e-9);
    EXPECT_NEAR(piece.y, 0.0, 1e-9);
    // The ray starts inside the band: the p0 end is cut at q.
    const Point fromInside[2] = {Point(4, 5), Point(1, 0)};
    const Vector cut = math::geometry2D::clipRayBySegmentBand(segment, fromInside);
    EXPECT_NEAR(cut.x, 6.0, 1e-9);
}

TEST(Lines2D, LinesByPointAndDirection)
{
    Point at;
    double distance = -1, angle = -1;
    // The direction of length 2 must not affect the crossing or the angle.
    EXPECT_EQ(math::geometry2D::intersectLinesPointDirection(Point(0, 0), Vector(1, 0), Point(5, -5), Vector(0, 2),
                                                             &at, &distance, &angle),
              1);
    expectPoint(at, Point(5, 0));
    EXPECT_NEAR(angle, 90.0, 1e-9);
    EXPECT_EQ(distance, 0.0);
    // Reversed directions count as parallel too. The distance here is the perpendicular one, 2,
    // whereas intersectLines gives the distance between the two start points.
    EXPECT_EQ(math::geometry2D::intersectLinesPointDirection(Point(0, 0), Vector(1, 0), Point(3, 2), Vector(-1, 0),
                                                             &at, &distance, &angle),
              -1);
    EXPECT_DOUBLE_EQ(distance, 2.0);
}

TEST(Lines2D, SmallHelpers)
{
    // A gap of 0.000005 is bridged by the tolerance, a gap of 0.1 is not.
    EXPECT_TRUE(math::geometry2D::rangesOverlap(0, 10, 10.000005, 20));
    EXPECT_FALSE(math::geometry2D::rangesOverlap(0, 10, 10.1, 20));
    EXPECT_DOUBLE_EQ(math::geometry2D::collinearityRatio(Point(0, 0), Point(1, 2), Point(3, 6)), 0.0);
    EXPECT_NE(math::geometry2D::collinearityRatio(Point(0, 0), Point(1, 2), Point(3, 7)), 0.0);
    // A negative angle is raised by 6.2831852, about 1e-7 short of a full turn; the comparison is
    // tight enough to fail if 2 * pi were used instead.
    EXPECT_DOUBLE_EQ(math::geometry2D::polarAngle(0, -1), -math::pi / 2 + 6.2831852);
}

TEST(Arcs2D, HorizontalLineMeetsOnlyTheArcsPart)
{
    // Counter-clockwise these ends bound the upper right quarter of the circle, clockwise the
    // other three quarters.
    const Point start(10, 0), end(0, 10);
    struct Case {
        bool counterClockwise;
        double y;
        std::vector<Point> expected;
    };
    const double root = std::sqrt(75.0);
    // At y = 5 the circle has x = +-sqrt(100 - 25); the quarter holds the positive one, the longer
    // arc the negative. The line y = 10 only touches the circle, and the touching point is listed
    // twice.
    const Case cases[] = {
        {true, 5, {Point(root, 5)}},
        {false, 5, {Point(-root, 5)}},
        {true, 10, {Point(0, 10), Point(0, 10)}},
        {true, 11, {}},
    };
    for (const Case& c : cases) {
        Arc arc;
        arc.radius = 10;
        arc.counterClockwise = c.counterClockwise;
        std::vector<Point> out;
        EXPECT_EQ(math::geometry2D::intersectArcWithHorizontalLine(arc, start, end, c.y, &out), !c.expected.empty());
        ASSERT_EQ(out.size(), c.expected.size()) << c.y;
        for (std::size_t i = 0; i < out.size(); ++i)
            expectPoint(out[i], c.expected[i]);
    }
    // The result says whether the list holds anything, earlier points included.
    Arc arc;
    arc.radius = 10;
    std::vector<Point> earlier{Point(1, 1)};
    // The line y = 11 misses the circle, so the point put in beforehand is all that makes this
    // true.
    EXPECT_TRUE(math::geometry2D::intersectArcWithHorizontalLine(arc, start, end, 11, &earlier));
}

TEST(Arcs2D, SortAlongArcFollowsTheSense)
{
    Arc arc;
    arc.radius = 10;
    const Point start = onCircle(0);
    // The points start in neither of the two expected orders, so the sort has to move them.
    std::vector<Point> points{onCircle(90), onCircle(350), onCircle(0)};
    arc.counterClockwise = true;
    math::geometry2D::sortAlongArc(points, arc, start);
    expectPoint(points[0], onCircle(0));
    expectPoint(points[1], onCircle(90));
    expectPoint(points[2], onCircle(350));

    arc.counterClockwise = false;
    // Clockwise from 0 degrees, 350 is 10 degrees away and 90 is 270 away, so these two swap. The
    // start point stays first and does not count as a full turn.
    math::geometry2D::sortAlongArc(points, arc, start);
    expectPoint(points[0], onCircle(0));
    expectPoint(points[1], onCircle(350));
    expectPoint(points[2], onCircle(90));
}

TEST(CollinearSegments2D, CommonRanges)
{
    math::Extent xBand, yBand, box;
    box.zmax = 7;  // only the rectangle part is written
    // The x ranges 0..10 and 5..20 share 5..10, and xBand takes the whole height of the box over
    // it. The y ranges 0 and 1 share nothing, which leaves yBand all zero.
    math::geometry2D::commonRanges({Segment(Point(0, 0), Point(10, 0)), Segment(Point(5, 1), Point(20, 1))}, &xBand,
                                   &yBand, &box);
    expectRect(box, 0, 0, 20, 1);
    EXPECT_EQ(box.zmax, 7);
    expectRect(xBand, 5, 0, 10, 1);
    expectRect(yBand, 0, 0, 0, 0);

    // The y ranges 0..5 and 2..8 share 2..5, and yBand spans the full width 0..20 there.
    math::geometry2D::commonRanges({Segment(Point(0, 0), Point(10, 5)), Segment(Point(10, 2), Point(20, 8))}, &xBand,
                                   &yBand, &box);
    expectRect(xBand, 0, 0, 0, 0);  // x ranges only touch
    expectRect(yBand, 0, 2, 20, 5);

    // An empty list must overwrite the rectangle left by the previous call with zeros.
    math::geometry2D::commonRanges({}, &xBand, &yBand, &box);
    expectRect(box, 0, 0, 0, 0);
}

TEST(CollinearSegments2D, OverlapAndSubtract)
{
    Point from, to;
    // Segments that touch only at (10, 0) share no length and give 0.
    EXPECT_EQ(math::geometry2D::overlapCollinearSegments(Point(0, 0), Point(10, 0), Point(10, 0), Point(20, 0), &from,
                                                         &to, false),
              0);
    EXPECT_EQ(math::geometry2D::overlapCollinearSegments(Point(0, 0), Point(10, 0), Point(5, 0), Point(20, 0), &from,
                                                         &to, false),
              1);
    expectPoint(from, Point(5, 0));
    expectPoint(to, Point(10, 0));
    // With the last argument true the same segments yield the joined stretch 0..20 instead of the
    // shared 5..10.
    EXPECT_EQ(math::geometry2D::overlapCollinearSegments(Point(0, 0), Point(10, 0), Point(5, 0), Point(20, 0), &from,
                                                         &to, true),
              1);
    expectPoint(from, Point(0, 0));
    expectPoint(to, Point(20, 0));
    EXPECT_EQ(math::geometry2D::overlapCollinearSegments(Point(0, 0), Point(10, 0), Point(5, 1), Point(20, 1), &from,
                                                         &to, true),
              -1);

    std::vector<Segment> out;
    // Taking 3..6 out of 0..10 leaves 0..3 and 6..10, in that order.
    EXPECT_EQ(math::geometry2D::subtractCollinearSegment(Point(0, 0), Point(10, 0), Point(3, 0), Point(6, 0), out), 2);
    expectPoint(out[0].b, Point(3, 0));
    expectPoint(out[1].a, Point(6, 0));
    // Parallel but one unit off the line is reported as not collinear, rather than as nothing
    // removed.
    EXPECT_EQ(math::geometry2D::subtractCollinearSegment(Point(0, 0), Point(10, 0), Point(3, 1), Point(6, 1), out), -1);
}
