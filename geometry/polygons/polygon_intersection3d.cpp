/*
 * Finds where two planar polygons in space meet and appends the result as segments. The normals
 * first sort the pair into parallel, coplanar or crossing planes. Coplanar polygons are
 * intersected in the frame of the first and mapped back. For crossing planes the edges of each are
 * cut with the other, the hits are ordered along the common line, and each stretch between
 * neighbours is kept if its midpoint passes the test in both polygons.
 */
#include "geometry/polygons/polygon_intersection3d.h"

#include <algorithm>
#include <cstddef>

#include "geometry/values/affine3d.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/values/point_lists.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_booleans3d.h"
#include "geometry/polygons/polygon_crossings3d.h"
#include "geometry/values/tolerances.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry3D {
namespace {

constexpr int kCoplanarOnly = 2;

// The frame that carries the polygon's first vertex to the origin and its
// normal onto +z.
Affine planeFrameOf(const std::vector<Point>& polygon, const Vector& unitNormal)
{
    return alignTransform(polygon.front(), unitNormal, Point(), Vector(0.0, 0.0, 1.0));
}

std::vector<Point> mappedBy(std::vector<Point> polygon, const Affine& t)
{
    transformPoints3D(polygon, t);
    return polygon;
}

// Appends the crossing point of every edge of `edgesOf` that crosses the
// polygon `other`; returns the number of such edges.
int collectEdgeCrossings(const std::vector<Point>& edgesOf, const std::vector<Point>& other,
                         std::vector<Point>& crossings)
{
    int count = 0;
    const std::size_t n = edgesOf.size();
    for (std::size_t i = 0; i < n; ++i) {
        double t = 0.0;
        Point at;
        if (intersectSegmentPolygon(edgesOf[i], edgesOf[(i + 1) % n], other, &t, &at) == 1) {
            crossings.push_back(at);
            ++count;
        }
    }
    return count;
}

}  // namespace

int intersectPlanarPolygons(const std::vector<Point>& a, const std::vector<Point>& b, int mode,
                            std::vector<Segment>& segments, bool strict)
{
    const Vector na = polygonNormal(a).getNormalized();
    const Vector nb = polygonNormal(b).getNormalized();
    if (na == Vector() || nb == Vector())
        return 0;
    const Point& a0 = a.front();
    const auto reference = std::find_if(b.begin(), b.end(), [&a0](const Point& p) { return p != a0; });
    if (reference == b.end())
        return 0;

    // For unit normals the length of the cross product is the sine of their angle, so opposite
    // normals count as parallel as well.
    const bool parallel = isZero(na.cross(nb).length(), kPointTolerance);
    // The product is the signed distance of a vertex of b from the plane of a, which settles the
    // matter only once the planes are parallel.
    const bool samePlane = isZero(na.dot(a0 - *reference), kPointTolerance);
    if (parallel && !samePlane)
        return -1;

    const Affine frameA = planeFrameOf(a, na);
    const std::vector<Point> flatA = mappedBy(a, frameA);

    if (parallel) {
        if (strict)
            return 2;
        std::vector<std::vector<Point>> common;
        // Both polygons use frameA, which puts them at z = 0, so its inverse alone brings the
        // result back.
        intersectPolygonsXY(flatA, mappedBy(b, frameA), common);
        const Affine back = frameA.inverse();
        for (const std::vector<Point>& polygon : common) {
            const std::size_t n = polygon.size();
            for (std::size_t k = 0; k < n; ++k)
                segments.emplace_back(polygon[k] * back, polygon[(k + 1) % n] * back);
        }
        return 2;
    }
    if (mode == kCoplanarOnly)
        return 0;

    std::vector<Point> crossings;
    // Both directions are needed: when a small triangle pierces a large square, only the
    // triangle's edges hit the other polygon.
    const int crossingEdges = collectEdgeCrossings(a, b, crossings) + collectEdgeCrossings(b, a, crossings);
    if (crossingEdges <= 1)
        return 0;
    removeDuplicatePoints(crossings);
    if (crossings.size() < 2)
        return 0;

    // Along the crossing line, in the sense from the first point found to the
    // second.
    const Point c0 = crossings[0];
    const Vector d = crossings[1] - c0;
    // The duplicates are gone, so d has a length and the division by dd below is defined.
    const double dd = d.dot(d);
    // c0 and d are copies and stay fixed while the list is reordered. Points found at 0, 3 and 1
    // along the line get the parameters 0, 1 and 1/3 and end up as 0, 1, 3.
    std::sort(crossings.begin(), crossings.end(),
              [&](const Point& p, const Point& q) { return (p - c0).dot(d) / dd < (q - c0).dot(d) / dd; });

    const Affine frameB = planeFrameOf(b, nb);
    const std::vector<Point> flatB = mappedBy(b, frameB);
    // The winding test gives -1 inside, 0 on the outline and 1 outside, so strict also rejects
    // stretches along b's outline. The limit for a stays at 1 in either case.
    const int limitB = strict ? 0 : 1;
    for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
        const Point midA = midpoint(crossings[k] * frameA, crossings[k + 1] * frameA);
        if (geometry2D::windingTestXY(midA, flatA) >= 1)
            continue;
        const Point midB = midpoint(crossings[k] * frameB, crossings[k + 1] * frameB);
        if (geometry2D::windingTestXY(midB, flatB) >= limitB)
            continue;
        segments.emplace_back(crossings[k], crossings[k + 1]);
    }
    return 1;
}

}  // namespace geometry3D
}  // namespace math
