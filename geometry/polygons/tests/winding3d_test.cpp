/*
 * Checks the point-in-polygon tests against shared tables of points with known answers: -1 inside,
 * 0 on the outline, 1 outside. The same tables go through the winding test, the version on index
 * pairs and the random-ray version, so the methods are held to the same answers. The x-y tests
 * ignore z, while isInsideOrOnPolygon and containsAllPoints return a plain yes or no that counts
 * the outline as inside. Degenerate input, such as an empty polygon, has to come out as outside.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/winding3d.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

using math::geometry3D::Point;
using math::geometry3D::Vector;
using namespace polygon3d_fixtures;

namespace {

struct PointCase {
    Point p;
    int expected;
};

// The square's answers; z is ignored by the x-y tests.
const PointCase kSquareCases[] = {
    {Point(500, 500, 7), -1},   {Point(1000, 500, 0), 0}, {Point(0, 0, 0), 0},
    {Point(1500, 500, 0), 1},   {Point(500, -1, 0), 1},   {Point(999.99, 999.99, 0), -1},
    {Point(500, 1000, -3), 0},
};

// An L whose notch is the upper right quarter.
std::vector<Point> lShape()
{
    // The corner (500, 500, 0) is the inward one, where the two edges of the notch meet.
    return {Point(0, 0, 0),       Point(1000, 0, 0),    Point(1000, 500, 0),
            Point(500, 500, 0),   Point(500, 1000, 0),  Point(0, 1000, 0)};
}

// The point (750, 750) is within the bounding square but in the notch, so it is outside. (500,
// 750) and (750, 500) lie on the notch's edges and give 0, as does its corner.
const PointCase kLShapeCases[] = {
    {Point(250, 250, 0), -1}, {Point(750, 250, 0), -1}, {Point(250, 750, 0), -1},
    {Point(750, 750, 0), 1},  {Point(500, 750, 0), 0},  {Point(500, 500, 0), 0},
    {Point(750, 500, 0), 0},  {Point(-1, 500, 0), 1},
};

}  // namespace

TEST(WindingTestXY, SquareInEitherOrder)
{
    // Reversing the polygon flips the sign of the winding sum, but the answer must not change.
    for (const PointCase& c : kSquareCases) {
        EXPECT_EQ(math::geometry2D::windingTestXY(c.p, square()), c.expected) << c.p.x() << ", " << c.p.y();
        EXPECT_EQ(math::geometry2D::windingTestXY(c.p, reversed(square())), c.expected)
            << c.p.x() << ", " << c.p.y();
    }
}

TEST(WindingTestXY, ConcaveOutline)
{
    for (const PointCase& c : kLShapeCases)
        EXPECT_EQ(math::geometry2D::windingTestXY(c.p, lShape()), c.expected) << c.p.x() << ", " << c.p.y();
}

TEST(WindingTestXY, EmptyPolygonLeavesEveryPointOutside)
{
    // Without edges no winding builds up, and the answer is outside rather than an error.
    EXPECT_EQ(math::geometry2D::windingTestXY(Point(0, 0, 0), {}), 1);
}

TEST(WindingStepXY, StepsOfTheSquareSumToAFullTurn)
{
    const std::vector<Point> s = square();
    const Point p(500, 500, 0);
    int ccw = 0;
    int cw = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The modulo pairs the last corner with the first, without which the turn would stay open.
        // A full turn counts 8, so the four quarter turns seen from the centre add up to it.
        ccw += math::geometry3D::windingStepXY(p, s[i], s[(i + 1) % s.size()]);
        // The same edge with its ends swapped, so the sum must come out as -8.
        cw += math::geometry3D::windingStepXY(p, s[(i + 1) % s.size()], s[i]);
    }
    EXPECT_EQ(ccw, 8);
    EXPECT_EQ(cw, -8);
}

TEST(WindingStepXY, HalfTurnIsSignedBySide)
{
    struct Case {
        Point a;
        Point b;
        int expected;
    };
    const Point p(0, 0, 0);
    // A step of 4 is half a turn, and its sign depends on the side on which the edge passes p. The
    // first edge is at y = 1 when x = 0, which gives 4; the second is at y = -1, which gives -4.
    // The last one is at y = 5e-8 there, close enough to count as touching, and gives 0.
    const Case cases[] = {
        {Point(10, -1, 0), Point(-10, 3, 0), 4},           // passes above p, right to left
        {Point(10, -3, 0), Point(-10, 1, 0), -4},          // passes below p
        {Point(-10, -1, 0), Point(10, 1, 0), -4},          // runs through p: the raw step stays
        {Point(10, -1, 0), Point(-10, 1 + 1e-7, 0), 0},    // misses p by less than the tolerance
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::geometry3D::windingStepXY(p, c.a, c.b), c.expected) << c.a.x() << ", " << c.a.y();
}

TEST(WindingTestIndexed, FaceOfIndexPairs)
{
    using math::geometry2D::IndexEdge;
    // The points are stored in another order than the square's. Only the index pairs 1-2, 2-3, 3-0
    // and 0-1 put the outline together, so the list order must not matter.
    const std::vector<Point> points = {Point(0, 1000, 0), Point(0, 0, 0), Point(1000, 0, 0), Point(1000, 1000, 0)};
    const math::geometry2D::IndexEdges face = {IndexEdge(1, 2), IndexEdge(2, 3), IndexEdge(3, 0), IndexEdge(0, 1)};
    for (const PointCase& c : kSquareCases)
        EXPECT_EQ(math::geometry3D::windingTestIndexed(c.p, points, face), c.expected) << c.p.x() << ", " << c.p.y();
    EXPECT_EQ(math::geometry3D::windingTestIndexed(Point(500, 500, 0), points, {}), 1);
    // Index 5 does not exist among the four points. Such a face answers outside instead of reading
    // past the end.
    EXPECT_EQ(math::geometry3D::windingTestIndexed(Point(500, 500, 0), points, {IndexEdge(1, 2), IndexEdge(5, 1)}), 1);
}

TEST(IsInsideOrOnPolygon, MillimetreFromThePlane)
{
    // The distance limit is exclusive: 0.9 from the plane still counts, exactly 1.0 does not.
    EXPECT_TRUE(math::geometry3D::isInsideOrOnPolygon(Point(500, 500, 0.9), square()));
    EXPECT_FALSE(math::geometry3D::isInsideOrOnPolygon(Point(500, 500, 1.0), square()));
    // Within the plane the outline belongs to the polygon, so x = 1000 is accepted and x = 1500 is
    // not.
    EXPECT_TRUE(math::geometry3D::isInsideOrOnPolygon(Point(1000, 500, 0), square()));
    EXPECT_FALSE(math::geometry3D::isInsideOrOnPolygon(Point(1500, 500, 0), square()));
}

TEST(IsInsideOrOnPolygon, TiltedPolygonIsTestedInItsPlane)
{
    const std::vector<Point> tilted = transformed(square(), tilt());
    // Moving along the polygon's own normal keeps the point over the centre, so only the distance
    // from the plane decides: 0.5 to either side passes, 2.0 fails.
    const Vector normal = math::geometry3D::polygonNormal(tilted);
    const Point centre = Point(500, 500, 0) * tilt();
    EXPECT_TRUE(math::geometry3D::isInsideOrOnPolygon(centre + normal * 0.5, tilted));
    EXPECT_TRUE(math::geometry3D::isInsideOrOnPolygon(centre - normal * 0.5, tilted));
    EXPECT_FALSE(math::geometry3D::isInsideOrOnPolygon(centre + normal * 2.0, tilted));
    // This point lies in the tilted plane but 200 past the edge, so here it is the outline that
    // rejects it.
    EXPECT_FALSE(math::geometry3D::isInsideOrOnPolygon(Point(1200, 500, 0) * tilt(), tilted));
}

TEST(IsInsideOrOnPolygon, PolygonWithoutPlaneContainsNothing)
{
    EXPECT_FALSE(math::geometry3D::isInsideOrOnPolygon(Point(0, 0, 0), {}));
    // The point lies midway between the two given ones, yet without a plane the answer is still
    // no.
    EXPECT_FALSE(math::geometry3D::isInsideOrOnPolygon(Point(1, 0, 0), {Point(0, 0, 0), Point(2, 0, 0)}));
}

TEST(ContainsAllPoints, EveryPointMustBeInsideOrOn)
{
    // With no points to test, none can fail, so the answer is true.
    EXPECT_TRUE(math::geometry3D::containsAllPoints(square(), {}));
    EXPECT_TRUE(math::geometry3D::containsAllPoints(square(), {Point(1, 1, 0), Point(1000, 1000, 0)}));
    // A single point outside, here by 1 in x, is enough to make the answer false.
    EXPECT_FALSE(math::geometry3D::containsAllPoints(square(), {Point(1, 1, 0), Point(1001, 1000, 0)}));
}

TEST(IsInsideByRandomRayXY, SameAnswersAsTheWindingTest)
{
    for (const PointCase& c : kSquareCases) {
        // The polygon comes first and the point second, the reverse of windingTestXY.
        EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY(square(), c.p), c.expected) << c.p.x() << ", " << c.p.y();
        EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY(reversed(square()), c.p), c.expected)
            << c.p.x() << ", " << c.p.y();
    }
    for (const PointCase& c : kLShapeCases)
        EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY(lShape(), c.p), c.expected) << c.p.x() << ", " << c.p.y();
}

TEST(IsInsideByRandomRayXY, AnswerIsTheSameOnEveryCall)
{
    // The centre sees a vertex every 90 degrees, the point on the diagonal
    // two vertices in line: rays towards them must not change the answer.
    for (int run = 0; run < 200; ++run) {
        // The rays differ from run to run, so one call could miss an unlucky direction; repeating
        // makes that far less likely. The fatal check stops at the first wrong answer instead of
        // reporting up to 200.
        ASSERT_EQ(math::geometry3D::isInsideByRandomRayXY(square(), Point(500, 500, 0)), -1);
        ASSERT_EQ(math::geometry3D::isInsideByRandomRayXY(square(), Point(-500, -500, 0)), 1);
        ASSERT_EQ(math::geometry3D::isInsideByRandomRayXY(lShape(), Point(750, 750, 0)), 1);
    }
}

TEST(IsInsideByRandomRayXY, LeavesTheProcessGeneratorAlone)
{
    // The same seed yields the same sequence, so expected is the first number after seeding. If
    // the call in between drew from std::rand or seeded it anew, the next number would no longer
    // match.
    std::srand(1234);
    const int expected = std::rand();
    std::srand(1234);
    math::geometry3D::isInsideByRandomRayXY(square(), Point(500, 500, 0));
    EXPECT_EQ(std::rand(), expected);
}

TEST(IsInsideByRandomRayXY, EdgesSeenEndOnAreIgnored)
{
    // A vertical edge and a repeated vertex are dots in x-y.
    const std::vector<Point> polygon = {Point(0, 0, 0),      Point(1000, 0, 0),    Point(1000, 0, 500),
                                        Point(1000, 1000, 500), Point(1000, 1000, 500), Point(0, 1000, 0)};
    // Seen along z, the corners at (1000, 0) and (1000, 1000) each appear twice and the outline is
    // that of square(). The edges between the doubles have no length in x-y, and the answers must
    // equal the square's.
    EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY(polygon, Point(500, 500, 0)), -1);
    EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY(polygon, Point(1500, 500, 0)), 1);
    EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY(polygon, Point(1000, 500, 0)), 0);
}

TEST(IsInsideByRandomRayXY, EmptyPolygonLeavesEveryPointOutside)
{
    // No edge can meet the ray, so the answer is outside, as with windingTestXY.
    EXPECT_EQ(math::geometry3D::isInsideByRandomRayXY({}, Point(0, 0, 0)), 1);
}
