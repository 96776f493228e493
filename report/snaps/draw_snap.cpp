/*
 * Copies primitives into and out of a snapshot, so that changing a picture on one side leaves the
 * other as it was. Assignment, clearing and loading replace the list's contents and then set the
 * read cursor to its start. The snap segments live in the base class and travel through an archive
 * as a flat list of points.
 */
#include "report/snaps/draw_snap.h"

#include <utility>

namespace logic_model {
namespace report {
namespace {

boost::shared_ptr<View2D::BaseObject2D> cloneOf(const View2D::BaseObject2D& primitive)
{
    return boost::shared_ptr<View2D::BaseObject2D>(primitive.clone().release());
}

}  // namespace

DrawSnap& DrawSnap::operator=(const DrawSnap& other)
{
    // Without this, clearing the list below would destroy the source before it is copied.
    if (&other == this)
        return *this;
    SegmentsRespresentation::operator=(other);
    primitives.clear();
    for (const auto& primitive : other.primitives)
        primitives.push_back(cloneOf(*primitive));
    // The other snapshot's cursor points into its own list, so it cannot be copied.
    cursor = primitives.begin();
    return *this;
}

// A cursor set on an empty list stays at the end after this, so a reader must rewind first.
void DrawSnap::addPrimitive(const View2D::BaseObject2D& primitive) { primitives.push_back(cloneOf(primitive)); }

void DrawSnap::addPrimitives(const View2D::PrimitiveList& list)
{
    for (const auto& primitive : list)
        if (primitive)
            addPrimitive(*primitive);
}

void DrawSnap::takePrimitives(View2D::PrimitiveList&& list)
{
    for (auto& primitive : list) {
        if (!primitive)
            continue;
        // A count of one means that no other owner could still change the primitive.
        if (primitive.use_count() == 1)
            primitives.push_back(std::move(primitive));
        else
            addPrimitive(*primitive);
    }
    list.clear();
}

void DrawSnap::appendPrimitivesTo(View2D::PrimitiveList& out) const
{
    for (const auto& primitive : primitives)
        out.push_back(cloneOf(*primitive));
}

void DrawSnap::transform(const math::geometry2D::Affine& affine)
{
    for (const auto& primitive : primitives)
        primitive->transform(affine);
}

void DrawSnap::clear()
{
    primitives.clear();
    cursor = primitives.begin();
    clearSegments();
}

math::Extent DrawSnap::getExtent() const
{
    if (primitives.empty())
        return math::Extent(-500.0, 0.0, 12000.0, 7000.0, 0.0, 0.0);
    std::vector<math::Extent> extents;
    for (const auto& primitive : primitives)
        extents.push_back(primitive->getExtent());
    return math::Extent::unionOf(extents);
}

void DrawSnap::onBeforeSave(unsigned)
{
    storedPoints.clear();
    for (const model_editor::Segment& segment : storedSegments()) {
        storedPoints.emplace_back(segment.start);
        storedPoints.emplace_back(segment.end);
    }
}

void DrawSnap::onAfterLoad(unsigned version)
{
    // Points pair up as start and end, and z is dropped. An odd last point is ignored: five points
    // give two segments.
    if (version == 3 || version == 4) {
        for (std::size_t i = 0; i + 1 < storedPoints.size(); i += 2)
            addSegment({math::geometry2D::Point(storedPoints[i].x(), storedPoints[i].y()),
                        math::geometry2D::Point(storedPoints[i + 1].x(), storedPoints[i + 1].y())});
    }
    storedPoints.clear();
    cursor = primitives.begin();
}

}  // namespace report
}  // namespace logic_model
