#pragma once

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace math {

// The plane nx.x + ny.y + nz.z = d. The normal is stored as given.
struct Plane {
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
    double d = 0.0;

    void set(const geometry3D::Vector& normal, const geometry3D::Point& p)
    {
        nx = normal.x;
        ny = normal.y;
        nz = normal.z;
        d = nx * p.x() + ny * p.y() + nz * p.z();
    }
    geometry3D::Vector normal() const { return geometry3D::Vector(nx, ny, nz); }

    // d times the normal over the squared length of the unit normal: the
    // point of the plane nearest the origin when the normal is a unit vector.
    geometry3D::Point nearestToOrigin() const
    {
        const geometry3D::Vector unit = normal().getNormalized();
        const double q = unit.dot(unit);
        return geometry3D::Point(d * nx / q, d * ny / q, d * nz / q);
    }

    // Positive on the side the normal points to; the normal is made unit
    // length on every call (a zero normal gives -d).
    double signedDistance(const geometry3D::Point& p) const
    {
        const geometry3D::Vector unit = normal().getNormalized();
        return unit.x * p.x() + unit.y * p.y() + unit.z * p.z() - d;
    }
};

namespace geometry3D {

// Unit normal (b - a) x (c - a) and d through a.
inline Plane planeFromPoints(const Point& a, const Point& b, const Point& c)
{
    const Vector n = (b - a).cross(c - a).getNormalized();
    Plane plane;
    plane.nx = n.x;
    plane.ny = n.y;
    plane.nz = n.z;
    plane.d = n.x * a.x() + n.y * a.y() + n.z * a.z();
    return plane;
}

}  // namespace geometry3D
}  // namespace math
