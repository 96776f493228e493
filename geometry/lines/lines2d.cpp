/*
 * Answers questions about points, segments and infinite lines in the plane. Some functions are
 * solved here with dot and cross products; others lift their arguments to 3D, call the function of
 * the same kind there and convert the result back. The crossing tests differ in how they detect
 * parallels and treat segment ends, so they are not interchangeable. No state is kept between
 * calls, and results go out through the return value and pointers.
 */
#include "geometry/lines/lines2d.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/point3d.h"
#include "geometry/values/tolerances.h"
#include "geometry/values/vector3d.h"
#include "geometry/values/vector_ops3d.h"

namespace math {
namespace geometry2D {
namespace {

// classifyPoint works on whole millimetres; this is the slack of its sign and
// length comparisons.
constexpr double kWholeMillimetreSlack = 0.001;

// Positive when v points counter-clockwise from u: (1, 0) and (0, 1) give 1.
double cross(const Vector& u, const Vector& v) { return u.x * v.y - u.y * v.x; }

bool isZeroDirection(const Vector& v)
{
    return std::fabs(v.x) < kVectorTolerance && std::fabs(v.y) < kVectorTolerance;
}

template <typename T>
void put(T* out, const T& value)
{
    if (out)
        *out = value;
}

// The 2D solvers share the crossing parameters of the two lines' system.
struct LineSystem {
    bool solved = false;
    double ta = 0.0;
    double tb = 0.0;
};

// Finds ta and tb where a0 + u*ta meets b0 + v*tb, with w = a0 - b0. For u = (4, 0), v = (0, 2), w
// = (-1, 1): d = 0, e = 4, m = 64, so ta = 16 / 64 = 0.25 and tb = 2 / 4 = 0.5.
LineSystem solveLines(const Vector& u, const Vector& v, const Vector& w)
{
    LineSystem s;
    const double d = u.dot(v);
    const double e = v.dot(v);
    const double m = e * u.dot(u) - d * d;
    // m is the squared cross product of u and v, so it shrinks with their lengths as well as with
    // the angle between them. Passing this test also rules out e = 0, by which tb is divided
    // below.
    if (std::fabs(m) < kVectorTolerance)
        return s;
    s.ta = (d * v.dot(w) - e * u.dot(w)) / m;
    s.tb = (d * s.ta + v.dot(w)) / e;
    s.solved = true;
    return s;
}

bool inUnitRange(double t) { return t >= 0.0 && t <= 1.0; }

}  // namespace

int compareWithTolerance(Point a, Point b, double eps)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    if (std::fabs(dx) > eps)
        return dx > 0.0 ? 1 : -1;
    if (std::fabs(dy) > eps)
        return dy > 0.0 ? 1 : -1;
    return 0;
}

Point midpoint(const Point& a, const Point& b) { return Point((a.x + b.x) / 2.0, (a.y + b.y) / 2.0); }

void projectPointOnLine(Point p, Point a, Point b, double* distance, Point* foot)
{
    geometry3D::Point foot3;
    geometry3D::projectPointOnLine(p, a, b, distance, &foot3);
    put(foot, Point(foot3));
}

bool projectsOntoSegment(Point p, Point a, Point b) { return geometry3D::projectsOntoSegment(p, a, b); }

bool projectsOntoSegment(Point p, const Point* segment) { return projectsOntoSegment(p, segment[0], segment[1]); }

double distanceToSegment(Point p, Point a, Point b)
{
    const Vector ab = b - a;
    const double squared = ab.dot(ab);
    // Clamping moves a foot outside the segment to the nearer end. For a = (0, 0), b = (10, 0), p
    // = (13, 4), t goes from 1.3 to 1 and the distance is 5.
    const double t = squared > 0.0 ? std::clamp((p - a).dot(ab) / squared, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).length();
}

double signedDistanceToLine(Point p, Point a, Point b)
{
    const Vector ab = b - a;
    const double len = ab.length();
    if (len == 0.0)
        return (p - a).length();
    // The cross product is the base length times the height of p over the line, so dividing by the
    // length leaves the height. For a = (0, 0), b = (10, 0), p = (3, -4) this is -40 / 10 = -4.
    return cross(ab, p - a) / len;
}

double crossProduct(const Point& o, const Point& p, const Point& q) { return cross(q - o, p - o); }

int intersectLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1, double* ta, double* tb,
                   double* distance, Point* at)
{
    const Vector u = a1 - a0;
    const Vector v = b1 - b0;
    // Unit vectors make the test independent of segment length, and the absolute value lets
    // opposite directions count as parallel.
    if (isEqual(std::fabs(u.getNormalized().dot(v.getNormalized())), 1.0, kPointTolerance)) {
        // Callers rely on the distance between the first points here, not the
        // distance between the lines.
        put(distance, (b0 - a0).length());
        return -1;
    }
    if (isZeroDirection(v) || isZeroDirection(u))
        return 0;
    const LineSystem s = solveLines(u, v, a0 - b0);
    if (!s.solved)
        return 0;
    const Point onA = a0 + u * s.ta;
    put(ta, s.ta);
    put(tb, s.tb);
    put(at, onA);
    put(distance, (onA - (b0 + v * s.tb)).length());
    return inUnitRange(s.ta) && inUnitRange(s.tb) ? 1 : 0;
}

