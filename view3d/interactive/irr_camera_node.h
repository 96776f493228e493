/*
 * Declares a camera whose view follows from its position, target, up vector and affector, with the
 * resulting matrices and planes cached in a frustum. New values of these are picked up when render
 * next builds the view matrix, whereas the lens setters renew the projection immediately. The
 * camera mode is merely stored: it alters nothing in the camera itself and tells the animator how
 * keys and mouse are to act.
 */
#pragma once
// The one camera of the interactive view: the engine's camera behaviour with
// a 60-degree field of view and the camera mode (0 free, 1 orbit, 2 left,
// 3 right, 4 front, 5 back, 6 top) that the free-view animator reads.
#include <irrlicht.h>

namespace irr3D {

class irrCameraNode : public irr::scene::ICameraSceneNode {
public:
    irrCameraNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
                  const irr::core::vector3df& position = irr::core::vector3df(0, 0, 0),
                  const irr::core::vector3df& lookAt = irr::core::vector3df(0, 0, 100));

    // The value is not checked. The animator singles out 0, for turning by mouse, and 6, for
    // moving along the axes; with other values the keys follow the view and dragging does nothing.
    void setCameraMode(int mode) { cameraMode = mode; }
    int getCameraMode() const { return cameraMode; }

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override;
    void setRotation(const irr::core::vector3df& rotation) override;
    irr::scene::ESCENE_NODE_TYPE getType() const override { return irr::scene::ESNT_CAMERA; }
    irr::scene::ISceneNode* clone(irr::scene::ISceneNode* newParent = nullptr,
                                  irr::scene::ISceneManager* newManager = nullptr) override;

    void setProjectionMatrix(const irr::core::matrix4& projection, bool isOrthogonal = false) override;
    const irr::core::matrix4& getProjectionMatrix() const override;
    const irr::core::matrix4& getViewMatrix() const override;
    void setViewMatrixAffector(const irr::core::matrix4& affector) override { viewAffector = affector; }
    const irr::core::matrix4& getViewMatrixAffector() const override { return viewAffector; }
    bool OnEvent(const irr::SEvent& event) override;
    void setTarget(const irr::core::vector3df& position) override;
    const irr::core::vector3df& getTarget() const override { return target; }
    // Need not have unit length, because buildViewMatrix normalises a copy.
    void setUpVector(const irr::core::vector3df& up) override { upVector = up; }
    const irr::core::vector3df& getUpVector() const override { return upVector; }
    irr::f32 getNearValue() const override { return zNear; }
    irr::f32 getFarValue() const override { return zFar; }
    irr::f32 getAspectRatio() const override { return aspect; }
    irr::f32 getFOV() const override { return fovy; }
    void setNearValue(irr::f32 value) override;
    void setFarValue(irr::f32 value) override;
    void setAspectRatio(irr::f32 value) override;
    void setFOV(irr::f32 value) override;
    // Points into the camera itself, so it is valid as long as the camera lives, and its contents
    // change with each recalculation.
    const irr::scene::SViewFrustum* getViewFrustum() const override { return &frustum; }
    // While this is off, OnEvent passes nothing on and the animator leaves the camera where it is.
    void setInputReceiverEnabled(bool enabled) override { inputReceiverEnabled = enabled; }
    bool isInputReceiverEnabled() const override { return inputReceiverEnabled; }
    // Binding by itself moves nothing; target and rotation are brought into line at the next
    // setTarget or setRotation.
    void bindTargetAndRotation(bool bound) override { targetAndRotationBound = bound; }
    bool getTargetAndRotationBinding() const override { return targetAndRotationBound; }

    void serializeAttributes(irr::io::IAttributes* out,
                             irr::io::SAttributeReadWriteOptions* options = nullptr) const override;
    void deserializeAttributes(irr::io::IAttributes* in,
                               irr::io::SAttributeReadWriteOptions* options = nullptr) override;

    // The view matrix of the next frame, as render builds it.
    irr::core::matrix4 buildViewMatrix() const;

private:
    void recalculateProjectionMatrix();
    // Uses the projection and view matrices as they stand in the frustum, so both must be up to
    // date before the call.
    void recalculateViewArea();

    // In world coordinates, as it is compared with the absolute position.
    irr::core::vector3df target;
    irr::core::vector3df upVector{0.0f, 1.0f, 0.0f};
    irr::f32 fovy = irr::core::PI / 3.0f;
    irr::f32 aspect = 4.0f / 3.0f;
    irr::f32 zNear = 1.0f;
    irr::f32 zFar = 3000.0f;
    // The one place where the current projection and view matrices are kept; the getters return
    // references into it.
    irr::scene::SViewFrustum frustum;
    irr::core::matrix4 viewAffector;
    bool inputReceiverEnabled = true;
    bool targetAndRotationBound = false;
    int cameraMode = 0;
};

}  // namespace irr3D
