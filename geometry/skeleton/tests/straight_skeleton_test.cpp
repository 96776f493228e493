#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/skeleton/straight_skeleton.h"
#include "geometry/skeleton/tests/skeleton_checks.h"

namespace {

using math::geometry2D::Point;
using math::geometry2D::StraightSkeleton;
using math::geometry2D::straightSkeleton;
using Point3 = math::geometry3D::Point;
using logic_model::RoofEdge;
using skeleton_checks::expectOneArcPerCorner;
using skeleton_checks::expectRoofPlanes;
using skeleton_checks::expectWellFormed;
using skeleton_checks::pairsOf;
using skeleton_checks::plan;
using skeleton_checks::Skeleton;
using skeleton_checks::skeletonArcs;
using skeleton_checks::skeletonOf;

std::vector<Point> makeRectangle(double width, double height)
{
    return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

// A wide wing along x and a narrower one along y, joined at the origin.
std::vector<Point> makeLShapedOutline()
{
    return {{0, 0}, {12000, 0}, {12000, 5000}, {6000, 5000}, {6000, 9000}, {0, 9000}};
}

// A bar across the top and a stem off its middle, a little off centre.
std::vector<Point> makeTShapedOutline()
{
    return {{4500, 0},     {7500, 0},     {7500, 6000}, {13000, 6000},
            {13000, 10000}, {0, 10000}, {0, 6000},    {4500, 6000}};
}

std::vector<Point> makeRegularPolygon(int n, double radius)
{
    std::vector<Point> polygon;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * math::pi * i / n;
        polygon.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon;
}

// Corners at equal angle steps with radii drawn between half and the whole
// radius: always simple, about half of the corners reflex.
std::vector<Point> makeRandomStar(int n, double radius, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> scale(0.5, 1.0);
    std::vector<Point> polygon;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * math::pi * i / n;
        const double r = radius * scale(random);
        polygon.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return polygon;
}


void expectPointAt(const Point3& p, double x, double y)
{
    EXPECT_NEAR(p.x(), x, 1e-6);
    EXPECT_NEAR(p.y(), y, 1e-6);
    EXPECT_EQ(p.z(), 0.0);
}

const std::vector<std::pair<int, int>> kRectangleGraph = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4},
                                                           {3, 4}, {1, 5}, {2, 5}, {4, 5}};

TEST(StraightSkeleton, RectangleGivesTwoRidgeEndsAndNineArcs)
{
    const Skeleton s = skeletonOf(makeRectangle(10000, 5000));
    ASSERT_EQ(s.points.size(), 6u);
    expectPointAt(s.points[0], 0, 0);
    expectPointAt(s.points[1], 10000, 0);
    expectPointAt(s.points[2], 10000, 5000);
    expectPointAt(s.points[3], 0, 5000);
    expectPointAt(s.points[4], 2500, 2500);
    expectPointAt(s.points[5], 7500, 2500);
    EXPECT_EQ(pairsOf(s.edges), kRectangleGraph);
}

TEST(StraightSkeleton, ClockwiseContourGivesTheSameGraph)
{
    std::vector<Point> clockwise = makeRectangle(10000, 5000);
    std::reverse(clockwise.begin(), clockwise.end());
    const Skeleton s = skeletonOf(clockwise);
    ASSERT_EQ(s.points.size(), 6u);
    // The contour comes back counter-clockwise.
    expectPointAt(s.points[0], 0, 0);
    expectPointAt(s.points[1], 10000, 0);
    expectPointAt(s.points[2], 10000, 5000);
    expectPointAt(s.points[3], 0, 5000);
    expectPointAt(s.points[4], 2500, 2500);
    expectPointAt(s.points[5], 7500, 2500);
    EXPECT_EQ(pairsOf(s.edges), kRectangleGraph);
}

TEST(StraightSkeleton, NodesNearerThanMergeRadiusBecomeOnePoint)
{
    // The two ridge ends lie 5 apart: one node, and no ridge arc between them.
    // The second end's first lookup merges it at the midpoint (5000, 4997.5);
    // every later lookup moves the stored point halfway again, and its second
    // one leaves it at x = 5001.25.
    const Skeleton s = skeletonOf(makeRectangle(10000, 9995));
    ASSERT_EQ(s.points.size(), 5u);
    expectPointAt(s.points[4], 5001.25, 4997.5);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                                       {0, 4}, {3, 4}, {1, 4}, {2, 4}};
    EXPECT_EQ(pairsOf(s.edges), expected);
}

