// Ear clipping on the outlines log sides are drawn with: rectangles with
// rectangular and round notches from above and below, and cut ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/polygons/polygon2d.h"
#include "geometry/triangulation/ear_clipping.h"

namespace {

using math::geometry2D::clipEars;
using math::geometry2D::Point;
using math::geometry2D::Polygon;

// A log side 3000 long and 200 high with the given notches cut into its top
// (y = 200) and bottom: each notch is a run of points along the cut.
Polygon logSide(const std::vector<std::vector<Point>>& bottomNotches, const std::vector<std::vector<Point>>& topNotches)
{
    Polygon p{Point(0, 0)};
    for (const auto& notch : bottomNotches)
        p.insert(p.end(), notch.begin(), notch.end());
    p.push_back(Point(3000, 0));
    p.push_back(Point(3000, 200));
    for (const auto& notch : topNotches)
        p.insert(p.end(), notch.begin(), notch.end());
    p.push_back(Point(0, 200));
    return p;
}

std::vector<Point> rectNotch(double from, double to, double y, double depth)
{
    return {Point(from, y), Point(from, y + depth), Point(to, y + depth), Point(to, y)};
}

// A round notch as the log outline builder approximates it: an arc of points.
std::vector<Point> roundNotch(double centre, double radius, double y, double depth, int points, bool fromBelow)
{
    std::vector<Point> arc;
    const double half = std::acos((radius - depth) / radius);
    for (int i = 0; i <= points; ++i) {
        const double t = -half + 2.0 * half * i / points;
        const double x = centre + radius * std::sin(fromBelow ? t : -t);
        const double dy = radius * std::cos(t) - (radius - depth);
        arc.push_back(Point(x, fromBelow ? y + dy : y - dy));
    }
    return arc;
}

double signedArea(const Point& a, const Point& b, const Point& c)
{
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

TEST(EarClipping, NotchedLogSidesGiveNMinusTwoTrianglesCoveringThemExactly)
{
    const struct {
        std::string name;
        Polygon outline;
    } cases[] = {
        {"plain rectangle", logSide({}, {})},
        {"rectangular notches above and below",
         logSide({rectNotch(200, 420, 0, 60)}, {rectNotch(2780, 2560, 200, -60)})},
        {"touching notches", logSide({rectNotch(200, 420, 0, 100), rectNotch(420, 640, 0, 60)}, {})},
        {"round notches", logSide({roundNotch(300, 110, 0, 80, 12, true)}, {roundNotch(2700, 110, 200, 80, 12, false)})},
        {"notch as deep as the log leaves a neck", logSide({rectNotch(1000, 1200, 0, 199)}, {rectNotch(1500, 1300, 200, -199)})},
        {"cut end", Polygon{Point(0, 0), Point(2900, 0), Point(3000, 100), Point(3000, 200), Point(100, 200), Point(0, 100)}},
        {"straight corners on an edge", Polygon{Point(0, 0), Point(1000, 0), Point(2000, 0), Point(3000, 0), Point(3000, 200), Point(0, 200)}},
    };
    for (const auto& c : cases) {
        for (bool clockwise : {false, true}) {
            Polygon outline = c.outline;
            if (clockwise)
                std::reverse(outline.begin(), outline.end());
            std::vector<int> triangles;
            ASSERT_TRUE(clipEars(outline, triangles)) << c.name;
            ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2)) << c.name;
            double area = 0.0;
            for (std::size_t t = 0; t < triangles.size(); t += 3) {
                const Point& a = outline[static_cast<std::size_t>(triangles[t])];
                const Point& b = outline[static_cast<std::size_t>(triangles[t + 1])];
                const Point& d = outline[static_cast<std::size_t>(triangles[t + 2])];
                // Clockwise, as the renderer takes them; none turned over.
                EXPECT_LE(signedArea(a, b, d), 0.0) << c.name;
                area -= signedArea(a, b, d);
                // No triangle reaches across a notch: each lies inside.
                if (signedArea(a, b, d) < -1e-6) {
                    const Point centre((a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3);
                    EXPECT_EQ(math::geometry2D::windingTest(centre, outline), math::geometry2D::kInside) << c.name;
                }
            }
            EXPECT_NEAR(area, math::geometry2D::polygonArea(outline), 1e-6 * area) << c.name;
        }
    }
}

TEST(EarClipping, RefusesWhatIsNoSimplePolygon)
{
    std::vector<int> triangles{7, 8, 9};
    EXPECT_FALSE(clipEars({Point(0, 0), Point(1, 0)}, triangles));
    // A bow tie: its two halves turn opposite ways.
    EXPECT_FALSE(clipEars({Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10), Point(-5, 5), Point(-5, 20)}, triangles));
    EXPECT_EQ(triangles, (std::vector<int>{7, 8, 9}));
}

}  // namespace
