/*
 * Solves line and segment problems in space, and serves the 2D functions, which call it with z =
 * 0. Most functions describe a position as a parameter along the first segment, 0 at its start and
 * 1 at its end, and then compare parameters instead of coordinates. Parallel directions are sorted
 * out before a system is solved, since its determinant would vanish. Results go through output
 * pointers, which may be null and are not written on every path, so the return value has to be
 * checked first.
 */
#include "geometry/lines/lines3d.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace math {

// Tests the ends both ways because when one range contains the other, only the inner one's ends
// lie inside. Each range must be given in ascending order. [0, 1] and [1, 2] overlap.
bool intervalsOverlap(double a0, double a1, double b0, double b1)
{
    const auto within = [](double v, double lo, double hi) {
        return isGreaterOrEqual(v, lo, kPointTolerance) && isLessOrEqual(v, hi, kPointTolerance);
    };
    return within(b0, a0, a1) || within(b1, a0, a1) || within(a0, b0, b1) || within(a1, b0, b1);
}

namespace geometry3D {
namespace {

Vector unit(const Vector& v) { return v.getNormalized(); }

// Both directions along one line, in either sense.
bool areParallel(const Vector& u, const Vector& v)
{
    // The dot product of unit vectors is the cosine of their angle, so lengths play no part in the
    // result.
    return isEqual(std::fabs(unit(u).dot(unit(v))), 1.0, kPointTolerance);
}

bool isDegenerateDirection(const Vector& v)
{
    return std::fabs(v.x) < kVectorTolerance && std::fabs(v.y) < kVectorTolerance &&
           std::fabs(v.z) < kVectorTolerance;
}

bool isParameterOnSegment(double t)
{
    // The tolerance applies to the parameter and so grows with the segment: on a length of 1000,
    // 0.00001 allows 0.01 beyond either end.
    return isGreaterOrEqual(t, 0.0, kPointTolerance) && isLessOrEqual(t, 1.0, kPointTolerance);
}

template <typename T>
void put(T* out, const T& value)
{
    if (out)
        *out = value;
}

}  // namespace

int intersectLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1, double* ta,
                   double* tb, double* distance, Point* at)
{
    const Vector u = a1 - a0;
    const Vector v = b1 - b0;
    const Vector w = a0 - b0;

    if (areParallel(u, v)) {
        // The cross product with a unit direction keeps just the part of the offset perpendicular
        // to the lines. With lines along x and an offset of (7, 3, 0) the distance is 3.
        put(distance, (b0 - a0).cross(unit(u)).length());
        return -1;
    }
    if (isDegenerateDirection(v) || isDegenerateDirection(u))
        return 0;

    const double uv = u.dot(v);
    const double vv = v.dot(v);
    const double det = vv * u.dot(u) - uv * uv;
    if (std::fabs(det) < kVectorTolerance)
        return 0;

    // The shortest link between the lines is perpendicular to both, which gives two equations for
    // sa and sb. Lines (0, 0, 0)-(4, 0, 0) and (1, -1, 5)-(1, 1, 5) give sa = 16 / 64 = 0.25 and
    // sb = 2 / 4 = 0.5.
    const double sa = (uv * v.dot(w) - vv * u.dot(w)) / det;
    const double sb = (uv * sa + v.dot(w)) / vv;
    const Point onA = a0 + u * sa;
    put(ta, sa);
    put(tb, sb);
    put(at, onA);
    put(distance, (onA - (b0 + v * sb)).length());
    // The result looks at the parameters only. The lines in the example above return 1 though they
    // pass each other at distance 5, so a caller who needs a real crossing must check the distance
    // as well.
    return isParameterOnSegment(sa) && isParameterOnSegment(sb) ? 1 : 0;
}

int intersectSegments(const Point& a0, const Point& a1, const Point& b0, const Point& b1, double* ta,
                      double* tb, Point* at)
{
    double distance = 0.0;
    return intersectLines(a0, a1, b0, b1, ta, tb, &distance, at);
}

bool projectsOntoSegment(const Point& p, const Point& a, const Point& b)
{
    const Vector ab = b - a;
    const double len2 = ab.dot(ab);
    // A zero-length segment has no direction to project on, and dividing by len2 would fail.
    if (len2 == 0.0)
        return p == a;
    const double t = (p - a).dot(ab) / len2;
    return isEqual(t, 0.0, kPointTolerance) || (t > 0.0 && t < 1.0) || isEqual(t, 1.0, kPointTolerance);
}

