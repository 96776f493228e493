// Scene objects: which path draws a mesh, the texture planes the makers give.
#include <gtest/gtest.h>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "view2d/framework/tests/gl_recorder.h"
#include "view3d/scene/scene_object.h"
#include "view3d/scene/texture_pool.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Vector;
using view2d_test::GlCall;
using view2d_test::GlRecorder;

// One quad face in the x-z plane, up normal, with stored texture coordinates.
View3D::Mesh texturedQuad(bool textured, int generated)
{
    // The two faces share the four vertices and the single normal. A corner {i, 0, i} therefore
    // means vertex i, normal 0 and texture coordinate i. Adding a second normal would need new
    // corner indices, because the middle one is fixed at 0.
    View3D::Mesh mesh;
    mesh.vertices = {Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 1), Point(1, 0, 0)};
    mesh.normals = {Vector(0, 1, 0)};
    mesh.textureCoordinates = {Point(0, 0, 0), Point(0, 1, 0), Point(1, 1, 0), Point(1, 0, 0)};
    View3D::MeshFace face;
    for (int i = 0; i < 4; ++i)
        face.corners.push_back({i, 0, i});
    face.generated = generated;
    if (textured)
        face.material.setTexture("пол");
    // Both faces are copies of one quad, so draw counts in the tests below come in twos, and a
    // test can change one face while the other stays as it was.
    mesh.faces = {face, face};
    return mesh;
}

// One row of the table below: secondTextured false strips the material from the second face,
// generated is handed to both faces, and arrays is the path expected as a result.
struct PathCase {
    bool secondTextured;
    int generated;
    bool arrays;
};

// Either condition failing on a face sends the whole object down the immediate path. The three
// rows cover both conditions met, one face without a texture, and generated coordinates on
// textured faces.
TEST(SceneObject, DrawsFromArraysOnlyWhenEveryFaceIsTexturedWithStoredCoordinates)
{
    // A new pool drops textures that an earlier test may have bound. Their created flag would
    // otherwise make bind skip the upload under this test's recorder.
    View3D::TexturePoolImpl::create();
    for (const PathCase& c : {PathCase{true, 0, true}, PathCase{false, 0, false}, PathCase{true, 1, false}}) {
        View3D::Mesh mesh = texturedQuad(true, c.generated);
        // A default material carries no texture name, so this one face is enough to rule the
        // arrays out for both.
        if (!c.secondTextured)
            mesh.faces[1].material = View3D::Material();
        View3D::SceneObject object;
        object.setMesh(mesh);
        // Asked before the first draw, so the choice has to follow from the mesh alone and not
        // from something draw leaves behind.
        EXPECT_EQ(c.arrays, object.drawsFromArrays());
        // The recorder is declared before the scope that installs it, so it is destroyed after
        // that scope ends and the drawing code is not left with a dead object.
        GlRecorder gl;
        View2D::ScopedGlApi scoped(gl);
        object.draw();
        // Two faces give two glDrawElements or two glBegin. Checking both counts also shows that
        // the paths are not mixed within one object.
        EXPECT_EQ(c.arrays ? 2u : 0u, gl.count("glDrawElements"));
        EXPECT_EQ(c.arrays ? 0u : 2u, gl.count("glBegin"));
        // The drawing is kept in a display list and called again from there.
        EXPECT_EQ(1u, gl.count("glNewList"));
        // Emptying the record lets the second draw be judged alone: it must be a single
        // glCallList, with no geometry sent again.
        gl.clear();
        object.draw();
        EXPECT_EQ((std::vector<std::string>{"glCallList"}), gl.names());
    }
}

TEST(SceneObject, ImmediateDrawingAppliesTheFirstMaterialAndGeneratesFromThePlanes)
{
    View3D::TexturePoolImpl::create();
    // No texture and generated coordinates on both faces, although the mesh still holds stored
    // coordinates that must then go unused.
    View3D::Mesh mesh = texturedQuad(false, 1);
    // The value 0.5 is exact in float and double, so the recorded call can be compared without a
    // tolerance.
    mesh.faces[0].sPlane = {{0.0f, 0.0f, 0.5f, 0.0f}};
    View3D::SceneObject object;
    object.setMesh(mesh);
    GlRecorder gl;
    View2D::ScopedGlApi scoped(gl);
    object.drawImmediate();
    // The material names no texture, so texturing is switched off before anything else. Otherwise
    // the state left by an earlier object would colour this one.
    EXPECT_EQ((GlCall{"glDisable", {GL_TEXTURE_2D}}), gl.calls.front());
    // Four calls for the whole drawing although there are two faces: the material is applied once
    // and not per face.
    EXPECT_EQ(4u, gl.count("glMaterialfv"));
    EXPECT_NE(std::string::npos, gl.find(GlCall{"glTexGenfv", {GL_S, GL_OBJECT_PLANE, 0, 0, 0.5, 0}}));
    EXPECT_EQ(0u, gl.count("glTexCoord2d"));
    // Two faces of four corners give eight vertices.
    EXPECT_EQ(8u, gl.count("glVertex3dv"));
    // Coordinate generation is switched off again at the end, so it does not leak into whatever is
    // drawn next.
    EXPECT_EQ((GlCall{"glDisable", {GL_TEXTURE_GEN_T}}), gl.calls.back());
}

