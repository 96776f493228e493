// Openings of a wall: whether one fits the wall's elevation, adding and
// removing them.
#include <iterator>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/update_guard.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

bool within(double value, double lo, double hi) { return value >= lo && value <= hi; }

// No two edges of the closed outline cross, except neighbours at their shared
// point.
bool isSimpleOutline(const ContourPoints& points)
{
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j || (j + 1) % n == i || (i + 1) % n == j)
                continue;
            double ta = 0.0;
            double tb = 0.0;
            math::geometry3D::Point at;
            if (math::geometry3D::intersectSegments(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n],
                                                    &ta, &tb, &at) == 1)
                return false;
        }
    }
    return true;
}

}  // namespace

bool Wall::canPlaceEmbrasure(const Embrasure& opening) const
{
    const int n = getRowCount();
    const double rh = section.getRowHeight();
    double lo = 0.0;
    double hi = n > 0 ? rh * n : rh;
    if (wallType != kAllFull) {
        lo = -rh / 2.0;
        hi -= rh / 2.0;
    }
    const EmbrasurePlacement placement = opening.getPlacement();
    const double off = placement.offset;
    const double h = placement.inCourses ? placement.level * rh : placement.level;
    const double right = off + opening.getWidth();
    const double top = h + opening.getHeight();

    // Some part of the opening must lie on the wall both along it and up it:
    // one of its sides within the length and its bottom or top within the
    // height.
    const bool alongWall = within(off, 0.0, length) || within(right, 0.0, length);
    const bool upWall = within(h, lo, hi) || within(top, lo, hi);
    return alongWall && upWall && isSimpleOutline(opening.getContourPoints());
}

bool Wall::addEmbrasure(const EmbrasurePlacement& placement, const EmbrasureContour& contour, int kind)
{
    // The trial stays detached: trying an opening that does not fit must not
    // reach the house.
    const Embrasure trial(placement, contour, kind);
    if (!canPlaceEmbrasure(trial))
        return false;
    UpdateGuard guard(this);
    openings.emplace_back(trial).setParent(this);
    invalidateCaches();
    return true;
}

void Wall::removeEmbrasure(const Embrasure* opening)
{
    for (auto it = openings.begin(); it != openings.end(); ++it) {
        if (&*it == opening) {
            UpdateGuard guard(this);
            openings.erase(it);
            invalidateCaches();
            return;
        }
    }
}

void Wall::removeEmbrasureAt(int index)
{
    if (index < 0 || index >= getEmbrasureCount())
        return;
    UpdateGuard guard(this);
    openings.erase(std::next(openings.begin(), index));
    invalidateCaches();
}

void Wall::removeMisfitEmbrasures()
{
    invalidateCaches();
    for (auto it = openings.begin(); it != openings.end();) {
        if (canPlaceEmbrasure(*it))
            ++it;
        else
            it = openings.erase(it);
    }
}

void Wall::clearEmbrasures()
{
    openings.clear();
    invalidateCaches();
}

}  // namespace logic_model
