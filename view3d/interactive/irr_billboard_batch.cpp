/*
 * Merges many camera-facing quads into shared vertex and index arrays and submits them in large
 * draw calls with one material. Adding a billboard takes a reference to it and flags it so that it
 * stops registering itself for rendering. Each frame the batch registers for the transparent pass,
 * then orders its visible members by distance, has them turn towards the active camera and copies
 * their corners in that order.
 */
#include "view3d/interactive/irr_billboard_batch.h"

#include <algorithm>

namespace irr3D {

namespace {
// 16-bit indices address at most this many quads in one call.
constexpr std::size_t kQuadsPerCall = 16000;
}  // namespace

irrBillboardBatch::irrBillboardBatch(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager,
                                     irr::s32 id)
    : irr::scene::ISceneNode(parent, manager, id)
{
    box.reset(0.0f, 0.0f, 0.0f);
    // The members are drawn whatever part of the ring is on screen.
    setAutomaticCulling(irr::scene::EAC_OFF);
}

irrBillboardBatch::~irrBillboardBatch()
{
    // Releases the references taken by the grab in add().
    for (irrBillboardSceneNode* member : members)
        member->drop();
}

void irrBillboardBatch::add(irrBillboardSceneNode* billboard)
{
    // The first member replaces the empty box at the origin instead of extending it, so the origin
    // is not pulled into the bounds.
    if (members.empty()) {
        material = billboard->getMaterial(0);
        box = billboard->getBoundingBox();
        box.MinEdge += billboard->getPosition();
        box.MaxEdge += billboard->getPosition();
    } else {
        irr::core::aabbox3d<irr::f32> b = billboard->getBoundingBox();
        b.MinEdge += billboard->getPosition();
        b.MaxEdge += billboard->getPosition();
        box.addInternalBox(b);
    }
    billboard->grab();
    billboard->setDrawnByBatch(true);
    members.push_back(billboard);
}

std::vector<std::size_t> irrBillboardBatch::backToFront(const irr::core::vector3df& eye) const
{
    // Squared distances sort the same way as true ones and need no square root. With squared
    // distances 4, 25 and 9 for members 0, 1 and 2 the result is 1, 2, 0; the stable sort leaves
    // equally distant members in the order they were added.
    std::vector<std::pair<irr::f32, std::size_t>> byDistance;
    byDistance.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i]->isTrulyVisible())
            byDistance.emplace_back(members[i]->getAbsolutePosition().getDistanceFromSQ(eye), i);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::size_t> order;
    order.reserve(byDistance.size());
    for (const auto& entry : byDistance)
        order.push_back(entry.second);
    return order;
}

void irrBillboardBatch::OnRegisterSceneNode()
{
    if (IsVisible && !members.empty()) {
        SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_TRANSPARENT);
        ISceneNode::OnRegisterSceneNode();
    }
}

void irrBillboardBatch::render()
{
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    irr::scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
    if (!driver || !camera)
        return;
    const std::vector<std::size_t> order = backToFront(camera->getAbsolutePosition());
    // faceCamera() writes corners in world coordinates, so the world transform must be identity or
    // the quads would be moved twice.
    driver->setTransform(irr::video::ETS_WORLD, irr::core::IdentityMatrix);
    driver->setMaterial(material);
    // Splits long lists: 20000 visible quads go out as 16000 and then 4000. A full call has 64000
    // vertices, so its highest index, 63999, still fits in 16 bits.
    for (std::size_t first = 0; first < order.size(); first += kQuadsPerCall) {
        const std::size_t count = std::min(kQuadsPerCall, order.size() - first);
        vertices.clear();
        indices.clear();
        for (std::size_t k = 0; k < count; ++k) {
            irrBillboardSceneNode* member = members[order[first + k]];
            member->faceCamera(*camera);
            const irr::video::S3DVertex* quad = member->getVertices();
            // Counts from the start of this call, since the arrays were cleared; the second quad
            // has base 4 and indices 4, 5, 6, 4, 6, 7.
            const auto base = static_cast<irr::u16>(vertices.size());
            vertices.insert(vertices.end(), quad, quad + 4);
            for (irr::u16 i : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<irr::u16>(base + i));
        }
        driver->drawIndexedTriangleList(vertices.data(), static_cast<irr::u32>(vertices.size()), indices.data(),
                                        static_cast<irr::u32>(count * 2));
    }
}

}  // namespace irr3D
