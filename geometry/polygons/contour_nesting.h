#pragma once

#include <vector>

#include "geometry/polygons/nested_contour.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

// Sorting closed plane contours into outer contours and holes, and joining
// each outer contour with its holes into one polygon through bridges.
namespace math {
namespace geometry2D {

// Per group: every contour's parent is the smallest (by x-y bounding box
// area) other contour that contains it; islands inside holes become outer
// contours of their own; each outer contour with its holes bridged in is
// appended to polygons.
void nestContours(const std::vector<std::vector<std::vector<geometry3D::Point>>>& groups,
                  std::vector<std::vector<geometry3D::Point>>& polygons);

}  // namespace geometry2D

namespace geometry3D {

// The root's points, closed on its first point, then each child in the order
// of its children list, entered and left at its point nearest the polygon's
// end so far. Bridges are not checked against other holes. Empty for a root
// out of range; children out of range or without points are passed over.
std::vector<Point> bridgeHoles(const std::vector<geometry2D::NestedContour>& records, int root);

// The contours a polygon of bridgeHoles is made of, the outer one first: each
// runs from a first point to that point's next repeat, which is left off.
// Contours of fewer than three points are passed over.
std::vector<std::vector<Point>> bridgedContours(const std::vector<Point>& polygon);

// The area a polygon of bridgeHoles covers: its outer contour's less its
// holes', whatever their orientations. The steps between contours are no
// edges: with two holes or more, they and the closing step back to the start
// fence a region the shoelace of the whole point list would count.
double bridgedPolygonArea(const std::vector<Point>& polygon);

// polygonNormal by the contours alone, each weighted by its area, for the
// same reason; exactly polygonNormal for a polygon of one contour.
Vector bridgedPolygonNormal(const std::vector<Point>& polygon);

}  // namespace geometry3D
}  // namespace math
