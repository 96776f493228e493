#pragma once

#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/point3d.h"

namespace math {

// Bounding box: the rectangle of AlignRect with a z range. There is no empty
// state: the default extent is the zero box at the origin, so a union with it
// includes the origin.
class Extent : public AlignRect {
public:
    double zmin = 0.0;
    double zmax = 0.0;

    Extent() = default;
    Extent(const double& x1, const double& y1, const double& x2, const double& y2, const double& z1,
           const double& z2)
    {
        set(x1, y1, x2, y2, z1, z2);
    }
    Extent(const geometry3D::Point& a, const geometry3D::Point& b) { set(a, b); }
    Extent(const Extent&) = default;
    Extent& operator=(const Extent&) = default;

    void set(const double& x1, const double& y1, const double& x2, const double& y2, const double& z1,
             const double& z2)
    {
        AlignRect::set(x1, y1, x2, y2);
        zmin = minOf(z1, z2);
        zmax = maxOf(z1, z2);
    }
    void set(const geometry3D::Point& a, const geometry3D::Point& b)
    {
        set(a.x(), a.y(), b.x(), b.y(), a.z(), b.z());
    }

    double depth() const { return std::fabs(zmax - zmin); }
    double minZ() const { return minOf(zmin, zmax); }
    double maxZ() const { return maxOf(zmin, zmax); }
    geometry3D::Point center() const
    {
        return geometry3D::Point((left + right) / 2.0, (bottom + top) / 2.0, (zmin + zmax) / 2.0);
    }

    // Inclusive, and accepts points up to kPointTolerance outside.
    bool contains(const geometry3D::Point& p) const
    {
        return within(p.x(), left, right) && within(p.y(), bottom, top) && within(p.z(), zmin, zmax);
    }

    // Corners equal as points (kPointTolerance).
    bool operator==(const Extent& o) const
    {
        return geometry3D::Point(left, bottom, zmin) == geometry3D::Point(o.left, o.bottom, o.zmin) &&
               geometry3D::Point(right, top, zmax) == geometry3D::Point(o.right, o.top, o.zmax);
    }
    bool operator!=(const Extent& o) const { return !(*this == o); }

    Extent& operator+=(const Extent& e)
    {
        left = minOf(left, e.left);
        bottom = minOf(bottom, e.bottom);
        right = maxOf(right, e.right);
        top = maxOf(top, e.top);
        const double lo = minOf(minZ(), e.minZ());
        const double hi = maxOf(maxZ(), e.maxZ());
        zmin = lo;
        zmax = hi;
        return *this;
    }
    Extent operator+(const Extent& e) const
    {
        Extent r(*this);
        r += e;
        return r;
    }

    // Union of the list, starting from its first element; the zero extent for
    // an empty list.
    static Extent unionOf(const std::vector<Extent>& extents);

private:
    static bool within(double v, double lo, double hi)
    {
        return (isEqual(v, hi, kPointTolerance) || hi > v) && (isEqual(v, lo, kPointTolerance) || lo < v);
    }
};

}  // namespace math
