/*
 * Gives the planar face builder its functions for points in space by passing each step on to a
 * shared index routine.
 */
#include "geometry/polygons/face_building.h"

#include "geometry/detail/index_loops.h"
#include "geometry/values/vector3d.h"
#include "geometry/values/vector_ops3d.h"

namespace math {
namespace geometry3D {

geometry2D::IndexEdges mergeEdgeSets(const std::vector<Point>& points, const geometry2D::IndexEdges& a,
                                     const geometry2D::IndexEdges& b)
{
    return detail::mergeIndexEdgeSets(points, a, b);
}

std::vector<geometry2D::IndexEdges> extractLoops(geometry2D::IndexEdges& edges, const std::vector<Point>& points)
{
    return detail::extractIndexLoops(edges, points);
}

void simplifyIndexPath(geometry2D::IndexEdges& face, const std::vector<Point>& points)
{
    // The turn at p is handed in as a function of three successive points. It looks at x and y
    // alone, so a bend purely in z does not register as a corner.
    detail::simplifyIndexPath(face, points, [](const Point& o, const Point& p, const Point& q) {
        return crossProductXY(o, p, q);
    });
}

void removeUnreferencedPoints(std::vector<Point>& points, std::vector<geometry2D::IndexEdges>& faces)
{
    detail::removeUnreferencedIndexPoints(points, faces);
}

}  // namespace geometry3D
}  // namespace math
