/*
 * Draws a textured quad, or a trapezoid when its top and bottom widths differ, that turns to face
 * the active camera. Size, edge colours and texture coordinates are kept between frames, while
 * faceCamera() recomputes the corner positions and normals in world space. The node's own render()
 * calls it before drawing, and a batch that has taken over the drawing calls it before copying the
 * corners. The corner order is shared by all of this code: 0 bottom right, 1 top right, 2 top
 * left, 3 bottom left.
 */
#include "view3d/interactive/irr_billboard_scene_node.h"

namespace irr3D {

namespace {
bool nearZero(irr::f32 v) { return irr::core::equals(v, 0.0f, 0.000001f); }
}  // namespace

irrBillboardSceneNode::irrBillboardSceneNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager,
                                             irr::s32 id, const irr::core::vector3df& position,
                                             const irr::core::dimension2d<irr::f32>& s, irr::video::SColor top,
                                             irr::video::SColor bottom)
    : irr::scene::IBillboardSceneNode(parent, manager, id, position)
{
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom right to top left.
    indices[0] = 0;
    indices[1] = 1;
    indices[2] = 2;
    indices[3] = 0;
    indices[4] = 2;
    indices[5] = 3;
    vertices[0].TCoords.set(1.0f, 1.0f);
    vertices[1].TCoords.set(1.0f, 0.0f);
    vertices[2].TCoords.set(0.0f, 0.0f);
    vertices[3].TCoords.set(0.0f, 1.0f);
    vertices[0].Color = bottom;
    vertices[1].Color = top;
    vertices[2].Color = top;
    vertices[3].Color = bottom;
    setSize(s);
}

void irrBillboardSceneNode::OnRegisterSceneNode()
{
    if (IsVisible) {
        // A batched billboard skips its own registration, or it would be drawn twice; its children
        // are still registered below.
        if (!drawnByBatch)
            SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_AUTOMATIC);
        ISceneNode::OnRegisterSceneNode();
    }
}

// Builds the corners from two half-axes lying across the view direction. For up (0,1,0) and view
// (0,0,1), horizontal is (1,0,0) and vertical is (0,-1,0): vertical points down the screen, which
// is why adding it gives the bottom corners.
void irrBillboardSceneNode::faceCamera(const irr::scene::ICameraSceneNode& camera)
{
    const irr::core::vector3df pos = getAbsolutePosition();
    irr::core::vector3df view = camera.getTarget() - camera.getAbsolutePosition();
    view.normalize();
    irr::core::vector3df up = camera.getUpVector();
    irr::core::vector3df horizontal = up.crossProduct(view);
    // Looking straight along the up vector makes the cross product zero. Swapping X and Y gives a
    // usable axis instead: up (0,1,0) becomes (1,0,0).
    if (horizontal.getLength() == 0.0f)
        horizontal.set(up.Y, up.X, up.Z);
    horizontal.normalize();
    // Taken while horizontal still has unit length; the next line scales it to half the bottom
    // width.
    irr::core::vector3df topHorizontal = horizontal * 0.5f * topEdgeWidth;
    horizontal *= 0.5f * size.Width;
    irr::core::vector3df vertical = horizontal.crossProduct(view);
    vertical.normalize();
    vertical *= 0.5f * size.Height;
    // Reversed only after vertical has been derived from it, so that the normals point back
    // towards the viewer.
    view *= -1.0f;
    for (auto& v : vertices)
        v.Normal = view;
    vertices[0].Pos = pos + horizontal + vertical;
    vertices[1].Pos = pos + topHorizontal - vertical;
    vertices[2].Pos = pos - topHorizontal - vertical;
    vertices[3].Pos = pos - horizontal + vertical;
}

void irrBillboardSceneNode::render()
{
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    irr::scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
    if (!driver || !camera)
        return;
    faceCamera(*camera);
    if (DebugDataVisible & irr::scene::EDS_BBOX) {
        // The bounding box is in the node's local space and needs its transform, unlike the quad
        // below, whose corners are already in world space.
        driver->setTransform(irr::video::ETS_WORLD, AbsoluteTransformation);
        irr::video::SMaterial m;
        m.Lighting = false;
        driver->setMaterial(m);
        driver->draw3DBox(boundingBox, irr::video::SColor(0, 208, 195, 152));
    }
    driver->setTransform(irr::video::ETS_WORLD, irr::core::IdentityMatrix);
    driver->setMaterial(material);
    driver->drawIndexedTriangleList(vertices, 4, indices, 2);
}

