/*
 * Holds an axis-parallel rectangle as four edge values and answers size, centre and containment
 * queries. Input goes through set, which sorts each coordinate pair, and the queries rely on that
 * order without checking it. The edges are public, so code that writes them directly has to keep
 * the order itself.
 */
#pragma once

#include "geometry/values/numeric.h"
#include "geometry/values/point2d.h"

namespace math {

// Axis-parallel rectangle; every constructor and setter orders its input so
// that left <= right and bottom <= top.
class AlignRect {
public:
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;

    AlignRect() = default;
    AlignRect(const double& x1, const double& y1, const double& x2, const double& y2) { set(x1, y1, x2, y2); }
    AlignRect(const geometry2D::Point& a, const geometry2D::Point& b) { set(a, b); }
    AlignRect(const AlignRect&) = default;
    AlignRect& operator=(const AlignRect&) = default;
    virtual ~AlignRect() = default;

    void set(const double& x1, const double& y1, const double& x2, const double& y2)
    {
        // Any two opposite corners will do: (4, 3) and (1, 7) give left 1, right 4, bottom 3, top
        // 7.
        left = minOf(x1, x2);
        right = maxOf(x1, x2);
        bottom = minOf(y1, y2);
        top = maxOf(y1, y2);
    }
    // Only x and y are read; the weight of the points plays no part.
    void set(const geometry2D::Point& a, const geometry2D::Point& b) { set(a.x, a.y, b.x, b.y); }

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    geometry2D::Point center() const { return geometry2D::Point((left + right) / 2.0, (bottom + top) / 2.0); }

    // Inclusive, without tolerance.
    bool contains(const geometry2D::Point& p) const
    {
        return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }

    // Corners equal as points (kPointTolerance).
    bool operator==(const AlignRect& o) const
    {
        // Because of the tolerance, two rectangles can compare equal while contains gives
        // different answers at their edges.
        return geometry2D::Point(left, bottom) == geometry2D::Point(o.left, o.bottom) &&
               geometry2D::Point(right, top) == geometry2D::Point(o.right, o.top);
    }
    bool operator!=(const AlignRect& o) const { return !(*this == o); }
};

}  // namespace math
