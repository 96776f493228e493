/*
 * Checks how meshes are made from polyhedra, moved, joined and cut into triangles. The conversion
 * tests start from one extruded cube, while the triangulation tests write their vertices and
 * corner lists by hand, so that winding and normals are known exactly. The expected values pin
 * down rules the scene code builds on, such as normal k belonging to face k.
 */
#include <gtest/gtest.h>

#include "geometry/polygons/polygon3d.h"
#include "view3d/scene/mesh.h"
#include "view3d/scene/mesh_triangulation.h"

namespace {

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Polyhedron;
using math::geometry3D::Vector;
using View3D::Mesh;
using View3D::MeshFace;

// A unit square in the plane y = 0, extruded by 1 along y.
Polyhedron unitCube()
{
    return math::geometry3D::extrudePolygon({Point(0, 0, 0), Point(1, 0, 0), Point(1, 0, 1), Point(0, 0, 1)},
                                            Vector(0, 1, 0));
}

// All corners share the given normal and texture index 0; a test that needs a differing corner
// changes it afterwards.
MeshFace faceOf(std::initializer_list<int> vertices, int normal)
{
    MeshFace face;
    for (int v : vertices)
        face.corners.push_back(View3D::MeshCorner{v, normal, 0});
    return face;
}

// Three points on a line span no area and so give no normal. The bad face goes in at position 1,
// not at the end, so the faces after it would be off by one if its normal were dropped without
// renumbering, or the other way round.
TEST(Mesh, FaceWithCollinearPointsIsDroppedAndCornersKeepTheirOwnNormal)
{
    Polyhedron solid = unitCube();
    const std::size_t faces = solid.faces.size();
    solid.points.push_back(Point(5, 5, 5));
    solid.points.push_back(Point(6, 6, 6));
    solid.points.push_back(Point(7, 7, 7));
    // Index of the first of the three points just added.
    const int p = static_cast<int>(solid.points.size()) - 3;
    solid.faces.insert(solid.faces.begin() + 1, {p, p + 1, p + 2});

    const Mesh mesh = Mesh::fromPolyhedron(solid);
    ASSERT_EQ(mesh.faces.size(), faces);
    ASSERT_EQ(mesh.normals.size(), faces);
    for (std::size_t k = 0; k < mesh.faces.size(); ++k)
        for (const auto& c : mesh.faces[k].corners) {
            EXPECT_EQ(c.normal, static_cast<int>(k));
            EXPECT_EQ(c.texture, 0);
        }
    EXPECT_EQ(mesh.faces[0].generated, 1);
}

// Normals and texture planes are directions here: the planes' fourth component is 0, and a pure
// shift must leave all of them unchanged.
TEST(Mesh, TranslationMovesVerticesOnly)
{
    Mesh mesh = Mesh::fromPolyhedron(unitCube());
    for (auto& f : mesh.faces) {
        f.sPlane = {{0.0f, 0.0f, 0.001f, 0.0f}};
        f.tPlane = {{0.001f, 0.0f, 0.0f, 0.0f}};
    }
    const Mesh before = mesh;
    Affine shift;
    shift.setTranslation(100, 200, 300);
    mesh.transform(shift);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        EXPECT_EQ(mesh.vertices[i], before.vertices[i] + Vector(100, 200, 300));
    for (std::size_t i = 0; i < mesh.normals.size(); ++i)
        EXPECT_EQ(mesh.normals[i], before.normals[i]);
    for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
        EXPECT_EQ(mesh.faces[i].sPlane, before.faces[i].sPlane);
        EXPECT_EQ(mesh.faces[i].tPlane, before.faces[i].tPlane);
    }
}

TEST(Mesh, AppendRenumbersCornersAndEmptyAppendChangesNothing)
{
    const Mesh cube = Mesh::fromPolyhedron(unitCube());
    Mesh both = cube;
    both.append(Mesh());
    EXPECT_EQ(both.faces.size(), cube.faces.size());
    both.append(cube);
    ASSERT_EQ(both.faces.size(), 2 * cube.faces.size());
    // The first face of the second copy. Its indices must be moved past the vertices and normals
    // of the first copy, or it would draw the first cube again.
    const auto& first = both.faces[cube.faces.size()].corners[0];
    EXPECT_EQ(first.vertex, cube.faces[0].corners[0].vertex + static_cast<int>(cube.vertices.size()));
    EXPECT_EQ(first.normal, cube.faces[0].corners[0].normal + static_cast<int>(cube.normals.size()));
}

