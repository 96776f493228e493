/*
 * Cuts segments and planar polygons against a polyhedron and keeps the parts on one side. A
 * segment is split at its face crossings and its pieces are chosen by a point test. A polygon is
 * handled through its outline: the lines where the faces meet it and the kept pieces of its own
 * edges are gathered in one segment list, then joined into loops in its plane and indexed into the
 * output.
 */
#include "geometry/polyhedra/polyhedron_clipping.h"

#include <cstddef>
#include <utility>

#include "geometry/values/affine3d.h"
#include "geometry/detail/segment_pieces.h"
#include "geometry/values/point_lists.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_booleans3d.h"
#include "geometry/polygons/polygon_crossings3d.h"
#include "geometry/polygons/polygon_intersection3d.h"
#include "geometry/polygons/polygons_from_segments3d.h"
#include "geometry/polyhedra/polyhedron_indexing.h"
#include "geometry/polyhedra/polyhedron_point_test.h"

namespace math {
namespace geometry3D {
namespace {

constexpr int kBothPlaneCases = 3;

}  // namespace

int clipSegmentByPolyhedron(const Point& p, const Point& q, const std::vector<Point>& points,
                            const std::vector<std::vector<int>>& faces, std::vector<Segment>& segments, bool inside)
{
    // Both ends are seeded so that an uncrossed segment is still judged as one piece. A segment
    // entering at 0.25 and leaving at 0.75 yields 0, 1 and the two crossings; inside keeps the
    // middle piece, outside the two end pieces. Crossings are added in face order, not sorted
    // along the segment.
    std::vector<double> parameters{0.0, 1.0};
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::vector<Point> face = facePolygon(points, faces, static_cast<int>(f));
        double t = 0.0;
        if (intersectSegmentPolygon(p, q, face, &t, nullptr) == 1)
            parameters.push_back(t);
    }
    detail::appendPiecesOnSide(
        p, q, std::move(parameters), [&](const Point& m) { return classifyPointInPolyhedron(points, faces, m); },
        inside ? -1 : 1, segments);
    // The count includes segments that were in the list before the call.
    return static_cast<int>(segments.size());
}

int clipSegmentInsidePolyhedron(const Point& p, const Point& q, const std::vector<Point>& points,
                                const std::vector<std::vector<int>>& faces, std::vector<Segment>& segments)
{
    return clipSegmentByPolyhedron(p, q, points, faces, segments, true);
}

int clipSegmentOutsidePolyhedron(const Point& p, const Point& q, const std::vector<Point>& points,
                                 const std::vector<std::vector<int>>& faces, std::vector<Segment>& segments)
{
    return clipSegmentByPolyhedron(p, q, points, faces, segments, false);
}

void clipPolygonByPolyhedron(const std::vector<Point>& polygon, const std::vector<Point>& points,
                             const std::vector<std::vector<int>>& faces, std::vector<Point>& outPoints,
                             std::vector<std::vector<int>>& outFaces, bool inside, bool skipCoplanar)
{
    const Vector normal = polygonNormal(polygon);
    // A zero normal gives no plane to build loops in, so the outputs are left untouched.
    if (normal == Vector())
        return;

    std::vector<Segment> segments;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::vector<Point> face = facePolygon(points, faces, static_cast<int>(f));
        if (inside) {
            if (!(skipCoplanar && areCoplanar(polygon, face)))
                intersectPlanarPolygons(polygon, face, kBothPlaneCases, segments, false);
        } else if (areCoplanar(polygon, face)) {
            // A face in the polygon's own plane has no single cutting line with it. The outline of
            // what remains of the polygon after removing that face supplies the boundary instead.
            std::vector<std::vector<Point>> rest;
            subtractPlanarPolygons(polygon, face, rest);
            faceEdgesAsSegments(rest, segments);
        } else {
            intersectPlanarPolygons(polygon, face, kBothPlaneCases, segments, true);
        }
    }
    const std::size_t n = polygon.size();
    // The faces supply only the cuts across the polygon; the stretches of its own edges on the
    // wanted side are needed to close the loops. This relies on clipSegmentByPolyhedron appending
    // to the segments already gathered.
    for (std::size_t k = 0; k < n; ++k)
        clipSegmentByPolyhedron(polygon[k], polygon[(k + 1) % n], points, faces, segments, inside);
    if (segments.empty())
        return;

    const Affine toPlane = planeTransform(polygon.front(), normal);
    // The flattened copy serves only to read the polygon's orientation in plane coordinates, which
    // the rebuilt loops are to follow. The segments themselves are passed on in space coordinates
    // together with toPlane.
    std::vector<Point> flat = polygon;
    transformPoints3D(flat, toPlane);
    indexPolygons(polygonsFromSegmentsInPlane(segments, toPlane, polygonOrientation(flat)), outPoints, outFaces);
}

void clipPolygonInsidePolyhedron(const std::vector<Point>& polygon, const std::vector<Point>& points,
                                 const std::vector<std::vector<int>>& faces, std::vector<Point>& outPoints,
                                 std::vector<std::vector<int>>& outFaces, bool skipCoplanar)
{
    clipPolygonByPolyhedron(polygon, points, faces, outPoints, outFaces, true, skipCoplanar);
}

void clipPolygonOutsidePolyhedron(const std::vector<Point>& polygon, const std::vector<Point>& points,
                                  const std::vector<std::vector<int>>& faces, std::vector<Point>& outPoints,
                                  std::vector<std::vector<int>>& outFaces)
{
    clipPolygonByPolyhedron(polygon, points, faces, outPoints, outFaces, false, false);
}

}  // namespace geometry3D
}  // namespace math