TEST(SceneObject, TexturePlanesOfSolidsAndBeams)
{
    View3D::TexturePoolImpl::create();
    // One face in the x-z plane, normal (0, 1, 0), first vertex at the origin.
    math::geometry3D::Polyhedron slab;
    slab.points = {Point(0, 0, 0), Point(1000, 0, 0), Point(1000, 0, 1000), Point(0, 0, 1000)};
    slab.faces = {{0, 1, 2, 3}};
    // The factor 0.001 is texture repeats per unit of length, so the slab's 1000 edge takes one
    // repeat: at z = 1000 the s plane gives 0.001 * 1000 = 1.
    const auto object = View3D::makeTexturedSceneObject(slab, math::geometry3D::Affine(), View3D::Material(), 0.001f,
                                                        false);
    // The plane checks sit inside a search. Without this flag a mesh holding no matching face
    // would pass without having been checked.
    bool found = false;
    const View3D::Mesh& mesh = object->getMesh();
    for (std::size_t k = 0; k < mesh.faces.size(); ++k) {
        const auto& face = mesh.faces[k];
        const Point& first = mesh.vertices[face.corners.front().vertex];
        const Vector n = mesh.normals[face.corners.front().normal];
        if (n.y < 0.5 || first != Point(0, 0, 0))
            continue;
        found = true;
        for (int i = 0; i < 4; ++i) {
            // On this upward face s follows z and t follows x. The tolerance covers float rounding
            // of 0.001.
            EXPECT_NEAR((std::array<float, 4>{{0, 0, 0.001f, 0}})[i], face.sPlane[i], 1e-7) << i;
            EXPECT_NEAR((std::array<float, 4>{{0.001f, 0, 0, 0}})[i], face.tPlane[i], 1e-7) << i;
        }
    }
    EXPECT_TRUE(found);

    // A 100 x 200 section, 3000 long: two caps and four sides make the six faces.
    const auto beam = View3D::makeBeamSceneObject(
        math::geometry3D::extrudePolygon({Point(0, 0, 0), Point(100, 0, 0), Point(100, 200, 0), Point(0, 200, 0)},
                                         Vector(0, 0, 3000)),
        math::geometry3D::Affine(), false, false);
    // Fatal on purpose, because the loop below would pass silently over an empty mesh.
    ASSERT_EQ(6u, beam->getMesh().faces.size());
    for (const auto& face : beam->getMesh().faces) {
        // The planes are the same on the six faces: s is z / 150 and t is y / 150. At z = 3000
        // that makes s = 20, so the texture repeats twenty times along the beam.
        EXPECT_EQ((View3D::MeshFace::Plane{{0, 0, 1.0f / 150.0f, 0}}), face.sPlane);
        EXPECT_EQ((View3D::MeshFace::Plane{{0, 1.0f / 150.0f, 0, 0}}), face.tPlane);
        EXPECT_EQ("дерево бруска", face.material.getTextureName());
        EXPECT_EQ((View3D::Material::Colour{{1, 1, 1, 1}}), face.material.diffuse);
    }
    // An empty solid still yields an object, with an empty mesh. The result is dereferenced
    // directly here, so a null return would crash the test.
    EXPECT_TRUE(View3D::makeTexturedSceneObject({}, math::geometry3D::Affine(), View3D::Material(), 0.001f, true)
                    ->getMesh()
                    .faces.empty());
    EXPECT_TRUE(View3D::makeBeamSceneObject({}, math::geometry3D::Affine(), true, false)->getMesh().faces.empty());
}

TEST(SceneObject, RoundSectionSidesGetRadialNormals)
{
    // Twelve points at 30 degree steps on a circle of radius 100 about the origin. Point 1 is
    // (86.6, 50, 0).
    std::vector<Point> circle;
    for (int i = 0; i < 12; ++i)
        circle.emplace_back(100 * std::cos(i * M_PI / 6), 100 * std::sin(i * M_PI / 6), 0);
    const View3D::Mesh mesh =
        View3D::fromBeamBody(math::geometry3D::extrudePolygon(circle, Vector(0, 0, 1000)), true);
    int radial = 0;
    for (const auto& face : mesh.faces)
        for (const auto& c : face.corners) {
            const Point& p = mesh.vertices[c.vertex];
            const Vector& n = mesh.normals[c.normal];
            // Caps point along z and are left out, since their corners share the cap's direction
            // and not a radial one.
            if (std::fabs(n.z) > 0.5)
                continue;
            // With the centre on the z axis, position / 100 is the radial unit vector: (1, 0) at
            // point 0. A flat normal of the first side would be (0.966, 0.259), far outside the
            // tolerance.
            EXPECT_NEAR(p.x() / 100, n.x, 1e-9);
            EXPECT_NEAR(p.y() / 100, n.y, 1e-9);
            ++radial;
        }
    // Twelve sides of four corners give 48, which proves that no side was skipped by the cap test
    // above.
    EXPECT_EQ(48, radial);
}

}  // namespace

