#pragma once
// The plan shows the model from above with the model's z to the right and its x
// upwards: a model point (x, y, z) is the plan point (z, x), and a plan point
// (u, v) is the model point (v, 0, u). Orientation tests on plan points
// (counter-clockwise, clockwise) refer to this plane.
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"

namespace logic_model {

inline math::geometry2D::Point toPlanPoint(const math::geometry3D::Point& p)
{
    return math::geometry2D::Point(p.z(), p.x());
}

inline math::geometry3D::Point toModelPoint(const math::geometry2D::Point& p)
{
    return math::geometry3D::Point(p.y, 0.0, p.x);
}

}  // namespace logic_model
