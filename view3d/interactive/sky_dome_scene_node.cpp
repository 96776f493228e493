/*
 * Builds the dome's grid of vertices once, in the constructor, and draws that same buffer whenever
 * the scene manager calls render. The vertices lie in columns from the zenith down, and the index
 * list depends on that order to join each column to the next. The share of the sphere is clamped
 * in the member itself, so a clone starts from the clamped value.
 */
#include "view3d/interactive/sky_dome_scene_node.h"

#include <cmath>

#include "view3d/interactive/irr_conversions.h"

namespace irr3D {

CSkyDomeSceneNode::CSkyDomeSceneNode(irr::video::ITexture* texture, irr::u32 h, irr::u32 v, irr::f32 texPercent,
                                     irr::f32 spherePercent, irr::f32 r, irr::scene::ISceneNode* parent,
                                     irr::scene::ISceneManager* manager, irr::s32 id)
    : ISceneNode(parent, manager, id), buffer(newStaticBuffer()), horizontalResolution(h), verticalResolution(v),
      texturePercentage(texPercent), spherePercentage(spherePercent), radius(r)
{
    // The bounding box stays a single point at the origin; culling by it would drop the dome
    // whenever that point left the view.
    setAutomaticCulling(irr::scene::EAC_OFF);
    buffer->Material.Lighting = false;
    buffer->Material.ZWriteEnable = false;
    // Seen from inside, its triangles turn their backs to the camera under
    // the engine's clockwise front faces: both sides are drawn.
    buffer->Material.BackfaceCulling = false;
    buffer->Material.setTexture(0, texture);
    buffer->BoundingBox.reset(0.0f, 0.0f, 0.0f);
    generateMesh();
}

CSkyDomeSceneNode::~CSkyDomeSceneNode() { buffer->drop(); }

// Both resolutions are divisors and must be at least 1. The indices have 16 bits, so (h + 1) * (v
// + 1) may not exceed 65536.
void CSkyDomeSceneNode::generateMesh()
{
    buffer->Vertices.clear();
    buffer->Indices.clear();
    const irr::u32 h = horizontalResolution;
    const irr::u32 v = verticalResolution;
    const irr::f32 azimuthStep = 6.2831855f / static_cast<irr::f32>(h);
    if (spherePercentage < 0.0f)
        spherePercentage = -spherePercentage;
    // A share of 1 reaches down to the horizon, 2 to the nadir: the v steps then add up to pi,
    // from +90 to -90 degrees.
    if (spherePercentage > 2.0f)
        spherePercentage = 2.0f;
    const irr::f32 elevationStep = irr::core::HALF_PI * spherePercentage / static_cast<irr::f32>(v);
    // Column h stands where column 0 does but carries texture u = 1 instead of 0; with shared
    // vertices the last strip would run backwards through the whole picture. For h = 16 and v = 8
    // this makes 153 vertices and 720 indices.
    buffer->Vertices.reallocate((h + 1) * (v + 1));
    buffer->Indices.reallocate(3 * (2 * v - 1) * h);
    irr::f32 azimuth = 0.0f;
    for (irr::u32 k = 0; k <= h; ++k) {
        irr::f32 elevation = irr::core::HALF_PI;
        for (irr::u32 j = 0; j <= v; ++j) {
            const irr::core::vector3df pos(radius * std::cos(elevation) * std::sin(azimuth),
                                           radius * std::sin(elevation),
                                           radius * std::cos(elevation) * std::cos(azimuth));
            irr::core::vector3df normal = -pos;
            normal.normalize();
            // The second texture coordinate goes from 0 at the zenith to texturePercentage at the
            // lower edge, so 0.9 leaves a tenth of the picture unused.
            buffer->Vertices.push_back(irr::video::S3DVertex(
                pos, normal, irr::video::SColor(0xFFFFFFFF),
                irr::core::vector2df(static_cast<irr::f32>(k) / static_cast<irr::f32>(h),
                                     static_cast<irr::f32>(j) * texturePercentage / static_cast<irr::f32>(v))));
            elevation -= elevationStep;
        }
        azimuth += azimuthStep;
    }
    for (irr::u32 k = 0; k < h; ++k) {
        const irr::u32 b = k * (v + 1);
        // All columns meet at the zenith, so the first row needs one triangle per strip; a second
        // would have no area. With v = 2, strip 0 begins with 0, 1, 4.
        buffer->Indices.push_back(static_cast<irr::u16>(b));
        buffer->Indices.push_back(static_cast<irr::u16>(b + 1));
        buffer->Indices.push_back(static_cast<irr::u16>(b + v + 2));
        // Each lower row is a four-cornered patch cut in two, where adding v + 1 leads to the same
        // row of the next column. With v = 2 and j = 1, strip 0 gets 1, 2, 5 and 1, 5, 4.
        for (irr::u32 j = 1; j < v; ++j) {
            buffer->Indices.push_back(static_cast<irr::u16>(b + j));
            buffer->Indices.push_back(static_cast<irr::u16>(b + j + 1));
            buffer->Indices.push_back(static_cast<irr::u16>(b + j + v + 2));
            buffer->Indices.push_back(static_cast<irr::u16>(b + j));
            buffer->Indices.push_back(static_cast<irr::u16>(b + j + v + 2));
            buffer->Indices.push_back(static_cast<irr::u16>(b + j + v + 1));
        }
    }
    buffer->setDirty();
}

void CSkyDomeSceneNode::OnRegisterSceneNode()
{
    if (IsVisible) {
        SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_AUTOMATIC);
        ISceneNode::OnRegisterSceneNode();
    }
}

void CSkyDomeSceneNode::render()
{
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    irr::scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
    // An orthogonal view gets no sky, nor does a scene without an active camera.
    if (!camera || !driver || camera->isOrthogonal())
        return;
    driver->setMaterial(buffer->Material);
    driver->drawMeshBuffer(buffer);
}

irr::scene::ISceneNode* CSkyDomeSceneNode::clone(irr::scene::ISceneNode* newParent,
                                                irr::scene::ISceneManager* newManager)
{
    if (!newParent)
        newParent = Parent;
    if (!newManager)
        newManager = SceneManager;
    auto* node = new CSkyDomeSceneNode(buffer->Material.TextureLayer[0].Texture, horizontalResolution,
                                       verticalResolution, texturePercentage, spherePercentage, radius, newParent,
                                       newManager, ID);
    node->cloneMembers(this, newManager);
    // A parent holds its own reference, so the one from new is given back. Without a parent the
    // caller receives that reference and has to drop it.
    if (newParent)
        node->drop();
    return node;
}

}  // namespace irr3D
