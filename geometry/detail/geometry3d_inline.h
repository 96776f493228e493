/*
 * Carries out model-space arithmetic and transforms. Every product with a matrix, in operator or
 * assignment form, goes through apply or applyToVector, so a change to those two reaches them all.
 * Both multiply a row by the matrix: rows 0 to 2 act on x, y and z, and row 3 holds the shift,
 * scaled by the operand's w. setRow fills the fourth column too, but neither product reads it.
 */
#pragma once

// Member bodies of the model-space types that need all three classes
// complete. Included at the end of point3d.h, vector3d.h and affine3d.h; not
// on its own.

namespace math {
namespace geometry3D {

inline Vector Point::operator-(const Point& q) const { return Vector(x_ - q.x_, y_ - q.y_, z_ - q.z_); }
inline Point Point::operator+(const Vector& v) const { return Point(x_ + v.x, y_ + v.y, z_ + v.z); }
inline Point Point::operator-(const Vector& v) const { return Point(x_ - v.x, y_ - v.y, z_ - v.z); }
inline Point& Point::operator+=(const Vector& v)
{
    set(x_ + v.x, y_ + v.y, z_ + v.z);
    return *this;
}
inline Point& Point::operator-=(const Vector& v)
{
    set(x_ - v.x, y_ - v.y, z_ - v.z);
    return *this;
}
inline Point Point::operator*(const Affine& a) const { return a.apply(*this); }
inline Point& Point::operator*=(const Affine& a)
{
    // The result is complete in a local before set() overwrites the coordinates it was computed
    // from.
    const Point p = a.apply(*this);
    set(p.x_, p.y_, p.z_);
    return *this;
}
// Goes through the difference because two points have a vector between them: from 2 to 10 it is 2
// + 8 * 0.5 = 6.
inline Point midpoint(const Point& a, const Point& b) { return a + (b - a) * 0.5; }

inline void Vector::set(const Point& from, const double& x2, const double& y2, const double& z2)
{
    set(x2 - from.x(), y2 - from.y(), z2 - from.z());
}
inline void Vector::set(const double& x1, const double& y1, const double& z1, const Point& to)
{
    set(to.x() - x1, to.y() - y1, to.z() - z1);
}
inline Point Vector::operator+(const Point& p) const { return Point(x + p.x(), y + p.y(), z + p.z()); }
inline Point Vector::operator-(const Point& p) const { return Point(x - p.x(), y - p.y(), z - p.z()); }
inline Vector Vector::operator*(const Affine& a) const { return a.applyToVector(*this); }
inline Vector& Vector::operator*=(const Affine& a)
{
    *this = a.applyToVector(*this);
    return *this;
}
// Turns about the origin by swapping coordinates, with no rounding from sines: +z goes to +x, and
// +x to -z.
inline Point Vector::quarterTurnY(const Point& p) { return Point(p.z(), p.y(), -p.x()); }
// Takes +z to +y and +y to -z, which is the opposite sense about its axis to the Y and Z turns.
inline Point Vector::quarterTurnX(const Point& p) { return Point(p.x(), p.z(), -p.y()); }
// Takes +x to +y and +y to -x.
inline Point Vector::quarterTurnZ(const Point& p) { return Point(-p.y(), p.x(), p.z()); }

inline void Affine::setRow(const Point& row, int index)
{
    // Four rows here, so index 3, the shift, is valid; any other index leaves the matrix as it
    // was.
    if (index < 0 || index > 3)
        return;
    m[index][0] = row.x();
    m[index][1] = row.y();
    m[index][2] = row.z();
    m[index][3] = row.w();
}
inline void Affine::setRow(const Vector& row, int index)
{
    if (index < 0 || index > 3)
        return;
    m[index][0] = row.x;
    m[index][1] = row.y;
    m[index][2] = row.z;
    m[index][3] = row.w;
}
inline Point Affine::apply(const Point& p) const
{
    // With w = 1 and row 3 holding (10, 0, 0), an identity upper part moves (1, 2, 3) to (11, 2,
    // 3).
    const double x = p.x(), y = p.y(), z = p.z(), w = p.w();
    return Point(x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0],
                 x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1],
                 x * m[0][2] + y * m[1][2] + z * m[2][2] + w * m[3][2]);
}
inline Vector Affine::applyToVector(const Vector& v) const
{
    // A vector with w = 0 drops the row 3 terms, so it is turned and scaled but not shifted; any
    // other w lets the shift in.
    return Vector(v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + v.w * m[3][0],
                  v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + v.w * m[3][1],
                  v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + v.w * m[3][2]);
}

}  // namespace geometry3D
}  // namespace math
