/*
 * Exercises the building blocks of the Delaunay code one by one, from angles, lines and circles
 * through sorting and grid order to connecting points and clipping ears. Inputs are small enough
 * to work out by hand, and numbered gives each point its position as index, so expected results
 * can be written as positions. Results reached through trigonometry are compared with a tolerance,
 * many others exactly.
 */
#include "geometry/triangulation/delaunay_angles.h"
#include "geometry/triangulation/delaunay_circle.h"
#include "geometry/triangulation/delaunay_ear_clipping.h"
#include "geometry/triangulation/delaunay_line.h"
#include "geometry/triangulation/delaunay_point_set.h"
#include "geometry/triangulation/delaunay_triangulator.h"
#include "geometry/triangulation/tests/delaunay_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using math::DelaunayVertex;
using namespace math::delaunay;

const double kPi = std::acos(-1.0);

using delaunay_test::numbered;
using delaunay_test::Xy;

TEST(DelaunayVertex, DefaultStandsOutAndMidpointAveragesNumbers)
{
    const DelaunayVertex unset;
    EXPECT_EQ(0, unset.index);
    EXPECT_EQ(-99999999.0, unset.x);
    EXPECT_EQ(-99999999.0, unset.y);
    // The index is averaged like the coordinates but in whole numbers: 3 and 6 give 4.
    const DelaunayVertex mid = DelaunayVertex::midpointOf({3, 0.0, 1.0}, {6, 4.0, -3.0});
    EXPECT_EQ(4, mid.index);
    EXPECT_EQ(2.0, mid.x);
    EXPECT_EQ(-1.0, mid.y);
}