bool projectsOntoSegment(const Point& p, const Segment& segment)
{
    return projectsOntoSegment(p, segment.start, segment.end);
}

// Finds the shared piece of two segments on one line and returns false, with from and to
// unwritten, if they are not on one line or share no more than a point.
bool collinearOverlap(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point* from, Point* to)
{
    double distance = 0.0;
    // Only the parallel result -1 makes the distance that between the lines; near zero it then
    // means one common line.
    if (intersectLines(a0, a1, b0, b1, nullptr, nullptr, &distance, nullptr) != -1 ||
        !isZero(distance, kPointTolerance))
        return false;

    bool a0OnB = projectsOntoSegment(a0, b0, b1);
    bool a1OnB = projectsOntoSegment(a1, b0, b1);
    const bool b0OnA = projectsOntoSegment(b0, a0, a1);
    const bool b1OnA = projectsOntoSegment(b1, a0, a1);
    // Equal segments, in either sense, are marked as covered without relying on the projections.
    if ((a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0)) {
        a0OnB = true;
        a1OnB = true;
    }

    // Later cases replace earlier ones; the order decides which pair of ends
    // names the shared piece.
    const struct {
        bool holds;
        const Point& s;
        const Point& e;
    } cases[] = {
        {a0OnB && a1OnB, a0, a1}, {b0OnA && b1OnA, b0, b1}, {b0OnA && a1OnB, b0, a1},
        {a0OnB && b0OnA, a0, b0}, {a0OnB && b1OnA, a0, b1}, {b1OnA && a1OnB, b1, a1},
    };
    bool found = false;
    for (const auto& c : cases) {
        // A case with equal ends is a mere touch. With a from 0 to 10 and b from 5 to 15, only the
        // pair b0, a1 holds and gives 5 to 10; with b from 10 to 15 that pair shrinks to the point
        // 10 and is skipped.
        if (c.holds && c.s != c.e) {
            put(from, c.s);
            put(to, c.e);
            found = true;
        }
    }
    return found;
}

int segmentsOverlap(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point* from, Point* to,
                    bool merge)
{
    const Vector u = a1 - a0;
    if (!areParallel(u, b1 - b0))
        return -1;
    const Vector toB0 = b0 - a0;
    // When b0 coincides with a0 the offset has no usable direction, so the parallel test above has
    // to suffice.
    if (!isZero(toB0.length(), kPointTolerance) && !areParallel(u, toB0))
        return -1;

    const double uu = u.dot(u);
    // These are the ends of b measured along a, whose own range is 0 to 1. The min and max below
    // make the sense of b irrelevant, and the result always runs in the direction of a.
    const double t0 = u.dot(toB0) / uu;
    const double t1 = u.dot(b1 - a0) / uu;
    const double tmin = std::min(t0, t1);
    const double tmax = std::max(t0, t1);
    if (tmin >= 1.0 || tmax <= 0.0)
        return 0;

    // For a from 0 to 10 and b from 15 to 5, t0 = 1.5 and t1 = 0.5. Merging gives parameters 0 to
    // 1.5, so 0 to 15; the common part is 0.5 to 1, so 5 to 10.
    if (merge) {
        put(from, a0 + u * minOf(0.0, tmin));
        put(to, a0 + u * maxOf(1.0, tmax));
    } else {
        put(from, a0 + u * maxOf(0.0, tmin));
        put(to, a0 + u * minOf(1.0, tmax));
    }
    return 1;
}

int subtractCollinearSegment(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                             std::vector<Segment>& out)
{
    const Vector u = a1 - a0;
    if (!areParallel(u, b1 - b0))
        return -1;
    // b0 on a0 says nothing about the line b0 lies on; the parallel test
    // above is then the whole collinearity test.
    if (b0 != a0 && !areParallel(u, b0 - a0))
        return -1;

    const double uu = u.dot(u);
    double t0 = u.dot(b0 - a0) / uu;
    double t1 = u.dot(b1 - a0) / uu;
    Point bNear = b0;
    Point bFar = b1;
    // Parameters and points must be swapped together, since the pieces are built from b's own
    // points rather than recomputed from t0 and t1. With a from 0 to 10 and b from 7 to 3, the
    // pieces are 0 to 3 and 7 to 10.
    if (t0 > t1) {
        std::swap(t0, t1);
        std::swap(bNear, bFar);
    }
    if (!(t0 <= 0.0 && t1 >= 1.0)) {
        if (t0 > 0.0 && t0 < 1.0)
            out.emplace_back(a0, bNear);
        if (t1 > 0.0 && t1 < 1.0)
            out.emplace_back(bFar, a1);
    }
    // Counts everything in out, so a caller who wants only the new pieces must pass an empty list.
    return static_cast<int>(out.size());
}