TEST(StraightSkeleton, ArcOfMinimumLengthJoinsItsEndsAtTheMidpoint)
{
    // Ridge ends exactly 10 apart: no ridge arc, one node halfway, to which
    // all four hips run.
    const Skeleton s = skeletonOf(makeRectangle(10000, 9990));
    ASSERT_EQ(s.points.size(), 5u);
    expectPointAt(s.points[4], 5000, 4995);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                                       {0, 4}, {3, 4}, {1, 4}, {2, 4}};
    EXPECT_EQ(pairsOf(s.edges), expected);
}

// Whether the arcs inside the outline (the contour's sides left out) reach
// every point from the first.
bool innerArcsConnectAllPoints(const Skeleton& s, std::size_t contourSize)
{
    std::vector<std::size_t> group(s.points.size());
    for (std::size_t k = 0; k < group.size(); ++k)
        group[k] = k;
    const std::function<std::size_t(std::size_t)> root = [&](std::size_t k) {
        return group[k] == k ? k : group[k] = root(group[k]);
    };
    const std::vector<std::pair<int, int>> arcs = pairsOf(s.edges);
    for (std::size_t a = contourSize; a < arcs.size(); ++a)
        group[root(static_cast<std::size_t>(arcs[a].first))] = root(static_cast<std::size_t>(arcs[a].second));
    for (std::size_t k = 0; k < group.size(); ++k)
        if (root(k) != root(0))
            return false;
    return true;
}

TEST(StraightSkeleton, NearlySquareRectanglesKeepOneConnectedGraph)
{
    // Ridges from 20 mm down to none: merged, joined or kept, the hips and
    // the ridge always hang together.
    for (double height = 9980; height <= 10000; height += 1) {
        const Skeleton s = skeletonOf(makeRectangle(10000, height));
        EXPECT_TRUE(innerArcsConnectAllPoints(s, 4)) << "height " << height;
        EXPECT_LE(s.points.size(), 6u) << "height " << height;
    }
}

TEST(StraightSkeleton, SquareMeetsInOneApex)
{
    const Skeleton s = skeletonOf(makeRectangle(8000, 8000));
    ASSERT_EQ(s.points.size(), 5u);
    expectPointAt(s.points[4], 4000, 4000);
    EXPECT_EQ(s.edges.size(), 8u);
    expectRoofPlanes(makeRectangle(8000, 8000));
}

TEST(StraightSkeleton, RegularPolygonSpokesMeetInTheCentre)
{
    const std::vector<Point> polygon = makeRegularPolygon(12, 6000);
    const Skeleton s = skeletonOf(polygon);
    ASSERT_EQ(s.points.size(), 13u);
    EXPECT_NEAR(s.points[12].x(), 0.0, 10.0);
    EXPECT_NEAR(s.points[12].y(), 0.0, 10.0);
    EXPECT_EQ(s.edges.size(), 24u);
    expectRoofPlanes(polygon);
}

TEST(StraightSkeleton, LShapedContourHasOneReflexEvent)
{
    expectRoofPlanes(makeLShapedOutline());
    // The inner corner's bisector runs parallel to both neighbours'; the
    // corner leaves by splitting the long wing at (3500, 2500).
    const Skeleton s = skeletonOf(makeLShapedOutline());
    const std::vector<RoofEdge> arcs = skeletonArcs(s, 6);
    const auto fromCorner = std::find_if(arcs.begin(), arcs.end(), [](const RoofEdge& e) {
        return e.getFirstIndex() == 3 || e.getSecondIndex() == 3;
    });
    ASSERT_NE(fromCorner, arcs.end());
    const int node = fromCorner->getFirstIndex() == 3 ? fromCorner->getSecondIndex() : fromCorner->getFirstIndex();
    expectPointAt(s.points[node], 3500, 2500);
}

TEST(StraightSkeleton, TShapedContourGivesOneFacePerEave) { expectRoofPlanes(makeTShapedOutline()); }

struct OutlineCase {
    const char* name;
    std::vector<Point> contour;
};

