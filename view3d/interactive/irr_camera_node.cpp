/*
 * Keeps the projection and view matrices in one frustum and derives its clipping planes from their
 * product. A change to the lens values rebuilds the projection at once, while the view matrix is
 * built in render from position, target, up vector and affector and then handed to the driver. The
 * matrix read through getViewMatrix is therefore that of the last frame drawn, and buildViewMatrix
 * gives the coming one. Input events pass through to the animators, which steer the camera by its
 * position and target.
 */
#include "view3d/interactive/irr_camera_node.h"

namespace irr3D {

// The aspect ratio comes from the render target, so 1600 x 800 gives 2; without a driver, or with
// a height of zero, the default of 4/3 stays.
irrCameraNode::irrCameraNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
                             const irr::core::vector3df& position, const irr::core::vector3df& lookAt)
    : ICameraSceneNode(parent, manager, id, position), target(lookAt)
{
    irr::video::IVideoDriver* driver = manager ? manager->getVideoDriver() : nullptr;
    if (driver) {
        const irr::core::dimension2du size = driver->getCurrentRenderTargetSize();
        if (size.Height != 0)
            aspect = static_cast<irr::f32>(size.Width) / static_cast<irr::f32>(size.Height);
    }
    recalculateProjectionMatrix();
    recalculateViewArea();
}

// The given matrix lasts until a lens value is set or attributes are read, since both build a
// perspective projection over it. The clipping planes follow at the next render.
void irrCameraNode::setProjectionMatrix(const irr::core::matrix4& projection, bool orthogonal)
{
    IsOrthogonal = orthogonal;
    frustum.getTransform(irr::video::ETS_PROJECTION) = projection;
}

const irr::core::matrix4& irrCameraNode::getProjectionMatrix() const
{
    return frustum.getTransform(irr::video::ETS_PROJECTION);
}

const irr::core::matrix4& irrCameraNode::getViewMatrix() const { return frustum.getTransform(irr::video::ETS_VIEW); }

bool irrCameraNode::OnEvent(const irr::SEvent& event)
{
    if (!inputReceiverEnabled)
        return false;
    // The first animator that reports the event as handled ends the loop; the later ones do not
    // see it.
    for (irr::scene::ISceneNodeAnimator* animator : Animators)
        if (animator->isEventReceiverEnabled() && animator->OnEvent(event))
            return true;
    return false;
}

void irrCameraNode::setTarget(const irr::core::vector3df& position)
{
    target = position;
    if (targetAndRotationBound) {
        const irr::core::vector3df toTarget = target - getAbsolutePosition();
        // The base class version is called on purpose: this class's setRotation would move the
        // target just set to one unit in front of the camera.
        ISceneNode::setRotation(toTarget.getHorizontalAngle());
    }
}

// The view matrix is built from position and target, so the rotation turns the view only while the
// two are bound; the target is then put one unit ahead in the new direction.
void irrCameraNode::setRotation(const irr::core::vector3df& rotation)
{
    if (targetAndRotationBound)
        target = getAbsolutePosition() + rotation.rotationToDirection();
    ISceneNode::setRotation(rotation);
}

void irrCameraNode::setNearValue(irr::f32 value)
{
    zNear = value;
    recalculateProjectionMatrix();
}

void irrCameraNode::setFarValue(irr::f32 value)
{
    zFar = value;
    recalculateProjectionMatrix();
}

void irrCameraNode::setAspectRatio(irr::f32 value)
{
    aspect = value;
    recalculateProjectionMatrix();
}

void irrCameraNode::setFOV(irr::f32 value)
{
    fovy = value;
    recalculateProjectionMatrix();
}

void irrCameraNode::recalculateProjectionMatrix()
{
    // The field of view is vertical and in radians. The aspect must not be zero and the near and
    // far values must differ, because the projection divides by the aspect and by their
    // difference.
    frustum.getTransform(irr::video::ETS_PROJECTION).buildProjectionMatrixPerspectiveFovLH(fovy, aspect, zNear, zFar);
}

void irrCameraNode::OnRegisterSceneNode()
{
    // The camera pass is drawn before the other passes, so they find the driver's view already
    // set. An inactive camera skips it but still lets its children register.
    if (SceneManager->getActiveCamera() == this)
        SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_CAMERA);
    ISceneNode::OnRegisterSceneNode();
}

