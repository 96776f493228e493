/*
 * Combines two polygons of one plane by clipping the edges of each against the other and handing
 * the surviving pieces to polygonsFromSegments, which closes them into polygons. Intersection,
 * difference and union differ in which side of the other polygon a piece must lie on and in how
 * shared boundary is treated. The planar entry points go through inPlaneOf, which maps both inputs
 * into the frame of the first, runs the XY version there and maps the results back.
 */
#include "geometry/polygons/polygon_booleans3d.h"

#include <cstddef>
#include <functional>
#include <utility>

#include "geometry/values/affine3d.h"
#include "geometry/detail/segment_pieces.h"
#include "geometry/values/point_lists.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygons_from_segments3d.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry3D {
namespace {

using Polygons = std::vector<std::vector<Point>>;

// Edges of a polygon without area would only leave slivers and spikes for
// the face builder; such a polygon takes part as the empty region.
const std::vector<Point>& regionOf(const std::vector<Point>& polygon)
{
    // Static because a reference is handed out; the other result refers to the caller's polygon
    // and is valid only while that polygon lives.
    static const std::vector<Point> empty;
    return polygonOrientation(polygon) == 0 ? empty : polygon;
}

void clipEdgesByPolygon(const std::vector<Point>& edgesOf, const std::vector<Point>& by,
                        std::vector<Segment>& segments, bool inside, bool noOverlap)
{
    const std::size_t n = edgesOf.size();
    // The index wraps so that the closing edge is clipped too; with no points the loop does not
    // run and the modulo by zero is not reached.
    for (std::size_t i = 0; i < n; ++i)
        clipSegmentByPolygonXY(edgesOf[i], edgesOf[(i + 1) % n], by, segments, inside, noOverlap);
}

int inPlaneOf(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out,
              const std::function<int(const std::vector<Point>&, const std::vector<Point>&, Polygons&)>& combine)
{
    out.clear();
    const Vector normal = polygonNormal(a);
    // A zero normal covers an a of fewer than three points, so a.front() below has a vertex to
    // read. The result is then empty even if b has area.
    if (normal == Vector())
        return 0;
    const Affine toPlane = planeTransform(a.front(), normal);
    std::vector<Point> flatA = a;
    std::vector<Point> flatB = b;
    transformPoints3D(flatA, toPlane);
    // b goes through the frame of a, not one of its own, so that both share the x-y system in
    // which they are combined.
    transformPoints3D(flatB, toPlane);
    combine(flatA, flatB, out);
    const Affine back = toPlane.inverse();
    for (std::vector<Point>& polygon : out)
        transformPoints3D(polygon, back);
    return static_cast<int>(out.size());
}

}  // namespace

int clipSegmentByPolygonXY(const Point& p, const Point& q, const std::vector<Point>& polygon,
                           std::vector<Segment>& segments, bool inside, bool noOverlap)
{
    // The ends 0 and 1 bracket the crossings, so a segment that meets no edge is still judged as
    // one whole piece.
    std::vector<double> parameters{0.0, 1.0};
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point& from = polygon[k];
        const Point& to = polygon[(k + 1) % n];
        double ta = 0.0;
        const int r = intersectSegments(p, q, from, to, &ta, nullptr, nullptr);
        if (r == 1) {
            parameters.push_back(ta);
        } else if (r == -1 && inside && !noOverlap) {
            // The side test below asks for strictly inside or strictly outside and drops pieces on
            // the boundary, so shared stretches are appended here.
            Point shareFrom;
            Point shareTo;
            if (segmentsOverlap(p, q, from, to, &shareFrom, &shareTo, false) == 1)
                segments.emplace_back(shareFrom, shareTo);
        }
    }
    detail::appendPiecesOnSide(
        p, q, std::move(parameters), [&polygon](const Point& m) { return geometry2D::windingTestXY(m, polygon); },
        inside ? -1 : 1, segments);
    return static_cast<int>(segments.size());
}

