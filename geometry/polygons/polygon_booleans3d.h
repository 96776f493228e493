#pragma once

#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

// Intersection, difference and union of two polygons lying in one plane.
// Every edge of each polygon is clipped against the other, the pieces that
// bound the result are kept as segments and the face builder closes them
// into polygons turned to the orientation of the first polygon. The XY forms
// read x and y only (polygons in a plane z = constant); the Planar forms take
// polygons in any plane. A polygon of fewer than three points or of zero
// area counts as empty.
namespace math {
namespace geometry3D {

// Appends the pieces of p-q lying strictly inside (inside true) or outside
// the polygon in x-y; in inside mode without noOverlap the pieces running
// along a polygon edge are appended too. Returns the size of the list.
int clipSegmentByPolygonXY(const Point& p, const Point& q, const std::vector<Point>& polygon,
                           std::vector<Segment>& segments, bool inside, bool noOverlap);
int clipSegmentInsidePolygonXY(const Point& p, const Point& q, const std::vector<Point>& polygon,
                               std::vector<Segment>& segments, bool noOverlap);
int clipSegmentOutsidePolygonXY(const Point& p, const Point& q, const std::vector<Point>& polygon,
                                std::vector<Segment>& segments);

// a intersected with b (intersect true) or a minus b; out is replaced.
// Returns the number of polygons. A hole left inside a is bridged to the
// outline, so every result is one polygon.
int intersectOrSubtractPolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b,
                                  std::vector<std::vector<Point>>& out, bool intersect);
int intersectPolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b,
                        std::vector<std::vector<Point>>& out);
int subtractPolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b,
                       std::vector<std::vector<Point>>& out);

// a united with b; out is replaced. Disjoint polygons come back as they are.
int unitePolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b, std::vector<std::vector<Point>>& out);

// The same in the plane of a: both are mapped into a's plane frame, combined
// there and the results mapped back.
int unitePlanarPolygons(const std::vector<Point>& a, const std::vector<Point>& b,
                        std::vector<std::vector<Point>>& out);
int subtractPlanarPolygons(const std::vector<Point>& a, const std::vector<Point>& b,
                           std::vector<std::vector<Point>>& out);

}  // namespace geometry3D
}  // namespace math