TEST(DelaunayAngles, DirectionsStayWithinOneTurn)
{
    struct Case {
        double x2, y2, angle;
    };
    // Only coincident points yield 0, which is why a direction straight to the right has to be
    // told apart as a full turn.
    const std::vector<Case> cases = {
        // Straight to the right is a full turn, not 0.
        {0, 0, 0.0},        {1, 0, 2 * kPi},          {1, 1, kPi / 4},      {0, 1, kPi / 2},
        {-1, 1, 3 * kPi / 4}, {-1, 0, kPi},       {-1, -1, 5 * kPi / 4}, {0, -1, 3 * kPi / 2},
        {1, -1, 7 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.angle, directionAngle(0.0, 0.0, c.x2, c.y2), 1e-12) << c.x2 << "," << c.y2;
}

TEST(DelaunayAngles, NormalizeKeepsAFullTurn)
{
    EXPECT_NEAR(3 * kPi / 2, normalizeAngle(-kPi / 2), 1e-12);
    EXPECT_NEAR(kPi, normalizeAngle(5 * kPi), 1e-12);
    EXPECT_EQ(2 * kPi, normalizeAngle(2 * kPi));
    EXPECT_EQ(0.0, normalizeAngle(0.0));
    // Neighbouring doubles near 1e300 lie much further apart than one turn, so the exact angle
    // means nothing and only the range is checked. Taking off one turn at a time would never
    // change such a value.
    const double far = normalizeAngle(1e300);
    EXPECT_TRUE(far >= 0.0 && far <= 2 * kPi);
}

TEST(DelaunayAngles, TurnBelowPiIsClockwise)
{
    // The values match the counter-clockwise angle at b from the ray towards a to the ray towards
    // c. For the right turn those rays point at pi and 3 pi / 2, which leaves pi / 2.
    const DelaunayVertex a(0, 0, 0), b(1, 1, 0);
    EXPECT_NEAR(kPi / 2, turnAngle(a, b, {2, 1, -1}), 1e-12);      // right turn
    EXPECT_NEAR(3 * kPi / 2, turnAngle(a, b, {2, 1, 1}), 1e-12);   // left turn
    EXPECT_NEAR(kPi, turnAngle(a, b, {2, 2, 0}), 1e-12);           // straight on
}

TEST(DelaunayLine, SideFollowsTheDirection)
{
    struct Case {
        std::string name;
        DelaunayVertex from, to, p;
        int side;
    };
    // Left and right are as seen when travelling from the first point to the second, so swapping
    // the direction swaps the side. The line has no ends: (5, 0) is on the line through (0, 0) and
    // (2, 0). In the slanted case the cross product is 2 * -1 - 1 * 2 = -4, negative for the right
    // side.
    const std::vector<Case> cases = {
        {"right-going, above", {0, 0, 0}, {0, 2, 0}, {0, 1, 1}, Line::Left},
        {"right-going, below", {0, 0, 0}, {0, 2, 0}, {0, 1, -1}, Line::Right},
        {"right-going, on", {0, 0, 0}, {0, 2, 0}, {0, 5, 0}, Line::OnLine},
        {"left-going, above", {0, 0, 0}, {0, -2, 0}, {0, 1, 1}, Line::Right},
        {"left-going, below", {0, 0, 0}, {0, -2, 0}, {0, 1, -1}, Line::Left},
        {"up, smaller x", {0, 0, 0}, {0, 0, 3}, {0, -1, 1}, Line::Left},
        {"up, larger x", {0, 0, 0}, {0, 0, 3}, {0, 1, 1}, Line::Right},
        {"down, smaller x", {0, 0, 0}, {0, 0, -3}, {0, -1, 1}, Line::Right},
        {"down, on", {0, 0, 0}, {0, 0, -3}, {0, 0, 9}, Line::OnLine},
        {"slanted, right", {0, 1, 1}, {0, 3, 2}, {0, 3, 0}, Line::Right},
    };
    for (const Case& c : cases) {
        Line line;
        ASSERT_TRUE(line.throughPoints(c.from, c.to, true)) << c.name;
        EXPECT_EQ(c.side, line.side(c.p)) << c.name;
    }
}

TEST(DelaunayLine, VerticalSlopeAndCoincidentPoints)
{
    Line line;
    ASSERT_TRUE(line.throughPoints({0, 1, 1}, {0, 1, 5}, false));
    EXPECT_EQ(Line::kVerticalSlope, line.slope);
    EXPECT_EQ(4.0, line.dy);
    // Coincident points give no direction and the call reports failure, yet the line's base point
    // still moves to them.
    EXPECT_FALSE(line.throughPoints({0, 7, 8}, {0, 7, 8}, true));
    EXPECT_EQ(7.0, line.x);
    EXPECT_EQ(8.0, line.y);
    // The same object is usable again after the failure. Going 2 units straight up from (1, 1)
    // reaches (1, 3), so the argument of pointAt acts as a distance here.
    line.throughPointAtAngle({0, 1, 1}, kPi / 2);
    const DelaunayVertex p = line.pointAt(2.0);
    EXPECT_NEAR(1.0, p.x, 1e-12);
    EXPECT_NEAR(3.0, p.y, 1e-12);
}

TEST(DelaunayCircle, BoundaryCountsAsInside)
{
    Circle circle;
    // The circle has its centre at the origin and radius 1. Point (0.8, 0.8) has squared distance
    // 1.28 and falls outside, although both coordinates are below the radius.
    circle.setDiameter({0, -1, 0}, {0, 1, 0});
    EXPECT_EQ(1.0, circle.radius);
    EXPECT_TRUE(circle.contains({0, 0, 1}));
    EXPECT_TRUE(circle.contains({0, 0.5, 0.5}));
    EXPECT_FALSE(circle.contains({0, 0.8, 0.8}));  // inside the box, outside the circle
    EXPECT_FALSE(circle.contains({0, 0, 1.0000001}));
}

TEST(DelaunayPointSet, SortCarriesTheIndices)
{
    std::vector<double> keys = {5, 1, 4, 1, 3, 9, 2, 6};
    std::vector<int> indices = {0, 1, 2, 3, 4, 5, 6, 7};
    quickSortWithIndex(keys, indices);
    EXPECT_EQ((std::vector<double>{1, 1, 2, 3, 4, 5, 6, 9}), keys);
    // The first two indices are left out because both belong to key 1, and the order of equal keys
    // is not checked here.
    EXPECT_EQ((std::vector<int>{6, 4, 2, 0, 7, 5}), std::vector<int>(indices.begin() + 2, indices.end()));
    const std::vector<DelaunayVertex> points = numbered({{5, 0}, {1, 0}, {3, 0}, {0, 0}});
    // Points 0 and 1 are both 2 away from point 2, and 1 is expected first, so this check does
    // depend on how a tie comes out.
    EXPECT_EQ((std::vector<int>{2, 1, 0, 3}), sortByDistance(points, points[2]));
}

TEST(DelaunayPointSet, BoxAndLeftmostOfTheFirstN)
{
    // Points 1 and 2 share the smallest x, and the lower one, 2, is expected as leftmost. The
    // fifth point would change both results if the count of 4 were ignored.
    const std::vector<DelaunayVertex> points = numbered({{2, 5}, {0, 7}, {0, 3}, {4, 1}, {-9, -9}});
    const Box box = boundingBox(4, points);
    EXPECT_EQ(0.0, box.xmin);
    EXPECT_EQ(4.0, box.xmax);
    EXPECT_EQ(1.0, box.ymin);
    EXPECT_EQ(7.0, box.ymax);
    EXPECT_EQ(2, leftmostPoint(4, points));
    EXPECT_EQ(-1, leftmostPoint(0, points));
}

TEST(DelaunayTriangulator, FramePointsRingABoxTwiceTheSize)
{
    // The box is 6 x 3 around (3, 1.5). Doubled about that centre it spans -3 to 9 and -1.5 to
    // 4.5, and three steps per side give spacings of 4 and 2. The twelve points start at the lower
    // left corner and run clockwise.
    std::vector<DelaunayVertex> points = numbered({{0, 0}, {6, 3}});
    ASSERT_TRUE(addFramePoints(2, points));
    ASSERT_EQ(14u, points.size());
    const std::vector<Xy> frame = {
        {-3, -1.5}, {-3, 0.5}, {-3, 2.5}, {-3, 4.5}, {1, 4.5},  {5, 4.5},
        {9, 4.5},   {9, 2.5},  {9, 0.5},  {9, -1.5}, {5, -1.5}, {1, -1.5},
    };
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(2 + i, points[2 + i].index);
        EXPECT_NEAR(frame[i].first, points[2 + i].x, 1e-12) << i;
        EXPECT_NEAR(frame[i].second, points[2 + i].y, 1e-12) << i;
    }
    // Only 14 points exist by now, so a count of 20 is refused.
    EXPECT_FALSE(addFramePoints(20, points));
}

