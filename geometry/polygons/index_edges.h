#pragma once

#include <utility>
#include <vector>

#include "geometry/lines/lines2d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry2D {

// An edge given by the numbers of its two points in a point vector that the
// caller keeps beside the edges. Equality is undirected.
struct IndexEdge {
    int first = 0;
    int second = 0;

    IndexEdge() = default;
    IndexEdge(int f, int s) : first(f), second(s) {}
    IndexEdge(const std::pair<int, int>& p) : first(p.first), second(p.second) {}

    void clear()
    {
        first = 0;
        second = 0;
    }
    void set(int f, int s)
    {
        first = f;
        second = s;
    }
    void reverse() { std::swap(first, second); }
    // points[second] - points[first].
    Vector edgeVector(const std::vector<Point>& points) const { return points[second] - points[first]; }

    bool operator==(const IndexEdge& e) const
    {
        return (first == e.first && second == e.second) || (first == e.second && second == e.first);
    }
    bool operator!=(const IndexEdge& e) const { return !(*this == e); }
};

// An edge set; read as a loop (or index polygon), its points in order are
// those named by the first numbers, closed implicitly.
using IndexEdges = std::vector<IndexEdge>;

// Keeps the first of every group of equal points (1e-5), in order.
void removeDuplicatePoints(std::vector<Point>& points);

// Both ends of every segment (a, then b), in list order, duplicates removed.
std::vector<Point> segmentEndPoints(const std::vector<Segment>& segments);

// For each segment the edge (number of the first point equal to a, of the
// first equal to b); a point that is not found gets the point count.
IndexEdges segmentsToIndexEdges(const std::vector<Segment>& segments, const std::vector<Point>& points);

// A's edges followed by B's, zero-length edges dropped and overlapping
// collinear edges joined into one; edges that only touch stay apart.
IndexEdges mergeEdgeSets(const std::vector<Point>& points, const IndexEdges& a, const IndexEdges& b);

// In place on a closed path read through the first numbers: drops repeated
// vertices and those where the path runs straight on or doubles back.
void simplifyIndexPath(IndexEdges& path, const std::vector<Point>& points);

// The closed loops of an undirected edge set, shortest first from each start
// edge; the edges of every loop found are removed from the set. Loops hold
// their points in the first numbers and 0 in every second.
std::vector<IndexEdges> extractLoops(IndexEdges& edges, const std::vector<Point>& points);

// For each loop the polygon of the points named by its first numbers.
std::vector<std::vector<Point>> loopsToPoints(const std::vector<IndexEdges>& loops, const std::vector<Point>& points);

// Drops the points no loop names by a first number and renumbers the loops'
// first numbers (second numbers are left alone).
void removeUnreferencedPoints(std::vector<Point>& points, std::vector<IndexEdges>& loops);
void removeUnreferencedPoints(std::vector<IndexEdges>& loops, std::vector<Point>& points);

}  // namespace geometry2D
}  // namespace math
