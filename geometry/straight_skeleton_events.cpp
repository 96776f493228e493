// Candidate events of the straight skeleton: where a vertex's bisector meets a
// neighbour's (edge event) or the moving piece of an opposite contour side
// (split event). Every test works from the contour sides a vertex joins, never
// from its present ring neighbours: a vertex made inside the outline lies on
// the offset lines of its two sides, while the segment to a neighbour made at
// another time runs in no meaningful direction.

#include <cmath>
#include <limits>

#include "geometry/lines2d.h"
#include "geometry/numeric.h"
#include "geometry/polygon2d.h"
#include "geometry/straight_skeleton.h"

namespace math {
namespace geometry2D {

namespace {

// Crossing of the infinite lines a0a1 and b0b1. False when they are parallel
// or one of them has no direction: the solver then leaves its outputs alone,
// which the untouched parameter shows.
bool crossLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point* at)
{
    double ta = std::numeric_limits<double>::quiet_NaN();
    const int result = intersectSegments(a0, a1, b0, b1, &ta, nullptr, at);
    return result != -1 && !std::isnan(ta);
}

Vector sideDirection(const StraightSkeleton::Edge& e) { return e.to->point - e.from->point; }

// Unit normal pointing into the counter-clockwise contour, left of the side.
Vector inwardNormal(const StraightSkeleton::Edge& e)
{
    Vector n = sideDirection(e).perpendicular();
    n.normalize();
    return n;
}

// Counter-clockwise turn in degrees, 0 to 360, from the incoming side's
// direction to the outgoing side's.
double turnAngle(const StraightSkeleton::Vertex& v)
{
    double c = sideDirection(*v.outEdge).angle() - sideDirection(*v.inEdge).angle();
    if (c < 0.0)
        c += 360.0;
    return c;
}

bool isStraight(double turn)
{
    return isEqual(turn, 0.0, StraightSkeleton::kAngleTolerance) ||
           isEqual(turn, 360.0, StraightSkeleton::kAngleTolerance);
}

bool isUTurn(double turn) { return isEqual(turn, 180.0, StraightSkeleton::kAngleTolerance); }

Point positionAt(const StraightSkeleton::Vertex& v, double time) { return v.point + v.velocity * (time - v.time); }

}  // namespace

void StraightSkeleton::computeBisector(Vertex& v) const
{
    const Vector out = sideDirection(*v.outEdge);
    const Vector in = v.inEdge->from->point - v.inEdge->to->point;
    const Vector outNormal = inwardNormal(*v.outEdge);
    const double turn = turnAngle(v);
    if (isStraight(turn)) {
        // Both sides on one line: the vertex moves square to it, inwards.
        v.bisector = outNormal + inwardNormal(*v.inEdge);
    } else if (isUTurn(turn)) {
        // Sides that run back along each other meet only where their offset
        // lines coincide; the vertex then runs along them, into the outline.
        v.bisector = out;
    } else {
        v.bisector = bisector(in, out);
        if (isReflex(v))
            v.bisector.negate();
    }

    Vector unit = v.bisector;
    unit.normalize();
    // Moving by velocity takes the vertex one unit further from both side
    // lines. A U-turn vertex would need an endless speed; it lives for no time
    // (its events fall at the moment it is made), so a unit speed serves.
    const double rate = unit.dot(outNormal);
    v.velocity = rate > 1e-9 ? unit / rate : unit;
}

bool StraightSkeleton::isReflex(const Vertex& v) const
{
    // The sides' own directions decide: for a contour vertex they are the
    // segments to its neighbours; for a vertex made inside they still say on
    // which side the wavefront lies. A straight corner counts as reflex, so
    // that it looks for the sides ahead of it; a U-turn is not.
    const double turn = turnAngle(v);
    if (isStraight(turn))
        return true;
    return turn > 180.0 && !isUTurn(turn);
}

double StraightSkeleton::wavefrontTime(const Point& p, const Vertex& v) const
{
    return signedDistanceToLine(p, v.outEdge->from->point, v.outEdge->to->point);
}

double StraightSkeleton::timeTolerance() const { return std::max(kPointTolerance, size * 1e-9); }

std::optional<StraightSkeleton::Event> StraightSkeleton::edgeEventWith(Vertex& v, Vertex& neighbour) const
{
    Event event;
    if (!crossLines(v.point, v.point + v.bisector, neighbour.point, neighbour.point + neighbour.bisector,
                    &event.point))
        return std::nullopt;
    // The two share a side, so the crossing lies on both offset lines at one
    // time; before either vertex appeared, or before now, it is no event but
    // the side growing.
    const double time = wavefrontTime(event.point, v);
    const double tolerance = timeTolerance();
    if (time < v.time - tolerance || time < neighbour.time - tolerance || time < currentTime - tolerance)
        return std::nullopt;
    event.vertexA = &v;
    event.vertexB = &neighbour;
    event.distance = std::max(time, currentTime);
    return event;
}

double StraightSkeleton::candidateDistance(const std::optional<Event>& candidate, const Vertex& v) const
{
    if (!candidate || !isInsideOrOnPolygon(candidate->point, contour))
        return kNoCandidate;
    return (candidate->point - v.point).length();
}

std::optional<StraightSkeleton::Event> StraightSkeleton::nearestEvent(Vertex& v) const
{
    const std::optional<Event> a = edgeEventWith(v, *v.next);
    const std::optional<Event> b = edgeEventWith(v, *v.prev);
    const double dA = candidateDistance(a, v);
    const double dB = candidateDistance(b, v);

    std::optional<Event> s;
    double dS = kNoCandidate;
    if (isReflex(v)) {
        s = splitEvent(v);
        dS = candidateDistance(s, v);
    }

    // A crossing outside the contour is no event: taking it would lay arcs
    // outside the outline. The vertex then ends in a neighbour's event.
    if (dA == kNoCandidate && dB == kNoCandidate && dS == kNoCandidate)
        return std::nullopt;
    if (dA <= dB && dA <= dS)
        return a;
    if (dB <= dA && dB <= dS)
        return b;
    if (std::fabs(dS - dB) < kPointTolerance)
        return b;
    if (std::fabs(dS - dA) < kPointTolerance)
        return a;
    return s;
}

std::optional<StraightSkeleton::Event> StraightSkeleton::splitEvent(Vertex& v) const
{
    // Every piece of the present ring that v can reach, not the whole contour
    // side: a side cut by earlier splits lives on in several rings, and only
    // the piece in v's ring bounds its wavefront.
    std::optional<Event> nearest;
    double nearestDistance = kNoCandidate;
    std::ptrdiff_t nearestEdge = 0;
    std::size_t guard = activeVertices.size();
    for (const Vertex* q = v.next; q->next != &v && guard > 0; q = q->next, --guard) {
        const std::optional<Event> candidate = splitEventWith(v, *q);
        if (!candidate)
            continue;
        // Equal distances go to the side that comes first in the contour.
        const double d = (candidate->point - v.point).length();
        const std::ptrdiff_t edge = candidate->oppositeEdge - edges.data();
        if (d < nearestDistance || (d == nearestDistance && edge < nearestEdge)) {
            nearestDistance = d;
            nearestEdge = edge;
            nearest = candidate;
        }
    }
    return nearest;
}

std::optional<StraightSkeleton::Event> StraightSkeleton::splitEventWith(Vertex& v, const Vertex& q) const
{
    const Edge& x = *q.outEdge;
    if (&q == &v || q.next == &v || &x == v.inEdge || &x == v.outEdge || isBehind(v, x))
        return std::nullopt;

    // The offset line of x at time t lies t from the side's line; v gains on
    // it by (1 - velocity . normal) per unit of time.
    const Vector normal = inwardNormal(x);
    const double gap = signedDistanceToLine(v.point, x.from->point, x.to->point) - v.time;
    const double step = gap / (1.0 - v.velocity.dot(normal));
    const double time = v.time + step;
    if (time < currentTime - timeTolerance())
        return std::nullopt;
    Event event;
    event.point = v.point + v.velocity * step;
    if (!isInEdgeRegion(event.point, time, q, timeTolerance()))
        return std::nullopt;
    event.vertexA = &v;
    event.vertexB = &v;
    event.distance = std::max(time, currentTime);
    event.isSplit = 1;
    event.oppositeEdge = &x;
    return event;
}

bool StraightSkeleton::isBehind(const Vertex& v, const Edge& x) const
{
    // Ahead means v has not yet passed x's offset line and closes on it.
    const double gap = signedDistanceToLine(v.point, x.from->point, x.to->point) - v.time;
    const double closing = 1.0 - v.velocity.dot(inwardNormal(x));
    return gap <= timeTolerance() || closing <= 1e-9;
}

bool StraightSkeleton::isInEdgeRegion(const Point& p, double time, const Vertex& q, double tolerance) const
{
    // Whether p lies on the piece of q's outgoing side between q and q.next
    // as both stand at that time. A piece that has shrunk to nothing by then
    // holds no point.
    Vector along = sideDirection(*q.outEdge);
    along.normalize();
    const Point from = positionAt(q, time);
    const Point to = positionAt(*q.next, time);
    return (p - from).dot(along) >= -tolerance && (to - p).dot(along) >= -tolerance;
}

}  // namespace geometry2D
}  // namespace math
