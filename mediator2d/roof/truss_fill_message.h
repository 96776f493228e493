#pragma once
// The one message a truss fill gives when it left trusses out for bearing on
// nothing: how many, and where.
#include <string>
#include <vector>

#include "geometry/values/point2d.h"

namespace View2D {

// For plan points in world plan coordinates (one per truss left out), the
// text with their count and their coordinates in whole millimetres; empty
// when none was left out.
std::string trussesLeftOutMessage(const std::vector<math::geometry2D::Point>& places);

}  // namespace View2D
