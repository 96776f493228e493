/*
 * Turns keys and mouse drags into camera movement in two stages. OnEvent only records which
 * actions are held, where the cursor is and whether the left button is down; animateNode then
 * applies this to the camera's position and target, scaling movement by the time since its last
 * step. The direction of view is read back from the camera on each step, so a target set elsewhere
 * in between is respected.
 */
#include "view3d/interactive/irr_free_view_animator.h"

#include "view3d/interactive/camera_key_map.h"
#include "view3d/interactive/irr_camera_node.h"

namespace irr3D {

namespace {
constexpr int kModeFree = 0;
constexpr int kModeTop = 6;
}  // namespace

// The cursor control may be null, which leaves the keys working without mouse turning. Otherwise a
// reference is held until the destructor drops it.
irrFreeViewAnimator::irrFreeViewAnimator(irr::gui::ICursorControl* c, irr::f32 rotate, irr::f32 move, irr::f32 jump,
                                         irr::SKeyMap* map, irr::u32 count, bool noVertical, bool invertY)
    : cursor(c), moveSpeed(move), rotateSpeed(rotate), jumpSpeed(jump), mouseYDirection(invertY ? -1.0f : 1.0f),
      keyMap(keyMapOf(map, count)), noVerticalMovement(noVertical)
{
    if (cursor)
        cursor->grab();
}

irrFreeViewAnimator::~irrFreeViewAnimator()
{
    if (cursor)
        cursor->drop();
}

void irrFreeViewAnimator::setKeyMap(irr::SKeyMap* map, irr::u32 count)
{
    keyMap.clear();
    for (irr::u32 i = 0; i < count; ++i)
        keyMap.push_back(map[i]);
}

// Needs a cursor. The position is read back because whole pixels may not give exactly 0.5; with
// both fields equal, no turn is left over.
void irrFreeViewAnimator::recentre()
{
    cursor->setPosition(0.5f, 0.5f);
    centreCursor = cursor->getRelativePosition();
    cursorPos = centreCursor;
}

bool irrFreeViewAnimator::OnEvent(const irr::SEvent& event)
{
    if (event.EventType == irr::EET_KEY_INPUT_EVENT)
        return takeKey(keyMap, event, actions);
    if (event.EventType == irr::EET_MOUSE_INPUT_EVENT && cursor) {
        switch (event.MouseInput.Event) {
        case irr::EMIE_LMOUSE_PRESSED_DOWN:
            // Starting from the centre keeps the view from jumping by the cursor's distance from
            // it at the moment of the press.
            recentre();
            leftButtonDown = true;
            break;
        case irr::EMIE_LMOUSE_LEFT_UP:
            leftButtonDown = false;
            break;
        case irr::EMIE_MOUSE_MOVED:
            cursorPos = cursor->getRelativePosition();
            break;
        default:
            break;
        }
    }
    // Mouse events are reported as unhandled, so other receivers still get them.
    return false;
}

void irrFreeViewAnimator::animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs)
{
    if (!node || node->getType() != irr::scene::ESNT_CAMERA)
        return;
    auto* camera = static_cast<irr::scene::ICameraSceneNode*>(node);
    if (firstUpdate) {
        camera->updateAbsolutePosition();
        if (cursor)
            recentre();
        // Makes the first time step zero instead of the whole time on the clock.
        lastAnimationTime = timeMs;
        firstUpdate = false;
    }
    if (!camera->isInputReceiverEnabled()) {
        // Key releases do not arrive through the camera while its input is off, so the held
        // actions are cleared when it comes back. The first time step is then long, but with no
        // action set it moves nothing.
        firstInput = true;
        return;
    }
    if (firstInput) {
        for (bool& a : actions)
            a = false;
        firstInput = false;
    }
    irr::scene::ISceneManager* manager = camera->getSceneManager();
    if (manager && manager->getActiveCamera() != camera)
        return;
    // Unsigned difference: a wrap of the millisecond clock still gives the small step.
    const irr::f32 dt = static_cast<irr::f32>(timeMs - lastAnimationTime);
    lastAnimationTime = timeMs;

    irr::core::vector3df pos = camera->getPosition();
    irr::core::vector3df rot = (camera->getTarget() - camera->getAbsolutePosition()).getHorizontalAngle();
    // A camera of another class gives null here: it moves by the keys but has no mode and cannot
    // be turned by dragging.
    auto* ours = dynamic_cast<irrCameraNode*>(camera);
    if (cursor && leftButtonDown && ours && ours->getCameraMode() == kModeFree) {
        if (!irr::core::equals(cursorPos.X, centreCursor.X, 0.000001f) ||
            !irr::core::equals(cursorPos.Y, centreCursor.Y, 0.000001f)) {
            // The offset from the centre is a fraction of the window: cursor X 0.6 at a rotate
            // speed of 100 adds 10 degrees of yaw.
            rot.Y -= (0.5f - cursorPos.X) * rotateSpeed * mouseXDirection;
            rot.X -= (0.5f - cursorPos.Y) * rotateSpeed * mouseYDirection;
            const irr::f32 m = maxVerticalAngle;
            // Pitch runs from 0 downwards and from 360 upwards. With a limit of 88, a pitch of 90
            // becomes 88 and one of 270 becomes 272.
            if (rot.X > m * 2 && rot.X < 360.0f - m)
                rot.X = 360.0f - m;
            else if (rot.X > m && rot.X < 360.0f - m)
                rot.X = m;
            recentre();
        }
        const irr::core::position2d<irr::s32> at = cursor->getPosition();
        const irr::core::dimension2du screen =
            manager && manager->getVideoDriver() ? manager->getVideoDriver()->getScreenSize()
                                                 : irr::core::dimension2du(0, 0);
        // A negative coordinate turns into a huge unsigned one, so a single comparison catches
        // both sides of the screen.
        const auto x = static_cast<irr::u32>(at.X);
        const auto y = static_cast<irr::u32>(at.Y);
        if (x > screen.Width || y > screen.Height)
            recentre();
    }

    // The target is put as far ahead as the camera is from the origin, at least 1, so that adding
    // a large position does not round the direction away.
    irr::core::vector3df target(0.0f, 0.0f, irr::core::max_(1.0f, pos.getLength()));
    irr::core::vector3df moveDir = target;
    irr::core::matrix4 mat;
    mat.setRotationDegrees(irr::core::vector3df(rot.X, rot.Y, 0.0f));
    mat.transformVect(target);
    if (noVerticalMovement) {
        // Turning by yaw alone keeps the movement level and at full speed even when the camera
        // looks down.
        mat.setRotationDegrees(irr::core::vector3df(0.0f, rot.Y, 0.0f));
        mat.transformVect(moveDir);
    } else {
        moveDir = target;
    }
    moveDir.normalize();

    // The speed is in units per millisecond: 2 over 16 ms gives 32 units.
    const irr::f32 step = dt * moveSpeed;
    if (ours && ours->getCameraMode() == kModeTop) {
        // When looking straight down with y as the up vector, the lean in buildViewMatrix puts +x
        // at the top of the picture, and its mirroring puts +z on the right.
        if (actions[irr::EKA_MOVE_FORWARD])
            pos.X += step;
        if (actions[irr::EKA_MOVE_BACKWARD])
            pos.X -= step;
        if (actions[irr::EKA_STRAFE_LEFT])
            pos.Z -= step;
        if (actions[irr::EKA_STRAFE_RIGHT])
            pos.Z += step;
    } else {
        if (actions[irr::EKA_MOVE_FORWARD])
            pos += moveDir * step;
        if (actions[irr::EKA_MOVE_BACKWARD])
            pos -= moveDir * step;
        // This points to the right of the mirrored picture: looking along +z with y up it is -x,
        // which the camera shows on the right.
        irr::core::vector3df side = target.crossProduct(camera->getUpVector());
        if (noVerticalMovement)
            side.Y = 0.0f;
        side.normalize();
        if (actions[irr::EKA_STRAFE_LEFT])
            pos -= side * step;
        if (actions[irr::EKA_STRAFE_RIGHT])
            pos += side * step;
    }
    if (actions[irr::EKA_JUMP_UP])
        pos.Y += step;
    if (actions[irr::EKA_CROUCH])
        pos.Y -= step;
    camera->setPosition(pos);
    // The target is still an offset until the position is added. As pos is relative to the parent,
    // this assumes a parent that does not shift the camera.
    camera->setTarget(target + pos);
}

irr::scene::ISceneNodeAnimator* irrFreeViewAnimator::createClone(irr::scene::ISceneNode*, irr::scene::ISceneManager*)
{
    // The clone shares the cursor control and takes its own reference to it in the constructor; it
    // starts with no action held.
    auto* clone =
        new irrFreeViewAnimator(cursor, rotateSpeed, moveSpeed, jumpSpeed, nullptr, 0, noVerticalMovement, false);
    clone->setKeyMap(keyMap);
    return clone;
}

}  // namespace irr3D
