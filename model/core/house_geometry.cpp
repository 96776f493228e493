// Where the house's parts stand vertically and how far the house reaches.
#include <limits>

#include "model/core/house.h"
#include "model/core/project_params.h"
#include "model/walls/cover_beam.h"

namespace logic_model {

namespace {

// y of a frame's translation (its last row).
double elevationOf(const math::geometry3D::Affine& frame) { return frame.m[3][1]; }

// Changes only the height in a copy of the frame; its rotation and plan position stay as they
// were.
math::geometry3D::Affine atElevation(math::geometry3D::Affine frame, double y)
{
    frame.m[3][1] = y;
    return frame;
}

template <class Visit>
void forEachCoverBeam(const std::list<Slab>& slabs, Visit visit)
{
    for (const Slab& slab : slabs) {
        for (int i = 0; i < slab.getCoverBeamsCount(); ++i) {
            if (const CoverBeam* beam = slab.getCoverBeam(i))
                visit(*beam);
        }
    }
}

// With no points getPointsExtent would return an inside-out box, its minimum at the largest double
// and its maximum at the lowest, so a default extent is returned instead.
math::Extent extentOrZero(const std::vector<math::geometry3D::Point>& points)
{
    if (points.empty())
        return math::Extent();
    return getPointsExtent(points.begin(), points.end());
}

}  // namespace

// Sets the heights of all parts from the basement and the sill beams. With a foundation level of
// 0.5 and a sill 0.2 high, the sill goes to -0.2 and the basement to -0.7; without bands or plates
// the basement's base is just -0.2. Walls, slabs and roofs stand at 0.
void House::updateElevations()
{
    double base = 0.0;
    if (impl->basement.getBandsCount() > 0 || impl->basement.getPlatesCount() > 0)
        base = -getFoundationLevel();
    double sill = 0.0;
    if (!impl->substrateBeams.empty()) {
        // The last beam's height stands for the whole sill: every substrate beam is lowered by
        // this one value, whatever its own height.
        sill = -impl->substrateBeams.back().getHeight();
        base += sill;
    }
    for (Wall& wall : impl->walls) {
        const math::geometry3D::Affine frame = wall.localTransform();
        // The frame is written back only when its height is not already 0, so walls in place are
        // not touched.
        if (elevationOf(frame) != 0.0)
            wall.setLocalTransform(atElevation(frame, 0.0));
    }
    // The basement gets a pure translation that replaces its whole transform, while the beams
    // below keep the rest of their frames.
    impl->basement.setTransform(math::geometry3D::translation(0.0, base, 0.0));
    for (Slab& slab : impl->slabs)
        slab.setElevationOffset(0.0);
    for (SubstrateBeam& beam : impl->substrateBeams)
        beam.setLocalTransform(atElevation(beam.localTransform(), sill));
    for (Roof& roof : impl->roofs) {
        const math::geometry3D::Affine frame = roof.localTransform();
        if (elevationOf(frame) != 0.0)
            roof.setFrame(atElevation(frame, 0.0));
    }
}

math::Extent House::getExtent() const
{
    std::vector<math::geometry3D::Point> points;
    for (const Wall& wall : impl->walls) {
        const math::geometry3D::Point start = wall.getStartPoint();
        points.push_back(start);
        points.push_back(wall.getEndPoint());
        // One top point is enough for a wall with level ends, since the extent is a box: from (0,
        // 0, 0) to (5, 0, 0) with height 3 it spans x 0 to 5 and y 0 to 3.
        points.push_back(start + math::geometry3D::Vector(0.0, wall.getHeight(), 0.0));
    }
    for (unsigned i = 0; i < impl->basement.getBandsCount(); ++i) {
        const BasementBand* band = impl->basement.getBand(i);
        points.push_back(band->getStartPoint());
        points.push_back(band->getEndPoint());
    }
    for (const Column& column : impl->columns) {
        points.push_back(column.getStartPoint());
        points.push_back(column.getEndPoint());
    }
    forEachCoverBeam(impl->slabs, [&](const CoverBeam& beam) {
        points.push_back(beam.getStartPoint());
        points.push_back(beam.getEndPoint());
    });
    for (const Roof& roof : impl->roofs) {
        for (unsigned s = 0; s < roof.getSurfaceCount(); ++s)
            roof.getSurfaceWorldOutline(static_cast<int>(s), points);
    }
    return extentOrZero(points);
}

// Roof outlines are not gathered here, so the box can be lower and narrower than the one from
// getExtent.
math::Extent House::getTransformedExtent() const
{
    // The house's own parts through its own placement, whichever house is current.
    const math::geometry3D::Affine& t = impl->houseTransform;
    std::vector<math::geometry3D::Point> points;
    for (const Wall& wall : impl->walls) {
        const math::geometry3D::Point start = wall.getStartPoint() * t;
        points.push_back(start);
        points.push_back(wall.getEndPoint() * t);
        // The height is added after the transform, so the top lies straight above the placed
        // start, whatever rotation the placement holds.
        points.push_back(start + math::geometry3D::Vector(0.0, wall.getHeight(), 0.0));
    }
    for (unsigned i = 0; i < impl->basement.getBandsCount(); ++i) {
        const BasementBand* band = impl->basement.getBand(i);
        points.push_back(band->getStartPoint() * t);
        points.push_back(band->getEndPoint() * t);
    }
    for (const Column& column : impl->columns) {
        points.push_back(column.getStartPoint() * t);
        points.push_back(column.getEndPoint() * t);
    }
    forEachCoverBeam(impl->slabs, [&](const CoverBeam& beam) {
        points.push_back(beam.getStartPoint() * t);
        points.push_back(beam.getEndPoint() * t);
    });
    return extentOrZero(points);
}

math::Extent getPointsExtent(std::vector<math::geometry3D::Point>::const_iterator begin,
                             std::vector<math::geometry3D::Point>::const_iterator end)
{
    const double big = std::numeric_limits<double>::max();
    // The bounds start inverted so that the first point replaces both of them on every axis. An
    // empty range leaves them inverted, which callers must rule out beforehand.
    double lo[3] = {big, big, big};
    double hi[3] = {-big, -big, -big};
    for (auto it = begin; it != end; ++it) {
        const double c[3] = {it->x(), it->y(), it->z()};
        for (int k = 0; k < 3; ++k) {
            if (c[k] < lo[k])
                lo[k] = c[k];
            if (c[k] > hi[k])
                hi[k] = c[k];
        }
    }
    // Extent takes the x and y minimums, then the x and y maximums, and the z pair last; the order
    // is easy to mix up as all six are doubles.
    return math::Extent(lo[0], lo[1], hi[0], hi[1], lo[2], hi[2]);
}

void moveGuidedElement(ObjectGuidedBy2Points* element, double dx, double dy, double dz)
{
    const math::geometry3D::Vector v(dx, dy, dz);
    // A null element or a zero move returns before setGuidePoints is called. The comparison is
    // exact, so even a tiny move is applied.
    if (!element || v.length() == 0.0)
        return;
    // Both ends shift by the same vector, which keeps the element's length and direction.
    element->setGuidePoints(element->getStartPoint() + v, element->getEndPoint() + v);
}

void House::moveElementInPlan(ObjectGuidedBy2Points* element, double dx, double dz)
{
    moveGuidedElement(element, dx, 0.0, dz);
}

math::geometry3D::Affine elementWorldTransform(const ModelElement* element)
{
    // An element without a parent gets a default transform, not its own local one.
    if (!element || !element->getParent())
        return math::geometry3D::Affine();
    return element->globalTransform();
}

}  // namespace logic_model
