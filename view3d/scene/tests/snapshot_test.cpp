// Snapshots: equality of camera settings, the read-back of take, copies.
#include <gtest/gtest.h>

#include "geometry/polyhedra/polyhedron.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/snap3d_pass.h"
#include "view2d/framework/tests/gl_recorder.h"
#include "view3d/scene/scene.h"
#include "view3d/scene/scene_object.h"
#include "view3d/scene/texture_pool.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Vector;
using view2d_test::GlCall;
using view2d_test::GlRecorder;

TEST(Snap3DParams, ComparesOnlyWhatItsProjectionUses)
{
    View3D::Snap3DParams a, b;
    // Under the default projection the orthographic size is ignored; once both sides switch to
    // Orthographic, the same difference counts.
    b.orthoWidth = 500;
    EXPECT_EQ(a, b);
    a.projectionType = b.projectionType = View3D::Snap3DParams::Orthographic;
    EXPECT_NE(a, b);
    View3D::Snap3DParams c, d;
    // Positions are compared with a tolerance: 0.000005 passes as equal and 0.00002 does not.
    d.eye = Point(0.000005, 0, 0);
    EXPECT_EQ(c, d);
    d.eye = Point(0.00002, 0, 0);
    EXPECT_NE(c, d);
}

TEST(Snapshot, ReadsTheViewportLessItsBorderAndPutsTheFirstCameraBack)
{
    View3D::TexturePoolImpl::create();
    View3D::Scene scene;
    View3D::Camera other;
    other.setName("другая");
    scene.addCamera(other);
    GlRecorder gl;
    // A viewport that does not start at the origin shows that its offset is added to the border.
    gl.viewport[0] = 5;
    gl.viewport[1] = 7;
    gl.viewport[2] = 1024;
    gl.viewport[3] = 768;
    View2D::ScopedGlApi scoped(gl);
    View3D::Snap3DParams params;
    params.name = "снимок";
    params.eye = Point(0, 0, 1000);
    params.up = Vector(0, 1, 0);
    View3D::Snap3D snap(params, PixelBuffer());
    View3D::take(snap, scene);
    // The buffer's width holds rows and its height holds pixels in a row. The border takes 12 at
    // left and right and 9 at top and bottom: 1024 - 24 = 1000, 768 - 18 = 750, and the read
    // starts at (5 + 12, 7 + 9).
    EXPECT_EQ(750, snap.getImage().getWidth());    // rows
    EXPECT_EQ(1000, snap.getImage().getHeight());  // pixels in a row
    EXPECT_EQ(3000000u, snap.getImage().getByteSize());
    EXPECT_EQ((std::vector<GlCall>{{"glReadPixels", {17, 16, 1000, 750, GL_BGRA, GL_UNSIGNED_BYTE}}}),
              gl.named("glReadPixels"));
    EXPECT_EQ(2u, gl.count("glClear"));  // two frames
    // The default camera and the added one: the camera used for the picture is gone again.
    EXPECT_EQ(2, scene.getCameraCount());
    EXPECT_EQ(0, scene.getCurrentCameraIndex());
    EXPECT_FALSE(scene.isOverlayOn());

    // Nothing inside the border: an empty picture and no read.
    gl.clear();
    // Two side borders of 12 use up the whole width. The snapshot still holds the earlier picture,
    // so a size of 0 shows that it is dropped, not kept.
    gl.viewport[2] = 24;
    View3D::take(snap, scene);
    EXPECT_EQ(0u, snap.getImage().getByteSize());
    EXPECT_EQ(0u, gl.count("glReadPixels"));
}

TEST(Snapshot, CopiedPictureIsIndependent)
{
    View3D::Snap3D a;
    a.getImage().resize(2, 3, 4);
    a.getImage().getData()[0] = 7;
    // Writing through the copy and reading the source would expose shared pixels. Construction is
    // tried here and assignment below, since they are separate operations.
    View3D::Snap3D b = a;
    b.getImage().getData()[0] = 9;
    EXPECT_EQ(7, a.getImage().getPixels()[0]);
    View3D::Snap3D c;
    c = b;
    c.getImage().getData()[0] = 1;
    EXPECT_EQ(9, b.getImage().getPixels()[0]);
}

TEST(Snapshot, OrthographicPictureReachesBeyondItsOwnFar)
{
    platform::OffscreenGlContext context(200, 200);
    ASSERT_TRUE(context.makeCurrent());
    View3D::SceneObject::forgetDisplayLists();
    View3D::TexturePoolImpl::create();
    View3D::Scene scene;
    scene.initGL();
    // A box 150 m in front of the eye.
    View3D::Material grey;
    grey.setAmbient({{0.5f, 0.5f, 0.5f, 1.0f}});
    grey.setDiffuse({{0.5f, 0.5f, 0.5f, 1.0f}});
    scene.addItem(View3D::makeTexturedSceneObject(
        math::geometry3D::extrudePolygon({Point(-500, -500, -150000), Point(500, -500, -150000),
                                          Point(500, 500, -150000), Point(-500, 500, -150000)},
                                         Vector(0, 0, 1000)),
        math::geometry3D::Affine(), grey, 0.001f, true));
    View3D::Snap3DParams params;
    params.projectionType = View3D::Snap3DParams::Orthographic;
    // The box is 1000 wide in a view of 2000, so it covers the middle half and the centre pixel
    // lies well inside it.
    params.orthoWidth = params.orthoHeight = 2000;
    // The box front stands at z = -149000, beyond this far value, yet the orthographic picture
    // must still contain it.
    params.farPlane = 100000;
    params.up = Vector(0, 1, 0);
    params.target = Point(0, 0, -1);
    params.visibility.environment = false;
    View3D::Snap3D snap(params, PixelBuffer());
    View3D::take(snap, scene);
    ASSERT_EQ(200 - 18, snap.getImage().getWidth());
    const int row = snap.getImage().getWidth() / 2;
    const int column = snap.getImage().getHeight() / 2;
    // Height is the row length here, so it is the stride. With 182 rows of 176 pixels the centre
    // is (91 * 176 + 88) * 4 = 64416. Pixels are in BGRA order, so index 2 is red and index 3
    // alpha.
    const unsigned char* middle = snap.getImage().getPixels() + (row * snap.getImage().getHeight() + column) * 4;
    EXPECT_LT(middle[2], 200);  // grey, not the white clear colour
    EXPECT_EQ(255, middle[3]);
    context.release();
}

}  // namespace
