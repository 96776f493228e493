/*
 * Checks convexHull against small hand-made point sets, comparing both the returned count and the
 * positions written through the pointer. The order matters as well as the membership, since whole
 * vectors are compared.
 */
#include "geometry/triangulation/delaunay_convex_hull.h"
#include "geometry/triangulation/tests/delaunay_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using math::DelaunayVertex;
using math::delaunay::convexHull;

using delaunay_test::numbered;
using delaunay_test::Xy;

struct HullCase {
    std::string name;
    std::vector<Xy> xy;
    std::vector<int> hull;
};

TEST(DelaunayConvexHull, RunsCounterClockwiseFromTheLowestLeftmostPoint)
{
    // In the second case points 0 and 1 share the smallest x; point 1 is lower, so the hull starts
    // there and runs on through 2 to 0.
    const std::vector<HullCase> cases = {
        {"inner point dropped", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}, {0, 1, 2, 3}},
        {"start is the lowest of the leftmost", {{0, 2}, {0, 0}, {3, 1}}, {1, 2, 0}},
        {"input order does not matter", {{2, 2}, {1, 1}, {0, 2}, {2, 0}, {0, 0}}, {4, 3, 0, 2}},
        {"point on a hull edge kept", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 1, 2, 3, 4}},
        {"point on the closing edge dropped", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}, {0, 1, 2, 3}},
        {"reflex points of a star dropped",
         {{0, 0}, {2, 1}, {4, 0}, {3, 2}, {4, 4}, {2, 3}, {0, 4}, {1, 2}},
         {0, 2, 4, 6}},
    };
    for (const HullCase& c : cases) {
        // The stale 99 must be gone afterwards, so the hull replaces old content instead of being
        // appended.
        std::vector<int> hull = {99};
        const std::vector<DelaunayVertex> points = numbered(c.xy);
        EXPECT_EQ(static_cast<int>(c.hull.size()), convexHull(static_cast<int>(points.size()), points, &hull))
            << c.name;
        EXPECT_EQ(c.hull, hull) << c.name;
    }
}

TEST(DelaunayConvexHull, OnlyTheFirstNPointsCount)
{
    // The last two points would be hull corners if they were counted.
    const std::vector<DelaunayVertex> points = numbered({{0, 0}, {4, 0}, {0, 4}, {-10, -10}, {10, 10}});
    std::vector<int> hull;
    EXPECT_EQ(3, convexHull(3, points, &hull));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), hull);
}

TEST(DelaunayConvexHull, RefusesTooFewPointsOrNoOutput)
{
    // Three points are held, so asking for four must fail, as does asking for only two.
    const std::vector<DelaunayVertex> points = numbered({{0, 0}, {4, 0}, {0, 4}});
    std::vector<int> hull;
    EXPECT_EQ(-1, convexHull(3, points, nullptr));
    EXPECT_EQ(-1, convexHull(2, points, &hull));
    EXPECT_EQ(-1, convexHull(4, points, &hull));
}

}  // namespace
