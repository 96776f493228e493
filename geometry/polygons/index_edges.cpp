/*
 * Converts between segments given by coordinates and edges that name their ends by position in a
 * point vector, and merges, simplifies and splits such edges into loops. Segments yield their
 * points through segmentEndPoints and their edges through segmentsToIndexEdges; extractLoops takes
 * loops out of the edges, and loopsToPoints turns them back into coordinates. Edges carry no
 * points of their own, so the vector they were numbered against must keep its order or be
 * renumbered with them, as removeUnreferencedPoints does.
 */
#include "geometry/polygons/index_edges.h"

#include <cstddef>
#include <utility>

#include "geometry/detail/index_loops.h"
#include "geometry/detail/keep_first.h"

namespace math {
namespace geometry2D {
namespace {

// Scans from the front, so equal points share the lowest number; the point count, one past the
// last valid position, marks a miss.
int firstEqualIndex(const Point& p, const std::vector<Point>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == p)
            return static_cast<int>(i);
    }
    return static_cast<int>(points.size());
}

}  // namespace

void removeDuplicatePoints(std::vector<Point>& points)
{
    detail::keepFirstOccurrences(points, [](const Point& a, const Point& b) { return a == b; });
}

std::vector<Point> segmentEndPoints(const std::vector<Segment>& segments)
{
    std::vector<Point> ends;
    ends.reserve(segments.size() * 2);
    for (const Segment& s : segments) {
        ends.push_back(s.a);
        ends.push_back(s.b);
    }
    // Segments A-B and B-C give A, B, B, C here and A, B, C afterwards, which segmentsToIndexEdges
    // numbers as (0, 1) and (1, 2).
    removeDuplicatePoints(ends);
    return ends;
}

IndexEdges segmentsToIndexEdges(const std::vector<Segment>& segments, const std::vector<Point>& points)
{
    IndexEdges edges;
    edges.reserve(segments.size());
    for (const Segment& s : segments)
        edges.emplace_back(firstEqualIndex(s.a, points), firstEqualIndex(s.b, points));
    return edges;
}

IndexEdges mergeEdgeSets(const std::vector<Point>& points, const IndexEdges& a, const IndexEdges& b)
{
    return detail::mergeIndexEdgeSets(points, a, b);
}

void simplifyIndexPath(IndexEdges& path, const std::vector<Point>& points)
{
    detail::simplifyIndexPath(path, points, [](const Point& o, const Point& p, const Point& q) {
        return crossProduct(o, p, q);
    });
}

std::vector<IndexEdges> extractLoops(IndexEdges& edges, const std::vector<Point>& points)
{
    return detail::extractIndexLoops(edges, points);
}

std::vector<std::vector<Point>> loopsToPoints(const std::vector<IndexEdges>& loops, const std::vector<Point>& points)
{
    std::vector<std::vector<Point>> polygons;
    polygons.reserve(loops.size());
    for (const IndexEdges& loop : loops) {
        std::vector<Point> polygon;
        polygon.reserve(loop.size());
        for (const IndexEdge& e : loop) {
            if (detail::isIndexOf(e.first, points))
                polygon.push_back(points[static_cast<std::size_t>(e.first)]);
        }
        // An empty polygon is kept as well, so polygons[i] stays the counterpart of loops[i].
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

void removeUnreferencedPoints(std::vector<Point>& points, std::vector<IndexEdges>& loops)
{
    detail::removeUnreferencedIndexPoints(points, loops);
}

void removeUnreferencedPoints(std::vector<IndexEdges>& loops, std::vector<Point>& points)
{
    // The swapped argument types select the overload above, so this does not call itself.
    removeUnreferencedPoints(points, loops);
}

}  // namespace geometry2D
}  // namespace math
