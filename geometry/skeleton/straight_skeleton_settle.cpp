// How one ring of the straight skeleton's wavefront settles at an event time.
// The ring is taken as it stands at that moment and tidied step by step until
// nothing is left to do: neighbours in one place close up into one vertex, a
// spike (two sides running back along each other) is cut off as a ridge, and
// where the ring touches itself it falls apart. Each step ends the vertices it
// changes, with their arcs, and makes new ones at the same time; taking the
// whole picture at once is what lets any number of events at one time, in one
// place or in many, come out as the exact skeleton.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/skeleton/straight_skeleton.h"

namespace math {
namespace geometry2D {

namespace {

double cross(const Vector& a, const Vector& b) { return a.x * b.y - a.y * b.x; }

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point average(const std::vector<Point>& at)
{
    double x = 0.0;
    double y = 0.0;
    for (const Point& p : at) {
        x += p.x;
        y += p.y;
    }
    return Point(x / static_cast<double>(at.size()), y / static_cast<double>(at.size()));
}

}  // namespace

void StraightSkeleton::settleRing(int start, std::vector<int>& settled)
{
    // Every step ends vertices for good or cuts the ring in two, so the
    // bound is never reached on a sound ring; it stops a runaway.
    std::size_t guard = 4 * activeVertices.size() + 16;
    std::vector<int> pending = {start};
    while (!pending.empty()) {
        const int head = pending.back();
        pending.pop_back();
        if (activeVertices[head].processed)
            continue;
        if (guard == 0) {
            settled.push_back(head);
            continue;
        }
        --guard;
        const std::vector<int> ring = ringOf(head);
        if (ring.size() <= 2)
            finishRing(ring);
        else if (!closeUp(ring, pending) && !cutSpike(ring, pending) && !splitAtTouch(ring, pending))
            settled.push_back(head);
    }
}

bool StraightSkeleton::closeUp(const std::vector<int>& ring, std::vector<int>& pending)
{
    // Neighbours in one place become one vertex, and so do those whose piece
    // between them is the event that set this time (rounding may leave them
    // a hair apart). A piece due only a tolerance later is left for its own
    // time: a fast vertex covers real distance in it.
    const std::size_t n = ring.size();
    std::vector<Point> at(n);
    for (std::size_t i = 0; i < n; ++i)
        at[i] = position(ring[i]);
    std::vector<char> together(n, 0);
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& v = activeVertices[ring[i]];
        const bool shrunk = !isMadeNow(ring[i]) && v.linkedIn != round && v.collapseTime <= currentTime;
        together[i] = shrunk || distance(at[i], at[(i + 1) % n]) < eps;
        count += together[i];
    }
    if (count == 0)
        return false;
    if (count == n) {
        // The whole ring ends in one node.
        const Point node = average(at);
        std::vector<int> ids = ring;
        std::sort(ids.begin(), ids.end());
        for (int v : ids)
            endVertex(v, node);
        return true;
    }

    // Runs of vertices that meet, taken from a place where the ring does not
    // meet so that none wraps round; each is ended in the order its vertices
    // were made, so that the contour's corners come in contour order.
    std::size_t s = 0;
    while (together[(s + n - 1) % n])
        ++s;
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::size_t> run = {(s + i) % n};
        while (i + 1 < n && together[(s + i) % n]) {
            ++i;
            run.push_back((s + i) % n);
        }
        if (run.size() > 1)
            runs.push_back(run);
    }
    const auto firstMade = [&](const std::vector<std::size_t>& run) {
        int first = ring[run.front()];
        for (std::size_t k : run)
            first = std::min(first, ring[k]);
        return first;
    };
    std::sort(runs.begin(), runs.end(), [&](const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
        return firstMade(a) < firstMade(b);
    });

    int made = -1;
    for (const std::vector<std::size_t>& run : runs) {
        std::vector<Point> meeting;
        std::vector<int> ids;
        for (std::size_t k : run) {
            meeting.push_back(at[k]);
            ids.push_back(ring[k]);
        }
        const Point node = average(meeting);
        const int first = ring[run.front()];
        const int last = ring[run.back()];
        // Read now: an earlier run may have replaced the neighbour.
        const int before = activeVertices[first].prev;
        const int after = activeVertices[last].next;
        std::sort(ids.begin(), ids.end());
        for (int v : ids)
            endVertex(v, node);
        made = newVertex(node, activeVertices[first].inEdge, activeVertices[last].outEdge);
        link(before, made);
        link(made, after);
    }
    pending.push_back(made);
    return true;
}

bool StraightSkeleton::cutSpike(const std::vector<int>& ring, std::vector<int>& pending)
{
    // A new vertex between sides that run back along each other: the two
    // lines lie on one another, and the strip between the sides has closed.
    // The spike is a ridge from its tip back to the nearer neighbour, whose
    // vertex then joins the far side's line.
    for (int s : ring) {
        if (!isMadeNow(s) || !isSpike(activeVertices[s]))
            continue;
        const int a = activeVertices[s].prev;
        const int b = activeVertices[s].next;
        const Point tip = position(s);
        const Point atA = position(a);
        const Point atB = position(b);
        endVertex(s, tip);
        int made = -1;
        if (distance(atA, atB) < eps) {
            endVertex(a, atA);
            endVertex(b, atA);
            addArc(tip, atA);
            if (activeVertices[a].prev == b)
                return true;
            made = newVertex(atA, activeVertices[a].inEdge, activeVertices[b].outEdge);
            link(activeVertices[a].prev, made);
            link(made, activeVertices[b].next);
        } else if (distance(tip, atB) < distance(tip, atA)) {
            endVertex(b, atB);
            addArc(tip, atB);
            made = newVertex(atB, activeVertices[s].inEdge, activeVertices[b].outEdge);
            link(a, made);
            link(made, activeVertices[b].next);
        } else {
            endVertex(a, atA);
            addArc(tip, atA);
            made = newVertex(atA, activeVertices[a].inEdge, activeVertices[s].outEdge);
            link(activeVertices[a].prev, made);
            link(made, b);
        }
        pending.push_back(made);
        return true;
    }
    return false;
}

