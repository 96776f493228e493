/*
 * Turns plane segments into edges that name points by their position in a shared list, and turns
 * such edges back into closed polygons. The end points of segments give the list, a lookup gives
 * the edges, two edge sets can be merged, and loops are then searched, straightened and written
 * out as points. Nothing is stored between calls, so an edge has meaning only with the list it was
 * numbered for. Edges carry both ends up to the loop search; from there on a loop is read through
 * its first numbers alone.
 */
#include "geometry/index_edges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/numeric.h"
#include "geometry/tolerances.h"

namespace math {
namespace geometry2D {
namespace {

bool isValidIndex(int i, const std::vector<Point>& points)
{
    return i >= 0 && static_cast<std::size_t>(i) < points.size();
}

bool isValidEdge(const IndexEdge& e, const std::vector<Point>& points)
{
    return isValidIndex(e.first, points) && isValidIndex(e.second, points);
}

int firstEqualIndex(const Point& p, const std::vector<Point>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == p)
            return static_cast<int>(i);
    }
    // No match yields the list's size, a number that isValidIndex rejects while the list does not
    // grow. The merge passes over such an edge and the loop search drops it.
    return static_cast<int>(points.size());
}

// The absolute value accepts unit vectors pointing the same way or opposite ways, so edge
// direction does not matter.
bool isUnitDot(double dot) { return isEqual(std::fabs(dot), 1.0, kPointTolerance); }

// Parameters within 1e-7 of 0 or +-1 are taken as those values, so that
// shared corners reached by rounding still meet exactly.
double snapParameter(double t)
{
    if (isEqual(std::fabs(t), 1.0, kVectorTolerance))
        return t > 0.0 ? 1.0 : -1.0;
    if (isZero(t, kVectorTolerance))
        return 0.0;
    return t;
}

// Removes one match from the front, leaving later copies. The merge relies on this: it appends the
// joined edge first, so when both old edges equal it, as with (0,1) given twice, the two old ones
// go and the new one stays.
void eraseFirstEqual(IndexEdges& edges, const IndexEdge& edge)
{
    const auto it = std::find(edges.begin(), edges.end(), edge);
    if (it != edges.end())
        edges.erase(it);
}

double cross(const Vector& u, const Vector& v) { return u.x * v.y - u.y * v.x; }

// One open path of the loop search, with the edges it has not used yet.
struct LoopPath {
    IndexEdges loop;
    IndexEdges available;
    bool closed = false;
};

void extendPath(LoopPath& path, std::size_t candidate, int farPoint, const std::vector<Point>& points)
{
    // The candidate is a position in this path's own unused edges, so it must come from a scan of
    // the same state. Each step uses up an edge, which bounds the length of a path.
    path.available.erase(path.available.begin() + static_cast<std::ptrdiff_t>(candidate));
    // Points are compared, not numbers, so coincident points with different numbers still join.
    // The closing point is not appended: edges 0-1, 1-2, 2-0 give the entries 0, 1, 2.
    if (points[farPoint] == points[path.loop.front().first])
        path.closed = true;
    else
        path.loop.emplace_back(farPoint, 0);
}

// The shortest closed loop through the start edge, following every branch
// at every shared point; false when none closes.
bool shortestLoopFrom(const IndexEdges& edges, std::size_t start, const std::vector<Point>& points,
                      LoopPath* found)
{
    std::vector<LoopPath> paths(1);
    paths[0].loop = {IndexEdge(edges[start].first, 0), IndexEdge(edges[start].second, 0)};
    paths[0].available = edges;
    paths[0].available.erase(paths[0].available.begin() + static_cast<std::ptrdiff_t>(start));

    // Branches are appended while this runs, so paths are reached by index and the size is read
    // afresh each time.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        while (!paths[i].closed) {
            const Point last = points[paths[i].loop.back().first];
            // (position in the available edges, far point)
            std::vector<std::pair<std::size_t, int>> candidates;
            const IndexEdges& available = paths[i].available;
            for (std::size_t j = 0; j < available.size(); ++j) {
                if (points[available[j].first] == last)
                    candidates.emplace_back(j, available[j].second);
                else if (points[available[j].second] == last)
                    candidates.emplace_back(j, available[j].first);
            }
            if (candidates.empty())
                break;
            // Branches must start from the state before this step, and push_back may move the
            // paths, leaving the reference to the available edges dangling. The copy serves both
            // needs; the path itself takes the first candidate last.
            const LoopPath before = paths[i];
            for (std::size_t c = 1; c < candidates.size(); ++c) {
                LoopPath branch = before;
                extendPath(branch, candidates[c].first, candidates[c].second, points);
                paths.push_back(std::move(branch));
            }
            extendPath(paths[i], candidates[0].first, candidates[0].second, points);
        }
    }

    const LoopPath* best = nullptr;
    for (const LoopPath& path : paths) {
        // The strict comparison lets the earliest path win among equals.
        if (path.closed && (!best || path.loop.size() < best->loop.size()))
            best = &path;
    }
    if (!best)
        return false;
    *found = *best;
    return true;
}

}  // namespace

