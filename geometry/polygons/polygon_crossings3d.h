#pragma once

#include <vector>

#include "geometry/values/point3d.h"

namespace math {
namespace geometry3D {

// True when two edges that are not neighbours meet (intersectLines gives 1,
// which also holds for skew edges whose closest points lie on both). Polygons
// of three or fewer points give false.
bool isSelfIntersecting(const std::vector<Point>& polygon);

// Crossing of the segment p-q with a polygon (its plane spanned by the first
// three vertices): -1 when the segment runs parallel to that plane, 0 when it
// does not reach the plane between p and q or meets it outside the polygon,
// 1 when it crosses the polygon. *t (the parameter along p-q) and *at are
// written whenever the plane is met, also outside 0..1; null pointers are
// allowed. A polygon of fewer than three points gives 0 and writes nothing.
int intersectSegmentPolygon(const Point& p, const Point& q, const std::vector<Point>& polygon, double* t,
                            Point* at);

// The same crossing with the plane of the first three points only: 1 whenever
// 0 <= t <= 1, without asking whether the crossing lies in the polygon.
int intersectSegmentPlaneOfPolygon(const Point& p, const Point& q, const std::vector<Point>& points, double* t,
                                   Point* at);

}  // namespace geometry3D
}  // namespace math
