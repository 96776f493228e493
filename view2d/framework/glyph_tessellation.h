#pragma once
// Filled glyph outlines as triangles, for the polygon fonts' display lists.
#include <vector>

#include "geometry/values/point2d.h"

namespace Text {

// Triangles (three points each) covering the closed contours under the
// non-zero winding rule that outline fonts use (holes wind the other way).
// Runs the GLU tessellator, which needs no GL context. Empty when the
// contours enclose nothing or the tessellator fails.
std::vector<math::geometry2D::Point> tessellateContours(
    const std::vector<std::vector<math::geometry2D::Point>>& contours);

}  // namespace Text
