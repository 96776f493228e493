// The event loop of the straight skeleton, its vertex records and its output
// graph; how a ring settles at an event time is in
// straight_skeleton_settle.cpp, the vertices' motion and coming events in
// straight_skeleton_events.cpp.

#include "geometry/skeleton/straight_skeleton.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"

namespace math {
namespace geometry2D {

namespace {

// Settling rounds the run may take per contour vertex. Each round ends at
// least one vertex for good; the bound only stops a runaway.
constexpr std::size_t kRoundsPerVertex = 16;

}  // namespace

void straightSkeleton(const std::vector<Point>& contour, std::vector<geometry3D::Point>& points,
                      std::vector<logic_model::RoofEdge>& edges)
{
    points.clear();
    edges.clear();
    if (contour.size() < 3 || polygonOrientation(contour) == 0)
        return;

    StraightSkeleton skeleton(contour);
    skeleton.run();
    points.reserve(skeleton.getPoints().size());
    for (const Point& p : skeleton.getPoints())
        points.emplace_back(p.x, p.y, 0.0);
    edges.reserve(skeleton.getArcs().size());
    for (const std::pair<int, int>& arc : skeleton.getArcs())
        edges.emplace_back(arc.first, arc.second);
}

StraightSkeleton::StraightSkeleton(const std::vector<Point>& c) : contour(c)
{
    if (polygonOrientation(contour) == kClockwise)
        std::reverse(contour.begin(), contour.end());
}

void StraightSkeleton::run()
{
    initOutput();
    // A contour without area has no inside for the wavefront to move into.
    if (polygonOrientation(contour) == 0)
        return;
    double size = 0.0;
    for (const Point& p : contour)
        size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    eps = std::max(1e-6, size * 1e-8);
    initWavefront();

    const std::size_t limit = kRoundsPerVertex * contour.size() + 64;
    for (std::size_t rounds = 0; rounds < limit; ++rounds) {
        const double time = nextEventTime();
        if (time == kNoCandidate)
            break;
        settleAt(time);
    }
    joinShortArcs();
}

void StraightSkeleton::initOutput()
{
    points = contour;
    arcs.clear();
    const int n = static_cast<int>(contour.size());
    if (n < 3)
        return;
    for (int i = 1; i < n; ++i)
        arcs.emplace_back(i - 1, i);
    arcs.emplace_back(n - 1, 0);
}

void StraightSkeleton::initWavefront()
{
    // A repeated point would make a side of zero length, which has no
    // direction to move in: the wavefront skips it, the output keeps it.
    std::vector<Point> corners;
    for (const Point& p : contour) {
        if (corners.empty() || corners.back() != p)
            corners.push_back(p);
    }
    while (corners.size() > 1 && corners.back() == corners.front())
        corners.pop_back();
    const std::size_t n = corners.size();
    if (n < 3)
        return;

    for (std::size_t i = 0; i < n; ++i) {
        Edge side;
        side.from = corners[i];
        side.to = corners[(i + 1) % n];
        const Vector d = side.to - side.from;
        const double length = std::hypot(d.x, d.y);
        side.direction = Vector(d.x / length, d.y / length);
        side.normal = side.direction.perpendicular();
        edges.push_back(side);
    }
    // The contour itself is the first round: a corner that is a spike, or a
    // contour that touches itself, settles like any wavefront would.
    round = 1;
    for (std::size_t i = 0; i < n; ++i)
        newVertex(corners[i], static_cast<int>((i + n - 1) % n), static_cast<int>(i));
    for (std::size_t i = 0; i < n; ++i)
        link(static_cast<int>(i), static_cast<int>((i + 1) % n));
    std::vector<int> settled;
    settleRing(0, settled);
    firstNewRing = ringCount;
    for (int head : settled)
        refreshRing(head);
}

double StraightSkeleton::nextEventTime() const
{
    double earliest = kNoCandidate;
    for (const Vertex& v : activeVertices) {
        if (!v.processed)
            earliest = std::min({earliest, v.collapseTime, v.splitTime});
    }
    return earliest;
}

void StraightSkeleton::settleAt(double time)
{
    currentTime = time;
    ++round;
    // Every ring with an event now settles whole; the others move on as
    // they are. A ring is named by its first vertex with an event.
    std::vector<int> starts;
    std::vector<char> seen(static_cast<std::size_t>(ringCount), 0);
    for (std::size_t i = 0; i < activeVertices.size(); ++i) {
        const Vertex& v = activeVertices[i];
        if (v.processed || v.ring < 0 || std::min(v.collapseTime, v.splitTime) > time + eps || seen[v.ring])
            continue;
        seen[v.ring] = 1;
        starts.push_back(static_cast<int>(i));
    }
    std::vector<int> settled;
    for (int start : starts)
        settleRing(start, settled);
    firstNewRing = ringCount;
    for (int head : settled)
        refreshRing(head);
}

void StraightSkeleton::refreshRing(int head)
{
    // A ring can be reached from several of its vertices; it is refreshed
    // once, when it gets its new name.
    if (activeVertices[head].processed || activeVertices[head].ring >= firstNewRing)
        return;
    const std::vector<int> ring = ringOf(head);
    const int id = ringCount++;
    for (int v : ring)
        activeVertices[v].ring = id;
    for (int v : ring) {
        if (isMadeNow(v))
            computeBisector(activeVertices[v]);
    }

    // Pieces that are new or whose end moved differently from now on: every
    // vertex that keeps its coming split is offered these.
    std::vector<int> newPieces;
    for (int v : ring) {
        if (isMadeNow(v) || activeVertices[v].linkedIn == round)
            newPieces.push_back(v);
    }
    for (int v : ring) {
        Vertex& vertex = activeVertices[v];
        if (isMadeNow(v) || vertex.linkedIn == round)
            vertex.collapseTime = collapseTime(v);
        if (!mayReachSides(vertex)) {
            vertex.splitTime = kNoCandidate;
            vertex.splitPiece = -1;
        } else if (isMadeNow(v) || vertex.splitTime <= currentTime + eps || !splitPieceHolds(vertex)) {
            findSplit(v);
        } else {
            for (int q : newPieces)
                offerPiece(v, q);
        }
    }
}

int StraightSkeleton::newVertex(const Point& p, int inEdge, int outEdge)
{
    activeVertices.emplace_back();
    Vertex& v = activeVertices.back();
    v.point = p;
    v.time = currentTime;
    v.inEdge = inEdge;
    v.outEdge = outEdge;
    v.madeIn = round;
    return static_cast<int>(activeVertices.size() - 1);
}

void StraightSkeleton::link(int from, int to)
{
    Vertex& a = activeVertices[from];
    a.next = to;
    a.linkedIn = round;
    ++a.linkCount;
    activeVertices[to].prev = from;
}

void StraightSkeleton::endVertex(int v, const Point& at)
{
    Vertex& vertex = activeVertices[v];
    vertex.processed = true;
    addArc(vertex.point, at);
}

std::vector<int> StraightSkeleton::ringOf(int head) const
{
    std::vector<int> ring;
    std::size_t guard = activeVertices.size();
    int v = head;
    do {
        ring.push_back(v);
        v = activeVertices[v].next;
    } while (v != head && --guard > 0);
    return ring;
}

void StraightSkeleton::addArc(const Point& p, const Point& q)
{
    if (p != q)
        computedArcs.emplace_back(p, q);
    if ((p - q).length() <= kMinArcLength) {
        if (p != q)
            shortArcs.emplace_back(p, q);
        return;
    }
    const int i = findPoint(p);
    const int j = findPoint(q);
    // Both ends can merge into one node although they lie apart; such an arc
    // would be a loop.
    if (i == j)
        return;
    for (const std::pair<int, int>& arc : arcs) {
        if ((arc.first == i && arc.second == j) || (arc.first == j && arc.second == i))
            return;
    }
    arcs.emplace_back(i, j);
}

int StraightSkeleton::findPoint(const Point& p)
{
    // Points a whole millimetre beyond the radius in x or y are out whatever
    // the rounding of the length; the test skips them without a root.
    const double reach = kMergeRadius + 1.0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (std::fabs(points[k].x - p.x) > reach || std::fabs(points[k].y - p.y) > reach)
            continue;
        if ((points[k] - p).length() < kMergeRadius) {
            points[k] = midpoint(points[k], p);
            return static_cast<int>(k);
        }
    }
    points.push_back(p);
    return static_cast<int>(points.size() - 1);
}

// The stored point an arc end became: the nearest one within reach of the
// merging (stored points move as later ends merge into them).
int StraightSkeleton::nearestPoint(const Point& p) const
{
    int nearest = -1;
    double best = 2.0 * kMergeRadius;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double d = (points[k] - p).length();
        if (d < best) {
            best = d;
            nearest = static_cast<int>(k);
        }
    }
    return nearest;
}

