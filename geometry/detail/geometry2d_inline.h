/*
 * Carries out plane point and vector arithmetic and transforms by affine matrices. A point is a
 * row multiplied from the left, so matrix rows 0 and 1 act on x and y and row 2 holds the shift.
 * The multiplication operators count the shift once for a point and not at all for a vector, while
 * apply and applyToVector scale it by the operand's own w. The two routes agree when w is 1 for a
 * point and 0 for a vector.
 */
#pragma once

// Member bodies of the plane types that need all three classes complete.
// Included at the end of point2d.h, vector2d.h and affine2d.h; not on its own.

namespace math {
namespace geometry2D {

inline Vector Point::operator-(const Point& q) const { return Vector(x - q.x, y - q.y); }
inline Point Point::operator+(const Vector& v) const { return Point(x + v.x, y + v.y); }
inline Point Point::operator-(const Vector& v) const { return Point(x - v.x, y - v.y); }
inline Point& Point::operator+=(const Vector& v)
{
    x += v.x;
    y += v.y;
    // The sum is an ordinary point again, whatever w was before.
    w = 1.0;
    return *this;
}
inline Point& Point::operator-=(const Vector& v)
{
    x -= v.x;
    y -= v.y;
    w = 1.0;
    return *this;
}
inline Point Point::operator*(const Affine& a) const
{
    return Point(x * a.m[0][0] + y * a.m[1][0] + a.m[2][0], x * a.m[0][1] + y * a.m[1][1] + a.m[2][1]);
}
inline Point& Point::operator*=(const Affine& a)
{
    *this = *this * a;
    return *this;
}
// Strict comparison per axis, and not transitive: points 0.8 of the tolerance apart in a chain are
// equal to their neighbours, but the first and third differ. Do not use it as a key for sorting or
// hashing.
inline bool Point::operator==(const Point& q) const
{
    return std::fabs(x - q.x) < kPointTolerance && std::fabs(y - q.y) < kPointTolerance;
}

inline void Vector::set(const Point& from, const double& toX, const double& toY)
{
    x = toX - from.x;
    y = toY - from.y;
}
inline void Vector::set(const double& fromX, const double& fromY, const Point& to)
{
    x = to.x - fromX;
    y = to.y - fromY;
}
inline Point Vector::operator+(const Point& p) const { return Point(x + p.x, y + p.y); }
inline Point Vector::operator-(const Point& p) const { return Point(x - p.x, y - p.y); }
inline Vector Vector::operator*(const Affine& a) const
{
    return Vector(x * a.m[0][0] + y * a.m[1][0], x * a.m[0][1] + y * a.m[1][1]);
}
inline Vector& Vector::operator*=(const Affine& a)
{
    // y still needs the old x, so the new x waits in a local.
    const double nx = x * a.m[0][0] + y * a.m[1][0];
    y = x * a.m[0][1] + y * a.m[1][1];
    x = nx;
    return *this;
}

inline void Affine::setRow(const Point& row, int index)
{
    // An index outside the three rows is ignored without a sign to the caller.
    if (index < 0 || index > 2)
        return;
    m[index][0] = row.x;
    m[index][1] = row.y;
    m[index][2] = row.w;
}
inline void Affine::setRow(const Vector& row, int index)
{
    if (index < 0 || index > 2)
        return;
    m[index][0] = row.x;
    m[index][1] = row.y;
    m[index][2] = row.w;
}
inline Point Affine::apply(const Point& p) const
{
    return Point(p.x * m[0][0] + p.y * m[1][0] + p.w * m[2][0], p.x * m[0][1] + p.y * m[1][1] + p.w * m[2][1]);
}
inline Vector Affine::applyToVector(const Vector& v) const
{
    return Vector(v.x * m[0][0] + v.y * m[1][0] + v.w * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.w * m[2][1]);
}

}  // namespace geometry2D
}  // namespace math