irr::core::matrix4 irrCameraNode::buildViewMatrix() const
{
    const irr::core::vector3df pos = getAbsolutePosition();
    irr::core::vector3df direction = target - pos;
    if (direction.getLength() != 0.0f)
        direction.normalize();
    irr::core::vector3df up = upVector;
    if (up.getLength() != 0.0f)
        up.normalize();
    // Looking straight along the up vector leaves no sideways axis: lean
    // the up vector for this frame only.
    if (irr::core::equals(irr::core::abs_<irr::f32>(direction.dotProduct(up)), 1.0f, 0.000001f))
        up.X += 0.5f;
    irr::core::matrix4 view;
    view.buildCameraLookAtMatrixLH(pos, target, up);
    // The affector acts on world points before the look-at matrix does; as an identity matrix it
    // changes nothing.
    view *= viewAffector;
    // The scene is the model, right-handed with y up, and the engine's eye
    // space is left-handed: as built, the picture would show the house's
    // mirror image, the plan's left on the right. Turning the eye's x axis
    // round shows it as the plan does. The nodes wind their outer faces for
    // this view: seen from outside, they run clockwise on screen, the
    // engine's front.
    for (int row = 0; row < 4; ++row)
        view(row, 0) = -view(row, 0);
    // Column 0 holds what goes into the eye's x, its translation included, so a point at eye x 2
    // ends at -2 while y and depth stay as they were.
    return view;
}

void irrCameraNode::render()
{
    // The view matrix has to be stored first: the planes computed next, used for culling, must
    // belong to the same mirrored view that the driver receives.
    frustum.getTransform(irr::video::ETS_VIEW) = buildViewMatrix();
    recalculateViewArea();
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    if (driver) {
        driver->setTransform(irr::video::ETS_PROJECTION, frustum.getTransform(irr::video::ETS_PROJECTION));
        driver->setTransform(irr::video::ETS_VIEW, frustum.getTransform(irr::video::ETS_VIEW));
    }
}

void irrCameraNode::recalculateViewArea()
{
    frustum.cameraPosition = getAbsolutePosition();
    irr::core::matrix4 m(irr::core::matrix4::EM4CONST_NOTHING);
    // The product applies the view first and then the projection. It writes all sixteen values,
    // which is why m may start uninitialised.
    m.setbyproduct_nocheck(frustum.getTransform(irr::video::ETS_PROJECTION),
                           frustum.getTransform(irr::video::ETS_VIEW));
    frustum.setFrom(m);
}

const irr::core::aabbox3d<irr::f32>& irrCameraNode::getBoundingBox() const { return frustum.getBoundingBox(); }

irr::scene::ISceneNode* irrCameraNode::clone(irr::scene::ISceneNode* newParent, irr::scene::ISceneManager* newManager)
{
    if (!newParent)
        newParent = Parent;
    if (!newManager)
        newManager = SceneManager;
    auto* node = new irrCameraNode(newParent, newManager, ID, RelativeTranslation, target);
    node->ISceneNode::cloneMembers(this, newManager);
    node->IsOrthogonal = IsOrthogonal;
    node->target = target;
    node->upVector = upVector;
    node->fovy = fovy;
    node->aspect = aspect;
    node->zNear = zNear;
    node->zFar = zFar;
    // The constructor has computed a projection from the render target; copying the frustum puts
    // back this camera's own, even one given through setProjectionMatrix.
    node->frustum = frustum;
    node->viewAffector = viewAffector;
    node->inputReceiverEnabled = inputReceiverEnabled;
    node->targetAndRotationBound = targetAndRotationBound;
    // The parent holds its own reference, so the one from new is released here. Without a parent
    // the caller receives that reference and must drop it.
    if (newParent)
        node->drop();
    return node;
}

void irrCameraNode::serializeAttributes(irr::io::IAttributes* out, irr::io::SAttributeReadWriteOptions* options) const
{
    ISceneNode::serializeAttributes(out, options);
    out->addBool("IsOrthogonal", IsOrthogonal);
    out->addVector3d("Target", target);
    out->addVector3d("UpVector", upVector);
    out->addFloat("Fovy", fovy);
    out->addFloat("Aspect", aspect);
    out->addFloat("ZNear", zNear);
    out->addFloat("ZFar", zFar);
    out->addBool("Binding", targetAndRotationBound);
    out->addBool("ReceiveInput", inputReceiverEnabled);
}

// The names must match those in serializeAttributes. IsOrthogonal and ReceiveInput keep their
// present values when absent; the others are read unconditionally and should be there. The
// projection is rebuilt before the view area, which is computed from it.
void irrCameraNode::deserializeAttributes(irr::io::IAttributes* in, irr::io::SAttributeReadWriteOptions* options)
{
    ISceneNode::deserializeAttributes(in, options);
    if (in->existsAttribute("IsOrthogonal"))
        IsOrthogonal = in->getAttributeAsBool("IsOrthogonal");
    target = in->getAttributeAsVector3d("Target");
    upVector = in->getAttributeAsVector3d("UpVector");
    fovy = in->getAttributeAsFloat("Fovy");
    aspect = in->getAttributeAsFloat("Aspect");
    zNear = in->getAttributeAsFloat("ZNear");
    zFar = in->getAttributeAsFloat("ZFar");
    targetAndRotationBound = in->getAttributeAsBool("Binding");
    if (in->existsAttribute("ReceiveInput"))
        inputReceiverEnabled = in->getAttributeAsBool("ReceiveInput");
    recalculateProjectionMatrix();
    recalculateViewArea();
}

}  // namespace irr3D
