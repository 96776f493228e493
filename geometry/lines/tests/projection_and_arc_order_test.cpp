/*
 * Checks signed projection lengths and the sorting of points along a circle, each against values
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/lines/arcs2d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/vector_ops3d.h"

namespace {

using math::geometry3D::Vector;

TEST(ProjectLength, SignedLengthAlongTheDirection)
{
    // The expected length carries the cosine twice: (3, 4, 0) on the x axis gives 5 · 0.6 · 0.6 =
    // 1.8, not the plain projection 3. The sign follows the direction, and a zero vector on either
    // side must give 0, not a NaN.
    struct Case {
        Vector a;
        Vector b;
        double expected;
    };
    const double half = std::sqrt(0.5);
    for (const Case& c : std::vector<Case>{{Vector(0, 0, 500), Vector(0, 0, 6000), 500},
                                           {Vector(0, 0, -300), Vector(0, 0, 6000), -300},
                                           {Vector(3, 4, 0), Vector(1, 0, 0), 5 * 0.6 * 0.6},
                                           {Vector(1, 1, 0), Vector(0, -1, 0), -std::sqrt(2.0) * half * half},
                                           {Vector(0, 7, 0), Vector(1, 0, 0), 0},
                                           {Vector(0, 0, 0), Vector(0, 0, 6000), 0},
                                           {Vector(0, 0, 5), Vector(0, 0, 0), 0}})
        EXPECT_NEAR(math::geometry3D::projectLength(c.a, c.b), c.expected, 1e-12);
}

// A point on the circle of radius 10, so that the tests can speak in degrees.
math::geometry2D::Point onCircle(const math::geometry2D::Point& centre, double degrees)
{
    return math::geometry2D::Point(centre.x + 10 * std::cos(math::degToRad(degrees)),
                                   centre.y + 10 * std::sin(math::degToRad(degrees)));
}

TEST(SortPointsAlongArc, OrdersByAngleFromTheStartInTheArcsSense)
{
    const math::geometry2D::Point centre(100, 50);
    const math::geometry2D::Point start = onCircle(centre, 80);
    std::vector<math::geometry2D::Point> points{onCircle(centre, 10), onCircle(centre, 170), onCircle(centre, 80),
                                                onCircle(centre, 300)};
    math::geometry2D::sortPointsAlongArc(points, centre, start, true);
    // Counterclockwise from 80° the points lie 0°, 90°, 220° and 290° away, so 10° comes last,
    // past the full turn.
    const double ccw[] = {80, 170, 300, 10};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, onCircle(centre, ccw[i]).x, 1e-9) << i;
        EXPECT_NEAR(points[i].y, onCircle(centre, ccw[i]).y, 1e-9) << i;
    }
    math::geometry2D::sortPointsAlongArc(points, centre, start, false);
    // Clockwise the distances are 0°, 70°, 140° and 270°. The start stays first in both senses.
    const double cw[] = {80, 10, 300, 170};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, onCircle(centre, cw[i]).x, 1e-9) << i;
        EXPECT_NEAR(points[i].y, onCircle(centre, cw[i]).y, 1e-9) << i;
    }
}

}  // namespace
