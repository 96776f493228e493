/*
 * Finds the label point of a planar polygon in space by solving the problem in two dimensions and
 * mapping the answer back with the inverse of the same transform.
 */
#include "geometry/polygons/inner_point3d.h"

#include <utility>

#include "geometry/values/affine3d.h"
#include "geometry/label_point/label_point.h"
#include "geometry/polygons/polygon3d.h"

namespace math {
namespace geometry3D {

Point innerPoint(const std::vector<Point>& polygon)
{
    const Affine toPlane = polygonPlaneTransform(polygon);
    std::vector<geometry2D::Point> flat;
    flat.reserve(polygon.size());
    for (const Point& p : polygon) {
        const Point q = p * toPlane;
        flat.emplace_back(q.x(), q.y());
    }
    const geometry2D::Point label = geometry2D::innerPoint(std::move(flat));
    // In that frame z = 0 is the polygon's plane, which is why z could be dropped above.
    return Point(label.x, label.y, 0.0) * toPlane.inverse();
}

}  // namespace geometry3D
}  // namespace math