int intersectSegments(const Point& a0, const Point& a1, const Point& b0, const Point& b1, double* ta, double* tb,
                      Point* at)
{
    double distance = 0.0;
    return intersectLines(a0, a1, b0, b1, ta, tb, &distance, at);
}

int segmentsCross(const Point& a0, const Point& a1, const Point& b0, const Point& b1)
{
    const Vector u = a1 - a0;
    const Vector v = b1 - b0;
    // Slopes are compared only when neither segment is vertical. Otherwise the x extents are: two
    // verticals give about 0 and count as parallel, while a vertical against u.x = 3 gives 3.
    const double slopes = (std::fabs(u.x) > kVectorTolerance && std::fabs(v.x) > kVectorTolerance)
                              ? v.y / v.x - u.y / u.x
                              : u.x - v.x;
    if (std::fabs(slopes) < kVectorTolerance)
        return -1;
    if (isZeroDirection(v) || isZeroDirection(u))
        return 0;
    const LineSystem s = solveLines(u, v, a0 - b0);
    return s.solved && inUnitRange(s.ta) && inUnitRange(s.tb) ? 1 : 0;
}

bool segmentsCrossStrictly(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point* at,
                           const Perpendicular& perpendicular)
{
    // The 3D test expects a callback on 3D vectors, so this adapter drops z, which is zero here,
    // and adds it back after the turn.
    const auto inPlane = [&perpendicular](const geometry3D::Vector& v) {
        return geometry3D::Vector(perpendicular(Vector(v)));
    };
    geometry3D::Point at3;
    if (!geometry3D::segmentsCrossStrictly(a0, a1, b0, b1, &at3, inPlane))
        return false;
    put(at, Point(at3));
    return true;
}

int classifyPoint(const Point& p, const Point& a, const Point& b)
{
    const Vector exact = b - a;
    const Vector offset = p - a;
    // Only the offsets from a are rounded, not the points themselves. An offset of (0.4, 0.3)
    // becomes zero and passes every test down to the exact comparisons at the end.
    const Vector e(math::round(exact.x, 0), math::round(exact.y, 0));
    const Vector f(math::round(offset.x, 0), math::round(offset.y, 0));

    const double c = cross(e, f);
    if (!isLessOrEqual(c, 0.0, kWholeMillimetreSlack))
        return kPointLeft;
    if (!isGreaterOrEqual(c, 0.0, kWholeMillimetreSlack))
        return kPointRight;
    // From here on f lies along e, so a negative product on either axis means it points backwards.
    // Only after that can comparing lengths tell whether p is past b: with e = (10, 0) and f =
    // (12, 0) the result is kPointBeyondEnd.
    if (!isGreaterOrEqual(f.x * e.x, 0.0, kWholeMillimetreSlack) ||
        !isGreaterOrEqual(f.y * e.y, 0.0, kWholeMillimetreSlack))
        return kPointBehindStart;
    if (!isGreaterOrEqual(e.length(), f.length(), kWholeMillimetreSlack))
        return kPointBeyondEnd;
    if (p == a)
        return kPointAtStart;
    if (p == b)
        return kPointAtEnd;
    return kPointBetween;
}