TEST(DelaunayTriangulator, GridOrderGoesRowByRowFromTheBottom)
{
    // Cells of 1 x 1 on a 10 x 10 box; within a cell, input order.
    const std::vector<DelaunayVertex> points =
        numbered({{9.5, 9.5}, {0.5, 0.2}, {5.5, 0.5}, {0, 10}, {0.2, 0.9}, {10, 0}, {0, 0}});
    std::vector<int> order;
    ASSERT_TRUE(gridOrder(7, points, order));
    // Points 1, 4 and 6 share the bottom left cell and keep their input order. At the top, point 0
    // comes before point 3 although point 3 has the smaller x.
    EXPECT_EQ((std::vector<int>{1, 4, 6, 2, 5, 0, 3}), order);
}

TEST(DelaunayTriangulator, GridOrderOfPointsOnOneAxisLineIsInputOrder)
{
    // The bounding box has no width in the first set and no height in the second. The order must
    // then stay as given, not become sorted along the line.
    for (const auto& xy : {std::vector<Xy>{{3, 9}, {3, 1}, {3, 5}},
                           std::vector<Xy>{{8, 2}, {1, 2}, {4, 2}}}) {
        std::vector<int> order;
        ASSERT_TRUE(gridOrder(3, numbered(xy), order));
        EXPECT_EQ((std::vector<int>{0, 1, 2}), order);
    }
}

TEST(DelaunayTriangulator, CentreOfAHexagonGetsItsNeighboursClockwise)
{
    std::vector<DelaunayVertex> points = {{0, 0, 0}};
    // The extra 0.1 radians keeps every neighbour off the horizontal and vertical lines through
    // the centre.
    for (int k = 0; k < 6; ++k)  // counter-clockwise round the centre
        points.emplace_back(k + 1, 10 * std::cos(k * kPi / 3 + 0.1), 10 * std::sin(k * kPi / 3 + 0.1));
    ASSERT_TRUE(addFramePoints(7, points));
    IndexTable neighbours;
    IndexTable incidence;
    // Seven points plus twelve frame points make 19 rows, one for each point that may turn up as a
    // neighbour.
    clearTable(19, neighbours);
    clearTable(19, incidence);
    std::vector<TriangleRecord> triangles;
    ASSERT_EQ(7, connectPoint(0, points, neighbours, incidence, triangles));
    const std::vector<int>& row = neighbours[0];
    EXPECT_EQ(0, row[0]);
    // Neighbours are numbered counter-clockwise, so the clockwise successor is one less, with 1
    // wrapping to 6: (1 + 4) % 6 + 1 = 6.
    for (std::size_t k = 1; k + 1 < row.size(); ++k)
        EXPECT_EQ((row[k] + 4) % 6 + 1, row[k + 1]) << "clockwise after " << row[k];
    EXPECT_EQ(6u, triangles.size());
    EXPECT_EQ(6u, incidence[0].size());

    // A second point reuses the two triangles it shares with the centre.
    ASSERT_GT(connectPoint(1, points, neighbours, incidence, triangles), 0);
    // The edge between points 0 and 1 has one triangle on each side. A count above 2 would mean
    // that the second call stored a shared triangle again.
    int withCentre = 0;
    for (const TriangleRecord& t : triangles)
        withCentre += (t.a == 0 || t.b == 0 || t.c == 0) && (t.a == 1 || t.b == 1 || t.c == 1);
    EXPECT_EQ(2, withCentre);

    // Valid positions end at 18, so 19 is just past the last point.
    EXPECT_EQ(-1, connectPoint(19, points, neighbours, incidence, triangles));
}

