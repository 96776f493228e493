/*
 * Builds 4 x 4 frames from axes, angles or a plane, and inverts them. The fixed-axis rotations,
 * normalizeAxes and planeTransform all write their rows through setAxes, while setRotation fills
 * the matrix directly. The determinant and the inverse are both computed from cofactor.
 */
#include "geometry/values/affine3d.h"

namespace math {
namespace geometry3D {

Affine Affine::fromTransposed3x3(const double* rowByRow)
{
    Affine a;
    // A null pointer gives the identity. Otherwise nine values are read, and the one at index 6
    // (row 2, column 0) lands in m[0][2].
    if (!rowByRow)
        return a;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a.m[c][r] = rowByRow[r * 3 + c];
    return a;
}

void Affine::setAxes(Vector xAxis, Vector yAxis, Vector zAxis, Point origin)
{
    const Vector zero;
    if (xAxis == zero)
        xAxis.set(1.0, 0.0, 0.0);
    if (yAxis == zero)
        yAxis.set(0.0, 1.0, 0.0);
    // Must come after the x and y replacements: with all three axes zero, the cross product is
    // then (1, 0, 0) x (0, 1, 0) = (0, 0, 1), not zero.
    if (zAxis == zero)
        zAxis = xAxis.cross(yAxis);
    setRow(xAxis, 0);
    setRow(yAxis, 1);
    setRow(zAxis, 2);
    setRow(origin, 3);
}

void Affine::setRotation(const double& degrees, const double& ax, const double& ay, const double& az)
{
    setIdentity();
    const double c = CosDeg(degrees);
    const double s = SinDeg(degrees);
    const double g = 1.0 - c;
    // Axis-angle formula laid out for row vectors. For 90 degrees about (0, 0, 1), c = 0, s = 1
    // and g = 1, so row 0 becomes (0, 1, 0) and x turns to y. The axis length enters squared here:
    // (0, 0, 2) would give m[2][2] = 4.
    m[0][0] = c + g * ax * ax;
    m[0][1] = g * ax * ay + s * az;
    m[0][2] = g * ax * az - s * ay;
    m[1][0] = g * ax * ay - s * az;
    m[1][1] = c + g * ay * ay;
    m[1][2] = g * ay * az + s * ax;
    m[2][0] = g * ax * az + s * ay;
    m[2][1] = g * ay * az - s * ax;
    m[2][2] = c + g * az * az;
}

Affine Affine::rotationX(double degrees)
{
    const double a = degToRad(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    Affine r;
    r.setAxes(Vector(1.0, 0.0, 0.0), Vector(0.0, c, s), Vector(0.0, -s, c), Point());
    return r;
}

Affine Affine::rotationY(double degrees)
{
    const double a = degToRad(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    Affine r;
    // The minus sign sits in the x row, unlike the other two rotations: 90 degrees takes +x to -z
    // and +z to +x.
    r.setAxes(Vector(c, 0.0, -s), Vector(0.0, 1.0, 0.0), Vector(s, 0.0, c), Point());
    return r;
}

Affine Affine::rotationZ(double degrees)
{
    const double a = degToRad(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    Affine r;
    r.setAxes(Vector(c, s, 0.0), Vector(-s, c, 0.0), Vector(0.0, 0.0, 1.0), Point());
    return r;
}

double Affine::cofactor(int row, int col) const
{
    if (row < 0 || row > 3 || col < 0 || col > 3)
        return 0.0;
    int rows[3];
    int cols[3];
    // k advances only for the indices kept, so row 1 leaves 0, 2, 3. The range check above
    // guarantees that exactly three are stored.
    for (int i = 0, k = 0; i < 4; ++i)
        if (i != row)
            rows[k++] = i;
    for (int j = 0, k = 0; j < 4; ++j)
        if (j != col)
            cols[k++] = j;
    auto e = [&](int r, int c) { return m[rows[r]][cols[c]]; };
    const double minor = e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
                         e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
                         e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
    return (row + col) % 2 == 0 ? minor : -minor;
}

double Affine::determinant() const
{
    double det = 0.0;
    for (int i = 0; i < 4; ++i)
        det += m[i][0] * cofactor(i, 0);
    return det;
}

Affine Affine::inverse() const
{
    Affine inv;
    detail::invertByCofactors(m, [this](int row, int col) { return cofactor(row, col); }, inv.m);
    return inv;
}

void Affine::normalizeAxes()
{
    Vector axes[3];
    for (int r = 0; r < 3; ++r) {
        axes[r].set(m[r][0], m[r][1], m[r][2]);
        // Each axis is scaled on its own, so axes that were not perpendicular stay that way.
        axes[r].normalize();
    }
    setAxes(axes[0], axes[1], axes[2], Point(m[3][0], m[3][1], m[3][2]));
}

Affine planeTransform(const Point& origin, const Vector& normal)
{
    const Vector z = normal.getNormalized();
    const Vector y = normal.anyPerpendicular().getNormalized();
    // y and z are perpendicular unit vectors, so x needs no normalising, and the order y x z makes
    // the frame right-handed.
    const Vector x = y.cross(z);
    Affine frame;
    frame.setAxes(x, y, z, origin);
    // The frame maps plane to world; callers want the opposite direction. How x and y are turned
    // about the normal depends on anyPerpendicular.
    return frame.inverse();
}

}  // namespace geometry3D
}  // namespace math