int octant(const Vector& v)
{
    const double x = v.x;
    const double y = v.y;
    if (isZero(x, kPointTolerance) && isZero(y, kPointTolerance))
        return 0;
    // Each wedge includes its first ray and excludes its last, so a vector on a boundary belongs
    // to the wedge that begins there: (1, 1) gives 2 and (-1, 1) gives 4.
    if (y < x && y >= 0.0)
        return 1;
    if (y >= x && x > 0.0)
        return 2;
    if (x <= 0.0 && x > -y)
        return 3;
    if (y <= -x && y > 0.0)
        return 4;
    if (y <= 0.0 && y > x)
        return 5;
    if (x < 0.0 && y <= x)
        return 6;
    if (x < -y && x >= 0.0)
        return 7;
    return 8;
}

Vector bisector(Vector a, Vector b)
{
    const double la = a.length();
    const double lb = b.length();
    if (la == 0.0)
        return b;
    if (lb == 0.0)
        return a;
    // With equal lengths the sum halves the angle. (3, 0) and (0, 1) become (3, 0) and (0, 3), and
    // the sum (3, 3) points at 45 degrees.
    if (la < lb)
        a *= lb / la;
    else if (lb < la)
        b *= la / lb;
    const Vector sum = a + b;
    // Opposite vectors cancel out and leave no direction to return.
    if (sum.length() < kPointTolerance)
        return a.perpendicular();
    return sum;
}

// line[1] is read as a direction, not as a second point. For the segment (2, 0)-(6, 0), q = (4, 1)
// and d = (1, 0), the perpendiculars meet the line at (2, 1) and (6, 1); the first lies behind q
// and becomes q, so the result is (2, 0).
Vector clipRayBySegmentBand(const Point* segment, const Point* line)
{
    const Point& q = line[0];
    const Vector d(line[1].x, line[1].y);
    const Vector across = (segment[1] - segment[0]).perpendicular();
    const auto endAt = [&](const Point& foot) {
        // Starting at q matters because intersectLines leaves the point alone when the line runs
        // along the perpendicular. Its return value is ignored since crossings beyond the unit
        // range are wanted too.
        Point at = q;
        intersectLines(q, q + d, foot, foot + across, nullptr, nullptr, nullptr, &at);
        return (at - q).dot(d) < 0.0 ? q : at;
    };
    return endAt(segment[1]) - endAt(segment[0]);
}

int intersectLinesPointDirection(const Point& p, Vector u, const Point& q, Vector v, Point* at, double* distance,
                                 double* angle)
{
    geometry3D::Point at3;
    const int result = geometry3D::intersectLinesByDirection(p, u, q, v, &at3, distance, angle);
    // Both lines lie in z = 0, so the 3D result for skew lines cannot occur and only -1 and 1 come
    // back.
    if (result == 1)
        put(at, Point(at3));
    return result;
}

bool rangesOverlap(double lo1, double hi1, double lo2, double hi2) { return intervalsOverlap(lo1, hi1, lo2, hi2); }

double collinearityRatio(const Point& a, const Point& b, const Point& c)
{
    return (c.x - a.x) / (a.x - b.x) - (c.y - a.y) / (a.y - b.y);
}

double polarAngle(const double& x, const double& y) { return angle2Pi(x, y); }

}  // namespace geometry2D
}  // namespace math
