#pragma once
// The plan of every drawing: the model's horizontal plane seen from above.
// A model point (x, y, z), y up, lies at the plan point (z, x); a plan point
// (x, y) is the model point (y, 0, x) at height 0.
#include <iterator>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"

namespace View2D {

inline math::geometry2D::Point toPlanPoint(const math::geometry3D::Point& p)
{
    return math::geometry2D::Point(p.z(), p.x());
}

inline math::geometry3D::Point toModelPoint(const math::geometry2D::Point& p)
{
    return math::geometry3D::Point(p.y, 0.0, p.x);
}

// Appends the plan point of every model point of the range, in order.
template <class Iterator>
void toPlanPoints(Iterator first, Iterator last, std::vector<math::geometry2D::Point>& out)
{
    for (; first != last; ++first)
        out.push_back(toPlanPoint(*first));
}

template <class Range>
void toPlanPoints(const Range& points, std::vector<math::geometry2D::Point>& out)
{
    toPlanPoints(std::begin(points), std::end(points), out);
}

}  // namespace View2D
