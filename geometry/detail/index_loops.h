#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/polygons/index_edges.h"
#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

// The edge-set operations of the plane edge sets and of the face builder,
// written once for points of either dimension. A point type P needs tolerant
// ==, and P - P giving a vector with dot() and getNormalized(); the
// straightness test of the path simplification takes a cross(o, p, q) of the
// x-y components, (q - o).x * (p - o).y - (q - o).y * (p - o).x.
namespace math {
namespace detail {

template <typename P>
bool isIndexOf(int i, const std::vector<P>& points)
{
    return i >= 0 && static_cast<std::size_t>(i) < points.size();
}

template <typename P>
bool isEdgeOf(const geometry2D::IndexEdge& e, const std::vector<P>& points)
{
    return isIndexOf(e.first, points) && isIndexOf(e.second, points);
}

// Parameters within 1e-7 of 0 or +-1 are taken as those values, so that a
// corner shared by two edges meets exactly although rounding moved it.
inline double snapEdgeParameter(double t)
{
    if (isEqual(std::fabs(t), 1.0, kVectorTolerance))
        return t > 0.0 ? 1.0 : -1.0;
    if (isZero(t, kVectorTolerance))
        return 0.0;
    return t;
}

inline void eraseFirstEqualEdge(geometry2D::IndexEdges& edges, const geometry2D::IndexEdge& edge)
{
    const auto it = std::find(edges.begin(), edges.end(), edge);
    if (it != edges.end())
        edges.erase(it);
}

// A's edges followed by B's, zero-length edges dropped and overlapping
// collinear edges joined; edges naming no point are kept and never compared.
template <typename P>
geometry2D::IndexEdges mergeIndexEdgeSets(const std::vector<P>& points, const geometry2D::IndexEdges& a,
                                          const geometry2D::IndexEdges& b)
{
    using geometry2D::IndexEdge;
    geometry2D::IndexEdges result;
    result.reserve(a.size() + b.size());
    result.insert(result.end(), a.begin(), a.end());
    result.insert(result.end(), b.begin(), b.end());
    const auto isUnitDot = [](double dot) { return isEqual(std::fabs(dot), 1.0, kPointTolerance); };

    std::size_t m = 1;
    while (result.size() > 1 && m < result.size()) {
        const IndexEdge edgeM = result[m];
        if (!isEdgeOf(edgeM, points)) {
            ++m;
            continue;
        }
        const P& origin = points[static_cast<std::size_t>(edgeM.first)];
        const auto u = points[static_cast<std::size_t>(edgeM.second)] - origin;
        const double uu = u.dot(u);
        if (uu < kVectorTolerance) {
            result.erase(result.begin() + static_cast<std::ptrdiff_t>(m));
            m = 1;
            continue;
        }
        const auto uNorm = u.getNormalized();
        bool restart = false;
        for (std::size_t s = 0; s < m; ++s) {
            const IndexEdge edgeS = result[s];
            if (!isEdgeOf(edgeS, points))
                continue;
            const P& sFirst = points[static_cast<std::size_t>(edgeS.first)];
            const P& sSecond = points[static_cast<std::size_t>(edgeS.second)];
            const auto v = sSecond - sFirst;
            if (v.dot(v) < kVectorTolerance) {
                result.erase(result.begin() + static_cast<std::ptrdiff_t>(s));
                restart = true;
                break;
            }
            if (!isUnitDot(uNorm.dot(v.getNormalized())))
                continue;
            if (sFirst != origin && !isUnitDot((sFirst - origin).getNormalized().dot(uNorm)))
                continue;
            double t0 = snapEdgeParameter((sFirst - origin).dot(u) / uu);
            double t1 = snapEdgeParameter((sSecond - origin).dot(u) / uu);
            IndexEdge along = edgeS;
            if (t0 > t1) {
                std::swap(t0, t1);
                along.reverse();
            }
            if (t0 < 1.0 && t1 > 0.0) {
                result.emplace_back(t0 < 0.0 ? along.first : edgeM.first, t1 > 1.0 ? along.second : edgeM.second);
                eraseFirstEqualEdge(result, edgeM);
                eraseFirstEqualEdge(result, edgeS);
                restart = true;
                break;
            }
        }
        m = restart ? 1 : m + 1;
    }
    return result;
}

// In place on a closed path read through the first numbers: drops repeated
// vertices and those where the path runs straight on or doubles back. A path
// that keeps fewer than two corners encloses nothing and is emptied; one that
// names a point out of range is left alone.
template <typename P, typename CrossXY>
void simplifyIndexPath(geometry2D::IndexEdges& path, const std::vector<P>& points, CrossXY cross)
{
    const std::size_t n = path.size();
    if (n == 0)
        return;
    for (const geometry2D::IndexEdge& e : path) {
        if (!isIndexOf(e.first, points))
            return;
    }
    // The path closes on its original start, even when a turn back has
    // overwritten position 0 meanwhile.
    const geometry2D::IndexEdge start = path[0];
    const auto vertex = [&](std::size_t k) -> const P& { return points[static_cast<std::size_t>(path[k].first)]; };

    std::size_t kept = 0;
    std::size_t w = 0;
    for (std::size_t step = 1; step <= n; ++step) {
        const geometry2D::IndexEdge entry = step < n ? path[step] : start;
        const P& next = points[static_cast<std::size_t>(entry.first)];
        const P cur = vertex(w);
        if (next == cur)
            continue;
        if (kept == 0) {
            kept = 1;
            w = 1 % n;
            path[w] = entry;
            continue;
        }
        const P prev = vertex(w - 1);
        if (cross(prev, cur, next) != 0.0) {
            ++kept;
            w = kept == n ? 0 : kept;
            path[w] = entry;
        } else if ((next - cur).dot(cur - prev) > 0.0) {
            path[w] = entry;  // straight on: cur is no corner
        } else if ((next - prev).dot(cur - prev) >= 0.0) {
            // turns back onto the piece prev..cur: nothing new
        } else {
            path[w - 1] = path[w];  // turns back beyond prev
            path[w] = entry;
        }
    }
    if (kept < 2) {
        path.clear();
        return;
    }
    if (isZero(cross(vertex(0), vertex(1), vertex(kept - 1)), kPointTolerance)) {
        path.erase(path.begin());
        path.resize(kept - 1);
    } else {
        path.resize(kept);
    }
}

// One path of the loop search, with the edges it has not used yet.
struct LoopSearchPath {
    geometry2D::IndexEdges loop;
    geometry2D::IndexEdges available;
    bool closed = false;
};

template <typename P>
void extendLoopPath(LoopSearchPath& path, std::size_t candidate, int farPoint, const std::vector<P>& points)
{
    path.available.erase(path.available.begin() + static_cast<std::ptrdiff_t>(candidate));
    if (points[static_cast<std::size_t>(farPoint)] == points[static_cast<std::size_t>(path.loop.front().first)])
        path.closed = true;
    else
        path.loop.emplace_back(farPoint, 0);
}

// The closed path with the fewest entries through the start edge, following
// every branch at every shared point; false when none closes.
template <typename P>
bool shortestLoopFrom(const geometry2D::IndexEdges& edges, std::size_t start, const std::vector<P>& points,
                      LoopSearchPath* found)
{
    std::vector<LoopSearchPath> paths(1);
    paths[0].loop = {geometry2D::IndexEdge(edges[start].first, 0), geometry2D::IndexEdge(edges[start].second, 0)};
    paths[0].available = edges;
    paths[0].available.erase(paths[0].available.begin() + static_cast<std::ptrdiff_t>(start));

    for (std::size_t i = 0; i < paths.size(); ++i) {
        while (!paths[i].closed) {
            const P last = points[static_cast<std::size_t>(paths[i].loop.back().first)];
            // (position among the available edges, far point)
            std::vector<std::pair<std::size_t, int>> candidates;
            const geometry2D::IndexEdges& available = paths[i].available;
            for (std::size_t j = 0; j < available.size(); ++j) {
                if (points[static_cast<std::size_t>(available[j].first)] == last)
                    candidates.emplace_back(j, available[j].second);
                else if (points[static_cast<std::size_t>(available[j].second)] == last)
                    candidates.emplace_back(j, available[j].first);
            }
            if (candidates.empty())
                break;
            const LoopSearchPath before = paths[i];
            for (std::size_t c = 1; c < candidates.size(); ++c) {
                LoopSearchPath branch = before;
                extendLoopPath(branch, candidates[c].first, candidates[c].second, points);
                paths.push_back(std::move(branch));
            }
            extendLoopPath(paths[i], candidates[0].first, candidates[0].second, points);
        }
    }
    const LoopSearchPath* best = nullptr;
    for (const LoopSearchPath& path : paths) {
        if (path.closed && (best == nullptr || path.loop.size() < best->loop.size()))
            best = &path;
    }
    if (best == nullptr)
        return false;
    *found = *best;
    return true;
}

// The closed loops of an undirected edge set; the edges of every loop found
// leave the set. Edges naming no point can close no loop and are dropped.
template <typename P>
std::vector<geometry2D::IndexEdges> extractIndexLoops(geometry2D::IndexEdges& edges, const std::vector<P>& points)
{
    std::vector<geometry2D::IndexEdges> loops;
    edges.erase(std::remove_if(edges.begin(), edges.end(),
                               [&points](const geometry2D::IndexEdge& e) { return !isEdgeOf(e, points); }),
                edges.end());
    std::size_t start = 0;
    while (start < edges.size()) {
        LoopSearchPath found;
        if (shortestLoopFrom(edges, start, points, &found)) {
            loops.push_back(std::move(found.loop));
            edges = std::move(found.available);
            start = 0;
        } else {
            ++start;
        }
    }
    return loops;
}

// Drops the points no loop names by a first number and renumbers the first
// numbers above each dropped point; second numbers are left alone.
template <typename P>
void removeUnreferencedIndexPoints(std::vector<P>& points, std::vector<geometry2D::IndexEdges>& loops)
{
    std::vector<bool> unused(points.size(), true);
    for (const geometry2D::IndexEdges& loop : loops) {
        for (const geometry2D::IndexEdge& e : loop) {
            if (isIndexOf(e.first, points))
                unused[static_cast<std::size_t>(e.first)] = false;
        }
    }
    std::size_t i = 0;
    while (i < points.size()) {
        if (!unused[i]) {
            ++i;
            continue;
        }
        for (geometry2D::IndexEdges& loop : loops) {
            for (geometry2D::IndexEdge& e : loop) {
                if (e.first > static_cast<int>(i))
                    --e.first;
            }
        }
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace detail
}  // namespace math
