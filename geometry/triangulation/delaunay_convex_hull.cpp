/*
 * Finds the convex hull of the input points and fills the gaps between it and the triangulation.
 * convexHull sorts the points by angle around the leftmost one and drops those where the way turns
 * clockwise. coverHullEdge then takes one hull edge per call and needs the finished neighbour
 * table: it follows the region's border from one end of the edge to the other, then stores the
 * enclosed polygon as a triangle or hands it to the ear clipper. Points are referred to by
 * position throughout.
 */
#include "geometry/triangulation/delaunay_convex_hull.h"

#include <algorithm>

#include "geometry/triangulation/delaunay_angles.h"
#include "geometry/triangulation/delaunay_ear_clipping.h"
#include "geometry/triangulation/delaunay_point_set.h"
#include "geometry/values/numeric.h"

namespace math::delaunay {

namespace {

// A turn this far clockwise drops the middle point from the hull; straighter
// ones keep it.
constexpr double kHullTurnTolerance = 0.00000001;

// Straight below the start point, far beyond any cross-section: the hull
// keys are the angles swept from this direction.
constexpr double kFarBelow = -1000000000.0;

// The first entry of a row is the point itself, so the search starts at the second; the min keeps
// the start of an empty row from passing its end.
bool inRow(const std::vector<int>& row, int q)
{
    return std::find(row.begin() + std::min<std::size_t>(1, row.size()), row.end(), q) != row.end();
}

// Puts each run of exactly equal keys in order of distance from the start,
// nearest first.
void orderTiesByDistance(const std::vector<double>& keys, const std::vector<DelaunayVertex>& points,
                         const DelaunayVertex& start, std::vector<int>& order)
{
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && keys[order[end]] == keys[order[first]])
            ++end;
        if (end - first > 1) {
            std::vector<double> distances;
            for (std::size_t i = first; i < end; ++i)
                distances.push_back(distance(start, points[order[i]]));
            const std::vector<int> byDistance = sortIndicesByKey(distances);
            // The run is copied first because order is overwritten while its old entries are still
            // needed.
            const std::vector<int> run(order.begin() + first, order.begin() + end);
            for (std::size_t i = 0; i < byDistance.size(); ++i)
                order[first + i] = run[byDistance[i]];
        }
        first = end;
    }
}

}  // namespace

int convexHull(int n, const std::vector<DelaunayVertex>& points, std::vector<int>* hull)
{
    if (hull == nullptr || n < 3 || n > static_cast<int>(points.size()))
        return -1;
    hull->clear();
    const int start = leftmostPoint(n, points);
    const DelaunayVertex below(0, points[start].x, kFarBelow);
    std::vector<double> keys(static_cast<std::size_t>(n));
    // The start gets 0 so that it sorts first. No other point is further left, or level with it
    // and lower, so the other keys lie above 0 and up to pi: straight right gives pi/2, straight
    // up pi.
    for (int i = 0; i < n; ++i)
        keys[i] = i == start ? 0.0 : turnAngle(below, points[start], points[i]);
    std::vector<int> order = sortIndicesByKey(keys);
    orderTiesByDistance(keys, points, points[start], order);

    std::size_t i = 1;
    while (i + 1 < order.size()) {
        const DelaunayVertex& a = points[order[i - 1]];
        const DelaunayVertex& b = points[order[i]];
        const DelaunayVertex& c = points[order[i + 1]];
        const double turn =
            normalizeAngle(directionAngle(b.x, b.y, c.x, c.y) - directionAngle(a.x, a.y, b.x, b.y) + pi);
        // On the way (4,0), (3,1), (4,4) the turn at (3,1) is about 2.03, below pi, so (3,1) lies
        // inside the hull and goes.
        if (turn - pi < -kHullTurnTolerance) {
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
            // The drop changed the turn at the point before, so that one is tested again; the
            // start itself is never dropped.
            if (i > 1)
                --i;
        } else {
            ++i;
        }
    }
    *hull = std::move(order);
    return static_cast<int>(hull->size());
}

int coverHullEdge(int edge, int n, const std::vector<DelaunayVertex>& points, const std::vector<int>& hull,
                  const IndexTable& neighbours, std::vector<TriangleRecord>& triangles)
{
    const int hullSize = static_cast<int>(hull.size());
    const int count = static_cast<int>(points.size());
    if (edge < 0 || edge >= hullSize || n <= 0 || n > count || static_cast<int>(neighbours.size()) < count)
        return 0;
    const int from = hull[edge];
    const int to = hull[(edge + 1) % hullSize];
    if (from < 0 || from >= n || to < 0 || to >= n || inRow(neighbours[from], to))
        return 0;

    const auto isBoundary = [&](int q) {
        const std::vector<int>& row = neighbours[q];
        return std::any_of(row.begin() + std::min<std::size_t>(1, row.size()), row.end(),
                           [&](int r) { return r >= n; });
    };
    const auto tightestTurn = [&](int prev, int current, bool inputOnly) {
        int best = -1;
        double bestAngle = 0.0;
        const std::vector<int>& row = neighbours[current];
        for (std::size_t k = 1; k < row.size(); ++k) {
            const int q = row[k];
            // Going straight back to prev would be a turn of 0 and beat the other neighbours, so
            // it is left out.
            if (q < 0 || q >= (inputOnly ? n : count) || q == prev || !isBoundary(q))
                continue;
            const double angle = turnAngle(points[prev], points[current], points[q]);
            if (best < 0 || angle < bestAngle) {
                best = q;
                bestAngle = angle;
            }
        }
        return best;
    };

    // The first step turns from the hull edge as tightly as the region allows.
    std::vector<int> pocket = {from};
    int prev = from;
    // Arriving from the far end makes the turn equal to the angle between the hull edge and the
    // candidate: for the edge (0,0) to (4,0), the point (2,1) gives about 0.46 and beats (1,3)
    // with about 1.25.
    int current = tightestTurn(to, from, false);
    if (current < 0)
        return 0;
    while (true) {
        pocket.push_back(current);
        // A boundary longer than the input has gone round in a loop.
        if (static_cast<int>(pocket.size()) > n)
            return 0;
        if (inRow(neighbours[current], to)) {
            pocket.push_back(to);
            break;
        }
        const int next = tightestTurn(prev, current, true);
        if (next < 0)
            return 0;
        prev = current;
        current = next;
    }

    if (pocket.size() == 3) {
        triangles.push_back({static_cast<int>(triangles.size()), pocket[0], pocket[1], pocket[2]});
        return 0;
    }
    // The walk runs clockwise round the pocket; the ear clipper wants it
    // counter-clockwise, from the same start.
    std::vector<DelaunayVertex> ring;
    // The ring carries positions as vertex numbers, which the clipper copies into its triangles,
    // so they can be mapped back together with the Delaunay ones.
    for (int q : pocket)
        ring.emplace_back(q, points[q].x, points[q].y);
    // A pocket from, a, b, to becomes from, to, b, a.
    reversePolygon(ring, 1);
    triangulateByEars(ring, triangles);
    return 0;
}

}  // namespace math::delaunay
