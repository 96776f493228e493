#pragma once

#include <functional>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry2D {

// A piece of a line, held by value in the lists the segment operations fill.
struct Segment {
    Point a;
    Point b;

    Segment() = default;
    Segment(const Point& pa, const Point& pb) : a(pa), b(pb) {}
};

// Turns a vector by 90 degrees (either sense, the caller's choice).
using Perpendicular = std::function<Vector(const Vector&)>;

// Position of a point against a directed segment a -> b (classifyPoint).
enum PointPosition : int {
    kPointLeft = 1,
    kPointRight = 2,
    kPointBeyondEnd = 3,
    kPointBehindStart = 4,
    kPointBetween = 5,
    kPointAtStart = 6,
    kPointAtEnd = 7,
};

// Ordering by x, then y: 0 when both coordinates are within eps (inclusive),
// else the sign of the first coordinate that differs by more than eps.
int compareWithTolerance(Point a, Point b, double eps);

Point midpoint(const Point& a, const Point& b);

// Foot of p on the infinite line ab. *distance is always written, the foot
// only when its pointer is not null. a == b gives the distance |p - a| and
// the foot a.
void projectPointOnLine(Point p, Point a, Point b, double* distance, Point* foot);

// Whether the foot of p on the line ab lies on the segment (ends within 1e-5).
// a == b: true only when p equals a.
bool projectsOntoSegment(Point p, Point a, Point b);
// The segment given as two consecutive points.
bool projectsOntoSegment(Point p, const Point* segment);

// Distance from p to the nearest point of the segment ab; a == b gives
// |p - a|.
double distanceToSegment(Point p, Point a, Point b);

// Positive when p lies left of the direction a -> b; a == b gives |p - a|
// with no sign.
double signedDistanceToLine(Point p, Point a, Point b);

// cross(q - o, p - o): positive when q lies right of the direction o -> p.
double crossProduct(const Point& o, const Point& p, const Point& q);

// Closest points of the lines a0a1 and b0b1.
//  -1: directions within about 0.256 degrees (unit dot within 1e-5 of +-1);
//      only *distance is written, and it is |b0 - a0|.
//   0: zero-length direction or singular system (nothing written), or the
//      crossing lies outside a segment (exact [0, 1] bounds; all written).
//   1: crossing inside both segments.
// Null output pointers are allowed.
int intersectLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                   double* ta, double* tb, double* distance, Point* at);

// intersectLines with the distance dropped.
int intersectSegments(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                      double* ta, double* tb, Point* at);

// Crossing test with a slope-based parallel test: -1 parallel (two vertical
// segments included), 0 no crossing or degenerate, 1 crossing (touching at an
// end counts).
int segmentsCross(const Point& a0, const Point& a1, const Point& b0, const Point& b1);

// Crossing strictly inside both segments (ends excluded by 1e-5).
bool segmentsCrossStrictly(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                           Point* at, const Perpendicular& perpendicular);

// PointPosition of p against the directed segment a -> b, worked out in whole
// millimetres.
int classifyPoint(const Point& p, const Point& a, const Point& b);

// 0 for a vector within 1e-5 of zero; else its 45-degree wedge, 1 for
// [0, 45) up to 8 for [315, 360).
int octant(const Vector& v);

// Sum of a and b after scaling the shorter to the longer's length; for
// opposite vectors the scaled a turned +90 degrees. A zero-length input gives
// the other vector (the zero vector when both are zero).
Vector bisector(Vector a, Vector b);

// The piece of the line (line[0] a point q, line[1] a direction d) between
// the perpendiculars to the segment (segment[0], segment[1]) at its ends,
// cut at q; returned as the vector from the segment[0] end to the segment[1]
// end.
Vector clipRayBySegmentBand(const Point* segment, const Point* line);

// Lines p + s.u and q + t.v: -1 parallel (with the distance between the
// lines), else 1 with the crossing, the angle in degrees between the
// directions and the distance 0.
int intersectLinesPointDirection(const Point& p, Vector u, const Point& q, Vector v, Point* at,
                                 double* distance, double* angle);

// Closed ranges [lo1, hi1] and [lo2, hi2] share a point (bounds within 1e-5).
bool rangesOverlap(double lo1, double hi1, double lo2, double hi2);

// 0 when c lies on the line ab; not finite when a and b share an x or a y.
double collinearityRatio(const Point& a, const Point& b, const Point& c);

// atan2(y, x) in radians, made non-negative by adding 6.2831852.
double polarAngle(const double& x, const double& y);

}  // namespace geometry2D
}  // namespace math
