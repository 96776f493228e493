/*
 * Projects 3D vectors on one another and computes a triangle normal, a lengthened segment, a
 * signed plan product and a non-negative angle. The functions share no state, and only
 * extendSegment changes its arguments.
 */
#include "geometry/values/vector_ops3d.h"

#include <cmath>

namespace math {
namespace geometry3D {

Vector projectOnDirection(Vector p, Vector q)
{
    const Vector uq = q.getNormalized();
    return uq * (p.length() * uq.dot(p.getNormalized()));
}

double projectionTimesCosine(Vector p, Vector q)
{
    return projectOnDirection(p, q).length() * p.getNormalized().dot(q.getNormalized());
}

double projectLength(const Vector& a, const Vector& b)
{
    const double la = a.length();
    const double lb = b.length();
    if (la == 0.0 || lb == 0.0)
        return 0.0;
    // The factor |c| keeps the sign that squaring c would lose: |a| = 2 gives 0.5 at 60 degrees
    // and -0.5 at 120.
    const double c = a.dot(b) / (la * lb);
    return la * c * std::fabs(c);
}

Vector scaleToProjection(Vector p, Vector q)
{
    const Vector uq = q.getNormalized();
    // Dividing by the cosine lengthens the result: |p| = 2 at 60 degrees gives length 4.
    return uq * (p.length() / uq.dot(p.getNormalized()));
}

Vector triangleNormal(const Point& a, const Point& b, const Point& c) { return (c - b).cross(a - b); }

void extendSegment(Point& a, Point& b, double d)
{
    // Both offsets are computed before either end moves, so each comes from the original segment.
    const Vector outA = (a - b).getNormalized() * d;
    const Vector outB = (b - a).getNormalized() * d;
    a += outA;
    b += outB;
}

double crossProductXY(const Point& o, const Point& p, const Point& q)
{
    return (p - o).cross(Vector(0.0, 0.0, 1.0)).dot(q - o);
}

}  // namespace geometry3D

namespace geometry2D {

double angle2Pi(const double& x, const double& y)
{
    const double a = std::atan2(y, x);
    return a < 0.0 ? a + 6.2831852 : a;
}

}  // namespace geometry2D
}  // namespace math