// Solves a0 + p*s = b0 + d*r by taking the dot product with a perpendicular, which removes one
// unknown each time. The callback must turn both vectors in the same sense; which sense does not
// matter, as the sign cancels in the quotients.
bool segmentsCrossStrictly(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point* at,
                           const Perpendicular& perpendicular)
{
    const Vector p = a1 - a0;
    const Vector d = b1 - b0;
    const Vector q = b0 - a0;
    const Vector perpD = perpendicular(d);
    const double c = perpD.dot(p);
    if (std::fabs(c) < kPointTolerance)
        return false;
    const auto strictlyInside = [](double t) {
        return !(t < 0.0 || t > 1.0 || isEqual(t, 0.0, kPointTolerance) || isEqual(t, 1.0, kPointTolerance));
    };
    // For p = (4, 0, 0), d = (0, 2, 0), q = (1, -1, 0) and a turn of +90 degrees, perpD = (-2, 0,
    // 0) and c = -8, so s = -2 / -8 = 0.25 and r = -4 / -8 = 0.5.
    const double s = perpD.dot(q) / c;
    if (!strictlyInside(s))
        return false;
    const double r = perpendicular(p).dot(q) / c;
    if (!strictlyInside(r))
        return false;
    put(at, a0 + p * s);
    return true;
}

bool areCollinearByRatios(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const Vector u = a - b;
    const Vector v = c - d;
    const Vector w = c - a;
    // Equal ratios on all three axes mean parallel vectors: u against v compares the two
    // directions, u against w checks that c lies on the line ab.
    const double uvx = u.x / v.x;
    const double uwx = u.x / w.x;
    return isEqual(uvx, u.y / v.y, kPointTolerance) && isEqual(uvx, u.z / v.z, kPointTolerance) &&
           isEqual(uwx, u.y / w.y, kPointTolerance) && isEqual(uwx, u.z / w.z, kPointTolerance);
}

int intersectLinesByDirection(const Point& p1, const Vector& d1, const Point& p2, const Vector& d2, Point* at,
                              double* distance, double* angle)
{
    const Vector u1 = unit(d1);
    const Vector u2 = unit(d2);
    const Vector between = p2 - p1;
    const Vector normal = d1.cross(d2);

    if (u1.cross(u2) == Vector()) {
        put(distance, between.cross(u1).length());
        return -1;
    }
    // The triple product is zero when both lines lie in one plane. If they do not, the distance
    // written is that from p2 to the first line, and the point and angle stay unwritten.
    if (!isZero(between.dot(normal), kPointTolerance)) {
        put(distance, between.cross(u1).length());
        return 0;
    }
    // Coplanar lines: p1 + d1.s meets the second line where
    // s = ((p2 - p1) x d2) . (d1 x d2) / |d1 x d2|^2.
    const double s = between.cross(d2).dot(normal) / normal.dot(normal);
    // Rounding can push the dot product of unit vectors slightly past 1, where acos would return
    // NaN.
    const double cosine = std::max(-1.0, std::min(1.0, u1.dot(u2)));
    put(at, p1 + d1 * s);
    put(angle, std::acos(cosine) * 57.29577951308232);
    put(distance, 0.0);
    return 1;
}

void projectPointOnLine(const Point& p, const Point& a, const Point& b, double* distance, Point* foot)
{
    const Vector ab = b - a;
    const double len2 = ab.dot(ab);
    // The parameter is not clamped, so the foot may lie beyond a or b.
    const Point f = len2 == 0.0 ? a : a + ab * ((p - a).dot(ab) / len2);
    put(distance, (p - f).length());
    put(foot, f);
}

}  // namespace geometry3D
}  // namespace math