int clipSegmentInsidePolygonXY(const Point& p, const Point& q, const std::vector<Point>& polygon,
                               std::vector<Segment>& segments, bool noOverlap)
{
    return clipSegmentByPolygonXY(p, q, polygon, segments, true, noOverlap);
}

int clipSegmentOutsidePolygonXY(const Point& p, const Point& q, const std::vector<Point>& polygon,
                                std::vector<Segment>& segments)
{
    return clipSegmentByPolygonXY(p, q, polygon, segments, false, false);
}

int intersectOrSubtractPolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out,
                                  bool intersect)
{
    const std::vector<Point>& regionA = regionOf(a);
    const std::vector<Point>& regionB = regionOf(b);
    std::vector<Segment> segments;
    // For squares spanning 0..2 and 1..3 on both axes, intersecting keeps (2,1)-(2,2)-(1,2) of a
    // here, and subtracting keeps the rest of a's outline.
    clipEdgesByPolygon(regionA, regionB, segments, intersect, false);
    // Either way the pieces of b inside a, (1,2)-(1,1)-(2,1) in that example, close the result.
    // noOverlap is set because the first pass has already stored the shared pieces when
    // intersecting.
    clipEdgesByPolygon(regionB, regionA, segments, true, true);
    out = polygonsFromSegments(segments, polygonOrientation(regionA));
    return static_cast<int>(out.size());
}

int intersectPolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out)
{
    return intersectOrSubtractPolygonsXY(a, b, out, true);
}

int subtractPolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out)
{
    return intersectOrSubtractPolygonsXY(a, b, out, false);
}

int unitePolygonsXY(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out)
{
    const std::vector<Point>& regionA = regionOf(a);
    const std::vector<Point>& regionB = regionOf(b);
    std::vector<Segment> segments;
    clipEdgesByPolygon(regionA, regionB, segments, false, false);
    clipEdgesByPolygon(regionB, regionA, segments, false, false);
    // A piece of boundary shared by both lies on the boundary for either
    // clipping and is dropped there. It bounds the union only where both
    // polygons lie on the same side of it; where they lie on opposite sides
    // (polygons touching along an edge) it runs through the union's inside,
    // and kept, it would close the first polygon off from the second.
    const int orientationA = polygonOrientation(regionA);
    const int orientationB = polygonOrientation(regionB);
    const std::size_t na = regionA.size();
    const std::size_t nb = regionB.size();
    for (std::size_t i = 0; i < na; ++i) {
        const Point& a0 = regionA[i];
        const Point& a1 = regionA[(i + 1) % na];
        for (std::size_t j = 0; j < nb; ++j) {
            const Point& b0 = regionB[j];
            const Point& b1 = regionB[(j + 1) % nb];
            Point from;
            Point to;
            if (segmentsOverlap(a0, a1, b0, b1, &from, &to, false) != 1)
                continue;
            const bool sameSense = (a1 - a0).dot(b1 - b0) > 0.0;
            // Equal orientations and equal edge directions put both interiors on the same side,
            // and so do two differences. Two counter-clockwise squares side by side run their
            // common edge in opposite directions, so the test fails and the edge is dropped.
            if (sameSense == (orientationA == orientationB))
                segments.emplace_back(from, to);
        }
    }
    // With a empty, the union is b and keeps b's sense.
    const int orientation = na > 0 ? orientationA : orientationB;
    out = polygonsFromSegments(segments, orientation);
    return static_cast<int>(out.size());
}

int unitePlanarPolygons(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out)
{
    return inPlaneOf(a, b, out, unitePolygonsXY);
}

int subtractPlanarPolygons(const std::vector<Point>& a, const std::vector<Point>& b, Polygons& out)
{
    return inPlaneOf(a, b, out, subtractPolygonsXY);
}

}  // namespace geometry3D
}  // namespace math
