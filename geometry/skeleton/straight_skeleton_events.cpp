// Motion and coming events of the straight skeleton's wavefront vertices: how
// fast a vertex moves, when the piece of side after it shrinks to nothing, and
// when a vertex that is not convex reaches a piece of another side of its
// ring. Everything works from the contour sides a vertex joins, never from the
// segment to a ring neighbour: a vertex made inside the outline lies on the
// moving lines of its two sides, while the segment to a neighbour made at
// another time runs in no meaningful direction.

#include <algorithm>
#include <cmath>

#include "geometry/skeleton/straight_skeleton.h"

namespace math {
namespace geometry2D {

namespace {

double cross(const Vector& a, const Vector& b) { return a.x * b.y - a.y * b.x; }

// Sides nearer to parallel than the angle tolerance.
double parallelSine() { return std::sin(StraightSkeleton::kAngleTolerance * pi / 180.0); }

}  // namespace

void StraightSkeleton::computeBisector(Vertex& v) const
{
    // The speed that keeps the vertex on both moving lines: v . n = 1 for both
    // inward normals. Between sides running back along each other no speed
    // does; such a vertex (a spike) is cut away the moment it appears.
    const Vector& a = edges[v.inEdge].normal;
    const Vector& b = edges[v.outEdge].normal;
    const double d = 1.0 + a.dot(b);
    v.bisector = isSpike(v) || d <= 0.0 ? Vector(0.0, 0.0) : (a + b) / d;
}

bool StraightSkeleton::isConvex(const Vertex& v) const
{
    return cross(edges[v.inEdge].direction, edges[v.outEdge].direction) > parallelSine();
}

bool StraightSkeleton::isSpike(const Vertex& v) const
{
    const Vector& a = edges[v.inEdge].direction;
    const Vector& b = edges[v.outEdge].direction;
    return std::fabs(cross(a, b)) <= parallelSine() && a.dot(b) < 0.0;
}

Point StraightSkeleton::positionAt(const Vertex& v, double time) const
{
    return v.point + v.bisector * (time - v.time);
}

double StraightSkeleton::collapseTime(int v) const
{
    const Vertex& a = activeVertices[v];
    const Vertex& b = activeVertices[a.next];
    const Vector& along = edges[a.outEdge].direction;
    const double length = (position(a.next) - position(v)).dot(along);
    const double rate = (b.bisector - a.bisector).dot(along);
    if (rate >= -1e-12)
        return kNoCandidate;
    return currentTime + std::max(length, 0.0) / -rate;
}

double StraightSkeleton::splitTimeOn(int r, int q) const
{
    // The piece from q to q.next of side X; r gains on X's moving line by
    // 1 - bisector . normal per unit of time.
    const Vertex& v = activeVertices[r];
    const Vertex& from = activeVertices[q];
    const Vertex& to = activeVertices[from.next];
    const Edge& x = edges[from.outEdge];
    if (from.outEdge == v.inEdge || from.outEdge == v.outEdge)
        return kNoCandidate;
    const double gap = (position(r) - x.from).dot(x.normal) - currentTime;
    const double closing = 1.0 - v.bisector.dot(x.normal);
    if (gap < -eps || closing <= 1e-12)
        return kNoCandidate;
    const double time = currentTime + std::max(gap, 0.0) / closing;
    // It must land on the piece as the piece stands then, ends included (a
    // vertex arriving at a vertex).
    const Point at = positionAt(v, time);
    if ((at - positionAt(from, time)).dot(x.direction) < -eps || (positionAt(to, time) - at).dot(x.direction) < -eps)
        return kNoCandidate;
    return time;
}

void StraightSkeleton::offerPiece(int r, int q)
{
    if (q == r || activeVertices[q].next == r)
        return;
    const double time = splitTimeOn(r, q);
    Vertex& v = activeVertices[r];
    if (time < v.splitTime) {
        v.splitTime = time;
        v.splitPiece = q;
        v.splitPieceLinks = activeVertices[q].linkCount;
    }
}

void StraightSkeleton::findSplit(int r)
{
    Vertex& v = activeVertices[r];
    v.splitTime = kNoCandidate;
    v.splitPiece = -1;
    if (!mayReachSides(v))
        return;
    // Every piece of the ring but the two at r.
    std::size_t guard = activeVertices.size();
    for (int q = v.next; activeVertices[q].next != r && guard > 0; q = activeVertices[q].next, --guard)
        offerPiece(r, q);
}

bool StraightSkeleton::splitPieceHolds(const Vertex& r) const
{
    if (r.splitPiece < 0)
        return true;
    const Vertex& q = activeVertices[r.splitPiece];
    return !q.processed && q.ring == r.ring && q.linkCount == r.splitPieceLinks;
}

}  // namespace geometry2D
}  // namespace math
