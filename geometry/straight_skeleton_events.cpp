// Candidate events of the straight skeleton: where a vertex's bisector meets a
// neighbour's (edge event) or the band of an opposite contour side (split).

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

}  // namespace

void StraightSkeleton::computeBisector(Vertex& v) const
{
    // The contour sides, not the ring neighbours, give the direction: the
    // wavefront keeps moving parallel to them whatever has been merged.
    const Vector out = v.outEdge->to->point - v.outEdge->from->point;
    const Vector in = v.inEdge->from->point - v.inEdge->to->point;
    v.bisector = bisector(in, out);
    if (isReflex(v))
        v.bisector.negate();
}

bool StraightSkeleton::isReflex(const Vertex& v) const
{
    const double a = (v.next->point - v.point).angle();
    const double b = (v.point - v.prev->point).angle();
    double c = a - b;
    if (c < 0.0)
        c += 360.0;
    // A straight angle counts as reflex, so that its turned bisector points in.
    return c > 180.0 || isEqual(c, 180.0, kAngleTolerance);
}

double StraightSkeleton::wavefrontTime(const Point& p, const Vertex& v) const
{
    double distance = 0.0;
    projectPointOnLine(p, v.outEdge->from->point, v.outEdge->to->point, &distance, nullptr);
    return distance;
}

std::optional<StraightSkeleton::Event> StraightSkeleton::edgeEventWith(Vertex& v, Vertex& neighbour) const
{
    Event event;
    if (!crossLines(v.point, v.point + v.bisector, neighbour.point, neighbour.point + neighbour.bisector,
                    &event.point))
        return std::nullopt;
    event.vertexA = &v;
    event.vertexB = &neighbour;
    event.distance = wavefrontTime(event.point, v);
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
    if (!v.splitFailed && isReflex(v)) {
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
    const Point& pp = v.prev->point;
    const Point& pn = v.next->point;
    const Point lineEnd = v.point + bisector(pp - v.point, pn - v.point);

    std::optional<Event> nearest;
    double nearestDistance = kNoCandidate;
    for (const Edge& x : edges) {
        if (&x == v.inEdge || &x == v.outEdge || isBehind(v, x))
            continue;
        const Point& xa = x.from->point;
        const Point& xb = x.to->point;
        Point u;
        if (!crossLines(v.point, lineEnd, xa, xb, &u))
            continue;
        // The candidate lies on the bisector line, as far from the opposite
        // side as from the vertex's own side: where the angle bisector at the
        // corner that the two side lines make meets it. The side towards the
        // previous vertex serves unless it runs parallel to the opposite one.
        Point corner;
        if (!crossLines(v.point, pp, xa, xb, &corner) && !crossLines(v.point, pn, xa, xb, &corner))
            continue;
        Point candidate;
        if (!crossLines(v.point, lineEnd, corner, corner + bisector(v.point - corner, u - corner), &candidate))
            continue;
        if (!isInEdgeRegion(candidate, x))
            continue;
        const double d = (candidate - v.point).length();
        if (d < nearestDistance) {
            nearestDistance = d;
            Event event;
            event.point = candidate;
            event.vertexA = &v;
            event.vertexB = &v;
            event.distance = wavefrontTime(candidate, v);
            event.isSplit = 1;
            event.oppositeEdge = &x;
            nearest = event;
        }
    }
    return nearest;
}

bool StraightSkeleton::isBehind(const Vertex& v, const Edge& x) const
{
    Point crossing;
    if (!crossLines(v.point, v.point + v.bisector, x.from->point, x.to->point, &crossing))
        return false;
    return !isEqual((crossing - v.point).angle(), v.bisector.angle(), kAngleTolerance);
}

bool StraightSkeleton::isInEdgeRegion(const Point& p, const Edge& x) const
{
    const Vertex& f = *x.from;
    const Vertex& t = *x.to;
    return crossProduct(f.point, t.point, p) < 0.0 && crossProduct(f.point + f.bisector, f.point, p) < 0.0 &&
           crossProduct(t.point, t.point + t.bisector, p) < 0.0;
}

}  // namespace geometry2D
}  // namespace math
