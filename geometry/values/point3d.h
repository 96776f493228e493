#pragma once

#include <iosfwd>

#include "geometry/values/numeric.h"
#include "geometry/values/point2d.h"

namespace math {
namespace geometry3D {

class Vector;
class Affine;

// A position in model space (y up, plan in x-z). Built and assigned points get
// weight 1; set, the setters and the in-place operators keep the stored weight.
class Point {
public:
    Point() : x_(0.0), y_(0.0), z_(0.0), w_(1.0) {}
    Point(const double& px, const double& py, const double& pz) : x_(px), y_(py), z_(pz), w_(1.0) {}
    Point(const Point& p) : x_(p.x_), y_(p.y_), z_(p.z_), w_(1.0) {}
    Point(const geometry2D::Point& p) : x_(p.x), y_(p.y), z_(0.0), w_(1.0) {}
    Point& operator=(const Point& p)
    {
        x_ = p.x_;
        y_ = p.y_;
        z_ = p.z_;
        w_ = 1.0;
        return *this;
    }

    double x() const { return x_; }
    double y() const { return y_; }
    double z() const { return z_; }
    double w() const { return w_; }

    void set(const double& px, const double& py, const double& pz)
    {
        x_ = px;
        y_ = py;
        z_ = pz;
    }
    void set(const Point& p) { set(p.x_, p.y_, p.z_); }
    void setX(const double& v) { x_ = v; }
    void setY(const double& v) { y_ = v; }
    void setZ(const double& v) { z_ = v; }

    Vector operator-(const Point& q) const;
    Point operator+(const Vector& v) const;
    Point operator-(const Vector& v) const;
    Point& operator+=(const Vector& v);
    Point& operator-=(const Vector& v);

    Point operator*(double s) const { return Point(x_ * s, y_ * s, z_ * s); }
    Point operator/(double s) const { return Point(x_ / s, y_ / s, z_ / s); }
    Point& operator*=(const double& s)
    {
        x_ *= s;
        y_ *= s;
        z_ *= s;
        return *this;
    }

    // The row (x, y, z, w) times m.
    Point operator*(const Affine& m) const;
    Point& operator*=(const Affine& m);

    // Per coordinate within kPointTolerance; w ignored.
    bool operator==(const Point& q) const
    {
        return std::fabs(x_ - q.x_) < kPointTolerance && std::fabs(y_ - q.y_) < kPointTolerance &&
               std::fabs(z_ - q.z_) < kPointTolerance;
    }
    bool operator!=(const Point& q) const { return !(*this == q); }

    // x, y, z, w at 0..3; unchecked. data() is handed to OpenGL as a vertex.
    double* operator[](int i) { return &x_ + i; }
    const double* operator[](int i) const { return &x_ + i; }
    double* data() { return &x_; }
    const double* data() const { return &x_; }

private:
    double x_;
    double y_;
    double z_;
    double w_;
};

// x, y, z and w, each followed by a line end; read back in that order.
std::ostream& operator<<(std::ostream& out, const Point& p);
std::istream& operator>>(std::istream& in, Point& p);

Point midpoint(const Point& a, const Point& b);

}  // namespace geometry3D
}  // namespace math

#include "geometry/values/vector3d.h"
#include "geometry/values/affine3d.h"
#include "geometry/detail/geometry3d_inline.h"
