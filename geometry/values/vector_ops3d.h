#pragma once

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {
namespace geometry3D {

// Vector projection of p onto the line of q.
Vector projectOnDirection(Vector p, Vector q);

// |projectOnDirection(p, q)| * cos(p, q): half of |p| at 45 degrees, -|p| for
// opposite directions.
double projectionTimesCosine(Vector p, Vector q);

// |a| * c * |c| with c the cosine of the angle between a and b: for a parallel
// to b the signed length of a along b. 0 when either vector is zero.
double projectLength(const Vector& a, const Vector& b);

// The vector along q whose projection onto p is p (q must not be perpendicular
// to p).
Vector scaleToProjection(Vector p, Vector q);

// (c - b) x (a - b), not normalised.
Vector triangleNormal(const Point& a, const Point& b, const Point& c);

// Lengthens the segment by d at both ends.
void extendSegment(Point& a, Point& b, double d);

// (q - o).x * (p - o).y - (q - o).y * (p - o).x: positive when q lies right of
// the direction o -> p seen from +z.
double crossProductXY(const Point& o, const Point& p, const Point& q);

}  // namespace geometry3D

namespace geometry2D {

// atan2(y, x) in radians, made non-negative by adding 6.2831852 (the slope
// arrows of the plan views were drawn with this constant).
double angle2Pi(const double& x, const double& y);

}  // namespace geometry2D
}  // namespace math