bool StraightSkeleton::splitAtTouch(const std::vector<int>& ring, std::vector<int>& pending)
{
    // Only a vertex that is not convex can run into its own ring: one whose
    // coming split is due now, or one just made.
    for (int r : ring) {
        const Vertex& v = activeVertices[r];
        const bool due = isMadeNow(r) ? mayReachSides(v) : v.splitTime <= currentTime + eps;
        if (!due)
            continue;
        const std::vector<Pass> passes = passesAt(r, ring);
        if (passes.size() < 2)
            continue;
        splitAt(passes, position(r), pending);
        return true;
    }
    return false;
}

std::vector<StraightSkeleton::Pass> StraightSkeleton::passesAt(int r, const std::vector<int>& ring) const
{
    const Vertex& v = activeVertices[r];
    const Point at = position(r);
    const auto vertexPass = [&](int q) {
        const Vertex& u = activeVertices[q];
        return Pass{q, u.inEdge, u.outEdge, u.prev, u.next};
    };
    const auto piecePass = [&](int q) {
        const Vertex& u = activeVertices[q];
        return Pass{-1, u.outEdge, u.outEdge, q, u.next};
    };
    std::vector<Pass> passes = {vertexPass(r)};
    for (int q : ring) {
        if (q == r)
            continue;
        const Vertex& u = activeVertices[q];
        const Point from = position(q);
        const Point to = position(u.next);
        if (q != v.prev && q != v.next && distance(from, at) < eps) {
            passes.push_back(vertexPass(q));
            continue;
        }
        // The piece from q to its next, touched inside.
        if (u.next == r || distance(from, at) < eps || distance(to, at) < eps)
            continue;
        const Vector& along = edges[u.outEdge].direction;
        if ((at - from).dot(along) > eps && (to - at).dot(along) > eps && std::fabs(cross(along, at - from)) < eps)
            passes.push_back(piecePass(q));
    }
    if (passes.size() > 1 || isMadeNow(r) || v.splitTime > currentTime || !splitPieceHolds(v))
        return passes;

    // The split that set this time, a hair away from its piece after
    // rounding: it happens where it was found, at an end of the piece when it
    // is there.
    const int q = v.splitPiece;
    const int w = activeVertices[q].next;
    const double reach = 100.0 * eps;
    if (distance(position(q), at) < reach && distance(position(q), at) <= distance(position(w), at)) {
        if (q != v.next && q != v.prev)
            passes.push_back(vertexPass(q));
    } else if (distance(position(w), at) < reach) {
        if (w != v.next && w != v.prev)
            passes.push_back(vertexPass(w));
    } else {
        passes.push_back(piecePass(q));
    }
    return passes;
}

void StraightSkeleton::splitAt(std::vector<Pass> passes, const Point& at, std::vector<int>& pending)
{
    // Round the point, the ring passes through it several times; outside the
    // wavefront between the passes lie wedges that do not overlap, each from
    // a pass's incoming side (looking back) counter-clockwise to its outgoing
    // side. Once the ring falls apart, each stretch of inside between two
    // wedges is a vertex of its own: the outgoing side of one pass meets the
    // incoming side of the next pass round.
    for (const Pass& pass : passes) {
        if (pass.vertex >= 0)
            endVertex(pass.vertex, at);
    }
    const auto backAngle = [&](const Pass& pass) {
        const Vector& d = edges[pass.inEdge].direction;
        return std::atan2(-d.y, -d.x);
    };
    std::stable_sort(passes.begin(), passes.end(),
                     [&](const Pass& a, const Pass& b) { return backAngle(a) < backAngle(b); });
    const std::size_t k = passes.size();
    std::vector<int> made(k);
    for (std::size_t i = 0; i < k; ++i)
        made[i] = newVertex(at, passes[(i + 1) % k].inEdge, passes[i].outEdge);
    for (std::size_t i = 0; i < k; ++i) {
        link(passes[(i + 1) % k].before, made[i]);
        link(made[i], passes[i].after);
    }
    pending.insert(pending.end(), made.begin(), made.end());
}

void StraightSkeleton::finishRing(const std::vector<int>& ring)
{
    // Two vertices left: the ring is a segment, the last ridge. It runs from
    // the older vertex to the newer.
    const int first = *std::min_element(ring.begin(), ring.end());
    const int last = *std::max_element(ring.begin(), ring.end());
    const Point from = position(first);
    const Point to = position(last);
    endVertex(first, from);
    if (last != first) {
        endVertex(last, to);
        addArc(from, to);
    }
}

}  // namespace geometry2D
}  // namespace math
