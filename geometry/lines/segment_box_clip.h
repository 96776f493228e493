#pragma once
// A segment against an axis-parallel box, as the sheets need it to tell a
// stroke that runs through a text from one that passes beside it.
#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"

namespace math {

// The part [t0, t1] of the segment a-b inside the box, as fractions of the
// segment from a (Liang-Barsky); false when it misses the box or only
// touches it at a point (a segment along an edge lies in it).
bool clipSegmentToBox(const geometry2D::Point& a, const geometry2D::Point& b, const AlignRect& box, double& t0,
                      double& t1);

// Whether the segment a-b meets the box, a touch included.
bool segmentMeetsBox(const geometry2D::Point& a, const geometry2D::Point& b, const AlignRect& box);

}  // namespace math
