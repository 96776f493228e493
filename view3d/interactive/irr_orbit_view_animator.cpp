/*
 * Moves a camera on a sphere round its target, driven by held keys. OnEvent passes key events on
 * with the action flags, and animateNode, called by the engine each frame, turns the flags and the
 * elapsed time into distance, bearing and height angle, then into a position. startFrom sets those
 * three values from a given place, so it belongs before the first animated frame if the camera is
 * not to jump to the defaults.
 */
#include "view3d/interactive/irr_orbit_view_animator.h"

#include <algorithm>
#include <cmath>

#include "view3d/interactive/camera_key_map.h"

namespace irr3D {

namespace {
constexpr irr::f32 kMinDistance = 100.0f;
// Degrees from the upward vertical: never quite overhead nor underneath.
constexpr irr::f32 kMinVertical = 10.0f;
// Keeping 10 degrees off both poles stops the line of sight from becoming parallel to a vertical
// up vector.
constexpr irr::f32 kMaxVertical = 170.0f;
}  // namespace

irrOrbitViewAnimator::irrOrbitViewAnimator(irr::f32 rotate, irr::f32 move, irr::f32 jump, irr::SKeyMap* map,
                                           irr::u32 count, bool noVertical, bool)
    : moveSpeed(move), rotateSpeed(rotate), jumpSpeed(jump), noVerticalMovement(noVertical),
      keyMap(keyMapOf(map, count))
{
}

void irrOrbitViewAnimator::setKeyMap(irr::SKeyMap* map, irr::u32 count)
{
    keyMap.clear();
    for (irr::u32 i = 0; i < count; ++i)
        keyMap.push_back(map[i]);
}

void irrOrbitViewAnimator::startFrom(const irr::core::vector3df& offset)
{
    const irr::f32 length = offset.getLength();
    if (length == 0.0f)
        return;
    distance = std::max(kMinDistance, length);
    horizontalAngle = std::atan2(offset.X, offset.Z) * irr::core::RADTODEG;
    const irr::f32 fromUp = std::acos(irr::core::clamp(offset.Y / length, -1.0f, 1.0f)) * irr::core::RADTODEG;
    verticalAngle = irr::core::clamp(fromUp, kMinVertical, kMaxVertical);
}

bool irrOrbitViewAnimator::OnEvent(const irr::SEvent& event) { return takeKey(keyMap, event, actions); }

void irrOrbitViewAnimator::animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs)
{
    if (!node || node->getType() != irr::scene::ESNT_CAMERA)
        return;
    auto* camera = static_cast<irr::scene::ICameraSceneNode*>(node);
    if (firstUpdate) {
        camera->updateAbsolutePosition();
        lastAnimationTime = timeMs;
        firstUpdate = false;
    }
    // Keys held when input was switched off may be released unseen. The flags are therefore
    // cleared on return, and the first step, whose dt spans the pause, moves nothing.
    if (!camera->isInputReceiverEnabled()) {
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
    // Milliseconds: a 16 ms frame changes the distance by 112 units and an angle by 1.6 degrees.
    // The unsigned difference stays right when the timer wraps.
    const irr::f32 dt = static_cast<irr::f32>(timeMs - lastAnimationTime);
    lastAnimationTime = timeMs;
    if (actions[irr::EKA_MOVE_FORWARD])
        distance -= dt * distanceSpeed;
    if (actions[irr::EKA_MOVE_BACKWARD])
        distance += dt * distanceSpeed;
    if (actions[irr::EKA_STRAFE_LEFT])
        horizontalAngle -= dt * angleSpeed;
    if (actions[irr::EKA_STRAFE_RIGHT])
        horizontalAngle += dt * angleSpeed;
    if (actions[irr::EKA_JUMP_UP])
        verticalAngle -= dt * angleSpeed;
    if (actions[irr::EKA_CROUCH])
        verticalAngle += dt * angleSpeed;
    if (distance < kMinDistance)
        distance = kMinDistance;
    if (verticalAngle < kMinVertical)
        verticalAngle = kMinVertical;
    if (verticalAngle > kMaxVertical)
        verticalAngle = kMaxVertical;
    const irr::f32 v = verticalAngle * irr::core::DEGTORAD;
    const irr::f32 h = horizontalAngle * irr::core::DEGTORAD;
    const irr::core::vector3df t = camera->getTarget();
    camera->setPosition(irr::core::vector3df(t.X + std::sin(h) * distance * std::sin(v), t.Y + std::cos(v) * distance,
                                             t.Z + std::cos(h) * distance * std::sin(v)));
}

irr::scene::ISceneNodeAnimator* irrOrbitViewAnimator::createClone(irr::scene::ISceneNode*, irr::scene::ISceneManager*)
{
    // The clone takes over speeds and keys but not the flight: it starts at the default distance
    // and angles. The caller owns the returned reference.
    auto* clone = new irrOrbitViewAnimator(rotateSpeed, moveSpeed, jumpSpeed, nullptr, 0, noVerticalMovement, false);
    clone->setKeyMap(keyMap);
    return clone;
}

}  // namespace irr3D
