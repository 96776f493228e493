#pragma once

#include <vector>

#include "geometry/polygons/index_edges.h"
#include "geometry/values/point2d.h"

namespace math {
namespace geometry2D {

// Points in boundary order, closed implicitly (the last joins the first).
using Polygon = std::vector<Point>;

// Orientation codes.
inline constexpr int kCounterClockwise = 1;
inline constexpr int kClockwise = -1;
// Point-against-polygon codes of the winding and random-ray tests.
inline constexpr int kOutside = 1;
inline constexpr int kOnBoundary = 0;
inline constexpr int kInside = -1;

// +1 counter-clockwise, -1 clockwise, 0 degenerate (twice the area below 1e-7,
// or fewer than three points).
int polygonOrientation(const Polygon& polygon);

// The same fan sum over an index polygon with collinearityRatio as its terms.
int polygonOrientationByRatio(const IndexEdges& polygon, const std::vector<Point>& points);

// Reverses the edge order of every index polygon whose orientation differs
// from wanted; the edges themselves are not turned round.
void orientIndexedPolygons(std::vector<IndexEdges>& polygons, const std::vector<Point>& points, int wanted);

// True when two edges that share no vertex cross or touch; false for fewer
// than four points. Collinear overlapping edges do not count.
bool hasCrossingEdges(const Polygon& polygon);
bool isSelfIntersecting(const Polygon& polygon);

// Absolute area; 0 for fewer than two points.
double polygonArea(const Polygon& polygon);

// kOutside, kOnBoundary or kInside by octant winding, for either orientation;
// a point wound round twice is inside. An empty polygon gives kOutside.
int windingTest(const Point& p, const Polygon& polygon);

// windingTest gives kOnBoundary or kInside.
bool isInsideOrOnPolygon(const Point& p, const Polygon& polygon);

// Eighths of a turn that the edge a -> b sweeps round p, without the boundary
// tests of windingTest.
int windingStep(const Point& p, const Point& a, const Point& b);

// windingTest over an index polygon; a half turn is signed by collinearityRatio.
int windingTestIndexed(const Point& p, const std::vector<Point>& points, const IndexEdges& polygon);

// 2 when every point is inside or on the polygon (also for none), 1 when some
// are, 0 when none is.
int classifyPointsAgainstPolygon(const Polygon& polygon, const std::vector<Point>& points);

}  // namespace geometry2D
}  // namespace math
