#include "geometry/lines/planes3d.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace math {
namespace geometry3D {
namespace {

Vector asVector(const Point& p) { return Vector(p.x(), p.y(), p.z()); }

}  // namespace

bool intersectLinePlane(const Vector& normal, double d, const Vector& direction, const Point& linePoint,
                        Point* result)
{
    const double along = normal.dot(direction);
    if (std::fabs(along) < kLinePlaneTolerance)
        return false;
    if (result)
        *result = linePoint - direction * ((normal.dot(asVector(linePoint)) + d) / along);
    return true;
}

bool intersectPlanes(const Point& pa, Vector na, const Point& pb, Vector nb, Point* point, Vector* direction)
{
    const Vector dir = na.cross(nb);
    if (isZero(dir.x, kPointTolerance) && isZero(dir.y, kPointTolerance) && isZero(dir.z, kPointTolerance))
        return false;
    if (direction)
        *direction = dir;

    na.normalize();
    nb.normalize();
    const double da = -na.dot(asVector(pa));
    const double db = -nb.dot(asVector(pb));

    // One point of the line: eliminate na's largest component from the second
    // plane, which leaves e.s + f.t + g = 0 in the two other coordinates; pick
    // its point with |s| = |t|, then solve the first plane for the eliminated
    // coordinate.
    const auto solvePair = [](double e, double f, double g, double* s, double* t) {
        if (e * f < 0.0) {
            *s = g / (f - e);
            *t = -*s;
        } else {
            *s = -g / (e + f);
            *t = *s;
        }
    };
    double x = 0.0, y = 0.0, z = 0.0;
    const double ax = std::fabs(na.x), ay = std::fabs(na.y), az = std::fabs(na.z);
    if (ax >= ay && ax >= az) {
        const double k = nb.x / na.x;
        solvePair(nb.y - k * na.y, nb.z - k * na.z, db - k * da, &y, &z);
        x = -(na.z * z + na.y * y + da) / na.x;
    } else if (ay >= az) {
        const double k = nb.y / na.y;
        solvePair(nb.x - k * na.x, nb.z - k * na.z, db - k * da, &x, &z);
        y = -(na.z * z + na.x * x + da) / na.y;
    } else {
        const double k = nb.z / na.z;
        solvePair(nb.y - k * na.y, nb.x - k * na.x, db - k * da, &y, &x);
        z = -(na.y * y + na.x * x + da) / na.z;
    }
    if (point)
        *point = Point(x, y, z);
    return true;
}

double signedDistanceToPlane(const Point& planePoint, const Vector& normal, const Point& p)
{
    return (p - planePoint).dot(normal.getNormalized());
}

double sideOfLineInPlane(Point p, Point linePoint, Vector direction, Point planePoint, Vector planeNormal)
{
    const Affine toPlane = planeTransform(planePoint, planeNormal);
    const Point a = p * toPlane;
    const Point c = linePoint * toPlane;
    const Point b = (linePoint + direction) * toPlane;
    const Vector ca = a - c;
    const Vector cb = b - c;
    return ca.x * cb.y - ca.y * cb.x;
}

Affine planeFrame(const Point& point, const Vector& normal)
{
    const Point reference = point == Point() ? Point(0.0, 1.0, 0.0) : Point();
    const Vector xAxis = normal.cross(point - reference).getNormalized();
    const Vector yAxis = normal.getNormalized();
    const Vector zAxis = xAxis.cross(yAxis).getNormalized();
    Affine frame;
    frame.setAxes(xAxis, yAxis, zAxis, point);
    return frame;
}

Affine alignTransform(Point a, Vector u, Point b, Vector v)
{
    // Parallel directions are recognised by their cross product: a rounded
    // dot product of antiparallel unit vectors stays just below 1 and would
    // pick v itself, leaving no perpendicular.
    const bool parallel = u.getNormalized().cross(v.getNormalized()) == Vector();
    Vector helper;
    if (!parallel)
        helper = v;
    else if (u.length() > std::fabs(u.z))
        helper = Vector(0.0, 0.0, 1.0);
    else
        helper = Vector(0.0, 1.0, 0.0);
    Vector perp = u.cross(helper);
    if (perp == Vector())
        perp = u.cross(u.anyPerpendicular());
    const double scale = v.length() / u.length();

    // Four affinely independent points and their images fix the transform.
    Affine from;
    from.setRow(a, 0);
    from.setRow(a + u, 1);
    from.setRow(a + perp, 2);
    from.setRow(a + u.cross(perp), 3);
    Affine to;
    to.setRow(b, 0);
    to.setRow(b + v, 1);
    to.setRow(b + perp * scale, 2);
    to.setRow(b + v.cross(perp), 3);
    return Affine::product(from.inverse(), to);
}

}  // namespace geometry3D
}  // namespace math
