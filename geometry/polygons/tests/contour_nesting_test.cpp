#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/polygons/contour_nesting.h"
#include "geometry/polygons/inner_point3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

namespace {

using math::geometry3D::Point;
using Contour = std::vector<Point>;

Contour square(double x0, double y0, double side)
{
    return {Point(x0, y0, 0), Point(x0 + side, y0, 0), Point(x0 + side, y0 + side, 0), Point(x0, y0 + side, 0)};
}

// Starts the contour at its k-th point.
Contour rotated(Contour c, std::size_t k)
{
    std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(k), c.end());
    return c;
}

void expectPolygon(const Contour& actual, const Contour& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "at " << i;
}

}  // namespace

TEST(ContourNesting, HoleIsBridgedFromItsCornerNearestTheStart)
{
    const Contour outer = square(0, 0, 300);
    const Contour hole = rotated(square(100, 100, 100), 2);  // starts at (200, 200)
    std::vector<Contour> polygons;
    math::geometry2D::nestContours({{outer, hole}}, polygons);
    ASSERT_EQ(polygons.size(), 1u);
    expectPolygon(polygons[0], {Point(0, 0, 0), Point(300, 0, 0), Point(300, 300, 0), Point(0, 300, 0),
                                Point(0, 0, 0), Point(100, 100, 0), Point(200, 100, 0), Point(200, 200, 0),
                                Point(100, 200, 0), Point(100, 100, 0)});
}

TEST(ContourNesting, IslandInsideTheHoleIsAPolygonOfItsOwn)
{
    const Contour outer = square(0, 0, 300);
    const Contour hole = square(100, 100, 100);
    const Contour island = square(140, 140, 20);
    // Listed inside out, so that the order of the list does not decide.
    std::vector<Contour> polygons;
    math::geometry2D::nestContours({{island, hole, outer}}, polygons);
    ASSERT_EQ(polygons.size(), 2u);
    Contour closedIsland = island;
    closedIsland.push_back(island.front());
    expectPolygon(polygons[0], closedIsland);
    EXPECT_EQ(polygons[1].size(), 10u);
    EXPECT_EQ(polygons[1][5], hole.front());
}

TEST(ContourNesting, GroupsAreNestedApartAndAppended)
{
    std::vector<Contour> polygons{square(-50, -50, 1)};
    math::geometry2D::nestContours({{square(0, 0, 300)}, {square(100, 100, 50)}}, polygons);
    // The small square lies inside the first group's square but belongs to
    // another group, so it stays an outer contour.
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[1].size(), 5u);
    EXPECT_EQ(polygons[2].size(), 5u);
    EXPECT_EQ(polygons[2][0], Point(100, 100, 0));
}

TEST(ContourNesting, SeveralHolesAreBridgedInListOrder)
{
    math::geometry2D::NestedContour root{square(0, 0, 300), -1, {1, 2}};
    math::geometry2D::NestedContour left{square(20, 20, 50), 0, {}};
    math::geometry2D::NestedContour right{square(200, 20, 50), 0, {}};
    const Contour polygon = math::geometry3D::bridgeHoles({root, left, right}, 0);
    ASSERT_EQ(polygon.size(), 5u + 5u + 5u);
    EXPECT_EQ(polygon[5], Point(20, 20, 0));
    // The second hole is entered at its corner nearest the first hole's exit.
    EXPECT_EQ(polygon[10], Point(200, 20, 0));
    EXPECT_EQ(polygon[14], Point(200, 20, 0));
}

Contour reversedContour(Contour c)
{
    std::reverse(c.begin(), c.end());
    return c;
}

// One square 1000 wide with holes of 100, 200 and 300 spread over it, bridged
// in several orders and windings: the steps from hole to hole and back to
// the start fence a region of their own, which is no part of the polygon.
TEST(ContourNesting, BridgedPolygonCoversTheOutlineLessItsHoles)
{
    const Contour outer = square(0, 0, 1000);
    const Contour a = reversedContour(square(800, 50, 100));
    const Contour b = reversedContour(square(700, 700, 200));
    const Contour c = reversedContour(square(50, 600, 300));
    struct Case {
        std::vector<Contour> holes;
        double area;
    };
    const Case cases[] = {
        {{}, 1e6},
        {{a}, 1e6 - 1e4},
        {{a, b}, 1e6 - 5e4},
        {{b, a}, 1e6 - 5e4},
        {{a, b, c}, 1e6 - 14e4},
        {{c, a, b}, 1e6 - 14e4},
        {{b, c, a}, 1e6 - 14e4},
        // Holes wound as the outline.
        {{square(800, 50, 100), square(50, 600, 300)}, 1e6 - 10e4},
    };
    for (const Case& k : cases) {
        std::vector<math::geometry2D::NestedContour> records{{outer, -1, {}}};
        for (const Contour& hole : k.holes) {
            records[0].children.push_back(static_cast<int>(records.size()));
            records.push_back({hole, 0, {}});
        }
        const Contour polygon = math::geometry3D::bridgeHoles(records, 0);
        EXPECT_NEAR(math::geometry3D::bridgedPolygonArea(polygon), k.area, 1e-6) << k.holes.size() << " holes";
        EXPECT_EQ(math::geometry3D::bridgedContours(polygon).size(), k.holes.size() + 1);
        // Faced as the outline alone is, however much the steps fence.
        const math::geometry3D::Vector n = math::geometry3D::bridgedPolygonNormal(polygon);
        EXPECT_NEAR(n.z, math::geometry3D::polygonNormal(outer).z, 1e-12);
        EXPECT_NEAR(math::geometry3D::bridgedPolygonNormal(reversedContour(polygon)).z, -n.z, 1e-12);
    }
}

TEST(ContourNesting, BridgeHolesIgnoresBadNumbers)
{
    math::geometry2D::NestedContour root{square(0, 0, 10), -1, {5, -1, 1}};
    math::geometry2D::NestedContour empty{{}, 0, {}};
    EXPECT_TRUE(math::geometry3D::bridgeHoles({root}, 3).empty());
    EXPECT_EQ(math::geometry3D::bridgeHoles({root, empty}, 0).size(), 5u);
}

TEST(InnerPoint3D, HorizontalSquareKeepsItsHeight)
{
    // The model's vertical axis is y.
    const Contour floor{Point(0, 100, 0), Point(1000, 100, 0), Point(1000, 100, 1000), Point(0, 100, 1000)};
    polygon3d_fixtures::expectPointNear(math::geometry3D::innerPoint(floor), Point(500, 100, 500));
}

TEST(InnerPoint3D, TiltedLShapeMapsBackOntoItsCornerCircle)
{
    const Contour l{Point(0, 0, 0),   Point(30, 0, 0),  Point(30, 10, 0),
                    Point(10, 10, 0), Point(10, 30, 0), Point(0, 30, 0)};
    const double r = 10 * std::sqrt(2.0) / (1 + std::sqrt(2.0));
    const auto tilt = polygon3d_fixtures::tilt();
    polygon3d_fixtures::expectPointNear(math::geometry3D::innerPoint(polygon3d_fixtures::transformed(l, tilt)),
                                        Point(r, r, 0) * tilt, 1e-6);
}
