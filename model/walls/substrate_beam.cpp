/*
 * Places a level foundation beam by the line along the middle of its top face: setGuidePoints
 * turns two parent points into a local transform and a length, and topPoint sends the same line
 * out through the global transform.
 */
#include "model/walls/substrate_beam.h"

#include "geometry/values/vector3d.h"
#include "model/walls/beam_frames.h"

namespace logic_model {

SubstrateBeam::~SubstrateBeam() = default;

math::geometry3D::Point SubstrateBeam::topPoint(double z) const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, getHeight(), z));
}

math::geometry3D::Point SubstrateBeam::getStartPoint() const { return topPoint(0.0); }

math::geometry3D::Point SubstrateBeam::getEndPoint() const { return topPoint(getLength()); }

void SubstrateBeam::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    setLocalTransform(substrateBeamTransform(start, end, section.getRowHeight(), section.getWidth()));
    setLength((end - start).length());
}

bool SubstrateBeam::placeAlong(const math::geometry3D::Point& start, const math::geometry3D::Point& through,
                               double extension)
{
    const math::geometry3D::Vector direction = (through - start).getNormalized();
    if (direction == math::geometry3D::Vector())
        return false;
    // The extension counts from through, not from start: with start at 0, through at 1000 and
    // extension -200 the beam ends at 800.
    setGuidePoints(start, through + direction * extension);
    return true;
}

}  // namespace logic_model
