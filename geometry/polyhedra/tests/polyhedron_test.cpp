/*
 * Pins down the layout that extrusion gives a solid: the order of points, faces and, for the
 * shaded forms, normals. Other code can address points and faces by position only while this
 * layout holds, so the tests compare whole index lists and not just shapes. Bases without area are
 * checked to give empty solids in all three forms.
 */
#include <vector>

#include <gtest/gtest.h>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

using math::geometry3D::Point;
using math::geometry3D::Polyhedron;
using math::geometry3D::ShadedPolyhedron;
using math::geometry3D::Vector;
using namespace polygon3d_fixtures;

namespace {

using Corners = std::vector<std::pair<int, int>>;

// Taken from the corner order of the face, so reversing a face's indices turns the sign around.
Vector faceNormal(const Polyhedron& solid, std::size_t face)
{
    return math::geometry3D::polygonNormal(
        math::geometry3D::facePolygon(solid.points, solid.faces, static_cast<int>(face)));
}

}  // namespace

TEST(ExtrudePolygon, SquareBecomesACube)
{
    const Polyhedron cube = math::geometry3D::extrudePolygon(square(), Vector(0, 0, 1000));
    ASSERT_EQ(cube.points.size(), 8u);
    // The base corners come first and their offset copies follow in the same order, so with four
    // corners point i + 4 lies over point i. Point 6 is corner 2 raised by 1000.
    expectPointNear(cube.points[4], Point(0, 0, 1000));
    expectPointNear(cube.points[6], Point(1000, 1000, 1000));
    // Walls come first, one per base edge, as {i, i + 4, next + 4, next}; the last wraps round to
    // corner 0. The bottom and then the top follow them.
    const std::vector<std::vector<int>> faces = {{0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0},
                                                 {3, 2, 1, 0}, {4, 5, 6, 7}};
    EXPECT_EQ(cube.faces, faces);
    for (std::size_t f = 0; f < cube.faces.size(); ++f)
        EXPECT_NEAR(math::geometry3D::polygonArea(
                        math::geometry3D::facePolygon(cube.points, cube.faces, static_cast<int>(f))),
                    1e6, 1e-6);
}

TEST(ExtrudePolygon, CapsFaceTheOffsetWhateverTheBaseOrder)
{
    struct Case {
        std::vector<Point> base;
        Vector offset;
    };
    // The cases vary the order of the base and the sign of the offset in turn. The last puts the
    // base and the offset's direction through the same transform.
    const Case cases[] = {
        {square(), Vector(0, 0, 1000)},
        {reversed(square()), Vector(0, 0, 1000)},
        {square(), Vector(0, 0, -300)},
        {transformed(square(), tilt()), Vector(0, 0, -1) * tilt() * 200.0},
    };
    for (const Case& c : cases) {
        const Polyhedron solid = math::geometry3D::extrudePolygon(c.base, c.offset);
        ASSERT_EQ(solid.faces.size(), 6u);
        EXPECT_GT(faceNormal(solid, 4).dot(c.offset), 0.0);  // bottom along the offset
        EXPECT_LT(faceNormal(solid, 5).dot(c.offset), 0.0);  // top against it
    }
}

TEST(ExtrudePolygon, ContoursClosedByRepeatsGetNoBridgingWall)
{
    // Corners 0 to 4 form the outer contour and 5 to 8 the inner one, each ending in a repeat of
    // its first corner. The steps 4 to 5 and 8 back to 0 only join contours and must give no wall.
    const std::vector<Point> base = {Point(0, 0, 0),     Point(1000, 0, 0),   Point(1000, 1000, 0),
                                     Point(0, 1000, 0),  Point(0, 0, 0),      Point(200, 200, 0),
                                     Point(200, 400, 0), Point(400, 200, 0),  Point(200, 200, 0)};
    const Polyhedron solid = math::geometry3D::extrudePolygon(base, Vector(0, 0, 100));
    ASSERT_EQ(solid.faces.size(), 9u);  // 4 + 3 walls, bottom, top
    // The nine base corners keep their own indices, repeats included, so copies are offset by 9
    // and the fourth wall ends at 4, not at 0.
    const std::vector<std::vector<int>> walls = {{0, 9, 10, 1},  {1, 10, 11, 2},  {2, 11, 12, 3}, {3, 12, 13, 4},
                                                 {5, 14, 15, 6}, {6, 15, 16, 7}, {7, 16, 17, 8}};
    EXPECT_EQ(std::vector<std::vector<int>>(solid.faces.begin(), solid.faces.begin() + 7), walls);
}

