// The report scene: cameras, visibility by kind, frames and picking on the
// off-screen context.
#include <gtest/gtest.h>

#include "geometry/polyhedra/polyhedron.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/tests/gl_recorder.h"
#include "view3d/scene/scene.h"
#include "view3d/scene/scene_object.h"
#include "view3d/scene/texture_pool.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Vector;
using view2d_test::GlRecorder;

View3D::Camera namedCamera(const std::string& name)
{
    View3D::Camera camera;
    camera.setName(name);
    return camera;
}

TEST(Scene, DefaultCameraWalksAroundTheModel)
{
    View3D::Scene scene;
    ASSERT_EQ(1, scene.getCameraCount());
    const View3D::Camera* camera = scene.getCurrentCamera();
    EXPECT_EQ("Обход модели", camera->getName());
    EXPECT_EQ(Point(98000, 1700, 98000), camera->getEye());
    // The target is one unit along the line of sight towards (200000, 0, 200000).
    Vector towards = Point(200000, 0, 200000) - Point(98000, 1700, 98000);
    // The offset (102000, -1700, 102000) is about 144260 long, so the unit vector drops by about
    // 0.0118 in y.
    towards.normalize();
    EXPECT_EQ(Point(98000, 1700, 98000) + towards, camera->getTarget());
    EXPECT_NEAR(0.0, camera->getRoll(), 1e-9);
    // Looking down by 0.0118 tilts the up vector slightly, to y = 0.99993, hence the wider
    // tolerance than for the roll.
    EXPECT_NEAR(1.0, camera->getUp().y, 1e-3);
    EXPECT_EQ(Point(100000, 0, 100000), View3D::getModelOffset());
}

TEST(Scene, CamerasByNameAndRemoval)
{
    View3D::Scene scene;
    // The scene already holds its default camera at index 0, so these three become 1, 2 and 3,
    // with the name "a" at both 1 and 3.
    scene.addCamera(namedCamera("a"));
    scene.addCamera(namedCamera("b"));
    scene.addCamera(namedCamera("a"));
    scene.setActiveCamera("b");
    EXPECT_EQ(2, scene.getCurrentCameraIndex());
    // Of the two cameras named "a" the later one, 3, is chosen and not 1.
    scene.setActiveCamera("a");
    EXPECT_EQ(3, scene.getCurrentCameraIndex());
    // An unknown name leaves the current camera as it was.
    scene.setActiveCamera("нет");
    EXPECT_EQ(3, scene.getCurrentCameraIndex());
    // Removing the current camera falls back to index 0, leaving the default, "a" and "b".
    scene.removeCamera(3);
    EXPECT_EQ(0, scene.getCurrentCameraIndex());
    EXPECT_EQ(3, scene.getCameraCount());
    scene.setActiveCamera("b");
    scene.removeCamera(1);  // an earlier camera: the current one stays "b"
    // "b" moves from index 2 to 1, so it is checked by name; an index left at 2 would lie past the
    // end.
    EXPECT_EQ("b", scene.getCurrentCamera()->getName());
    // A scene may be left with no camera, and users of getCurrentCamera have to expect null then.
    scene.clearCameras();
    EXPECT_EQ(nullptr, scene.getCurrentCamera());
}

// Draws nothing, so visibility can be checked without a GL context and the items add nothing to
// the glBegin count.
class Dummy : public View3D::SceneItem {
public:
    void draw() override {}
    void drawPlain() override {}
};

TEST(Scene, VisibilityByKindNameAndEnvironment)
{
    View3D::Scene scene;
    std::vector<std::shared_ptr<Dummy>> items;
    // Two items share a kind to show that the flag reaches both. "roof" differs in case and the
    // last name is blank, so neither matches and both stay visible.
    for (const char* name : {"Roof", "Roof", "Floor", "roof", ""}) {
        items.push_back(std::make_shared<Dummy>());
        items.back()->setName(name);
        scene.addItem(items.back());
    }
    View3D::KindVisibility visibility;
    visibility.roof = false;
    scene.setVisibility(visibility);
    scene.applyVisibility();
    EXPECT_EQ((std::vector<bool>{false, false, true, true, true}),
              (std::vector<bool>{items[0]->isVisible(), items[1]->isVisible(), items[2]->isVisible(),
                                 items[3]->isVisible(), items[4]->isVisible()}));

    // The environment flag switches ground and sky together.
    View3D::TexturePoolImpl::create();
    // With the overlay off and items that draw nothing, the glBegin calls counted below can come
    // just from ground and sky.
    scene.setOverlay(false);
    for (bool environment : {true, false}) {
        visibility.environment = environment;
        scene.setVisibility(visibility);
        GlRecorder gl;
        View2D::ScopedGlApi scoped(gl);
        scene.render();
        EXPECT_EQ(environment ? 6u : 0u, gl.count("glBegin")) << environment;
    }
}

