/*
 * Places a staircase piece by its two guide points, taking the frame from its section's sizes and
 * the length from their distance.
 */
#include "model/walls/free_beam.h"

#include "geometry/values/vector3d.h"
#include "model/walls/beam_frames.h"

namespace logic_model {

FreeBeam::~FreeBeam() = default;

void FreeBeam::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    // The section must be set first, since its row height and width enter the transform and a
    // later setSection does not recompute it.
    setLocalTransform(freeBeamTransform(start, end, section.getRowHeight(), section.getWidth()));
    setLength((end - start).length());
}

}  // namespace logic_model