// A short arc left out would leave the nodes at its ends unconnected (a
// ridge of 10 mm between two hips splits the roof's graph in two): the ends
// become one node instead, at their midpoint. A contour corner stays where
// it is and takes the node in; two corners are a short side of the outline.
void StraightSkeleton::joinShortArcs()
{
    const int n = static_cast<int>(contour.size());
    for (const std::pair<Point, Point>& arc : shortArcs) {
        const int i = nearestPoint(arc.first);
        const int j = nearestPoint(arc.second);
        if (i < 0 || j < 0 || i == j || (i < n && j < n))
            continue;
        const int keep = std::min(i, j);
        const int drop = std::max(i, j);
        if (keep >= n)
            points[keep] = midpoint(points[keep], points[drop]);
        joinPoints(keep, drop);
    }
}

// Arcs of drop go to keep (loops and repeats vanish), drop leaves the points.
void StraightSkeleton::joinPoints(int keep, int drop)
{
    const auto renumber = [keep, drop](int k) { return k == drop ? keep : (k > drop ? k - 1 : k); };
    std::vector<std::pair<int, int>> joined;
    joined.reserve(arcs.size());
    for (const std::pair<int, int>& arc : arcs) {
        const std::pair<int, int> a(renumber(arc.first), renumber(arc.second));
        const bool repeat = std::any_of(joined.begin(), joined.end(), [&a](const std::pair<int, int>& b) {
            return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
        });
        if (a.first != a.second && !repeat)
            joined.push_back(a);
    }
    arcs = std::move(joined);
    points.erase(points.begin() + drop);
}

}  // namespace geometry2D
}  // namespace math
