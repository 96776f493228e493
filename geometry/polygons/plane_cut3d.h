#pragma once

#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {
namespace geometry3D {

// Splits a planar polygon by the plane (planePoint, normal) into the
// polygons on its negative side and those on its positive side (the side the
// normal points to). Both lists are replaced; every result runs in the sense
// of the input. A polygon on one side comes back whole in that side's list;
// one lying in the plane comes back in both. Crossings farther than 5e7 from
// the plane point along the plane are not found. A polygon without a plane
// (fewer than three points, zero area) or a zero normal gives two empty
// lists.
void cutPolygonByPlane(const std::vector<Point>& polygon, const Point& planePoint, const Vector& normal,
                       std::vector<std::vector<Point>>& negative, std::vector<std::vector<Point>>& positive);

// cutPolygonByPlane by the plane of planePolygon (its first vertex and its
// unit polygonNormal).
void cutPolygonByPolygonPlane(const std::vector<Point>& polygon, const std::vector<Point>& planePolygon,
                              std::vector<std::vector<Point>>& negative, std::vector<std::vector<Point>>& positive);

}  // namespace geometry3D
}  // namespace math
