#pragma once
// The selection-box tests the element views share: a shape is caught when a
// corner of the box lies in it, else when one of its own points lies in the
// box, else when one of two adjacent box sides crosses one of its edges.
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/rect.h"

namespace View2D {

// The box is given by two opposite corners, in the shape's coordinates.
bool boxCatchesRect(const Rect& shape, const math::geometry2D::Point& corner1,
                    const math::geometry2D::Point& corner2);

// The same against a closed outline (corners inside or on it).
bool boxCatchesOutline(const std::vector<math::geometry2D::Point>& outline, const math::geometry2D::Point& corner1,
                       const math::geometry2D::Point& corner2);

}  // namespace View2D
