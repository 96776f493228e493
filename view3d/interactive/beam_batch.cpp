/*
 * Merges the meshes of many members into a few shared buffers, one list for sides and one for
 * ends, each list drawn with its own material. add copies a member's buffers through append, which
 * notes every copied range as a slice; paint finds the member's slices again to recolour them.
 * Vertices are copied as they stand, so a member must have its final position before it is added.
 */
#include "view3d/interactive/beam_batch.h"

#include "view3d/interactive/irr_beam3d.h"
#include "view3d/interactive/irr_conversions.h"

namespace irr3D {

namespace {
// 16-bit indices.
constexpr irr::u32 kMaxVertices = 65535;
}  // namespace

BeamBatch::BeamBatch(irr::video::SMaterial* body, irr::video::SMaterial* end, irr::scene::ISceneNode* parent,
                     irr::scene::ISceneManager* manager)
    : ISceneNode(parent, manager, -1), bodyMaterial(body), endMaterial(end)
{
}

BeamBatch::~BeamBatch()
{
    // Gives back the reference each buffer has had since newStaticBuffer made it.
    for (auto* b : sides)
        b->drop();
    for (auto* b : ends)
        b->drop();
}

void BeamBatch::append(std::vector<irr::scene::SMeshBuffer*>& buffers, const irr::scene::IMeshBuffer* from,
                       const irrBeam3D* beam)
{
    const irr::u32 n = from->getVertexCount();
    if (n == 0)
        return;
    // A piece is not split between buffers. With 65530 vertices held, a piece of 5 still fits and
    // one of 6 opens a new buffer.
    if (buffers.empty() || buffers.back()->getVertexCount() + n > kMaxVertices) {
        buffers.push_back(newStaticBuffer());
        // Seeds the box with a corner of the first piece, so that no point outside the pieces
        // widens it.
        buffers.back()->BoundingBox.reset(from->getBoundingBox().MinEdge);
    }
    irr::scene::SMeshBuffer* to = buffers.back();
    const irr::u32 first = to->getVertexCount();
    const auto* v = static_cast<const irr::video::S3DVertex*>(from->getVertices());
    for (irr::u32 i = 0; i < n; ++i)
        to->Vertices.push_back(v[i]);
    // Indices count from the start of their own piece, so they are shifted by the vertices already
    // held: index 2 of a piece copied in at 100 becomes 102.
    const irr::u16* idx = from->getIndices();
    for (irr::u32 i = 0; i < from->getIndexCount(); ++i)
        to->Indices.push_back(static_cast<irr::u16>(idx[i] + first));
    to->BoundingBox.addInternalBox(from->getBoundingBox());
    slices.push_back(Slice{beam, to, first, n});
}

void BeamBatch::add(irrBeam3D* beam)
{
    irr::scene::IMesh* mesh = beam->getMesh();
    const irr::u32 count = mesh->getMeshBufferCount();
    // A member built without a usable section has an empty mesh; it is left out and gets no batch.
    if (count < 2)
        return;
    // The last two buffers of a member's mesh are its end faces, the ones before them its sides.
    for (irr::u32 b = 0; b + 2 < count; ++b)
        append(sides, mesh->getMeshBuffer(b), beam);
    append(ends, mesh->getMeshBuffer(count - 2), beam);
    append(ends, mesh->getMeshBuffer(count - 1), beam);
    if (boxSet) {
        box.addInternalBox(mesh->getBoundingBox());
    } else {
        box = mesh->getBoundingBox();
        boxSet = true;
    }
    // From here on the member no longer registers itself for drawing, and its setColor passes the
    // colour on to paint.
    beam->setBatch(this);
}

void BeamBatch::paint(const irrBeam3D* beam, irr::video::SColor colour)
{
    for (const Slice& s : slices) {
        if (s.beam != beam)
            continue;
        for (irr::u32 i = 0; i < s.count; ++i)
            s.buffer->Vertices[s.first + i].Color = colour;
        // Without the mark a driver that keeps the vertices in a hardware buffer would go on
        // drawing the old colour.
        s.buffer->setDirty(irr::scene::EBT_VERTEX);
    }
}

void BeamBatch::OnRegisterSceneNode()
{
    if (IsVisible)
        SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_AUTOMATIC);
}

void BeamBatch::render()
{
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    driver->setMaterial(*bodyMaterial);
    for (auto* b : sides)
        driver->drawMeshBuffer(b);
    driver->setMaterial(*endMaterial);
    for (auto* b : ends)
        driver->drawMeshBuffer(b);
}

}  // namespace irr3D
