#pragma once
// Flying round the camera's target on a sphere: forward and backward change
// the distance, left and right the bearing, E and Q the height angle.
#include <irrlicht.h>

namespace irr3D {

class irrOrbitViewAnimator : public irr::scene::ISceneNodeAnimatorCameraFPS {
public:
    irrOrbitViewAnimator(irr::f32 rotateSpeed, irr::f32 moveSpeed, irr::f32 jumpSpeed, irr::SKeyMap* keyMap,
                         irr::u32 keyMapSize, bool noVerticalMovement, bool invertY);

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                               irr::scene::ISceneManager* newManager = nullptr) override;
    bool isEventReceiverEnabled() const override { return true; }
    irr::scene::ESCENE_NODE_ANIMATOR_TYPE getType() const override { return irr::scene::ESNAT_CAMERA_FPS; }
    bool hasFinished() const override { return false; }
    bool OnEvent(const irr::SEvent& event) override;

    irr::f32 getMoveSpeed() const override { return moveSpeed; }
    void setMoveSpeed(irr::f32 speed) override { moveSpeed = speed; }
    irr::f32 getRotateSpeed() const override { return rotateSpeed; }
    void setRotateSpeed(irr::f32 speed) override { rotateSpeed = speed; }
    void setKeyMap(irr::SKeyMap* map, irr::u32 count) override;
    void setKeyMap(const irr::core::array<irr::SKeyMap>& map) override { keyMap = map; }
    const irr::core::array<irr::SKeyMap>& getKeyMap() const override { return keyMap; }
    void setVerticalMovement(bool allow) override { noVerticalMovement = !allow; }
    void setInvertMouse(bool) override {}

    // The flight starts from this place relative to the target: its
    // distance, bearing and height angle (within the angle's limits).
    void startFrom(const irr::core::vector3df& offset);

    irr::f32 getDistance() const { return distance; }
    irr::f32 getVerticalAngle() const { return verticalAngle; }

private:
    irr::f32 distance = 10000.0f;
    irr::f32 horizontalAngle = 225.0f;
    irr::f32 verticalAngle = 90.0f;
    irr::f32 distanceSpeed = 7.0f;
    irr::f32 angleSpeed = 0.1f;
    irr::f32 moveSpeed;
    irr::f32 rotateSpeed;
    irr::f32 jumpSpeed;
    bool noVerticalMovement;
    irr::u32 lastAnimationTime = 0;
    irr::core::array<irr::SKeyMap> keyMap;
    bool actions[irr::EKA_COUNT] = {};
    bool firstUpdate = true;
    bool firstInput = true;
};

}  // namespace irr3D
