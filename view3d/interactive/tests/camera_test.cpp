/*
 * Checks the camera's lens and handedness, then the two animators that move it, without drawing
 * anything. The camera tests build a node with no scene manager and project points through its
 * matrices. The animator tests hang a camera in a null-driver scene, feed it key and mouse events,
 * and step time by hand through frame, so distances and angles can be worked out exactly. An
 * animator's first frame sets its clock, which is why each test runs one before pressing anything.
 */
#include <cmath>

#include "view3d/interactive/irr_camera_node.h"
#include "view3d/interactive/irr_free_view_animator.h"
#include "view3d/interactive/irr_orbit_view_animator.h"
#include "view3d/interactive/tests/null_device.h"

namespace {

using irr::core::vector3df;
using irr3d_test::FakeCursor;
using irr3d_test::NullDeviceTest;

TEST(CameraNode, LensDefaultsWithoutDriver)
{
    irr3D::irrCameraNode camera(nullptr, nullptr, -1);
    EXPECT_FLOAT_EQ(camera.getFOV(), 1.0471976f);
    EXPECT_FLOAT_EQ(camera.getNearValue(), 1.0f);
    EXPECT_FLOAT_EQ(camera.getFarValue(), 3000.0f);
    EXPECT_FLOAT_EQ(camera.getAspectRatio(), 4.0f / 3.0f);
}

// The line of sight is parallel to the up vector here, so their cross product is zero and
// normalising it carelessly would give no usable axes. The view must be finite and not the
// identity, and the stored up vector must stay as it was.
TEST(CameraNode, TargetStraightAboveStillGivesAView)
{
    irr3D::irrCameraNode camera(nullptr, nullptr, -1, vector3df(0, 0, 0), vector3df(0, 1000, 0));
    const irr::core::matrix4 view = camera.buildViewMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(std::isfinite(view[i])) << i;
    EXPECT_NE(view, irr::core::matrix4());
    EXPECT_EQ(camera.getUpVector(), vector3df(0, 1, 0));
}

// Where the camera's picture shows a world point: x from -1 (left edge) to
// 1 (right edge), y from -1 (bottom) to 1 (top).
std::pair<irr::f32, irr::f32> onScreen(const irr3D::irrCameraNode& camera, const vector3df& p)
{
    // Irrlicht's product applies the right-hand matrix first: view, then projection. Dividing by
    // clip[3] gives screen coordinates, meaningful only for points in front of the camera.
    irr::core::matrix4 m = camera.getProjectionMatrix();
    m *= camera.buildViewMatrix();
    irr::f32 clip[4];
    m.transformVect(clip, p);
    return {clip[0] / clip[3], clip[1] / clip[3]};
}

TEST(CameraNode, ShowsTheRightHandedModelNotItsMirror)
{
    // From the plan's bottom looking up the plan (along the model's x), the
    // plan's right (the model's z) is on the right and up is up.
    irr3D::irrCameraNode front(nullptr, nullptr, -1, vector3df(-10000, 0, 0), vector3df(0, 0, 0));
    // A plain left-handed look-at would put +z on the left: up cross forward is (0, 1, 0) x (1, 0,
    // 0) = (0, 0, -1). At distance 10000 the 60 degree lens is 5774 high and 7698 wide from the
    // middle, so 1000 units come to about 0.13 across and 0.17 up, just over the bound of 0.1.
    EXPECT_GT(onScreen(front, vector3df(0, 0, 1000)).first, 0.1f);
    EXPECT_GT(onScreen(front, vector3df(0, 1000, 0)).second, 0.1f);
    // From above with the model's x up the picture, as the plan shows it.
    irr3D::irrCameraNode top(nullptr, nullptr, -1, vector3df(0, 10000, 0), vector3df(0, 0, 0));
    // Looking straight down, the default up vector would lie along the line of sight and leave the
    // picture's turn undefined.
    top.setUpVector(vector3df(1, 0, 0));
    EXPECT_GT(onScreen(top, vector3df(0, 0, 1000)).first, 0.1f);
    EXPECT_GT(onScreen(top, vector3df(1000, 0, 0)).second, 0.1f);
}

class CameraAnimators : public NullDeviceTest {
protected:
    void SetUp() override
    {
        NullDeviceTest::SetUp();
        camera = new irr3D::irrCameraNode(manager->getRootSceneNode(), manager, -1, vector3df(0, 0, 0),
                                          vector3df(0, 0, 1000));
        // The root node holds its own reference, so the pointer stays valid until the scene goes
        // away with the device in TearDown.
        camera->drop();
        manager->setActiveCamera(camera);
    }
    irr3D::irrFreeViewAnimator* freeAnimator(int mode)
    {
        camera->setCameraMode(mode);
        auto* a = new irr3D::irrFreeViewAnimator(&cursor, 100.0f, 0.5f, 0.0f, nullptr, 0, false, false);
        a->setInvertMouseX(true);
        a->setMoveSpeed(5.0f);
        camera->addAnimator(a);
        a->drop();
        return a;
    }
    void key(irr::EKEY_CODE code, bool down)
    {
        // An SEvent starts out uninitialised, so the key fields are filled in one by one.
        irr::SEvent e;
        e.EventType = irr::EET_KEY_INPUT_EVENT;
        e.KeyInput.Key = code;
        e.KeyInput.PressedDown = down;
        e.KeyInput.Char = 0;
        e.KeyInput.Shift = false;
        e.KeyInput.Control = false;
        camera->OnEvent(e);
    }
    void mouse(irr::EMOUSE_INPUT_EVENT what)
    {
        irr::SEvent e;
        e.EventType = irr::EET_MOUSE_INPUT_EVENT;
        e.MouseInput.Event = what;
        e.MouseInput.X = 0;
        e.MouseInput.Y = 0;
        // The camera must report mouse events as not handled, so that others can still receive
        // them. The coordinates stay 0 because the tests place the pointer through cursor.
        EXPECT_FALSE(camera->OnEvent(e));
    }
    void frame(irr::u32 t)
    {
        for (irr::scene::ISceneNodeAnimator* a : camera->getAnimators())
            a->animateNode(camera, t);
        // No scene manager runs here to refresh the absolute position, which yaw and the tests
        // read after a move.
        camera->updateAbsolutePosition();
    }
    irr::f32 yaw() const { return (camera->getTarget() - camera->getAbsolutePosition()).getHorizontalAngle().Y; }

