#pragma once

// What a roof needs of a straight skeleton, checked without knowing the
// answer: well-formed indices, every arc inside the outline, one arc from each
// eave corner, one face per eave and every node as high over each of its
// faces' eaves. Shared by the skeleton's own tests and its differential test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/skeleton/straight_skeleton.h"

namespace skeleton_checks {

using math::geometry2D::Point;
using math::geometry2D::StraightSkeleton;
using Point3 = math::geometry3D::Point;
using logic_model::RoofEdge;

struct Skeleton {
    std::vector<Point3> points;
    std::vector<RoofEdge> edges;
};

inline Skeleton skeletonOf(const std::vector<Point>& contour)
{
    Skeleton s;
    math::geometry2D::straightSkeleton(contour, s.points, s.edges);
    return s;
}

inline Point plan(const Point3& p) { return Point(p.x(), p.y()); }

inline std::vector<std::pair<int, int>> pairsOf(const std::vector<RoofEdge>& edges)
{
    std::vector<std::pair<int, int>> pairs;
    for (const RoofEdge& e : edges)
        pairs.emplace_back(e.getFirstIndex(), e.getSecondIndex());
    return pairs;
}

// The skeleton arcs: every edge after the contour's own sides.
inline std::vector<RoofEdge> skeletonArcs(const Skeleton& s, std::size_t contourSize)
{
    return std::vector<RoofEdge>(s.edges.begin() + static_cast<long>(contourSize), s.edges.end());
}

// Indices in range, no loops, no edge twice in either direction.
inline void expectWellFormed(const Skeleton& s)
{
    std::set<std::pair<int, int>> seen;
    const int n = static_cast<int>(s.points.size());
    for (const RoofEdge& e : s.edges) {
        const int a = e.getFirstIndex();
        const int b = e.getSecondIndex();
        ASSERT_GE(a, 0);
        ASSERT_LT(a, n);
        ASSERT_GE(b, 0);
        ASSERT_LT(b, n);
        EXPECT_NE(a, b);
        EXPECT_TRUE(seen.insert({std::min(a, b), std::max(a, b)}).second) << a << "-" << b;
    }
    for (const Point3& p : s.points) {
        EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        EXPECT_EQ(p.z(), 0.0);
    }
}

// The bounded faces of the plan graph, each as its cycle of point indices
// (counter-clockwise, face on the left of every step).
inline std::vector<std::vector<int>> boundedFaces(const Skeleton& s)
{
    const int n = static_cast<int>(s.points.size());
    std::vector<std::vector<int>> around(n);
    for (const RoofEdge& e : s.edges) {
        around[e.getFirstIndex()].push_back(e.getSecondIndex());
        around[e.getSecondIndex()].push_back(e.getFirstIndex());
    }
    const auto angleTo = [&](int from, int to) {
        return std::atan2(s.points[to].y() - s.points[from].y(), s.points[to].x() - s.points[from].x());
    };
    for (int v = 0; v < n; ++v)
        std::sort(around[v].begin(), around[v].end(),
                  [&](int a, int b) { return angleTo(v, a) < angleTo(v, b); });

    std::set<std::pair<int, int>> used;
    std::vector<std::vector<int>> faces;
    for (int start = 0; start < n; ++start) {
        for (int first : around[start]) {
            if (used.count({start, first}))
                continue;
            std::vector<int> face;
            int u = start;
            int v = first;
            for (std::size_t guard = 0; guard <= 2 * s.edges.size() && !used.count({u, v}); ++guard) {
                used.insert({u, v});
                face.push_back(u);
                // The next step turns as far right as possible: the neighbour
                // just clockwise of u around v.
                const std::vector<int>& ring = around[v];
                const auto at = std::find(ring.begin(), ring.end(), u);
                const std::size_t k = static_cast<std::size_t>(at - ring.begin());
                const int w = ring[(k + ring.size() - 1) % ring.size()];
                u = v;
                v = w;
            }
            double area = 0.0;
            for (std::size_t i = 0; i < face.size(); ++i) {
                const Point3& a = s.points[face[i]];
                const Point3& b = s.points[face[(i + 1) % face.size()]];
                area += a.x() * b.y() - b.x() * a.y();
            }
            if (area > 0.0)
                faces.push_back(face);
        }
    }
    return faces;
}

// Every contour corner leaves by exactly one skeleton arc.
inline void expectOneArcPerCorner(const Skeleton& s, std::size_t contourSize)
{
    const int n = static_cast<int>(contourSize);
    std::vector<int> arcsAtCorner(contourSize, 0);
    for (const RoofEdge& e : skeletonArcs(s, contourSize)) {
        for (int end : {e.getFirstIndex(), e.getSecondIndex()}) {
            if (end < n)
                ++arcsAtCorner[end];
        }
    }
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(arcsAtCorner[i], 1) << "corner " << i;
}

// What a roof needs of the skeleton: it lies inside the outline, leaves every
// eave corner by one arc, and cuts the plan into one face per eave.
inline void expectRoofPlanesOf(const std::vector<Point>& contour, const Skeleton& s)
{
    expectWellFormed(s);
    const int n = static_cast<int>(contour.size());
    ASSERT_GE(s.edges.size(), contour.size());

    for (const RoofEdge& e : skeletonArcs(s, contour.size())) {
        const Point a = plan(s.points[e.getFirstIndex()]);
        const Point b = plan(s.points[e.getSecondIndex()]);
        EXPECT_TRUE(math::geometry2D::isInsideOrOnPolygon(a, contour));
        EXPECT_TRUE(math::geometry2D::isInsideOrOnPolygon(b, contour));
        EXPECT_EQ(math::geometry2D::windingTest(math::geometry2D::midpoint(a, b), contour),
                  math::geometry2D::kInside);
    }

    expectOneArcPerCorner(s, contour.size());

    const auto isEave = [n](int a, int b) { return a < n && b < n && (b == (a + 1) % n || a == (b + 1) % n); };
    const std::vector<std::vector<int>> faces = boundedFaces(s);
    EXPECT_EQ(faces.size(), contour.size());
    // With one slope on every side a node's height is its distance from the
    // eave line of each face it belongs to: all of them must agree.
    std::map<int, std::vector<double>> heights;
    for (const std::vector<int>& face : faces) {
        int eaves = 0;
        int eave = -1;
        for (std::size_t i = 0; i < face.size(); ++i) {
            if (isEave(face[i], face[(i + 1) % face.size()])) {
                ++eaves;
                eave = static_cast<int>(i);
            }
        }
        EXPECT_EQ(eaves, 1);
        if (eaves != 1)
            continue;
        const Point a = plan(s.points[face[eave]]);
        const Point b = plan(s.points[face[(eave + 1) % face.size()]]);
        for (int v : face) {
            if (v >= n)
                heights[v].push_back(std::fabs(math::geometry2D::signedDistanceToLine(plan(s.points[v]), a, b)));
        }
    }
    // Merging nearby nodes moves them by up to half the merge radius, more
    // when one node takes several in turn; the rest is rounding, which grows
    // with the outline.
    double low = contour.front().x;
    double high = low;
    for (const Point& p : contour) {
        low = std::min({low, p.x, p.y});
        high = std::max({high, p.x, p.y});
    }
    const double tolerance = std::max(StraightSkeleton::kMergeRadius, 1e-3 * (high - low));
    for (const auto& node : heights) {
        for (double h : node.second)
            EXPECT_NEAR(h, node.second.front(), tolerance) << "node " << node.first;
    }
}

inline void expectRoofPlanes(const std::vector<Point>& contour) { expectRoofPlanesOf(contour, skeletonOf(contour)); }

}  // namespace skeleton_checks
