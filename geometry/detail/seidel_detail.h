#pragma once

// Shared by the source files of SeidelTriangulator only.

#include <cmath>

#include "geometry/triangulation/seidel_triangulator.h"
#include "geometry/values/tolerances.h"

namespace math {
namespace seidel {

using geometry2D::Point;

// Every comparison of two points allows this much per coordinate; here a
// difference equal to it still counts as equal.
inline constexpr double kEpsilon = kPointTolerance;

// Thrown inside a run when a table index or a link is out of range, a table
// cannot grow, or the structure is found inconsistent; the run then reports
// failure and writes nothing.
struct RunAborted {};

inline bool levelWith(double a, double b) { return std::fabs(a - b) <= kEpsilon; }

// a is above b; at one height the greater x is above.
inline bool greaterThan(const Point& a, const Point& b)
{
    if (a.y > b.y + kEpsilon)
        return true;
    if (a.y < b.y - kEpsilon)
        return false;
    return a.x > b.x;
}

inline bool equalTo(const Point& a, const Point& b) { return levelWith(a.y, b.y) && levelWith(a.x, b.x); }

inline bool greaterOrEqual(const Point& a, const Point& b)
{
    if (a.y > b.y + kEpsilon)
        return true;
    if (a.y < b.y - kEpsilon)
        return false;
    return a.x >= b.x;
}

inline bool lessThan(const Point& a, const Point& b)
{
    if (a.y < b.y - kEpsilon)
        return true;
    if (a.y > b.y + kEpsilon)
        return false;
    return a.x < b.x;
}

inline Point maxPoint(const Point& a, const Point& b)
{
    if (a.y > b.y + kEpsilon)
        return a;
    if (levelWith(a.y, b.y) && a.x > b.x + kEpsilon)
        return a;
    return b;
}

inline Point minPoint(const Point& a, const Point& b)
{
    if (a.y < b.y - kEpsilon)
        return a;
    if (levelWith(a.y, b.y) && a.x < b.x)
        return a;
    return b;
}

// Twice the signed area of (o, a, b): positive when b lies left of o -> a.
inline double cross(const Point& o, const Point& a, const Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

template <typename Table>
inline auto& checkedEntry(Table& table, int i)
{
    if (i <= 0 || static_cast<std::size_t>(i) >= table.size())
        throw RunAborted{};
    return table[static_cast<std::size_t>(i)];
}

}  // namespace seidel

inline SeidelTriangulator::Segment& SeidelTriangulator::seg(int i) { return seidel::checkedEntry(segments, i); }
inline const SeidelTriangulator::Segment& SeidelTriangulator::seg(int i) const
{
    return seidel::checkedEntry(segments, i);
}
inline SeidelTriangulator::Trapezoid& SeidelTriangulator::trap(int i) { return seidel::checkedEntry(trapezoids, i); }
inline const SeidelTriangulator::Trapezoid& SeidelTriangulator::trap(int i) const
{
    return seidel::checkedEntry(trapezoids, i);
}
inline SeidelTriangulator::QueryNode& SeidelTriangulator::node(int i) { return seidel::checkedEntry(queryNodes, i); }
inline const SeidelTriangulator::QueryNode& SeidelTriangulator::node(int i) const
{
    return seidel::checkedEntry(queryNodes, i);
}
inline SeidelTriangulator::ChainElement& SeidelTriangulator::chain(int i)
{
    return seidel::checkedEntry(chainElements, i);
}
inline SeidelTriangulator::VertexChain& SeidelTriangulator::vert(int i) { return seidel::checkedEntry(vertexRecords, i); }

}  // namespace math