namespace {

TEST(SceneObject, SolidsFacingInwardsAreTurnedOutwards)
{
    // The same square extruded from either winding: every face ends up
    // pointing away from the box's centre.
    for (bool clockwise : {false, true}) {
        // The box spans x 0..100, y -50..0 and z 0..300, so its centre is (50, -25, 150), the
        // point used below.
        std::vector<Point> base{Point(0, 0, 0), Point(100, 0, 0), Point(100, -50, 0), Point(0, -50, 0)};
        if (clockwise)
            std::reverse(base.begin(), base.end());
        const auto object = View3D::makeTexturedSceneObject(
            math::geometry3D::extrudePolygon(base, Vector(0, 0, 300)), math::geometry3D::Affine(), View3D::Material(),
            0.001f, false);
        const View3D::Mesh& mesh = object->getMesh();
        ASSERT_EQ(6u, mesh.faces.size());
        for (const auto& face : mesh.faces) {
            const Point& p = mesh.vertices[face.corners.front().vertex];
            const Vector& n = mesh.normals[face.corners.front().normal];
            // For a convex box one corner per face is enough: on the side x = 100 the offset in x
            // is 50 and the normal is (1, 0, 0), so the product is 50. A face turned inwards would
            // give -50.
            const Vector out = p - Point(50, -25, 150);
            EXPECT_GT(out.x * n.x + out.y * n.y + out.z * n.z, 0.0) << clockwise;
        }
    }
}

TEST(SceneObject, ARingKeepsItsHoleWhenItsFacesAreTurned)
{
    // A foundation band round a 2 x 2 m yard, drawn as the outer contour and
    // the hole, each closed by its first point, raised by 300: its caps come
    // out turned and must still cover the ring, not the yard.
    const std::vector<Point> ring = {Point(0, 0, 0),       Point(3000, 0, 0),    Point(3000, 0, 3000),
                                     Point(0, 0, 3000),    Point(0, 0, 0),       Point(500, 0, 500),
                                     Point(500, 0, 2500),  Point(2500, 0, 2500), Point(2500, 0, 500),
                                     Point(500, 0, 500)};
    const auto object = View3D::makeTexturedSceneObject(
        math::geometry3D::extrudePolygon(ring, Vector(0, 300, 0)), math::geometry3D::Affine(), View3D::Material(),
        0.001f, true);
    const View3D::Mesh& mesh = object->getMesh();
    // Areas are summed per direction because a cap may arrive as more than one face.
    double top = 0.0, bottom = 0.0;
    for (const auto& face : mesh.faces) {
        std::vector<Point> corners;
        for (const auto& c : face.corners)
            corners.push_back(mesh.vertices[static_cast<std::size_t>(c.vertex)]);
        const Vector& n = mesh.normals[static_cast<std::size_t>(face.corners.front().normal)];
        // Wound clockwise seen from the side its normal points to.
        const Vector winding = math::geometry3D::polygonNormal(corners);
        // Just the sign matters here, so neither vector needs unit length. Turning a normal
        // without reversing the corner order would make it negative.
        EXPECT_GT(winding.x * n.x + winding.y * n.y + winding.z * n.z, 0.0);
        if (n.y > 0.5) {
            // The height ties the normal to the right cap: an upward face lying at y = 0 would
            // fail here even if its area were correct.
            EXPECT_NEAR(corners.front().y(), 300.0, 1e-9);
            top += math::geometry3D::polygonArea(corners);
        } else if (n.y < -0.5) {
            EXPECT_NEAR(corners.front().y(), 0.0, 1e-9);
            bottom += math::geometry3D::polygonArea(corners);
        }
    }
    // The ring is 9,000,000 - 4,000,000 = 5,000,000. The inner contour runs the opposite way round
    // to the outer one, so losing that order while turning a cap would add the yard instead of
    // subtracting it.
    const double area = 3000.0 * 3000.0 - 2000.0 * 2000.0;
    EXPECT_NEAR(top, area, 1e-3);
    EXPECT_NEAR(bottom, area, 1e-3);
}

}  // namespace