TEST(StraightSkeleton, HouseOutlinesGiveOneRoofFacePerEave)
{
    // Rectangular outlines are full of simultaneous events: wings of equal
    // width close where the inner corner's bisector arrives.
    const std::vector<OutlineCase> cases = {
        {"L with equal wings", {{0, 0}, {10000, 0}, {10000, 4000}, {4000, 4000}, {4000, 10000}, {0, 10000}}},
        {"centred T", {{4000, 0}, {8000, 0}, {8000, 6000}, {12000, 6000}, {12000, 10000}, {0, 10000}, {0, 6000}, {4000, 6000}}},
        {"U", {{0, 0}, {12000, 0}, {12000, 9000}, {8000, 9000}, {8000, 4000}, {4000, 4000}, {4000, 9000}, {0, 9000}}},
        {"cross", {{4000, 0}, {8000, 0}, {8000, 4000}, {12000, 4000}, {12000, 8000}, {8000, 8000},
                   {8000, 12000}, {4000, 12000}, {4000, 8000}, {0, 8000}, {0, 4000}, {4000, 4000}}},
        {"rectangle with a bay", {{0, 0}, {4000, 0}, {4000, -1500}, {7000, -1500}, {7000, 0}, {11000, 0},
                                  {11000, 7000}, {0, 7000}}},
        {"hexagon", makeRegularPolygon(6, 5000)},
        {"E", {{0, 0}, {10000, 0}, {10000, 3000}, {3000, 3000}, {3000, 5000}, {8000, 5000}, {8000, 8000},
               {3000, 8000}, {3000, 10000}, {10000, 10000}, {10000, 13000}, {0, 13000}}},
        {"steps", {{0, 0}, {9000, 0}, {9000, 3000}, {6000, 3000}, {6000, 6000}, {3000, 6000}, {3000, 9000}, {0, 9000}}},
        {"cut corner", {{0, 0}, {10000, 0}, {10000, 4000}, {7000, 7000}, {0, 7000}}},
        {"slanted L", {{0, 0}, {11000, 0}, {11000, 4500}, {5500, 5200}, {5000, 9500}, {0, 9000}}},
        {"arrow", {{0, 0}, {6000, 2500}, {12000, 0}, {12000, 8000}, {6000, 10500}, {0, 8000}}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectRoofPlanes(c.contour);
    }
}

TEST(StraightSkeleton, ContourSidesComeFirstInContourOrder)
{
    const std::vector<Point> contour = makeTShapedOutline();
    const Skeleton s = skeletonOf(contour);
    ASSERT_GT(s.edges.size(), contour.size());
    const int n = static_cast<int>(contour.size());
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(s.edges[i], RoofEdge(i == n - 1 ? n - 1 : i, i == n - 1 ? 0 : i + 1));
        expectPointAt(s.points[i], contour[i].x, contour[i].y);
    }
}

// The exact skeleton of an outline: its nodes and its arcs as point pairs,
// each contour corner's arc included.
struct ExactSkeleton {
    const char* name;
    std::vector<Point> contour;
    std::vector<Point> nodes;
    std::vector<std::pair<Point, Point>> arcs;
};

bool samePlace(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-3; }

void expectExactly(const ExactSkeleton& expected, const std::vector<Point>& contour)
{
    const Skeleton s = skeletonOf(contour);
    expectWellFormed(s);
    const std::size_t n = contour.size();
    ASSERT_EQ(s.points.size(), n + expected.nodes.size());
    for (const Point& node : expected.nodes) {
        const auto found = std::find_if(s.points.begin() + static_cast<long>(n), s.points.end(),
                                        [&](const Point3& p) { return samePlace(plan(p), node); });
        EXPECT_NE(found, s.points.end()) << "node " << node.x << " " << node.y;
    }
    const std::vector<RoofEdge> arcs = skeletonArcs(s, n);
    ASSERT_EQ(arcs.size(), expected.arcs.size());
    for (const std::pair<Point, Point>& arc : expected.arcs) {
        const auto found = std::find_if(arcs.begin(), arcs.end(), [&](const RoofEdge& e) {
            const Point a = plan(s.points[e.getFirstIndex()]);
            const Point b = plan(s.points[e.getSecondIndex()]);
            return (samePlace(a, arc.first) && samePlace(b, arc.second)) ||
                   (samePlace(a, arc.second) && samePlace(b, arc.first));
        });
        EXPECT_NE(found, arcs.end()) << "arc " << arc.first.x << " " << arc.first.y << " - " << arc.second.x << " "
                                     << arc.second.y;
    }
}