TEST(ExtrudePolygon, BaseWithoutAreaGivesEmptySolid)
{
    // No points, too few points, and three on one line.
    const std::vector<std::vector<Point>> bases = {
        {}, {Point(0, 0, 0), Point(1, 0, 0)}, {Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)}};
    for (const auto& base : bases) {
        const Polyhedron solid = math::geometry3D::extrudePolygon(base, Vector(0, 0, 10));
        EXPECT_TRUE(solid.points.empty());
        EXPECT_TRUE(solid.faces.empty());
        EXPECT_TRUE(math::geometry3D::extrudePolygonFlatShaded(base, Vector(0, 0, 10)).faces.empty());
        EXPECT_TRUE(math::geometry3D::extrudePolygonRadialShaded(base, Vector(0, 0, 10), Point()).faces.empty());
    }
}

TEST(ExtrudePolygonFlatShaded, OneNormalPerSideAndFlatCaps)
{
    const ShadedPolyhedron solid = math::geometry3D::extrudePolygonFlatShaded(square(), Vector(0, 0, 500));
    ASSERT_EQ(solid.points.size(), 8u);
    expectPointNear(solid.points[7], Point(0, 1000, 500));
    ASSERT_EQ(solid.normals.size(), 6u);
    EXPECT_EQ(solid.normals[0], Vector(0, 1, 0));
    EXPECT_EQ(solid.normals[1], Vector(-1, 0, 0));
    EXPECT_EQ(solid.normals[4], Vector(0, 0, -1));
    EXPECT_EQ(solid.normals[5], Vector(0, 0, 1));
    ASSERT_EQ(solid.faces.size(), 6u);
    // Each corner pairs a point index with a normal index. All four corners of wall 3 name normal
    // 3, which makes it flat.
    EXPECT_EQ(solid.faces[3], (Corners{{3, 3}, {7, 3}, {4, 3}, {0, 3}}));
    // The caps run the opposite way round from those of extrudePolygon, which gives {3, 2, 1, 0}
    // and {4, 5, 6, 7}.
    EXPECT_EQ(solid.faces[4], (Corners{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(solid.faces[5], (Corners{{7, 5}, {6, 5}, {5, 5}, {4, 5}}));
}

TEST(ExtrudePolygonRadialShaded, NormalsPointAwayFromTheCentre)
{
    const ShadedPolyhedron solid =
        math::geometry3D::extrudePolygonRadialShaded(square(), Vector(0, 0, 500), Point(500, 500, 0));
    ASSERT_EQ(solid.normals.size(), 6u);
    // Corner 0 lies at (-500, -500) from the centre, which scales to (-h, -h) at unit length.
    const double h = 1.0 / std::sqrt(2.0);
    const Vector expected[] = {Vector(-h, -h, 0), Vector(h, -h, 0), Vector(h, h, 0), Vector(-h, h, 0)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(solid.normals[static_cast<std::size_t>(i)], expected[i]) << i;
    // Normals go with base corners here, not walls: points 3 and 7 share normal 3, points 4 and 0
    // share normal 0, so shading blends across the wall.
    EXPECT_EQ(solid.faces[3], (Corners{{3, 3}, {7, 3}, {4, 0}, {0, 0}}));
}
