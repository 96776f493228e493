#pragma once

#include <iosfwd>

#include "geometry/values/numeric.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry3D {

class Point;
class Affine;

// A displacement in model space. Its weight is 0 after every construction,
// assignment and operation (unlike the plane vector, copies do not keep it);
// only setX, setY and setZ leave it.
class Vector {
public:
    double x;
    double y;
    double z;
    double w;

    Vector() : x(0.0), y(0.0), z(0.0), w(0.0) {}
    Vector(const double& vx, const double& vy, const double& vz) : x(vx), y(vy), z(vz), w(0.0) {}
    Vector(const Vector& v) : x(v.x), y(v.y), z(v.z), w(0.0) {}
    Vector(const geometry2D::Vector& v) : x(v.x), y(v.y), z(0.0), w(0.0) {}
    Vector& operator=(const Vector& v)
    {
        set(v.x, v.y, v.z);
        return *this;
    }

    void set(const double& vx, const double& vy, const double& vz)
    {
        x = vx;
        y = vy;
        z = vz;
        w = 0.0;
    }
    void set(const double& x1, const double& y1, const double& z1, const double& x2, const double& y2,
             const double& z2)
    {
        set(x2 - x1, y2 - y1, z2 - z1);
    }
    void set(const Point& from, const double& x2, const double& y2, const double& z2);
    void set(const double& x1, const double& y1, const double& z1, const Point& to);
    void setX(const double& v) { x = v; }
    void setY(const double& v) { y = v; }
    void setZ(const double& v) { z = v; }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    double dot(const Vector& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector cross(const Vector& v) const { return Vector(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }

    // A length below kPointTolerance gives the zero vector.
    void normalize()
    {
        const double len = length();
        if (isEqual(len, 0.0, kPointTolerance))
            set(0.0, 0.0, 0.0);
        else
            set(x / len, y / len, z / len);
    }
    Vector getNormalized() const
    {
        Vector v(*this);
        v.normalize();
        return v;
    }
    Vector operator-() const { return Vector(-x, -y, -z); }
    Vector negated() const { return Vector(-x, -y, -z); }
    void negate() { set(-x, -y, -z); }

    Vector operator+(const Vector& v) const { return Vector(x + v.x, y + v.y, z + v.z); }
    Vector operator-(const Vector& v) const { return Vector(x - v.x, y - v.y, z - v.z); }
    Vector& operator+=(const Vector& v)
    {
        set(x + v.x, y + v.y, z + v.z);
        return *this;
    }
    Vector& operator-=(const Vector& v)
    {
        set(x - v.x, y - v.y, z - v.z);
        return *this;
    }
    Vector operator*(double s) const { return Vector(x * s, y * s, z * s); }
    Vector operator/(double s) const { return Vector(x / s, y / s, z / s); }
    Vector& operator*=(const double& s)
    {
        set(x * s, y * s, z * s);
        return *this;
    }

    // The vector's components first: v - p is (v.x - p.x, ...).
    Point operator+(const Point& p) const;
    Point operator-(const Point& p) const;

    // The row (x, y, z, w) times m; with w = 0 the translation has no effect.
    Vector operator*(const Affine& m) const;
    Vector& operator*=(const Affine& m);

    // Each component rounded towards minus infinity at that many decimals.
    Vector truncated(int decimals) const
    {
        const double f = std::pow(10.0, decimals);
        return Vector(std::floor(x * f) / f, std::floor(y * f) / f, std::floor(z * f) / f);
    }

    // A unit vector perpendicular to this one; (1, 0, 0) for the zero vector.
    Vector anyPerpendicular() const;
    // Unit perpendicular built from the dominant component(s).
    Vector dominantPerpendicular() const;

    // Direction of (x, y) in degrees, 0 up to 360.
    double angleXY() const { return directionAngle(x, y); }
    // Direction of (x, z) in degrees, 0 up to 360, from +z towards +x.
    double planAngle() const;
    // Angle above the x-z plane in degrees, -90 to 90.
    double elevationAngle() const;

    // Per component within kVectorTolerance.
    bool operator==(const Vector& v) const
    {
        return std::fabs(x - v.x) < kVectorTolerance && std::fabs(y - v.y) < kVectorTolerance &&
               std::fabs(z - v.z) < kVectorTolerance;
    }
    bool operator!=(const Vector& v) const { return !(*this == v); }

    // x, y, z, w at 0..3; unchecked. data() is handed to OpenGL as a normal.
    double* operator[](int i) { return &x + i; }
    const double* operator[](int i) const { return &x + i; }
    double* data() { return &x; }
    const double* data() const { return &x; }

    // Quarter turns: +90 about y, -90 about x, +90 about z.
    static Vector quarterTurnY(const Vector& v) { return Vector(v.z, v.y, -v.x); }
    static Vector quarterTurnX(const Vector& v) { return Vector(v.x, v.z, -v.y); }
    static Vector quarterTurnZ(const Vector& v) { return Vector(-v.y, v.x, v.z); }
    static Point quarterTurnY(const Point& p);
    static Point quarterTurnX(const Point& p);
    static Point quarterTurnZ(const Point& p);
};

std::ostream& operator<<(std::ostream& out, const Vector& v);
std::istream& operator>>(std::istream& in, Vector& v);

}  // namespace geometry3D
}  // namespace math

#include "geometry/values/point3d.h"
#include "geometry/values/affine3d.h"
#include "geometry/detail/geometry3d_inline.h"
