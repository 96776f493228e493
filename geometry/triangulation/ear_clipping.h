#pragma once
// Ear clipping for the small outlines most drawings are made of (a log side
// with its notches has six or seven points): n - 2 triangles exactly covering
// a simple polygon, without the set-up cost of the general triangulation.
#include <vector>

#include "geometry/values/point2d.h"

namespace math {
namespace geometry2D {

// Appends the triangles of a simple polygon (either orientation, no repeated
// closing point) as index triples, each clockwise as the drawing side reads
// them. False, with nothing appended, when the outline is no simple polygon
// (no ear is left to cut) or has fewer than three points.
bool clipEars(const std::vector<Point>& outline, std::vector<int>& triangles);

}  // namespace geometry2D
}  // namespace math
