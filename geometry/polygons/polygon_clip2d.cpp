/*
 * Tests and cuts segments against a polygon in the plane and cuts a polygon by an infinite line.
 * Segment clipping collects the parameters at which the segment meets the outline, sorts them and
 * judges each piece between neighbours by its midpoint. Line cutting instead walks the outline
 * once, emitting kept vertices and crossing points in boundary order.
 */
#include "geometry/polygons/polygon_clip2d.h"

#include <algorithm>
#include <cstddef>

#include "geometry/lines/collinear_segments2d.h"

namespace math {
namespace geometry2D {

int classifySegmentAgainstPolygon(const Polygon& polygon, const Point* segment)
{
    if (polygon.empty())
        return 0;
    // The closing edge is left out: callers pass open outlines as well.
    for (std::size_t k = 0; k + 1 < polygon.size(); ++k) {
        if (intersectLines(segment[0], segment[1], polygon[k], polygon[k + 1], nullptr, nullptr, nullptr,
                           nullptr) == 1)
            return 2;
    }
    // No edge was crossed, so the ends decide; an end on the boundary is not outside and leads to
    // 1.
    if (windingTest(segment[0], polygon) == kOutside && windingTest(segment[1], polygon) == kOutside)
        return 0;
    return 1;
}

int clipSegmentByPolygon(const Point& a0, const Point& a1, const Polygon& polygon, std::vector<Segment>& out,
                         bool inside, bool skipBoundary)
{
    const Vector u = a1 - a0;
    const std::size_t n = polygon.size();
    std::vector<double> params{0.0, 1.0};
    for (std::size_t k = 0; k < n; ++k) {
        const Point& b0 = polygon[k];
        const Point& b1 = polygon[(k + 1) % n];
        double ta = 0.0;
        const int crossing = intersectLines(a0, a1, b0, b1, &ta, nullptr, nullptr, nullptr);
        if (crossing == 1) {
            params.push_back(ta);
        } else if (crossing == -1 && inside && !skipBoundary) {
            Point from;
            Point to;
            if (overlapCollinearSegments(a0, a1, b0, b1, &from, &to, false) == 1)
                out.emplace_back(from, to);
        }
    }
    std::sort(params.begin(), params.end());
    // A crossing through a vertex can be found on both edges that meet there; equal parameters
    // would give a piece of zero length.
    params.erase(std::unique(params.begin(), params.end()), params.end());

    const int wanted = inside ? kInside : kOutside;
    // No crossing lies within a piece, so its midpoint speaks for all of it. From (-1,1) to (3,1)
    // through the square 0..2 the cuts are 0.25 and 0.75, and the midpoint at 0.5 keeps
    // (0,1)-(2,1) as the inside piece.
    for (std::size_t k = 0; k + 1 < params.size(); ++k) {
        const Point middle = a0 + u * ((params[k] + params[k + 1]) / 2.0);
        if (windingTest(middle, polygon) == wanted)
            out.emplace_back(a0 + u * params[k], a0 + u * params[k + 1]);
    }
    return static_cast<int>(out.size());
}

int clipSegmentInside(const Point& a0, const Point& a1, const Polygon& polygon, std::vector<Segment>& out,
                      bool skipBoundary)
{
    return clipSegmentByPolygon(a0, a1, polygon, out, true, skipBoundary);
}

int clipSegmentOutside(const Point& a0, const Point& a1, const Polygon& polygon, std::vector<Segment>& out)
{
    return clipSegmentByPolygon(a0, a1, polygon, out, false, false);
}

int cutPolygonByLine(const Polygon& polygon, const Point& linePoint, const Vector& lineDirection, int side,
                     std::vector<Polygon>& out)
{
    out.clear();
    out.emplace_back();
    Polygon& kept = out.front();
    if (polygon.empty())
        return -1;

    const Point lineEnd = linePoint + lineDirection;
    const auto sideOf = [&](const Point& x) { return crossProduct(linePoint, lineEnd, x); };
    const std::size_t n = polygon.size();
    bool lineMeetsOutline = false;
    for (std::size_t k = 0; k < n; ++k) {
        const Point& from = polygon[k];
        const Point& to = polygon[(k + 1) % n];
        // A degenerate edge leaves ta unwritten; the sentinel keeps it off
        // the edge.
        double ta = -1.0;
        Point at;
        const int crossing = intersectSegments(from, to, linePoint, lineEnd, &ta, nullptr, &at);
        // Only ta is checked, not whether the crossing lies between linePoint and lineEnd, because
        // those two points stand for an infinite line.
        if (crossing != -1 && ta >= 0.0 && ta <= 1.0) {
            lineMeetsOutline = true;
            if (sideOf(from) * side > 0.0)
                kept.push_back(from);
            // Cutting the square 0..2 at x = 1 and keeping the low side yields (0,0), (1,0),
            // (1,2), (0,2).
            kept.push_back(at);
        } else if (sideOf(to) * side > 0.0) {
            kept.push_back(from);
        }
    }
    if (lineMeetsOutline)
        return 0;
    // Without a crossing the whole outline lies on one side, so the first vertex answers for it,
    // whatever side was asked for.
    return sideOf(polygon.front()) > 0.0 ? 1 : -1;
}

}  // namespace geometry2D
}  // namespace math
