/*
 * Declares an animator that takes input in OnEvent and spends it in animateNode, the held actions,
 * button state and cursor position being the state they share. New speeds, key maps and directions
 * take effect with the next event or step.
 */
#pragma once
// Walking camera: the movement keys go along the view or sideways, E and Q
// straight up and down; in mode 0 dragging with the left button turns the
// view; in the top view (mode 6) the keys move along the world axes.
#include <irrlicht.h>

namespace irr3D {

class irrFreeViewAnimator : public irr::scene::ISceneNodeAnimatorCameraFPS {
public:
    irrFreeViewAnimator(irr::gui::ICursorControl* cursor, irr::f32 rotateSpeed, irr::f32 moveSpeed,
                        irr::f32 jumpSpeed, irr::SKeyMap* keyMap, irr::u32 keyMapSize, bool noVerticalMovement,
                        bool invertY);
    ~irrFreeViewAnimator() override;

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                               irr::scene::ISceneManager* newManager = nullptr) override;
    // Must be true, because the camera passes events only to animators that say so.
    bool isEventReceiverEnabled() const override { return true; }
    irr::scene::ESCENE_NODE_ANIMATOR_TYPE getType() const override { return irr::scene::ESNAT_CAMERA_FPS; }
    bool OnEvent(const irr::SEvent& event) override;

    irr::f32 getMoveSpeed() const override { return moveSpeed; }
    void setMoveSpeed(irr::f32 speed) override { moveSpeed = speed; }
    irr::f32 getRotateSpeed() const override { return rotateSpeed; }
    void setRotateSpeed(irr::f32 speed) override { rotateSpeed = speed; }
    // Replaces the whole map with copies of the entries; a count of 0 empties it without reading
    // the pointer.
    void setKeyMap(irr::SKeyMap* map, irr::u32 count) override;
    void setKeyMap(const irr::core::array<irr::SKeyMap>& map) override { keyMap = map; }
    const irr::core::array<irr::SKeyMap>& getKeyMap() const override { return keyMap; }
    void setVerticalMovement(bool allow) override { noVerticalMovement = !allow; }
    void setInvertMouse(bool invert) override { mouseYDirection = invert ? -1.0f : 1.0f; }
    void setInvertMouseX(bool invert) { mouseXDirection = invert ? -1.0f : 1.0f; }

private:
    void recentre();

    irr::gui::ICursorControl* cursor;
    // In degrees. Staying below 90 keeps a dragged view from becoming parallel to a vertical up
    // vector.
    irr::f32 maxVerticalAngle = 88.0f;
    irr::f32 moveSpeed;
    // Degrees for a drag across the full window width or height.
    irr::f32 rotateSpeed;
    irr::f32 jumpSpeed;
    irr::f32 mouseYDirection;
    irr::f32 mouseXDirection = 1.0f;
    irr::u32 lastAnimationTime = 0;
    irr::core::array<irr::SKeyMap> keyMap;
    // Both cursor positions are fractions of the window, and their difference tells whether there
    // is a turn to apply.
    irr::core::position2d<irr::f32> centreCursor;
    irr::core::position2d<irr::f32> cursorPos;
    // Indexed by the engine's key actions; true while the action is held.
    bool actions[irr::EKA_COUNT] = {};
    bool leftButtonDown = false;
    bool firstUpdate = true;
    // Set again whenever input is found switched off, so that the next active step clears the
    // actions.
    bool firstInput = true;
    bool noVerticalMovement;
};

}  // namespace irr3D