// A box of the given half size, its front at z = front, one deep.
std::shared_ptr<View3D::SceneObject> box(double half, double front)
{
    // The base lies 1000 behind the front and is extruded towards positive z, so box(500, 3000)
    // fills z from 2000 to 3000.
    const auto solid = math::geometry3D::extrudePolygon(
        {Point(-half, -half, front - 1000), Point(half, -half, front - 1000), Point(half, half, front - 1000),
         Point(-half, half, front - 1000)},
        Vector(0, 0, 1000));
    View3D::Material grey;
    grey.setAmbient({{0.5f, 0.5f, 0.5f, 1.0f}});
    grey.setDiffuse({{0.5f, 0.5f, 0.5f, 1.0f}});
    return View3D::makeTexturedSceneObject(solid, math::geometry3D::Affine(), grey, 0.001f, true);
}

// Sets up a fresh 200 x 200 context and scene for each test. The context is made current before
// any GL work, and names kept from an earlier context are dropped before drawing starts.
class SceneOnContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.isValid());
        ASSERT_TRUE(context.makeCurrent());
        // Display list names belong to the context that made them; calling an old one here would
        // draw nothing or something else.
        View3D::SceneObject::forgetDisplayLists();
        View3D::TexturePoolImpl::create();
        scene.initGL();
        scene.setOverlay(false);
        View3D::KindVisibility visibility;
        visibility.environment = false;
        scene.setVisibility(visibility);
        View3D::Camera camera;
        camera.lookAt(Point(0, 0, 10000), Point(0, 0, 0), Vector(0, 1, 0));
        camera.setPerspective(30, 1, 100, 100000);
        // No setActiveCamera call follows: the tests below rely on the camera just added being the
        // one in use.
        scene.addCamera(camera);
    }

    // Declared before the scene, so the scene is destroyed first, while the context still exists.
    platform::OffscreenGlContext context{200, 200};
    View3D::Scene scene;
};

TEST_F(SceneOnContext, FrameDrawsVisibleItemsOnTheClearColour)
{
    scene.addItem(box(500, 3000));
    scene.render();
    const auto middle = context.pixel(100, 100);
    // The clear colour is white, so a red value under 200 tells the box from the background.
    EXPECT_LT(middle.r, 200);
    EXPECT_EQ(middle.r, middle.b);  // lit grey
    const auto corner = context.pixel(2, 2);
    EXPECT_EQ(255, corner.r);
    EXPECT_EQ(0, corner.a);
    // Hiding the item takes effect in the next frame, with no applyVisibility call between.
    scene.getItem(0)->setVisible(false);
    scene.render();
    EXPECT_EQ(255, context.pixel(100, 100).r);
}

TEST_F(SceneOnContext, PickReturnsTheNearerOfTwoAndNeverAHiddenOne)
{
    EXPECT_EQ(nullptr, scene.pick(100, 100));
    const auto far = box(1000, 1000);
    const auto near = box(500, 3000);
    scene.addItem(far);
    scene.addItem(near);
    scene.render();
    EXPECT_EQ(near, scene.pick(100, 100));
    // At 30 degrees the near front, 7000 away, shows 1876 to each side, so its half size 500
    // covers 27 pixels. The far front, 9000 away, shows 2412, so 1000 covers 41. An offset of 30
    // falls between the two.
    EXPECT_EQ(far, scene.pick(100 + 30, 100));  // beside the near box, on the far one
    near->setVisible(false);
    // No frame is rendered after hiding, so pick has to look at visibility itself and not reuse
    // the last picture.
    EXPECT_EQ(far, scene.pick(100, 100));
    EXPECT_EQ(nullptr, scene.pick(2, 2));
    // The far box is still hit at this pixel, but it was given no id, so the answer is 0.
    EXPECT_EQ(0, scene.pickId(100, 100));
}

}  // namespace
