/*
 * Tests the plane polygon routines: orientation, area, crossing edges, point location by winding
 * and by ray, and clipping and cutting by lines. Tables on a 10 by 10 square pin down the result
 * codes and the borderline answers, while seeded random polygons compare independent methods with
 * each other. Point tests share one code throughout: -1 inside, 0 on the outline, 1 outside. The
 * helpers at the top supply the shapes and a separate area formula, and a polygon is closed
 * implicitly from its last point to its first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/polygon_clip2d.h"
#include "geometry/polygons/random_ray2d.h"

namespace {

using math::geometry2D::IndexEdge;
using math::geometry2D::IndexEdges;
using math::geometry2D::Point;
using math::geometry2D::Polygon;
using math::geometry2D::Segment;
using math::geometry2D::Vector;

// Runs counter-clockwise from the origin, so its orientation is 1 and its outline lies on x or y
// equal to 0 or 10.
Polygon square() { return {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}; }

// Takes a copy, so the polygon passed in keeps its order.
Polygon reversed(Polygon p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// A five-pointed star drawn as one outline through every second corner of a
// regular pentagon: its centre is wound round twice.
Polygon pentagram()
{
    Polygon star;
    for (int k = 0; k < 5; ++k) {
        // Steps of 144 degrees are two fifths of a turn; five of them make 720 degrees, which is
        // why the outline goes round the centre twice.
        const double a = math::degToRad(90.0 + 144.0 * k);
        star.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    return star;
}

// Random star-shaped polygon round the origin: one vertex per equal sector at
// a random angle within it and a random radius. With five or more sectors no
// angular gap reaches a half turn, so the origin lies in the kernel.
Polygon randomStarShaped(std::mt19937& gen)
{
    std::uniform_int_distribution<int> count(5, 40);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = count(gen);
    Polygon p;
    for (int k = 0; k < n; ++k) {
        // The factor 0.9 leaves at least a tenth of a sector between neighbouring vertices, so the
        // angles keep rising and no two coincide. The widest possible gap is 1.9 sectors, for five
        // vertices 1.9 * 72 = 136.8 degrees.
        const double a = (k + 0.9 * unit(gen)) / n * 2 * math::pi;
        const double r = 10 + 90 * unit(gen);
        p.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

// A reference for polygonArea: sums the cross products of successive vertices and halves the size
// of the sum, so direction does not matter. The square's terms are 0, 100, 100 and 0, giving 200 /
// 2 = 100. An empty polygon skips the loop, so the modulo by its size is not evaluated.
double shoelace(const Polygon& p)
{
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

void expectPoint(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

}  // namespace

TEST(Polygon2D, OrientationTable)
{
    struct Case {
        Polygon polygon;
        int expected;
    };
    // Counter-clockwise gives 1, clockwise -1, and anything without area 0. The last triangle has
    // three distinct corners, but twice its area is only 1e-8, which counts as none.
    const Case cases[] = {
        {square(), 1},
        {reversed(square()), -1},
        {{Point(0, 0), Point(5, 0), Point(10, 0)}, 0},
        {{Point(0, 0), Point(5, 0)}, 0},
        {{Point(0, 0)}, 0},
        {{}, 0},
        {{Point(0, 0), Point(1, 0), Point(0, 0.00000001)}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry2D::polygonOrientation(c.polygon), c.expected) << c.polygon.size();
}

TEST(Polygon2D, IndexedOrientationAndReorienting)
{
    const std::vector<Point> points{Point(0, 0), Point(10, 1), Point(11, 10), Point(1, 11)};
    const IndexEdges ccw{IndexEdge(0, 1), IndexEdge(1, 2), IndexEdge(2, 3), IndexEdge(3, 0)};
    EXPECT_NE(math::geometry2D::polygonOrientationByRatio(ccw, points), 0);
    const std::vector<Point> onALine{Point(0, 0), Point(1, 2), Point(2, 4), Point(3, 6)};
    // The four points all lie on y = 2x, so the same edges enclose nothing.
    EXPECT_EQ(math::geometry2D::polygonOrientationByRatio(ccw, onALine), 0);

    std::vector<IndexEdges> polygons{ccw};
    // Asking for the other sense reverses the order of the edges but not their ends: (0,1), (1,2),
    // (2,3), (3,0) becomes (3,0), (2,3), (1,2), (0,1). The first numbers then read 3, 2, 1, 0, so
    // code that follows the outline must go by them and not expect each edge to end where the next
    // begins.
    math::geometry2D::orientIndexedPolygons(polygons, points, -1);
    ASSERT_EQ(polygons[0].size(), 4u);
    EXPECT_EQ(polygons[0][0].first, 3);  // order reversed, edges kept as they were
    EXPECT_EQ(polygons[0][0].second, 0);
    math::geometry2D::orientIndexedPolygons(polygons, points, 1);
    EXPECT_EQ(polygons[0][0].first, 0);
    EXPECT_EQ(polygons[0][0].second, 1);
}

TEST(Polygon2D, CrossingEdges)
{
    // In a triangle every two edges are neighbours, and the corner they share is no crossing.
    EXPECT_FALSE(math::geometry2D::hasCrossingEdges({Point(0, 0), Point(10, 0), Point(5, 5)}));
    EXPECT_FALSE(math::geometry2D::hasCrossingEdges(square()));
    // A bow tie: the edges (0, 0)-(10, 10) and (10, 0)-(0, 10) cross at (5, 5).
    EXPECT_TRUE(math::geometry2D::hasCrossingEdges({Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)}));
    EXPECT_TRUE(math::geometry2D::isSelfIntersecting({Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)}));
    // Non-neighbouring edges touching at one point count as crossing.
    EXPECT_TRUE(math::geometry2D::hasCrossingEdges(
        {Point(0, 0), Point(10, 0), Point(10, 10), Point(5, 0.0), Point(0, 10)}));
    EXPECT_TRUE(math::geometry2D::hasCrossingEdges(pentagram()));
}

TEST(Polygon2D, Area)
{
    EXPECT_DOUBLE_EQ(math::geometry2D::polygonArea(square()), 100.0);
    EXPECT_DOUBLE_EQ(math::geometry2D::polygonArea(reversed(square())), 100.0);
    EXPECT_DOUBLE_EQ(math::geometry2D::polygonArea({Point(3, 4)}), 0.0);
    EXPECT_DOUBLE_EQ(math::geometry2D::polygonArea({}), 0.0);
}

TEST(Polygon2D, WindingTestTable)
{
    struct Case {
        Point p;
        int expected;
    };
    // Being on the outline has a tolerance: (10.000001, 10) is a millionth beyond the corner and
    // still gives 0. Both directions of the square must give the same answers.
    const Case cases[] = {
        {Point(5, 5), -1}, {Point(10, 5), 0}, {Point(15, 5), 1}, {Point(10.000001, 10), 0},
        {Point(0, 0), 0},  {Point(-3, 12), 1}, {Point(5, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(math::geometry2D::windingTest(c.p, square()), c.expected) << c.p.x << "," << c.p.y;
        EXPECT_EQ(math::geometry2D::windingTest(c.p, reversed(square())), c.expected) << c.p.x << "," << c.p.y;
    }
    // Two turns round the centre still read as plainly inside; the result does not carry the
    // number of turns.
    EXPECT_EQ(math::geometry2D::windingTest(Point(0, 0), pentagram()), -1);
    // With no edges there is nothing to be inside of, so the point is outside.
    EXPECT_EQ(math::geometry2D::windingTest(Point(0, 0), {}), 1);

    EXPECT_TRUE(math::geometry2D::isInsideOrOnPolygon(Point(5, 5), square()));
    EXPECT_TRUE(math::geometry2D::isInsideOrOnPolygon(Point(10, 5), square()));
    EXPECT_FALSE(math::geometry2D::isInsideOrOnPolygon(Point(15, 5), square()));
}

TEST(Polygon2D, WindingStepsAddUpToAFullTurn)
{
    const Polygon sq = square();
    int sum = 0;
    for (std::size_t i = 0; i < sq.size(); ++i)
        sum += math::geometry2D::windingStep(Point(5, 5), sq[i], sq[(i + 1) % sq.size()]);
    // Steps are counted in eighths of a turn, so one counter-clockwise round gives 8. A point
    // outside would see its steps cancel to 0.
    EXPECT_EQ(sum, 8);
    // A half turn: signed by the side the edge passes.
    EXPECT_EQ(math::geometry2D::windingStep(Point(0, 0), Point(1, -0.5), Point(-1, 1)), 4);
    // The edge passes x = 0 at y = 0.25, above the origin. Walked from right to left that is
    // counter-clockwise and gives 4; walked back it gives -4.
    EXPECT_EQ(math::geometry2D::windingStep(Point(0, 0), Point(-1, 1), Point(1, -0.5)), -4);
}

TEST(Polygon2D, IndexedWindingTest)
{
    const std::vector<Point> points{Point(0, 0), Point(10, 1), Point(11, 10), Point(1, 11)};
    const IndexEdges polygon{IndexEdge(0, 1), IndexEdge(1, 2), IndexEdge(2, 3), IndexEdge(3, 0)};
    EXPECT_EQ(math::geometry2D::windingTestIndexed(Point(5, 5), points, polygon), -1);
    EXPECT_EQ(math::geometry2D::windingTestIndexed(Point(50, 5), points, polygon), 1);
    EXPECT_EQ(math::geometry2D::windingTestIndexed(Point(10, 1), points, polygon), 0);
}

TEST(Polygon2D, ClassifyPointsAgainstPolygon)
{
    // The result is 2 when no point is outside, 1 when some are and some are not, and 0 when all
    // are. A point on the outline does not count as outside, and an empty list has none outside,
    // hence 2.
    EXPECT_EQ(math::geometry2D::classifyPointsAgainstPolygon(square(), {}), 2);
    EXPECT_EQ(math::geometry2D::classifyPointsAgainstPolygon(square(), {Point(5, 5), Point(10, 5)}), 2);
    EXPECT_EQ(math::geometry2D::classifyPointsAgainstPolygon(square(), {Point(5, 5), Point(15, 5)}), 1);
    EXPECT_EQ(math::geometry2D::classifyPointsAgainstPolygon(square(), {Point(15, 5)}), 0);
}

TEST(RandomRay2D, SquareTable)
{
    EXPECT_EQ(math::geometry2D::isInsideByRandomRay(square(), Point(5, 5)), -1);
    EXPECT_EQ(math::geometry2D::isInsideByRandomRay(square(), Point(15, 5)), 1);
    EXPECT_EQ(math::geometry2D::isInsideByRandomRay(square(), Point(10, 5)), 0);
    EXPECT_EQ(math::geometry2D::isInsideByRandomRay({}, Point(10, 5)), 1);
}

TEST(RandomRay2D, AnswerDoesNotDependOnTheDirection)
{
    const Polygon sq = square();
    struct Case {
        Point p;
        int expected;
    };
    for (const Case& c : {Case{Point(5, 5), -1}, Case{Point(15, 5), 1}, Case{Point(10, 5), 0}}) {
        for (int k = 0; k < 360; k += 7) {
            // The half degree keeps rays off the corners, which from (5, 5) lie at 45, 135, 225
            // and 315 degrees. A ray through a corner would give kRayMeetsVertex instead of a
            // place.
            const double a = math::degToRad(k + 0.5);
            const int result = math::geometry2D::classifyAlongRay(sq, c.p, Vector(std::cos(a), std::sin(a)));
            EXPECT_EQ(result, c.expected) << k;
        }
    }
    // Straight at a corner the ray says nothing; the full test still answers.
    EXPECT_EQ(math::geometry2D::classifyAlongRay(sq, Point(5, 5), Vector(1, 1).getNormalized()),
              math::geometry2D::kRayMeetsVertex);
}

TEST(RandomRay2D, LeavesTheProcessWideGeneratorAlone)
{
    // Seeding twice with one value makes rand() repeat its first number. A draw or a new seed
    // inside the ray test would shift the sequence and break the final comparison.
    std::srand(1234);
    const int expected = std::rand();
    std::srand(1234);
    (void)math::geometry2D::isInsideByRandomRay(square(), Point(5, 5));
    EXPECT_EQ(std::rand(), expected);
}

TEST(RandomRay2D, ZeroLengthEdgesAddNoCrossing)
{
    // A repeated vertex must not act as a phantom edge.
    const Polygon withRepeat{Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    for (int k = 0; k < 360; k += 5) {
        const double a = math::degToRad(k + 0.25);
        const int r = math::geometry2D::classifyAlongRay(withRepeat, Point(9.5, 0.5), Vector(std::cos(a), std::sin(a)));
        // The point lies close to the repeated corner, so some rays may meet a vertex. That result
        // says nothing about the place and is passed over; any other must be inside.
        if (r != math::geometry2D::kRayMeetsVertex) {
            EXPECT_EQ(r, -1) << k;
        }
    }
}

TEST(Polygon2D, RandomStarShapedPolygonsAgreeAcrossTests)
{
    // A fixed seed repeats the same polygons on each run of one build, so the printed trial number
    // is enough to find a failing case again.
    std::mt19937 gen(20240611);
    // Radii stay below 100, so a range of 120 either way yields points both inside and outside.
    std::uniform_real_distribution<double> coordinate(-120.0, 120.0);
    for (int trial = 0; trial < 300; ++trial) {
        const Polygon polygon = randomStarShaped(gen);
        // The tolerance grows with the area because rounding does; the added 1e-9 covers areas
        // near zero.
        EXPECT_NEAR(math::geometry2D::polygonArea(polygon), shoelace(polygon), 1e-9 * shoelace(polygon) + 1e-9);
        EXPECT_EQ(math::geometry2D::windingTest(Point(0, 0), polygon), -1)
            << trial;  // the kernel of a star-shaped polygon holds the origin
        for (int k = 0; k < 10; ++k) {
            const Point p(coordinate(gen), coordinate(gen));
            // No expected value is known for a random point, so the winding count and the ray test
            // have to confirm each other.
            EXPECT_EQ(math::geometry2D::windingTest(p, polygon), math::geometry2D::isInsideByRandomRay(polygon, p))
                << trial << ": " << p.x << "," << p.y;
        }
    }
}

TEST(PolygonClip2D, ClassifySegment)
{
    const Point crossing[2] = {Point(5, 5), Point(15, 5)};
    const Point outside[2] = {Point(15, 0), Point(15, 10)};
    const Point inside[2] = {Point(2, 2), Point(8, 8)};
    // The result is 2 for a segment that crosses the outline, 0 for one outside and 1 for one
    // inside.
    EXPECT_EQ(math::geometry2D::classifySegmentAgainstPolygon(square(), crossing), 2);
    EXPECT_EQ(math::geometry2D::classifySegmentAgainstPolygon(square(), outside), 0);
    EXPECT_EQ(math::geometry2D::classifySegmentAgainstPolygon(square(), inside), 1);
    // Across the closing edge only: that edge is not tested.
    const Point acrossClosing[2] = {Point(-5, 5), Point(5, 5)};
    EXPECT_EQ(math::geometry2D::classifySegmentAgainstPolygon(square(), acrossClosing), 1);
    EXPECT_EQ(math::geometry2D::classifySegmentAgainstPolygon({}, crossing), 0);
}

TEST(PolygonClip2D, ClipSegment)
{
    std::vector<Segment> out;
    EXPECT_EQ(math::geometry2D::clipSegmentInside(Point(-5, 5), Point(15, 5), square(), out, false), 1);
    expectPoint(out[0].a, Point(0, 5));
    expectPoint(out[0].b, Point(10, 5));

    out.clear();
    // The two outer pieces come in order along the segment and keep its direction, with the gap
    // from x = 0 to x = 10 between them.
    EXPECT_EQ(math::geometry2D::clipSegmentOutside(Point(-5, 5), Point(15, 5), square(), out), 2);
    expectPoint(out[0].a, Point(-5, 5));
    expectPoint(out[0].b, Point(0, 5));
    expectPoint(out[1].a, Point(10, 5));
    expectPoint(out[1].b, Point(15, 5));

    out.clear();
    // This segment lies on the bottom edge. The last argument decides about such a shared stretch:
    // false keeps it as inside, true drops it.
    EXPECT_EQ(math::geometry2D::clipSegmentInside(Point(0, 0), Point(10, 0), square(), out, false), 1);
    expectPoint(out[0].a, Point(0, 0));
    expectPoint(out[0].b, Point(10, 0));
    out.clear();
    EXPECT_EQ(math::geometry2D::clipSegmentInside(Point(0, 0), Point(10, 0), square(), out, true), 0);

    EXPECT_EQ(math::geometry2D::clipSegmentInside(Point(0, 0), Point(10, 0), {}, out, false), 0);
}

TEST(PolygonClip2D, CutPolygonByLine)
{
    std::vector<Polygon> out;
    // The line x = 5 points upward, and side 1 keeps the part to its right, x from 5 to 10. The
    // result 0 means that the line cut the polygon.
    EXPECT_EQ(math::geometry2D::cutPolygonByLine(square(), Point(5, -1), Vector(0, 1), 1, out), 0);
    ASSERT_EQ(out.size(), 1u);
    const Polygon expected{Point(5, 0), Point(10, 0), Point(10, 10), Point(5, 10)};
    ASSERT_EQ(out[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectPoint(out[0][i], expected[i]);

    // The line x = 20 misses the square, and -1 says so for either side. Whether anything is left
    // shows in out[0] alone: empty for side 1, the whole square for side -1.
    EXPECT_EQ(math::geometry2D::cutPolygonByLine(square(), Point(20, 0), Vector(0, 1), 1, out), -1);
    EXPECT_TRUE(out[0].empty());
    EXPECT_EQ(math::geometry2D::cutPolygonByLine(square(), Point(20, 0), Vector(0, 1), -1, out), -1);
    EXPECT_EQ(out[0].size(), 4u);

    EXPECT_EQ(math::geometry2D::cutPolygonByLine({}, Point(20, 0), Vector(0, 1), 1, out), -1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].empty());

    // A repeated vertex (a zero-length edge) is handled like any other point.
    const Polygon withRepeat{Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    EXPECT_EQ(math::geometry2D::cutPolygonByLine(withRepeat, Point(5, -1), Vector(0, 1), 1, out), 0);
    EXPECT_DOUBLE_EQ(math::geometry2D::polygonArea(out[0]), 50.0);
}
