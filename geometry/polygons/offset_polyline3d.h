#pragma once

#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

namespace math {
namespace geometry3D {

// Appends to out the parallel copy of the closed polyline at the given
// distance, the side chosen by perpendicular (a quarter turn within the
// polyline's plane). One mitred point per vertex, two at a corner that runs
// straight on or turns back when their offsets differ, starting with the
// corner at the last vertex. The turn at each corner is measured in x-y, so a
// polyline in an x-z plane takes the straight branch at every corner. Fewer
// than two points append nothing.
void offsetPolyline(const std::vector<Point>& points, double distance, const Perpendicular& perpendicular,
                    std::vector<Point>& out);

}  // namespace geometry3D
}  // namespace math
