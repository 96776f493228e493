#pragma once
// Picking of the line views (leaders of marks, roof edges, ridge, valley and
// truss lines): a click catches a line within a fixed model distance, the
// same at every zoom, and only beside the segment, not beyond its ends.
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"

namespace View2D {

// Model millimetres: a pick distance a hand can hit on a plan of a house.
inline constexpr double kLinePickDistance = 10.0;

// Closer than kLinePickDistance to the line through a and b, with the foot
// within the segment.
bool isNearSegment(const math::geometry2D::Point& p, const math::geometry2D::Point& a,
                   const math::geometry2D::Point& b);

// An end inside the box, or the segment crossing one of the box's four sides.
bool boxCatchesSegment(const math::Extent& box, const math::geometry2D::Point& a, const math::geometry2D::Point& b);

}  // namespace View2D
