#pragma once

#include <iosfwd>

namespace math {
namespace geometry3D {
class Point;
}
namespace geometry2D {

class Vector;
class Affine;

// A position in the plane. The weight w is 1 after every construction,
// assignment and operation, so a point is always moved by a transform's
// translation.
class Point {
public:
    double x;
    double y;
    double w;

    Point() : x(0.0), y(0.0), w(1.0) {}
    Point(const double& px, const double& py) : x(px), y(py), w(1.0) {}
    Point(const Point& p) : x(p.x), y(p.y), w(1.0) {}
    Point(const geometry3D::Point& p);  // drops z
    Point& operator=(const Point& p)
    {
        x = p.x;
        y = p.y;
        w = 1.0;
        return *this;
    }

    void set(const double& px, const double& py)
    {
        x = px;
        y = py;
        w = 1.0;
    }

    Vector operator-(const Point& q) const;
    Point operator+(const Vector& v) const;
    Point operator-(const Vector& v) const;
    Point& operator+=(const Vector& v);
    Point& operator-=(const Vector& v);

    Point operator*(double s) const { return Point(x * s, y * s); }
    Point operator/(double s) const { return Point(x / s, y / s); }
    Point& operator*=(const double& s)
    {
        x *= s;
        y *= s;
        w = 1.0;
        return *this;
    }

    // The row (x, y, 1) times m.
    Point operator*(const Affine& m) const;
    Point& operator*=(const Affine& m);

    // Per coordinate within kPointTolerance; w ignored.
    bool operator==(const Point& q) const;
    bool operator!=(const Point& q) const { return !(*this == q); }

    // x, y, w at 0, 1, 2; unchecked.
    double* operator[](int i) { return &x + i; }
    const double* operator[](int i) const { return &x + i; }
    double* data() { return &x; }
    const double* data() const { return &x; }
};

// x and y, each followed by a line end, in the stream's number format.
std::ostream& operator<<(std::ostream& out, const Point& p);
std::istream& operator>>(std::istream& in, Point& p);

}  // namespace geometry2D
}  // namespace math

// The three plane types use each other; the member bodies that need all of
// them follow once every class is complete, whichever header came first.
#include "geometry/values/vector2d.h"
#include "geometry/values/affine2d.h"
#include "geometry/detail/geometry2d_inline.h"
