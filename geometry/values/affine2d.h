#pragma once

#include "geometry/detail/square_matrix.h"
#include "geometry/values/numeric.h"

namespace math {
namespace geometry2D {

class Point;
class Vector;

// 3 x 3 transform in the row-vector convention: a point is the row (x, y, w)
// multiplied from the left, rows 0 and 1 are the images of the axes and row 2
// is the translation. a * b is the matrix b.a and applies b first.
class Affine {
public:
    double m[3][3];

    Affine() { setIdentity(); }
    Affine(const Affine&) = default;
    Affine& operator=(const Affine&) = default;

    void setIdentity() { detail::setIdentityMatrix(m); }
    void setScale(const double& sx, const double& sy)
    {
        setIdentity();
        m[0][0] = sx;
        m[1][1] = sy;
    }
    // A non-zero flag negates that coordinate.
    void setMirror(const double& mx, const double& my)
    {
        setIdentity();
        if (mx != 0.0)
            m[0][0] = -1.0;
        if (my != 0.0)
            m[1][1] = -1.0;
    }
    void setTranslation(const double& tx, const double& ty)
    {
        setIdentity();
        m[2][0] = tx;
        m[2][1] = ty;
    }
    // Counter-clockwise; exact zeros at quarter turns.
    void setRotation(const double& degrees)
    {
        setIdentity();
        const double c = CosDeg(degrees);
        const double s = SinDeg(degrees);
        m[0][0] = c;
        m[0][1] = s;
        m[1][0] = -s;
        m[1][1] = c;
    }
    // Local-to-world frame: local (1, 0) goes to origin + xAxis. A zero axis is
    // replaced by the unit axis; nothing is normalised.
    void setAxes(Vector xAxis, Vector yAxis, Point origin);
    // Copies x, y and w into row index (0..2; other indices are ignored).
    void setRow(const Point& row, int index);
    void setRow(const Vector& row, int index);

    static Affine translation(const double& tx, const double& ty)
    {
        Affine a;
        a.m[2][0] = tx;
        a.m[2][1] = ty;
        return a;
    }
    static Affine rotation(const double& degrees)
    {
        Affine a;
        a.setRotation(degrees);
        return a;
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
    Affine& scale(const double& sx, const double& sy)
    {
        for (int c = 0; c < 3; ++c) {
            m[0][c] *= sx;
            m[1][c] *= sy;
        }
        return *this;
    }
    Affine& scale(const double& s) { return scale(s, s); }
    Affine& scaleY(const double& s) { return scale(1.0, s); }
    Affine& translate(const double& tx, const double& ty)
    {
        for (int c = 0; c < 3; ++c)
            m[2][c] += tx * m[0][c] + ty * m[1][c];
        return *this;
    }
    Affine& translateY(const double& dy) { return translate(0.0, dy); }
    Affine& mirror(const double& mx, const double& my)
    {
        Affine mirrored;
        mirrored.setMirror(mx, my);
        return preMultiply(mirrored);
    }

    // Sums with the stored weight of the argument.
    Point apply(const Point& p) const;
    Vector applyToVector(const Vector& v) const;

    // Signed 2 x 2 minor; 0 for indices outside 0..2.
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
    // Rows 0 and 1 made unit length, row 2 kept as the origin.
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

// The same as a * b (b applied first). A named function: a second operator*
// would make every a * b ambiguous.
inline Affine multiply(const Affine& a, const Affine& b) { return a * b; }

inline Affine translation(double tx, double ty) { return Affine::translation(tx, ty); }

inline Affine scaling(const double& sx, const double& sy)
{
    Affine a;
    a.setScale(sx, sy);
    return a;
}

// Built through setAxes from the plain cosine and sine: no exact zeros at
// quarter turns (unlike Affine::rotation).
Affine rotation(double degrees);

}  // namespace geometry2D
}  // namespace math

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "geometry/detail/geometry2d_inline.h"
