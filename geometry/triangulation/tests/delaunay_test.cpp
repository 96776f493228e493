/*
 * Checks Delaunay triangulation by properties of the result rather than by stored triangle lists,
 * apart from one equilateral triangle whose corners are known. Most tests pass numbered or random
 * points through a small wrapper that runs the triangulation on a copy, so corner numbers can be
 * checked against the untouched input. Shared helpers then test the mesh structure, the turning
 * direction, the empty circumcircle rule and the covered area. The convex hull supplies the
 * independent yardstick: its size gives the expected number of triangles and its area gives what
 * they must cover. Degenerate inputs must report failure and leave no triangles.
 */
#include "geometry/triangulation/delaunay.h"
#include "geometry/triangulation/delaunay_convex_hull.h"
#include "geometry/triangulation/tests/delaunay_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using math::DelaunayVertex;
using math::delaunay::TriangleRecord;
using math::delaunay::triangulate;

using delaunay_test::numbered;
using delaunay_test::randomPoints;
using delaunay_test::Xy;

// Twice the signed area; negative for a clockwise triangle.
double doubleArea(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& c)
{
    // Cross product of the edges leaving a. For (0,0), (0,2), (3,0) it is 0 * 0 - 2 * 3 = -6, so
    // that order is clockwise and the area is 3.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether p lies clearly inside the circle through a, b, c (clockwise), with
// a margin relative to the size of the numbers involved.
bool clearlyInsideCircumcircle(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& c,
                               const DelaunayVertex& p)
{
    // Moving p to the origin leaves only differences in the determinant. If p is a corner, its row
    // becomes zero, the determinant is exactly 0 and the answer is false, so callers may test the
    // corners too.
    const double ax = a.x - p.x, ay = a.y - p.y;
    const double bx = b.x - p.x, by = b.y - p.y;
    const double cx = c.x - p.x, cy = c.y - p.y;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    // For the clockwise corners (0,1), (1,0), (-1,0) and p at the origin this gives -1 * (1 + 1) =
    // -2, so -det is 2 and p counts as inside.
    const double det = ax * (by * c2 - b2 * cy) - ay * (bx * c2 - b2 * cx) + a2 * (bx * cy - by * cx);
    // The determinant grows with the fourth power of length, and so does the square of the largest
    // squared distance. The margin therefore stays relative whatever the size of the coordinates,
    // and points on the circle are not reported because of rounding.
    const double scale = std::max({a2, b2, c2}) * std::max({a2, b2, c2}) * 1e-9;
    return -det > scale;  // clockwise triangles flip the sign
}

// Keeps the result together with the points as they were given, because the corner numbers in
// triangles are positions in that list.
struct Triangulation {
    bool ok = false;
    std::vector<DelaunayVertex> input;
    std::vector<TriangleRecord> triangles;
};

Triangulation triangulated(const std::vector<DelaunayVertex>& input, bool withHull = false)
{
    Triangulation run;
    run.input = input;
    // triangulate appends its frame points to the list it receives, so it works on a copy and
    // input keeps its original length.
    std::vector<DelaunayVertex> points = input;
    run.ok = triangulate(points, run.triangles, withHull);
    return run;
}

// Sorting removes rotation and direction: corners 2, 0, 1 and 1, 0, 2 both become 0, 1, 2 and
// compare as the same triangle.
std::array<int, 3> sortedCorners(const TriangleRecord& t)
{
    std::array<int, 3> corners = {t.a, t.b, t.c};
    std::sort(corners.begin(), corners.end());
    return corners;
}

// Every triangle names three distinct input points, none twice over, and
// no edge borders more than two triangles.
void expectValidMesh(const Triangulation& run)
{
    // The count comes from the original input. Frame points sit behind it in the extended list, so
    // a triangle that still used one would fail the upper bound below.
    const int n = static_cast<int>(run.input.size());
    std::set<std::array<int, 3>> seen;
    std::map<std::pair<int, int>, int> edgeUse;
    for (const TriangleRecord& t : run.triangles) {
        const std::array<int, 3> corners = sortedCorners(t);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_GE(corners[0], 0);
        ASSERT_LT(corners[2], n);
        // With sorted corners, two strict comparisons are enough to prove all three distinct.
        EXPECT_LT(corners[0], corners[1]);
        EXPECT_LT(corners[1], corners[2]);
        EXPECT_TRUE(seen.insert(corners).second) << "triangle listed twice";
        // The smaller number comes first in each key, so both triangles beside an edge count
        // towards the same entry whichever way they run along it.
        ++edgeUse[{corners[0], corners[1]}];
        ++edgeUse[{corners[1], corners[2]}];
        ++edgeUse[{corners[0], corners[2]}];
    }
    for (const auto& [edge, uses] : edgeUse)
        EXPECT_LE(uses, 2) << "edge " << edge.first << "-" << edge.second;
}

// Adds up a fan of triangles from the first hull point. The sign is kept, so the hull must run
// counter-clockwise for the area to be positive, as the comparisons below need. Fewer than three
// hull points give 0.
double hullArea(const std::vector<DelaunayVertex>& points, int* hullSize)
{
    std::vector<int> hull;
    *hullSize = math::delaunay::convexHull(static_cast<int>(points.size()), points, &hull);
    double area = 0.0;
    // Writing i + 1 < size instead of i < size - 1 avoids unsigned wraparound when the hull is
    // empty.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i)
        area += doubleArea(points[hull[0]], points[hull[i]], points[hull[i + 1]]) / 2.0;
    return area;
}

const double halfRootThree = std::sqrt(3.0) / 2.0;

TEST(DelaunayTriangulate, EquilateralTriangleGivesOneClockwiseTriangle)
{
    std::vector<DelaunayVertex> points = numbered({{0.0, 0.0}, {0.5, halfRootThree}, {1.0, 0.0}});
    // The list starts with a junk record; a final size of exactly one shows that old contents are
    // replaced, not appended to.
    std::vector<TriangleRecord> triangles = {{7, 7, 7, 7}};
    ASSERT_TRUE(triangulate(points, triangles, false));
    ASSERT_EQ(1u, triangles.size());
    EXPECT_EQ(0, triangles[0].a);
    EXPECT_EQ(1, triangles[0].b);
    EXPECT_EQ(2, triangles[0].c);
    // The twelve frame points were appended to the caller's points.
    EXPECT_EQ(15u, points.size());
}

TEST(DelaunayTriangulate, TooFewDistinctPointsGiveNoTriangles)
{
    // The last two lists have three and five entries but only two distinct points, so counting
    // entries alone would not catch them.
    const std::vector<std::vector<Xy>> cases = {
        {},
        {{1.0, 2.0}},
        {{0.0, 0.0}, {5.0, 1.0}},
        {{0.0, 0.0}, {5.0, 1.0}, {0.0, 0.0}},
        {{0.0, 0.0}, {5.0, 1.0}, {5.0, 1.0}, {0.0, 0.0}, {5.0, 1.0}},
    };
    for (const std::vector<Xy>& xy : cases) {
        for (bool withHull : {false, true}) {
            const Triangulation run = triangulated(numbered(xy), withHull);
            EXPECT_FALSE(run.ok) << xy.size() << " points";
            EXPECT_TRUE(run.triangles.empty());
        }
    }
}

TEST(DelaunayTriangulate, PointsOnOneLineGiveNoTriangles)
{
    const std::vector<std::pair<std::string, std::vector<Xy>>> cases = {
        {"same x", {{3.0, 0.0}, {3.0, 5.0}, {3.0, 1.0}, {3.0, -7.0}}},
        {"same y", {{0.0, 2.0}, {4.0, 2.0}, {-1.0, 2.0}}},
        {"slanted", {{0.0, 0.0}, {1.0, 2.0}, {3.0, 6.0}, {-2.0, -4.0}}},
        {"slanted with a repeat", {{0.0, 0.0}, {2.0, 1.0}, {0.0, 0.0}, {4.0, 2.0}}},
    };
    for (const auto& [name, xy] : cases) {
        for (bool withHull : {false, true}) {
            const Triangulation run = triangulated(numbered(xy), withHull);
            EXPECT_FALSE(run.ok) << name;
            EXPECT_TRUE(run.triangles.empty()) << name;
        }
    }
}

TEST(DelaunayTriangulate, PointsThatAreNotFiniteGiveNoTriangles)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The first three points form a good triangle by themselves. One unusable point must therefore
    // refuse the whole input, not merely be left out.
    const Triangulation run = triangulated(numbered({{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {inf, 2.0}, {NAN, 1.0}}));
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.triangles.empty());
}