TEST(DelaunayTriangulator, CollectKeepsTrianglesOfInputPointsOnly)
{
    // Positions 0..2 are input points 0, 2, 3 (1 was a duplicate); 3 and up
    // are frame points.
    const std::vector<int> indexMap = {0, 2, 3, 4, 5};
    // Record 1 uses position 3, which maps to 4 and is not below the count of 4; record 3 uses
    // position 9, beyond the map. Both are dropped, and the others keep their ids 0 and 2 instead
    // of being renumbered.
    const std::vector<TriangleRecord> list = {{0, 0, 1, 2}, {1, 0, 3, 1}, {2, 2, 1, 0}, {3, 0, 1, 9}};
    std::vector<TriangleRecord> out = {{5, 5, 5, 5}};
    ASSERT_TRUE(collectTriangles(4, indexMap, list, out));
    EXPECT_EQ((std::vector<TriangleRecord>{{0, 0, 2, 3}, {2, 3, 2, 0}}), out);
}

TEST(DelaunayEarClipping, LShapeIsCutIntoFourCounterClockwiseTriangles)
{
    std::vector<DelaunayVertex> ring = numbered({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    std::vector<TriangleRecord> triangles = {{0, 0, 0, 0}};
    ASSERT_TRUE(triangulateByEars(ring, triangles));
    // Six corners give four triangles; the fifth entry is slot 0, which the checks below skip
    // because ids start at 1.
    ASSERT_EQ(5u, triangles.size());
    double area = 0.0;
    for (std::size_t i = 1; i < triangles.size(); ++i) {
        const TriangleRecord& t = triangles[i];
        EXPECT_EQ(static_cast<int>(i), t.id);
        // Twice the signed area, positive for counter-clockwise corners.
        const double twice = (ring[t.b].x - ring[t.a].x) * (ring[t.c].y - ring[t.a].y) -
                             (ring[t.b].y - ring[t.a].y) * (ring[t.c].x - ring[t.a].x);
        EXPECT_GT(twice, 0.0);
        area += twice / 2.0;
    }
    // A 4 x 4 square less a 2 x 2 corner leaves 12. Since no triangle counts negatively, an
    // overlap would raise the sum and a gap would lower it. The small whole coordinates make the
    // exact comparison possible.
    EXPECT_EQ(12.0, area);
}

TEST(DelaunayEarClipping, RingWithoutEarsIsGivenUp)
{
    // Given clockwise, every vertex is reflex and no ear exists; the clipper
    // gives up instead of searching for ever.
    std::vector<TriangleRecord> triangles;
    EXPECT_FALSE(clipEars(numbered({{0, 0}, {0, 2}, {2, 2}, {2, 0}}), triangles));
    EXPECT_TRUE(triangles.empty());
    EXPECT_FALSE(clipEars(numbered({{0, 0}, {1, 0}}), triangles));
}

TEST(DelaunayEarClipping, ReversePolygonCanKeepItsStart)
{
    std::vector<DelaunayVertex> ring = numbered({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // With 1 the first vertex stays in front and only the rest is reversed; with 0 the whole ring
    // is. Reversing 0, 3, 2, 1 completely therefore puts 1 first.
    reversePolygon(ring, 1);
    EXPECT_EQ((std::vector<int>{0, 3, 2, 1}),
              (std::vector<int>{ring[0].index, ring[1].index, ring[2].index, ring[3].index}));
    reversePolygon(ring, 0);
    EXPECT_EQ(1, ring[0].index);
}

TEST(DelaunayEarClipping, IntersectionTellsTouchingFromCrossing)
{
    // A proper crossing needs each segment to pass through the other, so an end resting on the
    // segment counts for segmentsIntersect alone. Ends belong to the segment, as (4, 0) shows.
    // Orientation is 1 for a left turn, 2 for a right turn and 0 for points in line, even beyond
    // b.
    const DelaunayVertex a(0, 0, 0), b(0, 4, 0);
    EXPECT_TRUE(segmentsCrossProperly(a, b, {0, 2, -1}, {0, 2, 1}));
    EXPECT_FALSE(segmentsCrossProperly(a, b, {0, 2, 0}, {0, 2, 1}));  // touches
    EXPECT_TRUE(segmentsIntersect(a, b, {0, 2, 0}, {0, 2, 1}));
    EXPECT_FALSE(segmentsIntersect(a, b, {0, 5, 0}, {0, 6, 0}));     // collinear, apart
    EXPECT_TRUE(pointOnSegment(a, b, {0, 4, 0}));
    EXPECT_EQ(1, orientation(a, b, {0, 1, 1}));
    EXPECT_EQ(2, orientation(a, b, {0, 1, -1}));
    EXPECT_EQ(0, orientation(a, b, {0, 9, 0}));
}

}  // namespace