void removeDuplicatePoints(std::vector<Point>& points)
{
    std::vector<Point> kept;
    kept.reserve(points.size());
    for (const Point& p : points) {
        if (std::find(kept.begin(), kept.end(), p) == kept.end())
            kept.push_back(p);
    }
    points = std::move(kept);
}

std::vector<Point> segmentEndPoints(const std::vector<Segment>& segments)
{
    std::vector<Point> ends;
    ends.reserve(segments.size() * 2);
    for (const Segment& s : segments) {
        ends.push_back(s.a);
        ends.push_back(s.b);
    }
    removeDuplicatePoints(ends);
    return ends;
}

// Numbers each end by the first equal point. With the list made by segmentEndPoints from the same
// segments, each end finds a match.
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
    IndexEdges result(a);
    result.insert(result.end(), b.begin(), b.end());

    // Edges naming points that do not exist are kept as they are and never
    // compared.
    std::size_t m = 1;
    // Edge m is compared with those before it. A join or removal shortens the set by one and
    // starts over, since a longer edge may now meet edges already passed; this also guarantees an
    // end.
    while (result.size() > 1 && m < result.size()) {
        const IndexEdge edgeM = result[m];
        if (!isValidEdge(edgeM, points)) {
            ++m;
            continue;
        }
        const Vector u = edgeM.edgeVector(points);
        // The tolerance applies to the squared length. Dropping such edges also keeps the
        // normalisation and the division by uu below away from zero.
        if (u.squaredLength() < kVectorTolerance) {
            result.erase(result.begin() + static_cast<std::ptrdiff_t>(m));
            m = 1;
            continue;
        }
        const Vector uNorm = u.getNormalized();
        const Point& origin = points[edgeM.first];
        bool restart = false;
        for (std::size_t s = 0; s < m; ++s) {
            const IndexEdge edgeS = result[s];
            if (!isValidEdge(edgeS, points))
                continue;
            const Vector v = edgeS.edgeVector(points);
            if (v.squaredLength() < kVectorTolerance) {
                result.erase(result.begin() + static_cast<std::ptrdiff_t>(s));
                restart = true;
                break;
            }
            if (!isUnitDot(uNorm.dot(v.getNormalized())))
                continue;
            const Point& sFirst = points[edgeS.first];
            // Parallel edges may lie on different lines, so the offset between their first points
            // must run along u too. Equal first points skip this, having no direction to
            // normalise.
            if (sFirst != origin && !isUnitDot(uNorm.dot((sFirst - origin).getNormalized())))
                continue;

            const double uu = u.dot(u);
            double t0 = snapParameter((sFirst - origin).dot(u) / uu);
            double t1 = snapParameter((points[edgeS.second] - origin).dot(u) / uu);
            IndexEdge along = edgeS;
            if (t0 > t1) {
                std::swap(t0, t1);
                along.reverse();
            }
            // Strict bounds leave edges that merely touch end to end unjoined. On one axis, M from
            // 0 to 2 and S from 1 to 3 give t0 = 0.5 and t1 = 1.5, so the result takes M's first
            // point and S's second: 0 to 3.
            if (t0 < 1.0 && t1 > 0.0) {
                result.emplace_back(t0 >= 0.0 ? edgeM.first : along.first, t1 <= 1.0 ? edgeM.second : along.second);
                eraseFirstEqual(result, edgeM);
                eraseFirstEqual(result, edgeS);
                restart = true;
                break;
            }
        }
        if (restart)
            m = 1;
        else
            ++m;
    }
    return result;
}

