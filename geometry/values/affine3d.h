#pragma once

#include "geometry/values/affine2d.h"
#include "geometry/detail/square_matrix.h"
#include "geometry/values/numeric.h"

namespace math {
namespace geometry3D {

class Point;
class Vector;

// 4 x 4 transform in the row-vector convention: a point is the row
// (x, y, z, w) multiplied from the left, rows 0 to 2 are the images of the
// axes and row 3 is the translation. a * b is the matrix b.a and applies b
// first, so an element's global frame is parentGlobal * local.
class Affine {
public:
    double m[4][4];

    Affine() { setIdentity(); }
    Affine(const Affine&) = default;
    Affine& operator=(const Affine&) = default;
    void assign(const Affine& other) { *this = other; }

    // A plane transform (nine values row by row) transposed into the upper
    // left 3 x 3 block; the rest of row 3 and column 3 is 0, m[3][3] is 1.
    static Affine fromTransposed3x3(const double* rowByRow);
    static Affine fromTransposed3x3(const geometry2D::Affine& a) { return fromTransposed3x3(&a.m[0][0]); }

    // Copies x, y, z and w into row index (0..3; other indices are ignored).
    void setRow(const Point& row, int index);
    void setRow(const Vector& row, int index);

    void setIdentity() { detail::setIdentityMatrix(m); }
    void setScale(const double& sx, const double& sy, const double& sz)
    {
        setIdentity();
        m[0][0] = sx;
        m[1][1] = sy;
        m[2][2] = sz;
    }
    void setTranslation(const double& tx, const double& ty, const double& tz)
    {
        setIdentity();
        m[3][0] = tx;
        m[3][1] = ty;
        m[3][2] = tz;
    }
    void setMirror(bool mx, bool my, bool mz)
    {
        setIdentity();
        m[0][0] = mx ? -1.0 : 1.0;
        m[1][1] = my ? -1.0 : 1.0;
        m[2][2] = mz ? -1.0 : 1.0;
    }
    // x' = x + a.y + b.z
    void setShearX(const double& a, const double& b)
    {
        setIdentity();
        m[1][0] = a;
        m[2][0] = b;
    }
    // y' = y + a.x + b.z
    void setShearY(const double& a, const double& b)
    {
        setIdentity();
        m[0][1] = a;
        m[2][1] = b;
    }
    // z' = z + a.x + b.y: a plane of slope a along x and b along y.
    void setShearZ(const double& a, const double& b)
    {
        setIdentity();
        m[0][2] = a;
        m[1][2] = b;
    }
    // Local-to-world frame: local (1, 0, 0) goes to origin + xAxis. A zero x or
    // y axis becomes the unit axis, a zero z axis xAxis x yAxis; nothing is
    // normalised.
    void setAxes(Vector xAxis, Vector yAxis, Vector zAxis, Point origin);
    // Right-handed rotation about the axis through the origin; the axis is
    // used as given (callers pass unit vectors). Exact zeros at quarter turns.
    void setRotation(const double& degrees, const double& ax, const double& ay, const double& az);

    static Affine rotation(const double& degrees, const double& ax, const double& ay, const double& az)
    {
        Affine r;
        r.setRotation(degrees, ax, ay, az);
        return r;
    }
    // Plain cosine and sine: quarter turns give values near, not equal to, 0.
    static Affine rotationX(double degrees);
    static Affine rotationY(double degrees);
    static Affine rotationZ(double degrees);
    static Affine translation(double tx, double ty, double tz) { return makeTranslation(tx, ty, tz); }
    static Affine makeTranslation(const double& tx, const double& ty, const double& tz)
    {
        Affine t;
        t.m[3][0] = tx;
        t.m[3][1] = ty;
        t.m[3][2] = tz;
        return t;
    }

    // b applied first, then this.
    Affine operator*(const Affine& b) const { return product(b, *this); }
    // This applied first, then b.
    Affine& operator*=(const Affine& b)
    {
        *this = product(*this, b);
        return *this;
    }
    // b applied first, then this.
    Affine& preMultiply(const Affine& b)
    {
        *this = product(b, *this);
        return *this;
    }

    // The following put their step before the existing transform.
    Affine& translate(const double& tx, const double& ty, const double& tz)
    {
        for (int c = 0; c < 4; ++c)
            m[3][c] += tx * m[0][c] + ty * m[1][c] + tz * m[2][c];
        return *this;
    }
    Affine& translateY(const double& dy) { return translate(0.0, dy, 0.0); }
    Affine& rotate(const double& degrees, const double& ax, const double& ay, const double& az)
    {
        return preMultiply(rotation(degrees, ax, ay, az));
    }
    Affine& scale(const double& sx, const double& sy, const double& sz)
    {
        for (int c = 0; c < 4; ++c) {
            m[0][c] *= sx;
            m[1][c] *= sy;
            m[2][c] *= sz;
        }
        return *this;
    }
    Affine& scale(const double& s) { return scale(s, s, s); }
    Affine& scaleY(const double& s) { return scale(1.0, s, 1.0); }

    // Sums with the stored weight of the argument.
    Point apply(const Point& p) const;
    Vector applyToVector(const Vector& v) const;

    // Signed 3 x 3 minor; 0 for indices outside 0..3.
    double cofactor(int row, int col) const;
    double determinant() const;
    // Adjugate over determinant; no test for a singular matrix.
    Affine inverse() const;
    Affine& inverse(Affine& out) const
    {
        out = inverse();
        return out;
    }
    Affine transposed() const
    {
        Affine t;
        detail::transposeMatrix(m, t.m);
        return t;
    }
    // Rows 0 to 2 made unit length, row 3 kept as the origin.
    void normalizeAxes();

    // Every element within kVectorTolerance.
    bool operator==(const Affine& o) const { return detail::matricesWithin(m, o.m, kVectorTolerance); }
    bool operator!=(const Affine& o) const { return !(*this == o); }

    // The matrix product a.b (a applied first).
    static Affine product(const Affine& a, const Affine& b)
    {
        Affine r;
        detail::multiplyMatrices(a.m, b.m, r.m);
        return r;
    }
};

// The same as a * b (b applied first); named, as a second operator* would
// make every a * b ambiguous.
inline Affine multiply(const Affine& a, const Affine& b) { return a * b; }

inline Affine translation(double tx, double ty, double tz) { return Affine::makeTranslation(tx, ty, tz); }

inline Affine scaling(const double& sx, const double& sy, const double& sz)
{
    Affine a;
    a.setScale(sx, sy, sz);
    return a;
}

// World-to-plane transform: origin goes to (0, 0, 0) and the normal to +z, so
// points of the plane get z = 0. The normal must not be zero.
Affine planeTransform(const Point& origin, const Vector& normal);

}  // namespace geometry3D
}  // namespace math

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "geometry/detail/geometry3d_inline.h"