void irrBillboardSceneNode::setSize(const irr::core::dimension2d<irr::f32>& s)
{
    size = s;
    if (nearZero(size.Width))
        size.Width = 1.0f;
    // This overload makes a rectangle, discarding any separate top width set earlier.
    topEdgeWidth = size.Width;
    if (nearZero(size.Height))
        size.Height = 1.0f;
    // The box is a cube around the node's position, independent of the facing: width 2 and height
    // 4 give a half-side of 1.
    const irr::f32 a = (size.Width + size.Height) / 6.0f;
    boundingBox.MinEdge.set(-a, -a, -a);
    boundingBox.MaxEdge.set(a, a, a);
}

void irrBillboardSceneNode::setSize(irr::f32 height, irr::f32 bottomEdgeWidth, irr::f32 topWidth)
{
    size.set(bottomEdgeWidth, height);
    topEdgeWidth = topWidth;
    if (nearZero(size.Height))
        size.Height = 1.0f;
    // Widths are replaced only when both are near zero, so a zero top edge over a wider bottom
    // remains and yields a triangle.
    if (nearZero(size.Width) && nearZero(topEdgeWidth)) {
        size.Width = 1.0f;
        topEdgeWidth = 1.0f;
    }
    // The wider edge decides the cube: height 3, bottom 1 and top 3 give (3 + 3) / 6 = 1.
    const irr::f32 a = (size.Height + irr::core::max_(size.Width, topEdgeWidth)) / 6.0f;
    boundingBox.MinEdge.set(-a, -a, -a);
    boundingBox.MaxEdge.set(a, a, a);
}

void irrBillboardSceneNode::getSize(irr::f32& height, irr::f32& bottomEdgeWidth, irr::f32& topWidth) const
{
    height = size.Height;
    bottomEdgeWidth = size.Width;
    topWidth = topEdgeWidth;
}

void irrBillboardSceneNode::setColor(const irr::video::SColor& overall)
{
    for (auto& v : vertices)
        v.Color = overall;
}

void irrBillboardSceneNode::setColor(const irr::video::SColor& top, const irr::video::SColor& bottom)
{
    vertices[0].Color = bottom;
    vertices[1].Color = top;
    vertices[2].Color = top;
    vertices[3].Color = bottom;
}

void irrBillboardSceneNode::getColor(irr::video::SColor& top, irr::video::SColor& bottom) const
{
    // Vertices 1 and 0 stand for their whole edges, because the colour setters give both corners
    // of an edge the same colour.
    top = vertices[1].Color;
    bottom = vertices[0].Color;
}

irr::scene::ISceneNode* irrBillboardSceneNode::clone(irr::scene::ISceneNode* newParent,
                                                    irr::scene::ISceneManager* newManager)
{
    if (!newParent)
        newParent = Parent;
    if (!newManager)
        newManager = SceneManager;
    auto* node = new irrBillboardSceneNode(newParent, newManager, ID, RelativeTranslation, size,
                                           irr::video::SColor(0xFFFFFFFF), irr::video::SColor(0xFFFFFFFF));
    node->cloneMembers(this, newManager);
    node->material = material;
    // Must follow construction, since the constructor sets the top width equal to the bottom
    // width.
    node->topEdgeWidth = topEdgeWidth;
    // The parent holds its own reference, so the creation reference is released here. Without a
    // parent it is kept, and the caller owns the node.
    if (newParent)
        node->drop();
    return node;
}

void irrBillboardSceneNode::serializeAttributes(irr::io::IAttributes* out,
                                                irr::io::SAttributeReadWriteOptions* options) const
{
    IBillboardSceneNode::serializeAttributes(out, options);
    out->addFloat("Width", size.Width);
    out->addFloat("TopEdgeWidth", topEdgeWidth);
    out->addFloat("Height", size.Height);
    out->addColor("Shade_Top", vertices[1].Color);
    out->addColor("Shade_Down", vertices[0].Color);
}

void irrBillboardSceneNode::deserializeAttributes(irr::io::IAttributes* in,
                                                  irr::io::SAttributeReadWriteOptions* options)
{
    IBillboardSceneNode::deserializeAttributes(in, options);
    size.Width = in->getAttributeAsFloat("Width");
    size.Height = in->getAttributeAsFloat("Height");
    if (in->existsAttribute("TopEdgeWidth")) {
        topEdgeWidth = in->getAttributeAsFloat("TopEdgeWidth");
        // Differing widths go through the three-value overload, because the other one would
        // overwrite the top width just read.
        if (size.Width != topEdgeWidth)
            setSize(size.Height, size.Width, topEdgeWidth);
    } else {
        // Data without a top width is read as a rectangle.
        setSize(size);
    }
    vertices[1].Color = in->getAttributeAsColor("Shade_Top");
    vertices[0].Color = in->getAttributeAsColor("Shade_Down");
    // Two colours are stored for four corners, so each is copied to the other end of its edge.
    vertices[2].Color = vertices[1].Color;
    vertices[3].Color = vertices[0].Color;
}

}  // namespace irr3D
