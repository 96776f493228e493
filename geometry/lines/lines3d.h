#pragma once

#include <functional>
#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {

// True when the closed intervals [a0, a1] and [b0, b1] (lower bound first)
// share a point, every bound compared with kPointTolerance.
bool intervalsOverlap(double a0, double a1, double b0, double b1);

namespace geometry3D {

// A piece of a line; the element of the segment lists that the coplanar
// polygon operations produce and consume.
struct Segment {
    Point start;
    Point end;

    Segment() = default;
    Segment(const Point& s, const Point& e) : start(s), end(e) {}
};

// Turns a vector by a quarter turn within the plane of the segments at hand.
using Perpendicular = std::function<Vector(const Vector&)>;

// Closest points of the lines a0a1 and b0b1.
//  -1: parallel (unit directions' dot within 1e-5 of +-1); only *distance is
//      written, the distance of b0 from the first line.
//   0: degenerate direction or singular system (nothing written), or a
//      parameter outside [0, 1] by more than 1e-5 (all outputs written).
//   1: both closest points lie on their segments.
// ta and tb run from 0 at a0 (b0) to 1 at a1 (b1); *at is the closest point on
// the first line, *distance the gap between the two closest points.
// Null output pointers are allowed.
int intersectLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                   double* ta, double* tb, double* distance, Point* at);

// intersectLines without the distance: two skew segments whose closest points
// lie within both still give 1.
int intersectSegments(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                      double* ta, double* tb, Point* at);

// The piece of non-zero length that two collinear segments share; segments
// that only touch end to end give false.
bool collinearOverlap(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                      Point* from, Point* to);

// -1 not collinear, 0 collinear without overlap (touching counts as none),
// 1 with the shared piece (merge false) or the joined segment (merge true).
int segmentsOverlap(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                    Point* from, Point* to, bool merge);

// Appends the pieces of a that the collinear segment b leaves uncovered;
// -1 when b is not collinear with a, else the size of out afterwards.
int subtractCollinearSegment(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                             std::vector<Segment>& out);

// Whether the foot of p on the line ab lies on the segment (ends within 1e-5).
bool projectsOntoSegment(const Point& p, const Point& a, const Point& b);
bool projectsOntoSegment(const Point& p, const Segment& segment);

// Crossing strictly inside both segments (ends excluded by 1e-5); the
// perpendicular turns a vector within the segments' plane.
bool segmentsCrossStrictly(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                           Point* at, const Perpendicular& perpendicular);

// Collinearity of a, b, c, d by component ratios; false whenever a component
// of c - d or c - a is zero.
bool areCollinearByRatios(const Point& a, const Point& b, const Point& c, const Point& d);

// Lines as point and direction: -1 parallel, 0 skew (both with the distance of
// p2 from the first line), 1 crossing with *at on the first line, *angle in
// degrees between the directions and *distance 0.
int intersectLinesByDirection(const Point& p1, const Vector& d1, const Point& p2, const Vector& d2,
                              Point* at, double* distance, double* angle);

// Foot of p on the infinite line ab. *distance is always written, the foot
// only when its pointer is not null.
void projectPointOnLine(const Point& p, const Point& a, const Point& b, double* distance, Point* foot);

}  // namespace geometry3D
}  // namespace math