TEST(StraightSkeleton, EventsAtOneTimeInDifferentPlacesAreEachTaken)
{
    // Outlines on a grid: a porch closes while its reflex corners reach the
    // hall's ridge line, the top bar of a T closes while the stem's inner
    // corners reach its far side. Either way round the contour.
    const std::vector<ExactSkeleton> cases = {
        {"rectangle with a porch",
         {{3900, 0}, {3900, -1200}, {5700, -1200}, {5700, 0}, {13500, 0}, {13500, 7800}, {0, 7800}, {0, 0}},
         {{3900, 3900}, {4800, -300}, {4800, 900}, {4800, 3900}, {9600, 3900}},
         {{{3900, 0}, {4800, 900}},
          {{3900, -1200}, {4800, -300}},
          {{5700, -1200}, {4800, -300}},
          {{5700, 0}, {4800, 900}},
          {{13500, 0}, {9600, 3900}},
          {{13500, 7800}, {9600, 3900}},
          {{0, 7800}, {3900, 3900}},
          {{0, 0}, {3900, 3900}},
          {{4800, -300}, {4800, 900}},
          {{4800, 900}, {4800, 3900}},
          {{3900, 3900}, {4800, 3900}},
          {{4800, 3900}, {9600, 3900}}}},
        {"T",
         {{12300, 12000}, {0, 12000}, {0, 10200}, {4800, 10200}, {4800, 0}, {7500, 0}, {7500, 10200}, {12300, 10200}},
         {{900, 11100}, {5700, 11100}, {6150, 1350}, {6150, 10650}, {6600, 11100}, {11400, 11100}},
         {{{12300, 12000}, {11400, 11100}},
          {{0, 12000}, {900, 11100}},
          {{0, 10200}, {900, 11100}},
          {{4800, 10200}, {5700, 11100}},
          {{4800, 0}, {6150, 1350}},
          {{7500, 0}, {6150, 1350}},
          {{7500, 10200}, {6600, 11100}},
          {{12300, 10200}, {11400, 11100}},
          {{900, 11100}, {5700, 11100}},
          {{5700, 11100}, {6150, 10650}},
          {{6150, 10650}, {6600, 11100}},
          {{6600, 11100}, {11400, 11100}},
          {{6150, 1350}, {6150, 10650}}}},
    };
    for (const ExactSkeleton& c : cases) {
        SCOPED_TRACE(c.name);
        expectExactly(c, c.contour);
        std::vector<Point> clockwise = c.contour;
        std::reverse(clockwise.begin(), clockwise.end());
        SCOPED_TRACE("clockwise");
        expectExactly(c, clockwise);
    }
}

struct DegenerateCase {
    const char* name;
    std::vector<Point> contour;
};

TEST(StraightSkeleton, ContourWithoutAreaGivesEmptyOutputs)
{
    const std::vector<DegenerateCase> cases = {
        {"no points", {}},
        {"one point", {{5, 5}}},
        {"two points", {{0, 0}, {1000, 0}}},
        {"three collinear", {{0, 0}, {1000, 0}, {2000, 0}}},
        {"collinear back and forth", {{0, 0}, {3000, 3000}, {1000, 1000}, {2000, 2000}}},
        {"one point repeated", {{7, 7}, {7, 7}, {7, 7}}},
        {"two points repeated", {{0, 0}, {0, 0}, {4000, 0}, {4000, 0}}},
    };
    for (const DegenerateCase& c : cases) {
        // Outputs are cleared even when nothing is computed.
        std::vector<Point3> points = {Point3(1, 2, 3)};
        std::vector<RoofEdge> edges = {RoofEdge(0, 0)};
        straightSkeleton(c.contour, points, edges);
        EXPECT_TRUE(points.empty()) << c.name;
        EXPECT_TRUE(edges.empty()) << c.name;
    }
}

TEST(StraightSkeleton, BadContoursEndWithIndicesInRange)
{
    // No simple outline to work on: the run still ends, and whatever it
    // gives is a graph the caller can read.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<DegenerateCase> cases = {
        {"bow tie", {{0, 0}, {6000, 4000}, {6000, 0}, {0, 4000}}},
        {"sides crossing twice", {{0, 0}, {9000, 0}, {9000, 6000}, {3000, -2000}, {1000, 7000}}},
        {"touching itself", {{0, 0}, {6000, 0}, {6000, 6000}, {3000, 0}, {0, 6000}}},
        {"not a number", {{0, 0}, {nan, 0}, {5000, 5000}, {0, 5000}}},
        {"endless", {{0, 0}, {5000, 0}, {5000, inf}, {0, 5000}}},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Skeleton s;
        straightSkeleton(c.contour, s.points, s.edges);
        for (const RoofEdge& e : s.edges) {
            EXPECT_LT(static_cast<std::size_t>(e.getFirstIndex()), s.points.size());
            EXPECT_LT(static_cast<std::size_t>(e.getSecondIndex()), s.points.size());
        }
    }
}