    FakeCursor cursor;
    irr3D::irrCameraNode* camera = nullptr;
};

TEST_F(CameraAnimators, FreeViewMovesFiveUnitsPerMillisecond)
{
    freeAnimator(0);
    frame(1000);
    EXPECT_EQ(camera->getPosition(), vector3df(0, 0, 0));  // the first frame only starts the clock
    key(irr::KEY_KEY_W, true);
    // 100 ms at 5 units each make 500.
    frame(1100);
    EXPECT_NEAR(camera->getPosition().Z, 500.0f, 1e-3f);
    key(irr::KEY_KEY_W, false);
    key(irr::KEY_KEY_E, true);
    frame(1200);
    EXPECT_NEAR(camera->getPosition().Y, 500.0f, 1e-3f);
}

// The camera still looks along +z from SetUp, so a move along +x shows that mode 6 does not follow
// the line of sight.
TEST_F(CameraAnimators, TopViewMovesAlongWorldAxes)
{
    freeAnimator(6);
    frame(0);
    key(irr::KEY_UP, true);
    frame(100);
    EXPECT_NEAR(camera->getPosition().X, 500.0f, 1e-3f);
    EXPECT_NEAR(camera->getPosition().Z, 0.0f, 1e-3f);
}

TEST_F(CameraAnimators, SidewaysKeysMoveTheCameraThatWayOnScreen)
{
    // What stood in the middle of the picture moves the other way.
    freeAnimator(0);
    frame(0);
    key(irr::KEY_LEFT, true);
    frame(100);
    key(irr::KEY_LEFT, false);
    EXPECT_GT(onScreen(*camera, vector3df(0, 0, 1000)).first, 0.01f);

    // A new animator begins with no keys held and a clock not yet started, so the second half owes
    // nothing to the first.
    camera->removeAnimators();
    camera->setPosition(vector3df(0, 10000, 0));
    camera->setTarget(vector3df(0, 0, 0));
    camera->setUpVector(vector3df(1, 0, 0));
    camera->updateAbsolutePosition();
    freeAnimator(6);
    frame(0);
    key(irr::KEY_KEY_D, true);
    frame(100);
    EXPECT_LT(onScreen(*camera, vector3df(0, 0, 0)).first, -0.01f);
}

TEST_F(CameraAnimators, QuarterWidthDragTurnsTwentyFiveDegreesLeftInFreeModeOnly)
{
    for (int mode : {0, 2}) {
        camera->removeAnimators();
        camera->setPosition(vector3df(0, 0, 0));
        camera->setTarget(vector3df(0, 0, 1000));
        camera->updateAbsolutePosition();
        freeAnimator(mode);
        frame(0);
        const irr::f32 before = yaw();
        mouse(irr::EMIE_LMOUSE_PRESSED_DOWN);
        cursor.relative.set(0.75f, 0.5f);
        mouse(irr::EMIE_MOUSE_MOVED);
        frame(10);
        // Adding 360 before the remainder keeps a left turn positive across zero: from 0 to 335
        // degrees gives 0 - 335 + 360 = 25.
        const irr::f32 turned = std::fmod(before - yaw() + 360.0f, 360.0f);
        EXPECT_NEAR(turned, mode == 0 ? 25.0f : 0.0f, 1e-2f) << mode;
        mouse(irr::EMIE_LMOUSE_LEFT_UP);
    }
}

TEST_F(CameraAnimators, PitchStopsAtEightyEightDegrees)
{
    freeAnimator(0);
    frame(0);
    mouse(irr::EMIE_LMOUSE_PRESSED_DOWN);
    for (irr::u32 t = 1; t < 20; ++t) {
        // The pointer is put back at the bottom edge before every one of the 19 steps, so the drag
        // goes on until the limit holds it.
        cursor.relative.set(0.5f, 1.0f);
        mouse(irr::EMIE_MOUSE_MOVED);
        frame(t);
    }
    const vector3df d = (camera->getTarget() - camera->getAbsolutePosition()).normalize();
    // The arcsine of a unit vector's Y is its elevation. The two bounds together demand that the
    // limit is reached as well as kept.
    EXPECT_LE(std::fabs(std::asin(d.Y)) * irr::core::RADTODEG, 88.01f);
    EXPECT_GE(std::fabs(std::asin(d.Y)) * irr::core::RADTODEG, 87.99f);
}

TEST_F(CameraAnimators, ClockWrapGivesTheSmallStep)
{
    freeAnimator(0);
    frame(0xFFFFFFF0u);
    key(irr::KEY_KEY_W, true);
    // Unsigned subtraction carries over the wrap: 0x0A - 0xFFFFFFF0 is 10 + 16 = 26. A signed or
    // widened difference would throw the camera far away.
    frame(0x0000000Au);  // 26 ms later
    EXPECT_NEAR(camera->getPosition().Z, 26.0f * 5.0f, 1e-3f);
}

TEST_F(CameraAnimators, OrbitStartsLevelAndKeepsItsLimits)
{
    camera->setTarget(vector3df(0, 0, 0));
    auto* orbit = new irr3D::irrOrbitViewAnimator(100.0f, 0.5f, 0.0f, nullptr, 0, false, false);
    orbit->setMoveSpeed(5.0f);
    camera->addAnimator(orbit);
    orbit->drop();
    frame(0);
    // 7071.07 is 10000 / sqrt(2): the orbit starts 10000 from the target, on the diagonal between
    // -x and -z and at the target's height.
    EXPECT_NEAR(camera->getPosition().X, -7071.07f, 0.05f);
    EXPECT_NEAR(camera->getPosition().Y, 0.0f, 0.05f);
    EXPECT_NEAR(camera->getPosition().Z, -7071.07f, 0.05f);

    key(irr::KEY_KEY_W, true);
    // Long frames drive each value into its stop: 100 for the distance, then 10 and 170 degrees,
    // which lie 80 either side of 90. Each key is released before the next, so that only one acts
    // at a time.
    frame(2000);
    EXPECT_FLOAT_EQ(orbit->getDistance(), 100.0f);
    key(irr::KEY_KEY_W, false);
    key(irr::KEY_KEY_E, true);
    frame(4000);
    EXPECT_FLOAT_EQ(orbit->getVerticalAngle(), 10.0f);
    key(irr::KEY_KEY_E, false);
    key(irr::KEY_KEY_Q, true);
    frame(8000);
    EXPECT_FLOAT_EQ(orbit->getVerticalAngle(), 170.0f);
    // The check sits in the helper: with the orbit animator too, a press must come back as not
    // handled.
    mouse(irr::EMIE_LMOUSE_PRESSED_DOWN);
}

}  // namespace
