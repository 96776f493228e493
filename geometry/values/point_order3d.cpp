/*
 * Orderings of model-space points that give false for a point compared with itself.
 */
#include "geometry/values/point_order3d.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace math {
namespace geometry3D {

bool lessWithTolerance(const Point& a, const Point& b)
{
    // For a = (1.000004, 2, 0) and b = (1, 5, 0) the x gap is within the tolerance, so y decides
    // and a comes first.
    if (!isEqual(a.x(), b.x(), kPointTolerance))
        return a.x() < b.x();
    if (!isEqual(a.y(), b.y(), kPointTolerance))
        return a.y() < b.y();
    if (!isEqual(a.z(), b.z(), kPointTolerance))
        return a.z() < b.z();
    return false;
}

bool lessXZY(const Point& a, const Point& b)
{
    if (a.x() < b.x())
        return true;
    if (!isEqual(a.x(), b.x(), kPointTolerance))
        return false;
    if (a.z() < b.z())
        return true;
    if (!isEqual(a.z(), b.z(), kPointTolerance))
        return false;
    return a.y() < b.y();
}

bool lessAlongDominantAxis(const Point& a, const Point& b)
{
    const Vector d = b - a;
    // A tie between the axes goes to y. Past this test d.x is not 0, so >= acts as a strict
    // comparison.
    if (std::fabs(d.x) > std::fabs(d.y))
        return b.x() >= a.x();
    return b.y() < a.y();
}

}  // namespace geometry3D
}  // namespace math
