/*
 * Exercises polygon triangulation at two levels: a contour function that appends zero-based
 * clockwise triangles to a list, and the triangulator object beneath it, which numbers vertices
 * from 1, accepts holes and returns counter-clockwise triangles. Contour results go through one
 * tiling check that combines count, direction, position and total area. The object tests share a
 * fixture that gathers contours into flat arrays, runs the triangulator and leaves marked rows to
 * reveal stray writes. Outlines range from hand-made concave shapes to seeded random stars, and
 * bad input must be refused without touching the caller's output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/triangulation/seidel_triangulator.h"

namespace {

using math::SeidelTriangulator;
using math::geometry2D::Point;
using math::geometry2D::Polygon;
using math::geometry2D::triangulateContour;

// Positive for counter-clockwise corners: (0,0), (10,0), (0,10) give 50, and the same points
// backwards give -50.
double signedArea(const Point& a, const Point& b, const Point& c)
{
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// The centroid lies strictly inside any triangle that has area, which makes it a good probe for
// asking on which side of an outline the triangle lies.
Point centroid(const Point& a, const Point& b, const Point& c)
{
    return Point((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
}

Polygon reversed(Polygon p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// Star-shaped round the origin: one vertex per equal sector at a random angle
// and radius; from four sectors on no angular gap reaches a half turn, so the
// outline is simple. Every collinearEvery-th edge gets its midpoint as an extra
// vertex; the corners lie on even integers, so the midpoints are exactly on
// their edges.
Polygon randomStar(int n, unsigned seed, int collinearEvery = 0)
{
    // The seed fixes the generator's sequence, so a failing seed can be run again on the same
    // outline.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double scale = 50.0 * n;  // keeps neighbours far apart next to the grid
    // Rounds to the nearest even integer: 7.3 becomes 2 * round(3.65) = 8. The sum of two such
    // values halves to a whole number, so midpoints carry no rounding error.
    const auto even = [](double v) { return 2 * std::round(v / 2); };
    Polygon corners;
    for (int k = 0; k < n; ++k) {
        // Each angle stays in the first 0.8 of its sector, so neighbours are between 0.2 / n and
        // 1.8 / n of a turn apart. For n = 4 the widest gap is 0.45 of a turn. Angles rise with k,
        // which makes the outline counter-clockwise.
        const double a = (k + 0.8 * unit(gen)) / n * 2 * math::pi;
        const double r = scale * (1 + 9 * unit(gen));
        corners.emplace_back(even(r * std::cos(a)), even(r * std::sin(a)));
    }
    if (collinearEvery <= 0)
        return corners;
    Polygon p;
    for (int k = 0; k < n; ++k) {
        p.push_back(corners[k]);
        // Edge 0 is included, so n corners gain n / collinearEvery midpoints, rounded up: 60
        // corners with every third edge split give 80 points. The modulo below lets the closing
        // edge be split too.
        if (k % collinearEvery == 0) {
            const Point& next = corners[(k + 1) % n];
            p.emplace_back((corners[k].x + next.x) / 2, (corners[k].y + next.y) / 2);
        }
    }
    return p;
}

// Starts on the positive x axis and runs counter-clockwise, the direction the tiling check
// expects.
Polygon regularPolygon(int n, double radius)
{
    Polygon p;
    for (int k = 0; k < n; ++k)
        p.emplace_back(radius * std::cos(2 * math::pi * k / n), radius * std::sin(2 * math::pi * k / n));
    return p;
}

// What every triangulation of a simple counter-clockwise polygon must be: n - 2
// clockwise triangles (as triangulateContour hands them out) that tile it.
void expectTiles(const Polygon& polygon, const std::vector<int>& indices, const std::string& name)
{
    SCOPED_TRACE(name);
    const int n = static_cast<int>(polygon.size());
    // The polygon needs at least three points. Stopping here on a wrong count also keeps the loop
    // below from reading past the end of an incomplete triple.
    ASSERT_EQ(indices.size(), 3u * (n - 2));
    double area = 0;
    for (std::size_t k = 0; k < indices.size(); k += 3) {
        // The numbers are checked before they are used, since the lines below index the polygon
        // with them directly.
        for (std::size_t j = k; j < k + 3; ++j)
            ASSERT_TRUE(indices[j] >= 0 && indices[j] < n) << indices[j];
        const Point& a = polygon[indices[k]];
        const Point& b = polygon[indices[k + 1]];
        const Point& c = polygon[indices[k + 2]];
        // The comparison is strict, so flat triangles fail even when the outline has collinear
        // points along a side.
        EXPECT_LT(signedArea(a, b, c), 0) << "triangle " << k / 3 << " is not clockwise";
        EXPECT_EQ(math::geometry2D::windingTest(centroid(a, b, c), polygon), math::geometry2D::kInside)
            << "triangle " << k / 3;
        // Clockwise areas are negative, so subtracting them builds a positive total. An overlap
        // would make it larger than the polygon and a gap smaller.
        area -= signedArea(a, b, c);
    }
    EXPECT_NEAR(area, math::geometry2D::polygonArea(polygon), 1e-9 * math::geometry2D::polygonArea(polygon));
}

std::vector<int> triangulated(const Polygon& polygon)
{
    std::vector<int> indices;
    // On success the function returns the number of points, not triangles: a square gives 4 and
    // six indices. A failure is recorded but the list is still returned, so the caller's own
    // checks run as well.
    EXPECT_EQ(triangulateContour(polygon, indices), static_cast<int>(polygon.size()));
    return indices;
}

TEST(TriangulateContour, FewerThanThreePointsLeaveTheListUntouched)
{
    const Polygon points = {Point(0, 0), Point(10, 0)};
    // Even these short contours return their point count and not the failure code; only the list
    // shows that nothing was made.
    for (std::size_t count = 0; count <= 2; ++count) {
        std::vector<int> indices = {4, 5, 6};
        const Polygon contour(points.begin(), points.begin() + count);
        EXPECT_EQ(triangulateContour(contour, indices), static_cast<int>(count));
        EXPECT_EQ(indices, (std::vector<int>{4, 5, 6}));
    }
}

TEST(TriangulateContour, CounterClockwiseTriangleAppendsItsPointsBackwards)
{
    std::vector<int> indices;
    EXPECT_EQ(triangulateContour({Point(0, 0), Point(10, 0), Point(0, 10)}, indices), 3);
    // Read backwards, the points are (0,10), (10,0), (0,0) with signed area -50, which is the
    // clockwise order the contour function hands out.
    EXPECT_EQ(indices, (std::vector<int>{2, 1, 0}));
}

TEST(TriangulateContour, AppendsAfterEntriesAlreadyInTheList)
{
    std::vector<int> indices = {7, 8, 9};
    triangulateContour({Point(0, 0), Point(10, 0), Point(0, 10)}, indices);
    EXPECT_EQ(indices, (std::vector<int>{7, 8, 9, 2, 1, 0}));

    const Polygon square = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    std::vector<int> more = {1, 2, 3};
    triangulateContour(square, more);
    // Three old entries plus two triangles of three indices make nine.
    ASSERT_EQ(more.size(), 9u);
    EXPECT_EQ(std::vector<int>(more.begin(), more.begin() + 3), (std::vector<int>{1, 2, 3}));
    // The old entries are cut off first, because the tiling check reads its whole list as
    // triangles.
    expectTiles(square, std::vector<int>(more.begin() + 3, more.end()), "square");
}

TEST(TriangulateContour, ClockwiseContourIsTriangulatedAsItsReversedCopy)
{
    const Polygon clockwise = {Point(0, 0), Point(0, 10), Point(10, 10), Point(10, 0)};
    // The indices count along the reversed copy, so index 0 means (10,0) here, not (0,0). Used on
    // the original list they would name other points, and the triangles would turn the wrong way.
    expectTiles(reversed(clockwise), triangulated(clockwise), "clockwise square");
}

struct ConcaveCase {
    const char* name;
    Polygon outline;  // counter-clockwise
};

// The shapes gather what is awkward for a sweep by height: many vertices at one level, horizontal
// and vertical sides, collinear points and deep notches.
const std::vector<ConcaveCase> kConcaveCases = {
    {"L shape", {Point(0, 0), Point(6000, 0), Point(6000, 3000), Point(3000, 3000), Point(3000, 9000), Point(0, 9000)}},
    {"U shape",
     {Point(0, 0), Point(9, 0), Point(9, 9), Point(6, 9), Point(6, 3), Point(3, 3), Point(3, 9), Point(0, 9)}},
    {"comb, many vertices at one height",
     {Point(0, 0), Point(10, 0), Point(10, 5), Point(9, 5), Point(8, 1), Point(7, 5), Point(6, 5), Point(5, 1),
      Point(4, 5), Point(3, 5), Point(2, 1), Point(1, 5), Point(0, 5)}},
    {"arrow", {Point(0, 0), Point(5, 2), Point(10, 0), Point(5, 10)}},
    {"rectangle with points along its sides",
     {Point(0, 0), Point(2, 0), Point(4, 0), Point(6, 0), Point(6, 3), Point(6, 6), Point(3, 6), Point(0, 6),
      Point(0, 3)}},
    {"notch with collinear edges",
     {Point(0, 0), Point(4, 0), Point(4, 4), Point(3, 4), Point(3, 2), Point(1, 2), Point(1, 4), Point(0, 4),
      Point(0, 2)}},
    {"zigzag", {Point(0, 0), Point(3, 1), Point(6, 0), Point(9, 1), Point(12, 0), Point(12, 5), Point(9, 4),
                Point(6, 5), Point(3, 4), Point(0, 5)}},
    {"spiral",
     {Point(0, 0), Point(10, 0), Point(10, 10), Point(2, 10), Point(2, 4), Point(6, 4), Point(6, 6), Point(4, 6),
      Point(4, 8), Point(8, 8), Point(8, 2), Point(0, 2)}},
};

TEST(TriangulateContour, ConcavePolygonsAreTiledByNMinusTwoTriangles)
{
    for (const ConcaveCase& c : kConcaveCases) {
        expectTiles(c.outline, triangulated(c.outline), c.name);
        // Rotating the start point changes every insertion order and vertex number.
        Polygon rotated(c.outline.begin() + 1, c.outline.end());
        // Moves the first point to the end, so the outline keeps its shape and direction while
        // each vertex gets a new number.
        rotated.push_back(c.outline.front());
        expectTiles(rotated, triangulated(rotated), std::string(c.name) + ", rotated");
    }
}

TEST(TriangulateContour, SameContourGivesTheSameTrianglesEveryTime)
{
    const Polygon star = randomStar(40, 11);
    // The lists are compared entry by entry, so the order of the triangles has to repeat as well
    // as the set of them.
    const std::vector<int> first = triangulated(star);
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(triangulated(star), first);
}

TEST(TriangulateContour, RandomStarShapedPolygonsAreTiled)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // Sizes run from 4 to 73 corners, never below the four that randomStar needs for a simple
        // outline.
        const int n = 4 + static_cast<int>(seed % 70);
        // Every third seed adds collinear points on each edge up to every fourth one. Seed 12
        // gives 16 corners with all edges split, 32 points in all; seed 3 gives 7 corners with
        // every fourth edge split.
        const int collinearEvery = seed % 3 == 0 ? 1 + static_cast<int>(seed % 4) : 0;
        const Polygon star = randomStar(n, seed, collinearEvery);
        const std::string name = "seed " + std::to_string(seed);
        expectTiles(star, triangulated(star), name);
        // A clockwise outline is triangulated as its reversed copy: the star.
        expectTiles(star, triangulated(reversed(star)), name + ", given clockwise");
    }
}

TEST(TriangulateContour, LargeOutlinesAreTiled)
{
    // With every fifth edge split, the larger star has 2000 + 400 = 2400 points and must give 2398
    // triangles.
    for (const int n : {1024, 2000}) {
        expectTiles(regularPolygon(n, 5000), triangulated(regularPolygon(n, 5000)), "regular");
        expectTiles(randomStar(n, 77, 5), triangulated(randomStar(n, 77, 5)), "random star");
    }
}

// Degenerate outlines: whatever comes back is either a refusal that appends
// nothing or at most n - 2 triangles over the outline's own points.
TEST(TriangulateContour, DegenerateOutlinesNeverBreakTheList)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<const char*, Polygon>> cases = {
        {"all on one line", {Point(0, 0), Point(5, 0), Point(10, 0), Point(3, 0)}},
        {"one point three times", {Point(1, 1), Point(1, 1), Point(1, 1)}},
        {"repeated corner", {Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), Point(0, 10)}},
        {"bow tie", {Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)}},
        {"pentagram", {Point(0, 10), Point(6, -8), Point(-9.5, 3), Point(9.5, 3), Point(-6, -8)}},
        {"not a number", {Point(0, 0), Point(nan, 0), Point(0, 10)}},
        {"infinite", {Point(0, 0), Point(std::numeric_limits<double>::infinity(), 0), Point(0, 10)}},
        {"beyond the trapezoid bounds", {Point(0, 0), Point(2e9, 0), Point(0, 10)}},
    };
    for (const auto& [name, outline] : cases) {
        SCOPED_TRACE(name);
        // The single marker shows both outcomes: after a refusal it must stand alone, and
        // otherwise it stays in front of whole triples, which is why 1 is subtracted from the size
        // below.
        std::vector<int> indices = {42};
        const int result = triangulateContour(outline, indices);
        if (result == SeidelTriangulator::kFailure) {
            EXPECT_EQ(indices, std::vector<int>{42});
            continue;
        }
        EXPECT_EQ(result, static_cast<int>(outline.size()));
        ASSERT_EQ((indices.size() - 1) % 3, 0u);
        // Fewer triangles are accepted here, for example at most 9 new indices for the five points
        // with a repeated corner. Each outline has at least three points, so the unsigned
        // subtraction cannot wrap.
        EXPECT_LE(indices.size() - 1, 3 * (outline.size() - 2));
        for (std::size_t k = 1; k < indices.size(); ++k)
            EXPECT_TRUE(indices[k] >= 0 && indices[k] < static_cast<int>(outline.size()));
    }
}

TEST(TriangulateContour, UnusableCoordinatesAreRefused)
{
    // Both calls share this list, so the last check covers the two refusals together.
    std::vector<int> indices = {1};
    EXPECT_EQ(triangulateContour({Point(0, 0), Point(std::nan(""), 0), Point(0, 1)}, indices),
              SeidelTriangulator::kFailure);
    EXPECT_EQ(triangulateContour({Point(0, 0), Point(-3e9, 0), Point(0, 1)}, indices), SeidelTriangulator::kFailure);
    EXPECT_EQ(indices, std::vector<int>{1});
}

// The raw interface: contours numbered from 1, holes clockwise.
class SeidelPolygon : public ::testing::Test {
protected:
    // Fills vertices for the triangulator and points for the geometric checks in step, so one
    // number finds the same vertex in both. Contours are appended; a test that wants a new polygon
    // has to clear the old data first.
    void add(const Polygon& contour)
    {
        counts.push_back(static_cast<int>(contour.size()));
        for (const Point& p : contour) {
            vertices.push_back({p.x, p.y});
            points.push_back(p);
        }
    }

    int run(SeidelTriangulator& triangulator)
    {
        // Entry 0 only fills the place before vertex 1 and is not counted.
        const int n = static_cast<int>(points.size()) - 1;
        // Each contour after the first is a hole and adds two triangles. A square with a square
        // hole needs 8 - 2 + 2 = 8 rows and gets 9. At least one contour must have been added. The
        // value -7 cannot be a vertex number, so an unwritten row is easy to tell.
        triangles.assign(n - 2 + 2 * (counts.size() - 1) + 1, {-7, -7, -7});  // one spare to see overruns
        // The casts hand the rows over as plain two-column and three-column arrays, which relies
        // on std::array holding its elements without padding.
        return triangulator.triangulatePolygon(static_cast<int>(counts.size()), counts.data(),
                                               reinterpret_cast<const double(*)[2]>(vertices.data()),
                                               reinterpret_cast<int(*)[3]>(triangles.data()));
    }

    // Number of points in each contour, the outer one first and then the holes, in the same order
    // as the vertices.
    std::vector<int> counts;
    std::vector<std::array<double, 2>> vertices = {{0, 0}};  // entry 0 is not read
    std::vector<Point> points = {Point()};
    std::vector<std::array<int, 3>> triangles;
};

TEST_F(SeidelPolygon, SquareWithAHoleGivesTwoMoreTrianglesNoneInTheHole)
{
    const Polygon outer = {Point(0, 0), Point(100, 0), Point(100, 100), Point(0, 100)};
    const Polygon hole = {Point(40, 40), Point(40, 60), Point(60, 60), Point(60, 40)};  // clockwise
    add(outer);
    add(hole);
    // The seed may change which triangles come out but not their count, area or direction, so no
    // particular list is expected.
    for (const std::uint32_t seed : {1u, 2u, 3u, SeidelTriangulator::kDefaultSeed}) {
        SCOPED_TRACE(seed);
        SeidelTriangulator triangulator(seed);
        ASSERT_EQ(run(triangulator), SeidelTriangulator::kSuccess);
        ASSERT_EQ(triangulator.getTriangleCount(), 8 - 2 + 2);
        double area = 0;
        for (int k = 0; k < 8; ++k) {
            const auto& t = triangles[k];
            for (const int v : t)
                ASSERT_TRUE(v >= 1 && v <= 8) << v;
            const double a = signedArea(points[t[0]], points[t[1]], points[t[2]]);
            // The object returns counter-clockwise triangles, the opposite of what
            // triangulateContour appends.
            EXPECT_GT(a, 0) << "triangle " << k << " is not counter-clockwise";
            area += a;
            const Point c = centroid(points[t[0]], points[t[1]], points[t[2]]);
            EXPECT_EQ(math::geometry2D::windingTest(c, hole), math::geometry2D::kOutside) << "triangle " << k;
        }
        // The hole's 400 must be missing from the 10000 of the square, leaving 9600.
        EXPECT_NEAR(area, 100 * 100 - 20 * 20, 1e-9);
        // Row 8 is the spare behind the eight expected triangles and must keep its marker.
        EXPECT_EQ(triangles[8], (std::array<int, 3>{-7, -7, -7}));

        // These queries use what the run left in the object: a point in the solid part, one in the
        // hole and one beyond the outer square.
        EXPECT_TRUE(triangulator.isPointInside(Point(20, 30)));
        EXPECT_FALSE(triangulator.isPointInside(Point(50, 50)));
        EXPECT_FALSE(triangulator.isPointInside(Point(150, 50)));
    }
}

TEST_F(SeidelPolygon, StarWithTwoHolesIsTiled)
{
    add(regularPolygon(24, 1000));
    const auto hole = [](double cx, double cy) {
        // The four corners are written counter-clockwise and then turned round, because holes must
        // run clockwise.
        return reversed({Point(cx - 50, cy - 50), Point(cx + 50, cy - 50), Point(cx + 60, cy + 50),
                         Point(cx - 40, cy + 50)});
    };
    add(hole(-300, 0));
    add(hole(300, 100));
    SeidelTriangulator triangulator;
    ASSERT_EQ(run(triangulator), SeidelTriangulator::kSuccess);
    // There are 24 + 4 + 4 = 32 vertices, and two holes add four triangles, which makes 34.
    EXPECT_EQ(triangulator.getTriangleCount(), 32 - 2 + 4);
}

struct RefusedCase {
    const char* name;
    std::vector<int> counts;
};

TEST_F(SeidelPolygon, InputItCannotTakeIsRefusedWithoutWriting)
{
    // Only three real vertices exist, while some of the counts below claim far more. Such counts
    // have to be refused before any coordinates are read by them.
    add({Point(0, 0), Point(10, 0), Point(0, 10)});
    const std::vector<RefusedCase> cases = {
        {"no contour", {}},
        {"contour of two points", {2}},
        {"negative count", {3, -1}},
        {"more vertices than the tables may hold", {SeidelTriangulator::kMaxVertices + 1}},
        {"counts that overflow together", {SeidelTriangulator::kMaxVertices, SeidelTriangulator::kMaxVertices}},
    };
    std::array<int, 3> untouched[2] = {{-7, -7, -7}, {-7, -7, -7}};
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeidelTriangulator triangulator;
        EXPECT_EQ(triangulator.triangulatePolygon(static_cast<int>(c.counts.size()), c.counts.data(),
                                                  reinterpret_cast<const double(*)[2]>(vertices.data()),
                                                  reinterpret_cast<int(*)[3]>(untouched)),
                  SeidelTriangulator::kFailure);
        EXPECT_EQ(triangulator.getTriangleCount(), 0);
        EXPECT_EQ(untouched[0], (std::array<int, 3>{-7, -7, -7}));
        // The point (1,1) lies inside the triangle that was added, so false shows that a refused
        // run leaves no region to search.
        EXPECT_FALSE(triangulator.isPointInside(Point(1, 1)));
    }
}

TEST_F(SeidelPolygon, RunThatFindsItsStructureBrokenWritesNothing)
{
    SeidelTriangulator triangulator;
    add({Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)});
    ASSERT_EQ(run(triangulator), SeidelTriangulator::kSuccess);
    // Proves that the object holds a usable result before the failing run, so the last check can
    // tell whether that result was dropped.
    ASSERT_TRUE(triangulator.isPointInside(Point(5, 5)));

    // A bow tie crosses itself; its segments cannot be threaded consistently.
    counts = {4};
    // The arrays are replaced outright because add would append the bow tie to the square. Entry 0
    // has to be supplied again by hand.
    vertices = {{0, 0}, {0, 0}, {10, 10}, {10, 0}, {0, 10}};
    points = {Point(), Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)};
    EXPECT_EQ(run(triangulator), SeidelTriangulator::kFailure);
    EXPECT_EQ(triangulator.getTriangleCount(), 0);
    for (const auto& t : triangles)
        EXPECT_EQ(t, (std::array<int, 3>{-7, -7, -7}));
    // The same point was inside after the first run; a failed run must not go on answering from
    // the earlier polygon.
    EXPECT_FALSE(triangulator.isPointInside(Point(5, 5)));
}

TEST_F(SeidelPolygon, OneObjectServesManyRunsOfDifferentSizes)
{
    SeidelTriangulator triangulator;
    // The sizes fall and rise in turn, so leftovers from a larger run or tables sized for a
    // smaller one would show in the next.
    for (const int n : {200, 5, 1500, 3}) {
        counts.clear();
        // Shrinking to one element keeps the unused entry 0, so the next contour starts at number
        // 1 again.
        vertices.resize(1);
        points.resize(1);
        add(randomStar(n, static_cast<unsigned>(n)));
        ASSERT_EQ(run(triangulator), SeidelTriangulator::kSuccess);
        EXPECT_EQ(triangulator.getTriangleCount(), n - 2);
    }
}

TEST_F(SeidelPolygon, EveryInsertionOrderTilesTheStar)
{
    // Sixty corners and twenty midpoints give 80 points and therefore 78 triangles for each seed.
    const Polygon star = randomStar(60, 5, 3);
    add(star);
    const double expected = math::geometry2D::polygonArea(star);
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        SeidelTriangulator triangulator(seed);
        ASSERT_EQ(run(triangulator), SeidelTriangulator::kSuccess);
        ASSERT_EQ(triangulator.getTriangleCount(), static_cast<int>(star.size()) - 2);
        double area = 0;
        // The areas are added with their sign, so a triangle turned the wrong way would lower the
        // total and miss the expected area.
        for (int k = 0; k < triangulator.getTriangleCount(); ++k)
            area += signedArea(points[triangles[k][0]], points[triangles[k][1]], points[triangles[k][2]]);
        EXPECT_NEAR(area, expected, 1e-9 * expected);
    }
}

}  // namespace