TEST(DelaunayTriangulate, RepeatedPointIsDroppedAndNumbersStayInputPositions)
{
    // A quadrilateral with no four points on a circle, once with a point
    // repeated inside the list and once closed by repeating the first point.
    struct Case {
        std::string name;
        std::vector<Xy> xy;
        int repeat;     // the position that must not appear
        int original;   // the position it repeats, which must
    };
    const std::vector<Case> cases = {
        {"repeat inside", {{0.0, 0.0}, {0.0, 2.0}, {0.0, 2.0}, {3.0, 2.5}, {3.0, 0.0}}, 2, 1},
        {"closed outline", {{0.0, 0.0}, {0.0, 2.0}, {3.0, 2.5}, {3.0, 0.0}, {0.0, 0.0}}, 4, 0},
    };
    for (const Case& c : cases) {
        const Triangulation run = triangulated(numbered(c.xy));
        ASSERT_TRUE(run.ok) << c.name;
        // Four distinct points, all on the hull, give 2 * 4 - 4 - 2 = 2 triangles.
        EXPECT_EQ(2u, run.triangles.size()) << c.name;
        expectValidMesh(run);
        bool originalUsed = false;
        for (const TriangleRecord& t : run.triangles) {
            for (int v : {t.a, t.b, t.c}) {
                // The later copy is the one dropped, and the positions after it are not
                // renumbered: in the first case the corners are 0, 1, 3 and 4.
                EXPECT_NE(c.repeat, v) << c.name;
                originalUsed = originalUsed || v == c.original;
            }
            EXPECT_LT(doubleArea(run.input[t.a], run.input[t.b], run.input[t.c]), 0.0) << c.name;
        }
        EXPECT_TRUE(originalUsed) << c.name;
    }
}

