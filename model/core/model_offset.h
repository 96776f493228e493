#pragma once
// Where the house stands in the 3D scene. The 3D views place their scene at the
// same point, far from the origin, so the house transform is this translation.
#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"

namespace logic_model {

inline math::geometry3D::Point modelOffset() { return math::geometry3D::Point(100000.0, 0.0, 100000.0); }

inline math::geometry3D::Affine modelOffsetTransform()
{
    const math::geometry3D::Point o = modelOffset();
    return math::geometry3D::translation(o.x(), o.y(), o.z());
}

}  // namespace logic_model
