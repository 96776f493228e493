/*
 * Merges boxes by keeping the lowest and highest bound on each axis.
 */
#include "geometry/values/extent.h"

namespace math {

Extent Extent::unionOf(const std::vector<Extent>& extents)
{
    if (extents.empty())
        return Extent();
    // Starting from the first box, not a default Extent, keeps the origin out: z ranges 5..6 and
    // 8..9 give 5..9, not 0..9.
    const Extent& first = extents.front();
    double x1 = first.left, y1 = first.bottom, z1 = first.zmin;
    double x2 = first.right, y2 = first.top, z2 = first.zmax;
    for (std::size_t i = 1; i < extents.size(); ++i) {
        const Extent& e = extents[i];
        if (e.left < x1)
            x1 = e.left;
        if (e.bottom < y1)
            y1 = e.bottom;
        if (e.zmin < z1)
            z1 = e.zmin;
        if (e.right > x2)
            x2 = e.right;
        if (e.top > y2)
            y2 = e.top;
        if (e.zmax > z2)
            z2 = e.zmax;
    }
    return Extent(x1, y1, x2, y2, z1, z2);
}

}  // namespace math
