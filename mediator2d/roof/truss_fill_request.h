#pragma once
// What a truss fill asks of the roof part.
#include <vector>

#include "geometry/values/point2d.h"

namespace View2D {

// What the truss-fill tools hand over: the edge the rows follow (perpendicular
// and along), the pivot (along and radial), the surfaces filled, the step and
// the offsets from the start and the end (millimetres; degrees for the radial
// fill), and the plan points that bound the intervals (one point places one
// truss).
struct TrussFillRequest {
    int edge = -1;
    math::geometry2D::Point pivot;
    std::vector<int> surfaces;
    double step = 0.0;
    double offsetFromStart = 0.0;
    double offsetFromEnd = 0.0;
    std::vector<math::geometry2D::Point> points;
};

}  // namespace View2D
