#pragma once

#include <iosfwd>

#include "geometry/values/fast_sqrt.h"
#include "geometry/values/numeric.h"

namespace math {
namespace geometry3D {
class Vector;
}
namespace geometry2D {

class Point;
class Affine;

// A displacement in the plane, weight 0 so that transforms only turn it.
// Unlike the point, a copy keeps the source's weight and an assignment keeps
// the target's: stored frames rely on it.
class Vector {
public:
    double x;
    double y;
    double w;

    Vector() : x(0.0), y(0.0), w(0.0) {}
    Vector(const double& vx, const double& vy) : x(vx), y(vy), w(0.0) {}
    Vector(const Vector& v) = default;
    Vector(const geometry3D::Vector& v);  // drops z
    Vector& operator=(const Vector& v)
    {
        x = v.x;
        y = v.y;
        return *this;
    }

    void set(const double& vx, const double& vy)
    {
        x = vx;
        y = vy;
    }
    void set(const Point& from, const double& toX, const double& toY);
    void set(const double& fromX, const double& fromY, const Point& to);
    void set(const double& x1, const double& y1, const double& x2, const double& y2)
    {
        x = x2 - x1;
        y = y2 - y1;
    }
    void setX(const double& vx) { x = vx; }
    void setY(const double& vy) { y = vy; }

    double length() const { return detail::bitPatternSqrt(x * x + y * y); }
    double squaredLength() const { return x * x + y * y; }
    double dot(const Vector& v) const { return x * v.x + y * v.y; }

    // A length below kPointTolerance gives the zero vector.
    void normalize()
    {
        const double len = length();
        if (isEqual(len, 0.0, kPointTolerance)) {
            x = 0.0;
            y = 0.0;
        } else {
            x /= len;
            y /= len;
        }
    }
    Vector getNormalized() const
    {
        Vector v(*this);
        v.normalize();
        return v;
    }
    void negate()
    {
        x = -x;
        y = -y;
    }
    Vector operator-() const { return Vector(-x, -y); }

    // Turned +90 degrees, not normalised.
    Vector perpendicular() const { return Vector(-y, x); }
    Vector leftNormal() const { return Vector(-y, x); }
    // Turned -90 degrees.
    Vector rightNormal() const { return Vector(y, -x); }

    Vector operator+(const Vector& v) const { return Vector(x + v.x, y + v.y); }
    Vector operator-(const Vector& v) const { return Vector(x - v.x, y - v.y); }
    Vector& operator+=(const Vector& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vector& operator-=(const Vector& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vector operator*(double s) const { return Vector(x * s, y * s); }
    Vector operator/(double s) const { return Vector(x / s, y / s); }
    Vector& operator*=(double s)
    {
        x *= s;
        y *= s;
        return *this;
    }

    Point operator+(const Point& p) const;
    Point operator-(const Point& p) const;

    // The row (x, y, 0) times m: the translation has no effect.
    Vector operator*(const Affine& m) const;
    Vector& operator*=(const Affine& m);

    // Each component rounded towards minus infinity at that many decimals.
    Vector truncated(int decimals) const
    {
        const double f = std::pow(10.0, decimals);
        return Vector(std::floor(x * f) / f, std::floor(y * f) / f);
    }

    // Direction in degrees, 0 up to 360 (see math::directionAngle).
    double angle() const { return directionAngle(x, y); }

    // Per component within kVectorTolerance; w ignored.
    bool operator==(const Vector& v) const
    {
        return std::fabs(x - v.x) < kVectorTolerance && std::fabs(y - v.y) < kVectorTolerance;
    }
    bool operator!=(const Vector& v) const { return !(*this == v); }

    double* operator[](int i) { return &x + i; }
    const double* operator[](int i) const { return &x + i; }
    double* data() { return &x; }
    const double* data() const { return &x; }
};

std::ostream& operator<<(std::ostream& out, const Vector& v);
std::istream& operator>>(std::istream& in, Vector& v);

}  // namespace geometry2D
}  // namespace math

#include "geometry/values/point2d.h"
#include "geometry/values/affine2d.h"
#include "geometry/detail/geometry2d_inline.h"