void simplifyIndexPath(IndexEdges& path, const std::vector<Point>& points)
{
    const std::size_t n = path.size();
    if (n == 0)
        return;
    for (const IndexEdge& e : path) {
        if (!isValidIndex(e.first, points))
            return;
    }
    // The closing vertex is the path's original start, even when a turn back
    // has overwritten position 0 meanwhile.
    const IndexEdge start = path[0];
    const auto vertex = [&](std::size_t k) { return points[path[k].first]; };

    std::size_t kept = 0;
    // Position w holds the latest vertex and those before it are settled. It never passes step, so
    // writing in place does not destroy unread entries.
    std::size_t w = 0;
    for (std::size_t step = 1; step <= n; ++step) {
        const IndexEdge entry = step < n ? path[step] : start;
        const Point next = points[entry.first];
        const Point cur = vertex(w);
        if (next == cur)
            continue;
        if (kept == 0) {
            kept = 1;
            w = 1;
            path[1 % n] = entry;
            continue;
        }
        const Point prev = vertex(w - 1);
        // An exact test: a corner that is only nearly straight stays.
        if (cross(next - prev, cur - prev) != 0.0) {
            ++kept;
            w = kept == n ? 0 : kept;
            path[w] = entry;
        } else if ((next - cur).dot(cur - prev) > 0.0) {
            path[w] = entry;  // straight on: cur is not a corner
        } else if ((next - prev).dot(cur - prev) >= 0.0) {
            // turns back onto the piece prev..cur: nothing new
        } else {
            // With prev at 5, cur at 8 and next at 2 on one line, 8 and 2 remain.
            path[w - 1] = path[w];  // turns back beyond prev
            path[w] = entry;
        }
        // Reached with w at 0 only when all n corners were kept and the start was written back to
        // its place; vertex(w - 1) needs w of at least 1.
        if (w == 0)
            break;
    }

    // Fewer than two kept corners enclose nothing.
    if (kept < 2) {
        path.clear();
        return;
    }
    const Point origin = vertex(0);
    // The walk never tests the start itself as a corner. If it lies on the line between its
    // neighbours, as (1,0) does between (0,0) and (2,0), it is removed. Either resize also cuts
    // the leftover entries, among them the closing copy of the start.
    if (isZero(cross(vertex(kept - 1) - origin, vertex(1) - origin), kPointTolerance)) {
        path.erase(path.begin());
        path.resize(kept - 1);
    } else {
        path.resize(kept);
    }
}

std::vector<IndexEdges> extractLoops(IndexEdges& edges, const std::vector<Point>& points)
{
    std::vector<IndexEdges> loops;
    // Edges naming points that do not exist can close no loop.
    edges.erase(std::remove_if(edges.begin(), edges.end(),
                               [&points](const IndexEdge& e) { return !isValidEdge(e, points); }),
                edges.end());
    std::size_t start = 0;
    while (start < edges.size()) {
        LoopPath found;
        if (shortestLoopFrom(edges, start, points, &found)) {
            loops.push_back(std::move(found.loop));
            edges = std::move(found.available);
            // The set was replaced by the edges the loop left unused, so old positions no longer
            // apply. Edges that close no loop remain in the caller's set.
            start = 0;
        } else {
            ++start;
        }
    }
    return loops;
}

// Gives one polygon per loop, in order, even if it is empty; numbers out of range are skipped.
std::vector<std::vector<Point>> loopsToPoints(const std::vector<IndexEdges>& loops, const std::vector<Point>& points)
{
    std::vector<std::vector<Point>> polygons;
    polygons.reserve(loops.size());
    for (const IndexEdges& loop : loops) {
        std::vector<Point> polygon;
        polygon.reserve(loop.size());
        for (const IndexEdge& e : loop) {
            if (isValidIndex(e.first, points))
                polygon.push_back(points[e.first]);
        }
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

void removeUnreferencedPoints(std::vector<Point>& points, std::vector<IndexEdges>& loops)
{
    std::vector<bool> unused(points.size(), true);
    for (const IndexEdges& loop : loops) {
        for (const IndexEdge& e : loop) {
            if (isValidIndex(e.first, points))
                unused[e.first] = false;
        }
    }
    std::size_t i = 0;
    while (i < points.size()) {
        if (!unused[i]) {
            ++i;
            continue;
        }
        for (IndexEdges& loop : loops) {
            for (IndexEdge& e : loop) {
                // If point 1 of four is dropped, 2 and 3 become 1 and 2. A number past the end
                // drops along with the size and so stays out of range.
                if (e.first > static_cast<int>(i))
                    --e.first;
            }
        }
        // The next point moves into position i, so i is not advanced; both lists must shrink
        // together to stay aligned.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void removeUnreferencedPoints(std::vector<IndexEdges>& loops, std::vector<Point>& points)
{
    removeUnreferencedPoints(points, loops);
}

}  // namespace geometry2D
}  // namespace math
