#pragma once

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {
namespace geometry3D {

// Crossing of the line (linePoint, direction) with the plane normal . X + d = 0
// (normal not necessarily unit). False when |normal . direction| < 1e-8.
bool intersectLinePlane(const Vector& normal, double d, const Vector& direction, const Point& linePoint,
                        Point* result);

// The line where two planes (point, normal) meet: *direction = na x nb as
// passed in, *point one point of it. False when the planes are parallel.
bool intersectPlanes(const Point& pa, Vector na, const Point& pb, Vector nb, Point* point, Vector* direction);

// (p - planePoint) . unit(normal).
double signedDistanceToPlane(const Point& planePoint, const Vector& normal, const Point& p);

// Side of p against the directed line (linePoint, direction), both taken into
// the frame of the plane; positive when p lies to the right.
double sideOfLineInPlane(Point p, Point linePoint, Vector direction, Point planePoint, Vector planeNormal);

// Local-to-world transform whose local y axis is the plane normal, so that the
// local x-z plane is the plane and the local origin is point.
Affine planeFrame(const Point& point, const Vector& normal);

// Carries a onto b and the direction u onto v (a rigid motion for unit u, v).
Affine alignTransform(Point a, Vector u, Point b, Vector v);

}  // namespace geometry3D
}  // namespace math
