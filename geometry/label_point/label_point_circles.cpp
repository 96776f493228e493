/*
 * Solves in closed form for the circles fixed by three conditions, each a point to pass through or
 * a line to touch. A centre on the inner side of a line has a negative distance from it, so a
 * radius is that distance with its sign turned. The solvers look at endless lines and single
 * points only; whether a circle touches the real edge is for the caller to check. Where a count is
 * returned, only that many slots are filled.
 */
#include "geometry/label_point/label_point_circles.h"

#include <cmath>

namespace math {
namespace geometry2D {
namespace {

// Parallel lines and the linear branch of the two-point solver are decided
// far below any model tolerance: the solvers see unit normals, so this is a
// relative test.
constexpr double kSolverEpsilon = 1e-12;

double distance(const EdgeLine& line, const double p[2]) { return line.nx * p[0] + line.ny * p[1] + line.offset; }

void setCircle(double centres[2][2], double radii[2], int slot, double x, double y, double r)
{
    centres[slot][0] = x;
    centres[slot][1] = y;
    radii[slot] = r;
}

}  // namespace

bool circumcircle(const double a[2], const double b[2], const double c[2], double centre[2], double* squaredRadius)
{
    const double bx = b[0] - a[0];
    const double by = b[1] - a[1];
    const double cx = c[0] - a[0];
    const double cy = c[1] - a[1];
    // Equal distance from the three points gives two linear equations, solved by Cramer's rule; g
    // is their determinant and vanishes for collinear points. With (0, 0), (2, 0), (0, 2) the
    // values g, l and h are all 4 and the centre is (1, 1).
    const double g = bx * cy - by * cx;
    if (g == 0.0)
        return false;
    const double aa = a[0] * a[0] + a[1] * a[1];
    const double l = b[0] * b[0] + b[1] * b[1] - aa;
    const double h = c[0] * c[0] + c[1] * c[1] - aa;
    centre[0] = (l * cy - by * h) / (2.0 * g);
    centre[1] = (bx * h - l * cx) / (2.0 * g);
    const double dx = a[0] - centre[0];
    const double dy = a[1] - centre[1];
    *squaredRadius = dx * dx + dy * dy;
    return true;
}

int circleThroughTwoPointsTangentToLine(const double p1[2], const double p2[2], const EdgeLine& line,
                                        double centres[2][2], double radii[2])
{
    const double mid[2] = {(p1[0] + p2[0]) / 2.0, (p1[1] + p2[1]) / 2.0};
    const double m = distance(line, mid);
    if (m > 0.0)
        return 0;
    // Centres lie on the perpendicular bisector mid + k q; the radius is the
    // distance from the line, -(m + u k).
    const double qx = p1[1] - p2[1];
    const double qy = p2[0] - p1[0];
    const double t = qx * qx + qy * qy;
    const double u = line.nx * qx + line.ny * qy;
    // Setting the squared distance to p1, t/4 + t k^2, equal to (m + u k)^2 gives v k^2 - 2 w k +
    // a0 = 0. v is zero when both points are equally far from the line.
    const double v = t - u * u;
    const double w = m * u;
    const double a0 = t / 4.0 - m * m;
    const auto put = [&](int slot, double k) {
        setCircle(centres, radii, slot, mid[0] + k * qx, mid[1] + k * qy, -(m + u * k));
    };
    if (t * kSolverEpsilon > v) {
        // q nearly along the normal: the quadratic degenerates to a line.
        if (w == 0.0)
            return 0;
        // For (-1, 0), (1, 0) and the line y = 10: m = -10, u = 2, w = -20, a0 = -99, so k =
        // 2.475, the centre is (0, 4.95) and the radius 5.05.
        put(0, a0 / (2.0 * w));
        return 1;
    }
    // This equals t times the product of the two points' distances from the line. It is negative
    // for points on opposite sides, or by rounding when one lies on the line; the second case is
    // treated as a double root.
    const double disc = w * w - v * a0;
    if (disc < 0.0) {
        if (distance(line, p1) > 0.0 || distance(line, p2) > 0.0)
            return 0;
        put(0, w / v);
        return 1;
    }
    if (disc > 0.0) {
        const double root = std::sqrt(disc);
        // The smaller k goes first, which says nothing about which centre is nearer to a given
        // point.
        put(0, (w - root) / v);
        put(1, (w + root) / v);
        return 2;
    }
    put(0, w / v);
    return 1;
}

int circleThroughPointTangentToTwoLines(const double p[2], const EdgeLine& a, const EdgeLine& b,
                                        double centres[2][2], double radii[2])
{
    const double d = distance(a, p);
    const double g = distance(b, p);
    if (d > 0.0 || g > 0.0)
        return 0;
    const double h = a.nx * b.ny - a.ny * b.nx;
    const double dot = a.nx * b.nx + a.ny * b.ny;
    if (std::fabs(h) < kSolverEpsilon) {
        if (dot > 0.0)
            return 0;
        // A strip between opposite lines: every circle has half its width.
        const double r = -(d + g) / 2.0;
        // Moving p by delta along the normal puts it on the middle line of the strip; the centres
        // lie at s to either side of that spot.
        const double delta = (d - g) / 2.0;
        const double baseX = p[0] - delta * a.nx;
        const double baseY = p[1] - delta * a.ny;
        const double k = r * r - delta * delta;
        if (k <= 0.0) {
            setCircle(centres, radii, 0, baseX, baseY, r);
            return 1;
        }
        const double s = std::sqrt(k);
        setCircle(centres, radii, 0, baseX - s * a.ny, baseY + s * a.nx, r);
        setCircle(centres, radii, 1, baseX + s * a.ny, baseY - s * a.nx, r);
        return 2;
    }
    const double l = 1.0 - dot;
    // Normals a millionth of a radian apart pass the test on h, yet l is then only about 5e-13,
    // too small to divide by.
    if (l < kSolverEpsilon)
        return 0;
    const double m = -(d + g);
    // The radii are (m - r) / l and (m + r) / l. For p = (1, 2) with the axes as lines, d = -1, g
    // = -2 and dot = 0, so m = 3, r = 2 and the radii are 1 and 5. If p lies on a line, r is 0 and
    // both fall together.
    const double r = dot + 1.0 <= 0.0 ? 0.0 : std::sqrt((dot + 1.0) * 2.0 * d * g);
    const auto put = [&](int slot, double radius) {
        setCircle(centres, radii, slot, p[0] - ((d + radius) * b.ny - (g + radius) * a.ny) / h,
                  p[1] - ((g + radius) * a.nx - (d + radius) * b.nx) / h, radius);
    };
    put(0, (m - r) / l);
    if (r == 0.0)
        return 1;
    put(1, (m + r) / l);
    return 2;
}

bool circleTangentToThreeLines(const EdgeLine& a, const EdgeLine& b, const EdgeLine& c, double centre[2],
                               double* radius)
{
    // Subtracting the first line's distance from the other two leaves two linear equations in x
    // and y. For unit normals the determinant is zero just when two of them are equal.
    const double f = (b.ny - a.ny) * (c.nx - a.nx) - (b.nx - a.nx) * (c.ny - a.ny);
    if (f == 0.0)
        return false;
    const double x = ((c.ny - a.ny) * (b.offset - a.offset) - (b.ny - a.ny) * (c.offset - a.offset)) / f;
    const double y = ((b.nx - a.nx) * (c.offset - a.offset) - (c.nx - a.nx) * (b.offset - a.offset)) / f;
    // At the solution all three distances agree, so checking the sign for the first line settles
    // it for the others.
    const double g = a.offset + a.nx * x + a.ny * y;
    if (g > 0.0)
        return false;
    centre[0] = x;
    centre[1] = y;
    *radius = -g;
    return true;
}

}  // namespace geometry2D
}  // namespace math
