/*
 * Turns plane points into triangles in stages that each rely on the one before. The points are
 * reduced to distinct ones and checked, then the frame points are appended behind them and the
 * input points are joined to their neighbours in grid order. The neighbour and incidence tables
 * carry results from one point to the next, and the hull pass reads the neighbour table
 * afterwards. All stages work on positions in the reduced list; the index map turns these into the
 * caller's numbers at the very end.
 */
#include "geometry/triangulation/delaunay.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <numeric>

#include "geometry/triangulation/delaunay_convex_hull.h"
#include "geometry/triangulation/delaunay_ear_clipping.h"
#include "geometry/triangulation/delaunay_triangulator.h"

namespace math::delaunay {

namespace {

// Why a triangulation gave up, for whoever runs a debug build from a
// terminal; a normal run stays silent.
void debugLog([[maybe_unused]] const char* format, ...)
{
#ifndef NDEBUG
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
#endif
}

// Removes every point equal (exactly) to an earlier one, with its entry in
// the index map, so that the map keeps the caller's numbers.
void removeDuplicates(std::vector<DelaunayVertex>& points, std::vector<int>& indexMap)
{
    for (std::size_t e = 0; e + 1 < points.size(); ++e) {
        for (std::size_t i = e + 1; i < points.size();) {
            if (points[i].x == points[e].x && points[i].y == points[e].y) {
                // Erasing moves the next point into position i, so i stays put here; stepping on
                // would skip that point.
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                indexMap.erase(indexMap.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
}

bool allFinite(const std::vector<DelaunayVertex>& points)
{
    for (const DelaunayVertex& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return true;
}

// Distinct points on one line have no triangle; the grid and the frame of
// the triangulation would both be flat.
bool allOnOneLine(const std::vector<DelaunayVertex>& points)
{
    // The points must be distinct by now: with points[0] equal to points[1] every orientation
    // would be 0 and the whole set would pass for a line.
    for (std::size_t i = 2; i < points.size(); ++i)
        if (orientation(points[0], points[1], points[i]) != 0)
            return false;
    return true;
}

bool run(std::vector<DelaunayVertex>& points, std::vector<TriangleRecord>& triangles, bool withHull)
{
    const int inputCount = static_cast<int>(points.size());
    // The map has entries for the frame points too. With 5 inputs of which one is a duplicate, the
    // first frame point sits at position 4 and maps to 5, which is not below inputCount, so
    // collectTriangles drops its triangles.
    std::vector<int> indexMap(static_cast<std::size_t>(inputCount + framePointCount()));
    std::iota(indexMap.begin(), indexMap.end(), 0);

    removeDuplicates(points, indexMap);
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        debugLog("Less than 3 unique points! %d\n ", n);
        return false;
    }
    // This comes before the line test, where a NaN would make orientation answer 0 and look like a
    // collinear point.
    if (!allFinite(points)) {
        debugLog("Points with coordinates that are not finite.\n");
        return false;
    }
    if (allOnOneLine(points)) {
        debugLog("All %d points lie on one line.\n", n);
        return false;
    }

    const int count = n + framePointCount();
    IndexTable neighbours;
    IndexTable incidence;
    clearTable(count, neighbours);
    clearTable(count, incidence);
    addFramePoints(n, points);
    std::vector<int> order;
    if (!gridOrder(n, points, order)) {
        debugLog("Failed in Memory Allocation.\n");
        return false;
    }

    std::vector<TriangleRecord> triangleList;
    for (int i = 0; i < n; ++i) {
        if (connectPoint(order[i], points, neighbours, incidence, triangleList) < 0) {
            debugLog("Point %d/%d could not be connected.\n", i, count);
            break;
        }
    }

    if (withHull) {
        std::vector<int> hull;
        // Just the first n points take part, so the frame cannot become the hull.
        const int hullSize = convexHull(n, points, &hull);
        for (int j = 0; j < hullSize; ++j)
            coverHullEdge(j, n, points, hull, neighbours, triangleList);
    }

    return collectTriangles(inputCount, indexMap, triangleList, triangles);
}

}  // namespace

bool triangulate(std::vector<DelaunayVertex>& points, std::vector<TriangleRecord>& triangles, bool withHull)
{
    triangles.clear();
    try {
        return run(points, triangles, withHull);
    } catch (const std::bad_alloc&) {
        debugLog("Memory allocation Failed!\n");
        // Memory can run out while the results are being copied, which would leave some of them
        // here.
        triangles.clear();
        return false;
    }
}

}  // namespace math::delaunay
