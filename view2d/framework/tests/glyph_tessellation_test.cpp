/*
 * Tessellates squares of known size and sums the triangles' areas, which shows whether holes stay
 * empty and doubly wound parts are filled just once.
 */
#include "view2d/framework/glyph_tessellation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using math::geometry2D::Point;
using Contour = std::vector<Point>;

// Takes each triangle's area without its sign, so orientation does not matter, but overlapping
// triangles count twice.
double area(const std::vector<Point>& triangles)
{
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Point& a = triangles[i];
        const Point& b = triangles[i + 1];
        const Point& c = triangles[i + 2];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return sum;
}

Contour square(double from, double to, bool counterClockwise)
{
    Contour c = {Point(from, from), Point(to, from), Point(to, to), Point(from, to)};
    // The same corners in reverse order, which turns the winding from +1 to -1.
    if (!counterClockwise)
        c = {Point(from, from), Point(from, to), Point(to, to), Point(to, from)};
    return c;
}

TEST(GlyphTessellation, HolesWindTheOtherWayUnderTheNonZeroRule)
{
    struct Case {
        std::vector<Contour> contours;
        double area;
    };
    const Case cases[] = {
        {{square(0, 1, true)}, 1.0},
        {{square(0, 1, false)}, 1.0},                              // either orientation fills
        {{square(0, 1, true), square(0.25, 0.75, false)}, 0.75},   // a hole, as in "O"
        {{square(0, 1, true), square(0.25, 0.75, true)}, 1.0},     // wound twice: still filled
        {{}, 0.0},
        {{Contour{Point(0, 0), Point(1, 1), Point(2, 2)}}, 0.0},  // encloses nothing
    };
    for (const Case& c : cases) {
        // For the "O" case the outer 1.0 loses the 0.5 x 0.5 hole, leaving 0.75.
        const std::vector<Point> triangles = Text::tessellateContours(c.contours);
        EXPECT_EQ(triangles.size() % 3, 0u);
        EXPECT_NEAR(area(triangles), c.area, 1e-9);
    }
}

}  // namespace