TEST(MeshTriangulation, ConvexQuadGivesTwoTrianglesWithTheFirstNormal)
{
    Mesh mesh;
    mesh.vertices = {Point(0, 0, 0), Point(0, 0, 10), Point(10, 0, 10), Point(10, 0, 0)};
    mesh.normals = {Vector(0, 1, 0), Vector(1, 0, 0)};
    mesh.textureCoordinates = {Point(0, 0, 0)};
    MeshFace face = faceOf({0, 1, 2, 3}, 0);
    // One corner gets a different normal, to show that the triangles take the normal of the face's
    // first corner and not each corner's own.
    face.corners[2].normal = 1;
    mesh.faces.push_back(face);

    const Mesh r = View3D::triangulateMesh(mesh);
    ASSERT_EQ(r.faces.size(), 2u);
    // Stored coordinates are not carried over; triangles depend on their texture planes instead.
    EXPECT_TRUE(r.textureCoordinates.empty());
    EXPECT_EQ(r.vertices.size(), 4u);
    for (const auto& f : r.faces) {
        ASSERT_EQ(f.corners.size(), 3u);
        for (const auto& c : f.corners)
            EXPECT_EQ(c.normal, 0);
    }
    // The triangles keep the face's winding: their normals agree with it.
    std::vector<Point> quad = mesh.vertices;
    const Vector n = math::geometry3D::polygonNormal(quad);
    for (const auto& f : r.faces) {
        std::vector<Point> tri;
        for (const auto& c : f.corners)
            tri.push_back(r.vertices[static_cast<std::size_t>(c.vertex)]);
        EXPECT_EQ(math::geometry3D::polygonNormal(tri), n);
    }
}

TEST(MeshTriangulation, SquareWithSquareHoleGivesEightTriangles)
{
    // Both contours closed by their first vertex, in a vertical plane.
    Mesh mesh;
    mesh.vertices = {Point(0, 0, 0),  Point(0, 0, 100), Point(0, 100, 100), Point(0, 100, 0),
                     Point(0, 25, 25), Point(0, 75, 25), Point(0, 75, 75),   Point(0, 25, 75)};
    mesh.normals = {Vector(1, 0, 0)};
    // Outer contour 0 1 2 3 0, then the hole 4 5 6 7 4. Eight distinct vertices and one hole need
    // 8 + 2 - 2 = 8 triangles.
    mesh.faces.push_back(faceOf({0, 1, 2, 3, 0, 4, 5, 6, 7, 4}, 0));

    const Mesh r = View3D::triangulateMesh(mesh);
    EXPECT_EQ(r.faces.size(), 8u);
    double area = 0.0;
    for (const auto& f : r.faces) {
        std::vector<Point> tri;
        for (const auto& c : f.corners)
            tri.push_back(r.vertices[static_cast<std::size_t>(c.vertex)]);
        area += math::geometry3D::polygonArea(tri);
    }
    // The count alone would not notice triangles that cover the hole or overlap; the area must be
    // 10000 - 2500 = 7500.
    EXPECT_NEAR(area, 100.0 * 100.0 - 50.0 * 50.0, 1e-6);
}

TEST(MeshTriangulation, ClockwiseContourIsTurnedBeforeTriangulation)
{
    // Seen in x and y this square has a signed area of -100, so it runs clockwise.
    const std::vector<Point> v = {Point(0, 0, 0), Point(0, 10, 0), Point(10, 10, 0), Point(10, 0, 0)};
    View3D::CornerPairs pairs = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    View3D::orientContours(pairs, v);
    // Turning the contour reverses the list, so the last vertex, 3, now comes first.
    EXPECT_EQ(pairs.front().first, 3);
    const auto triangles = View3D::triangulateContours({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, v);
    EXPECT_EQ(triangles.size(), 2u);
    // Two corners enclose nothing and give no triangles instead of an error.
    EXPECT_TRUE(View3D::triangulateContours({{0, 0}, {1, 0}}, v).empty());
}

}  // namespace
