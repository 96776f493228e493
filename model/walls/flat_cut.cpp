/*
 * Fills a flat cut's sizes from the project settings and compares cuts, either as they lie or with
 * one log turned end for end. Both comparisons settle the null and no-cut cases first, then match
 * the faces and leave the sizes to one shared test.
 */
#include "model/walls/flat_cut.h"

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "model/core/project.h"

namespace logic_model {

FlatCut::FlatCut() { loadDefaults(); }

void FlatCut::loadDefaults()
{
    // Reads the settings at the moment of the call; type, inner flag and offset are left as they
    // are.
    const ProjectParamsBeamEnds& defaults = getProjectParams().beamEnds;
    width = defaults.flatCutWidth;
    depth = defaults.flatCutDepth;
    radius = defaults.flatCutRadius;
}

bool FlatCut::sameSizes(const FlatCut& other) const
{
    // Each size is compared within a tolerance, so rounding differences do not make equal cuts
    // differ.
    return inner == other.inner && math::isEqual(width, other.width, math::kPointTolerance) &&
           math::isEqual(depth, other.depth, math::kPointTolerance) &&
           math::isEqual(radius, other.radius, math::kPointTolerance) &&
           math::isEqual(offset, other.offset, math::kPointTolerance);
}

bool FlatCut::equals(const FlatCut* other) const
{
    if (!other)
        return false;
    if (type == kNone && other->type == kNone)
        return true;
    return type == other->type && sameSizes(*other);
}

bool FlatCut::equalsMirrored(const FlatCut* other) const
{
    if (!other)
        return false;
    // The face pairs below do not include none, so two absent cuts have to be accepted here.
    if (type == kNone && other->type == kNone)
        return true;
    // Turned end for end, the front face becomes the back one.
    const bool facesMatch = (type == kFront && other->type == kBack) || (type == kBack && other->type == kFront) ||
                            (type == kBoth && other->type == kBoth);
    return facesMatch && sameSizes(*other);
}

}  // namespace logic_model