TEST(StraightSkeleton, RepeatedPointsKeepTheirPlaceInTheOutput)
{
    // A doubled corner and a closing point equal to the first: the sides of
    // zero length stay in the output, the skeleton is the rectangle's.
    const std::vector<Point> contour = {{0, 0}, {10000, 0}, {10000, 0}, {10000, 5000}, {0, 5000}, {0, 0}};
    const Skeleton s = skeletonOf(contour);
    expectWellFormed(s);
    ASSERT_EQ(s.points.size(), 8u);
    expectPointAt(s.points[6], 2500, 2500);
    expectPointAt(s.points[7], 7500, 2500);
    const std::vector<std::pair<int, int>> all = pairsOf(s.edges);
    const std::vector<std::pair<int, int>> skeleton(all.begin() + 6, all.end());
    const std::vector<std::pair<int, int>> expected = {{0, 6}, {4, 6}, {1, 7}, {3, 7}, {6, 7}};
    EXPECT_EQ(skeleton, expected);
}

TEST(StraightSkeleton, StraightCornerOnASideStillGivesAGraph)
{
    // A point in the middle of the long side: a corner of 180 degrees.
    const std::vector<Point> contour = {{0, 0}, {5000, 0}, {10000, 0}, {10000, 5000}, {0, 5000}};
    const Skeleton s = skeletonOf(contour);
    expectWellFormed(s);
    EXPECT_GT(s.edges.size(), contour.size());
}

// No node is a dead end or a bend: a corner has its two sides and one arc,
// an inner node at least three arcs.
void expectThreeArcsAtEveryNode(const Skeleton& s)
{
    std::vector<int> degree(s.points.size(), 0);
    for (const RoofEdge& e : s.edges) {
        ++degree[e.getFirstIndex()];
        ++degree[e.getSecondIndex()];
    }
    for (std::size_t i = 0; i < degree.size(); ++i)
        EXPECT_GE(degree[i], 3) << "node " << i;
}

// The run reached every vertex: each corner leaves by one arc and no node
// is left hanging.
void expectClosedGraph(const std::vector<Point>& contour)
{
    const Skeleton s = skeletonOf(contour);
    expectWellFormed(s);
    expectOneArcPerCorner(s, contour.size());
    expectThreeArcsAtEveryNode(s);
}

TEST(StraightSkeleton, EventOfVerticesNoLongerNeighboursIsDropped)
{
    // A split here puts a new vertex between two vertices whose edge event
    // is still queued; that event is dropped and both get fresh ones.
    const std::vector<Point> star = {{5458, 0},     {5540, 2295},   {2850, 2850},   {2015, 4864},
                                     {0, 4053},     {-2874, 6937},  {-3217, 3217},  {-4208, 1743},
                                     {-5584, 0},    {-5524, -2288}, {-3721, -3721}, {-2103, -5077},
                                     {0, -6939},    {3012, -7272},  {4813, -4813},  {4196, -1738}};
    expectClosedGraph(star);
}

TEST(StraightSkeleton, VertexWhoseEventsAllWentStaleGetsAFreshOne)
{
    // Both events naming one vertex are dropped (their partners ended
    // elsewhere); without a new event the vertex would never be reached.
    const std::vector<Point> star = {{7639, 0},      {4411, 2547},  {3173, 5496},   {0, 6258},
                                     {-3247, 5625},  {-6682, 3858}, {-4197, 0},     {-5999, -3463},
                                     {-2884, -4996}, {0, -5108},    {2401, -4159},  {5237, -3024}};
    expectClosedGraph(star);
}

TEST(StraightSkeleton, SplitThatMeetsTheLastTriangleClosesAllThree)
{
    // A split event whose ring is down to three vertices: the vertex on the
    // far side of the split vertex ends in the node as well.
    const std::vector<Point> star = {{4283, 0},     {6800, 2816},   {3172, 3172},   {2402, 5799},
                                     {0, 5748},     {-1559, 3765},  {-2943, 2943},  {-4612, 1910},
                                     {-4374, 0},    {-6263, -2594}, {-3240, -3240}, {-2224, -5370},
                                     {0, -4862},    {2072, -5003},  {4222, -4222},  {7071, -2929}};
    expectClosedGraph(star);
}

TEST(StraightSkeleton, RandomStarOutlinesGiveOneRoofFacePerEave)
{
    // Many reflex corners: splits of sides already cut, vertices made inside
    // that are reflex or convex, stale events and near-parallel bisectors all
    // occur. The skeleton must still be the roof's: inside the outline, one
    // face per eave, every node as high over each of its eaves. Seed 42 with
    // 24 corners has a reflex vertex whose split on a side lengthened by a
    // later edge event comes after an event it held with a vertex since gone.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        for (int n : {5, 9, 16, 24, 40, 60}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << n << " corners");
            expectRoofPlanes(makeRandomStar(n, 8000, seed));
        }
    }
}

}  // namespace
