/*
 * Builds 2D frames from axis vectors and inverts them. Both rotation and normalizeAxes write their
 * result through setAxes, so its replacement of zero axes applies to them too. The determinant and
 * the inverse both rest on cofactor, which reads the current matrix on each call.
 */
#include "geometry/values/affine2d.h"

namespace math {
namespace geometry2D {

void Affine::setAxes(Vector xAxis, Vector yAxis, Point origin)
{
    if (xAxis == Vector())
        xAxis.set(1.0, 0.0);
    if (yAxis == Vector())
        yAxis.set(0.0, 1.0);
    setRow(xAxis, 0);
    setRow(yAxis, 1);
    setRow(origin, 2);
}

double Affine::cofactor(int row, int col) const
{
    if (row < 0 || row > 2 || col < 0 || col > 2)
        return 0.0;
    // The two rows left after striking out row, in ascending order: row 1 leaves 0 and 2. The sign
    // rule below relies on that order.
    const int r0 = row == 0 ? 1 : 0;
    const int r1 = row == 2 ? 1 : 2;
    const int c0 = col == 0 ? 1 : 0;
    const int c1 = col == 2 ? 1 : 2;
    const double minor = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    return (row + col) % 2 == 0 ? minor : -minor;
}

double Affine::determinant() const
{
    return m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
}

Affine Affine::inverse() const
{
    Affine inv;
    detail::invertByCofactors(m, [this](int row, int col) { return cofactor(row, col); }, inv.m);
    return inv;
}

void Affine::normalizeAxes()
{
    Vector xAxis;
    Vector yAxis;
    xAxis.set(m[0][0], m[0][1]);
    // set takes only x and y, so the third column travels in w, which setRow writes back.
    xAxis.w = m[0][2];
    yAxis.set(m[1][0], m[1][1]);
    yAxis.w = m[1][2];
    xAxis.normalize();
    yAxis.normalize();
    setAxes(xAxis, yAxis, Point(m[2][0], m[2][1]));
}

Affine rotation(double degrees)
{
    const double a = degToRad(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    Affine r;
    r.setAxes(Vector(c, s), Vector(-s, c), Point(0.0, 0.0));
    return r;
}

}  // namespace geometry2D
}  // namespace math