TEST(DelaunayTriangulate, PointsThatDifferOnlySlightlyAreAllKept)
{
    // The last point lies only 1e-9 inside the left side. Treating it as a repeat or as part of
    // that side would lose position 4.
    const Triangulation run = triangulated(numbered({{0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {10.0, 0.0}, {1e-9, 5.0}}));
    ASSERT_TRUE(run.ok);
    expectValidMesh(run);
    std::set<int> used;
    for (const TriangleRecord& t : run.triangles)
        used.insert({t.a, t.b, t.c});
    EXPECT_EQ(1u, used.count(4));
}

TEST(DelaunayTriangulate, TinyEdgesBesideLargeOnesFinish)
{
    // The circles that search for a partner grow in steps of the edge length;
    // an edge a millionth the size of the set must not take millions of them.
    const std::vector<std::vector<Xy>> cases = {
        {{0, 0}, {1e-9, 0}, {0, 1e-9}, {1000, 1000}, {-1000, 500}},
        {{0, 0}, {1, 1e-13}, {2, 0}, {3, 1e-13}, {4, 0}, {5, 1e-13}, {2.5, 5}},
    };
    for (const std::vector<Xy>& xy : cases) {
        for (bool withHull : {false, true}) {
            const Triangulation run = triangulated(numbered(xy), withHull);
            EXPECT_TRUE(run.ok);
            EXPECT_FALSE(run.triangles.empty());
            expectValidMesh(run);
            // The comparison with zero is exact on purpose: slivers are allowed here, for instance
            // a doubled area near 2e-13 from the first three points of the second case, but flat
            // triangles are not.
            for (const TriangleRecord& t : run.triangles)
                EXPECT_NE(0.0, doubleArea(run.input[t.a], run.input[t.b], run.input[t.c]));
        }
    }
}

struct RandomCase {
    int count;
    unsigned seed;
};

// Both random tests walk through these same sets, so their results with and without the hull pass
// concern the same points.
const std::vector<RandomCase> randomCases = {{3, 1}, {4, 2}, {10, 3}, {25, 4}, {60, 5}, {150, 6}, {300, 7}};

TEST(DelaunayTriangulate, RandomTrianglesHaveEmptyCircumcircles)
{
    for (const RandomCase& rc : randomCases) {
        const Triangulation run = triangulated(randomPoints(rc.count, rc.seed));
        ASSERT_TRUE(run.ok) << rc.count;
        expectValidMesh(run);
        int hullSize = 0;
        // Only the size is used here. A full triangulation of n points with h on the hull has 2n -
        // h - 2 triangles; 10 points with 5 on the hull give 13.
        hullArea(run.input, &hullSize);
        // Triangles near the hull may be taken by the frame, never more.
        EXPECT_LE(static_cast<int>(run.triangles.size()), 2 * rc.count - hullSize - 2) << rc.count;
        // For three points the upper bound is 2 * 3 - 3 - 2 = 1, so together the two checks demand
        // exactly one triangle.
        EXPECT_FALSE(run.triangles.empty()) << rc.count;
        for (const TriangleRecord& t : run.triangles) {
            const DelaunayVertex& a = run.input[t.a];
            const DelaunayVertex& b = run.input[t.b];
            const DelaunayVertex& c = run.input[t.c];
            EXPECT_LT(doubleArea(a, b, c), 0.0) << "not clockwise";
            for (const DelaunayVertex& p : run.input)
                EXPECT_FALSE(clearlyInsideCircumcircle(a, b, c, p))
                    << rc.count << " points: " << p.index << " inside " << t.a << "," << t.b << "," << t.c;
        }
    }
}

TEST(DelaunayTriangulate, WithHullTheTrianglesCoverTheConvexHull)
{
    for (const RandomCase& rc : randomCases) {
        const Triangulation run = triangulated(randomPoints(rc.count, rc.seed), true);
        ASSERT_TRUE(run.ok) << rc.count;
        expectValidMesh(run);
        int hullSize = 0;
        const double area = hullArea(run.input, &hullSize);
        // With the hull pass the count must be met exactly, where the test without it accepts
        // fewer.
        EXPECT_EQ(2 * rc.count - hullSize - 2, static_cast<int>(run.triangles.size())) << rc.count;
        // Absolute areas keep triangles of opposite direction from cancelling out, so an overlap
        // shows up as too much area.
        double covered = 0.0;
        for (const TriangleRecord& t : run.triangles)
            covered += std::fabs(doubleArea(run.input[t.a], run.input[t.b], run.input[t.c])) / 2.0;
        EXPECT_NEAR(area, covered, area * 1e-9) << rc.count;
    }
}

TEST(DelaunayTriangulate, HullPassFillsThePocketsTheFrameTookAway)
{
    // Triangles whose circumcircles reach past the frame points are missing
    // without the hull pass.
    struct Case {
        std::string name;
        std::vector<Xy> xy;
        std::size_t without;
        std::size_t with;
    };
    // The full counts follow from the hull: 2 * 5 - 4 - 2 = 4 and 2 * 4 - 3 - 2 = 3. In the
    // square, the bottom triangle has a half base of 5 and a height of 0.5, so its circumradius is
    // (25 + 0.25) / 1 = 25.25, far larger than the square.
    const std::vector<Case> cases = {
        {"square with a point near its bottom", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 0.5}}, 3, 4},
        {"flat triangle with an inner point", {{0, 0}, {10, 0}, {5, 3}, {5, 1}}, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.without, triangulated(numbered(c.xy), false).triangles.size()) << c.name;
        const Triangulation covered = triangulated(numbered(c.xy), true);
        ASSERT_TRUE(covered.ok) << c.name;
        ASSERT_EQ(c.with, covered.triangles.size()) << c.name;
        expectValidMesh(covered);
        int hullSize = 0;
        double area = 0.0;
        for (const TriangleRecord& t : covered.triangles)
            area += std::fabs(doubleArea(covered.input[t.a], covered.input[t.b], covered.input[t.c])) / 2.0;
        // An absolute tolerance is enough because the two hull areas are small, 100 and 15.
        EXPECT_NEAR(hullArea(covered.input, &hullSize), area, 1e-9) << c.name;
    }
}

}  // namespace
