/*
 * Finds perpendiculars of a 3D vector, gives its plan and elevation angles in degrees, and streams
 * it as text. The geometric methods leave the vector unchanged and ignore w, while the stream
 * operators carry all four components, so w is read back as written.
 */
#include "geometry/values/vector3d.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace math {
namespace geometry3D {

Vector Vector::anyPerpendicular() const
{
    const double a = std::fabs(x);
    const double b = std::fabs(y);
    const double c = std::fabs(z);
    if (a >= b && a >= c) {
        if (a == 0.0)
            return Vector(1.0, 0.0, 0.0);
        // len is at least |x|, which is the largest component and nonzero here, so the division
        // holds: (4, 3, 0) gives (-0.6, 0.8, 0).
        const double len = std::sqrt(x * x + y * y);
        return Vector(-y / len, x / len, 0.0);
    }
    if (b > a && b >= c) {
        const double len = std::sqrt(y * y + z * z);
        return Vector(0.0, -z / len, y / len);
    }
    const double len = std::sqrt(x * x + z * z);
    return Vector(z / len, 0.0, -x / len);
}

Vector Vector::dominantPerpendicular() const
{
    double c[3] = {x, y, z};
    const double largest = std::max(std::fabs(x), std::max(std::fabs(y), std::fabs(z)));
    for (double& v : c) {
        if (std::fabs(v) < largest)
            v = 0.0;
    }
    // The shift moves the kept components onto other axes: (3, 1, 0) keeps (3, 0, 0), shifts to
    // (0, 0, 3), and the cross product is (-3, 9, 0) before normalising.
    const Vector shifted(c[1], c[2], c[0]);
    return shifted.cross(*this).getNormalized();
}

double Vector::planAngle() const
{
    if (z > 0.0) {
        const double t = std::atan(x / z) * 180.0 / pi;
        return t < 0.0 ? t + 360.0 : t;
    }
    if (isEqual(z, 0.0, kPointTolerance)) {
        if (x > 0.0)
            return 90.0;
        if (x < 0.0)
            return 270.0;
        return 0.0;
    }
    // Behind the x axis the angle is taken back from 180: (x, z) = (1, -1) gives 135 and (-1, -1)
    // gives 225.
    return (pi - std::atan(x / -z)) * 180.0 / pi;
}

double Vector::elevationAngle() const
{
    const double len = length();
    if (isEqual(len, 0.0, kPointTolerance) || y == 0.0)
        return 0.0;
    const double h = std::fabs(y);
    // A vector this close to vertical reads as exactly vertical.
    if (std::fabs(h - len) < kPointTolerance)
        return y > 0.0 ? 90.0 : -90.0;
    const double a = std::asin(h / len) * 57.29577951308232;
    return y > 0.0 ? a : -a;
}

std::ostream& operator<<(std::ostream& out, const Vector& v)
{
    return out << v.x << '\n' << v.y << '\n' << v.z << '\n' << v.w << '\n';
}

std::istream& operator>>(std::istream& in, Vector& v) { return in >> v.x >> v.y >> v.z >> v.w; }

}  // namespace geometry3D
}  // namespace math
