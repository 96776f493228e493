#pragma once

#include <vector>

#include "geometry/lines/lines2d.h"
#include "geometry/values/point2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry2D {

// 2 when the segment (segment[0], segment[1]) crosses an edge between
// consecutive points of the list (the closing edge is not tested); otherwise
// 0 when both ends are outside, else 1. An empty polygon gives 0.
int classifySegmentAgainstPolygon(const Polygon& polygon, const Point* segment);

// Appends the pieces of a0a1 inside (inside true) or outside the polygon.
// Pieces along the boundary count as inside unless skipBoundary is set.
// Returns the number of segments in out afterwards.
int clipSegmentByPolygon(const Point& a0, const Point& a1, const Polygon& polygon, std::vector<Segment>& out,
                         bool inside, bool skipBoundary);
int clipSegmentInside(const Point& a0, const Point& a1, const Polygon& polygon, std::vector<Segment>& out,
                      bool skipBoundary);
int clipSegmentOutside(const Point& a0, const Point& a1, const Polygon& polygon, std::vector<Segment>& out);

// Replaces out by one polygon: the part of the polygon right of the directed
// line (side > 0) or left of it (side < 0), in boundary order. Returns 0 when
// the line meets the outline, else +1 when the polygon lies wholly right of
// the line and -1 when wholly left. An empty polygon gives -1 and one empty
// output polygon.
int cutPolygonByLine(const Polygon& polygon, const Point& linePoint, const Vector& lineDirection, int side,
                     std::vector<Polygon>& out);

}  // namespace geometry2D
}  // namespace math
