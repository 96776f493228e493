// The event loop of the straight skeleton and the changes events make to the
// wavefront ring; the candidate geometry is in straight_skeleton_events.cpp.

#include "geometry/straight_skeleton.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines2d.h"
#include "geometry/polygon2d.h"

namespace math {
namespace geometry2D {

namespace {

// How often a live vertex whose queued events all went stale gets a fresh
// one; the limit keeps a vertex whose candidates keep failing from feeding
// the queue for ever.
constexpr int kMaxRequeues = 8;

// Events the run may queue per contour vertex. A vertex made by an event
// queues at most three of its own and a few requeues, and the splits offered
// to reflex vertices when new sides appear are taken only when earlier than
// what those vertices hold; the budget only stops a runaway.
constexpr std::size_t kEventsPerVertex = 64;

bool isFinite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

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
    for (const Point& p : contour)
        size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    queueLimit = kEventsPerVertex * contour.size() + 64;
    initActiveVertices();

    // Every pop removes one queued event and the queue takes no more than
    // queueLimit, so the loop ends.
    while (!events.empty()) {
        const Event event = events.begin()->second;
        events.erase(events.begin());
        --event.vertexA->pendingEvents;
        if (event.vertexB != event.vertexA)
            --event.vertexB->pendingEvents;
        // What the vertex still holds is unknown now; a later offer may
        // give it an earlier event than those.
        event.vertexA->queuedTime = kNoCandidate;
        currentTime = std::max(currentTime, event.distance);
        processEvent(event);
    }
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

void StraightSkeleton::initActiveVertices()
{
    // A repeated point would make a side of zero length, which has no
    // direction to move in: the wavefront skips it, the output keeps it.
    for (const Point& p : contour) {
        if (activeVertices.empty() || activeVertices.back().point != p)
            newVertex(p);
    }
    while (activeVertices.size() > 1 && activeVertices.back().point == activeVertices.front().point)
        activeVertices.pop_back();
    const std::size_t n = activeVertices.size();
    if (n < 3)
        return;

    edges.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex& v = activeVertices[i];
        Vertex& next = activeVertices[(i + 1) % n];
        v.next = &next;
        next.prev = &v;
        edges[i].from = &v;
        edges[i].to = &next;
        v.outEdge = &edges[i];
        next.inEdge = &edges[i];
    }
    for (Vertex& v : activeVertices)
        computeBisector(v);
    for (Vertex& v : activeVertices)
        queueNearestEvent(v);
}

void StraightSkeleton::processEvent(const Event& event)
{
    Vertex& a = *event.vertexA;
    Vertex& b = *event.vertexB;
    if (a.processed || b.processed) {
        dropEvent(event);
        return;
    }

    Vertex* earlier = nullptr;
    if (event.isSplit || a.next == &b)
        earlier = &a;
    else if (b.next == &a)
        earlier = &b;
    if (earlier == nullptr) {
        // A split has put a vertex between them since the event was queued.
        dropEvent(event);
        return;
    }

    Vertex* before = earlier->prev;
    Vertex* after = earlier->next;
    if (before->prev == after || before == after) {
        // The last three vertices of this ring meet in one node. (Smaller
        // rings are closed as they appear; should one remain, it ends here
        // too rather than be relinked.)
        addArc(a.point, event.point);
        addArc(b.point, event.point);
        addArc(before->point, event.point);
        a.processed = true;
        b.processed = true;
        before->processed = true;
        if (event.isSplit) {
            // A split names one vertex only; the third of the ring ends here too.
            addArc(after->point, event.point);
            after->processed = true;
        }
        return;
    }

    if (event.isSplit)
        processSplitEvent(event);
    else
        processEdgeEvent(event, *earlier);
}

void StraightSkeleton::processSplitEvent(const Event& event)
{
    Vertex& v = *event.vertexA;
    Vertex* opposite = findOppositeVertices(event);
    if (opposite == nullptr) {
        // The side has withdrawn from the point since the event was found
        // (an end of its piece was replaced). Whatever else the vertex holds
        // was chosen against the old ring too: it looks again now, in the
        // ring as it stands.
        if (v.requeues < kMaxRequeues) {
            ++v.requeues;
            v.queuedTime = kNoCandidate;
            queueNearestEvent(v);
        }
        dropEvent(event);
        return;
    }

    addArc(v.point, event.point);
    v.processed = true;
    const std::pair<Vertex*, Vertex*> made = applySplitEvent(event, *opposite);
    // Both are settled before either offers its sides: the offer reads the
    // speed of the vertices at the ends of the new sides.
    const bool firstLives = settleNewVertex(*made.first, event);
    const bool secondLives = settleNewVertex(*made.second, event);
    if (firstLives)
        offerNewSides(*made.first);
    if (secondLives)
        offerNewSides(*made.second);
    if (firstLives)
        refreshNeighbours(*made.first);
    if (secondLives)
        refreshNeighbours(*made.second);
}

void StraightSkeleton::processEdgeEvent(const Event& event, Vertex& earlier)
{
    Vertex& a = *event.vertexA;
    Vertex& b = *event.vertexB;
    addArc(a.point, event.point);
    addArc(b.point, event.point);
    a.processed = true;
    b.processed = true;
    Vertex& made = applyEdgeEvent(event, earlier);
    if (settleNewVertex(made, event)) {
        offerNewSides(made);
        refreshNeighbours(made);
    }
}

void StraightSkeleton::refreshNeighbours(Vertex& made)
{
    // The neighbours have lost the vertex they were paired with: what they
    // hold may now come too late (a split they passed over for an edge event
    // that will not happen). Waiting until that stale event comes up would
    // date their real event before it; they look again now. The look covers
    // every candidate of the ring as it stands, so it replaces what they
    // held: an event with the lost vertex would otherwise keep their earliest
    // time too early, and offerNewSides would turn away a split on a side
    // that a later event lengthens, though it comes before all they hold.
    for (Vertex* neighbour : {made.prev, made.next}) {
        if (neighbour != &made && !neighbour->processed) {
            neighbour->queuedTime = kNoCandidate;
            queueNearestEvent(*neighbour);
        }
    }
}

bool StraightSkeleton::settleNewVertex(Vertex& made, const Event& event)
{
    if (made.processed)
        return false;
    made.time = event.distance;
    absorbArrivals(made, event);
    if (made.next == &made) {
        // Every vertex of this ring met in the event point.
        made.processed = true;
        return false;
    }
    if (made.next->next == &made) {
        addArc(made.point, made.next->point);
        made.processed = true;
        made.next->processed = true;
        return false;
    }
    computeBisector(made);
    const std::optional<Event> nearest = nearestEvent(made);
    if (nearest)
        queueEvent(*nearest);
    // The sides from the new vertex to its neighbours are new: the time each
    // of them shrinks to nothing must be queued even when the neighbour's
    // own event comes first, or the vertex left behind would pass it.
    for (Vertex* neighbour : {made.next, made.prev}) {
        if (nearest && !nearest->isSplit && nearest->vertexB == neighbour)
            continue;
        const std::optional<Event> edge = edgeEventWith(made, *neighbour);
        if (candidateDistance(edge, made) != kNoCandidate)
            queueEvent(*edge);
    }
    return true;
}

void StraightSkeleton::offerNewSides(Vertex& made)
{
    // A reflex vertex may reach one of the new vertex's sides before
    // anything it holds: an edge event can carry a side further along than
    // the old end would have reached. Such a split is queued for it now.
    std::size_t guard = activeVertices.size();
    for (Vertex* r = made.next; r != &made && guard > 0; r = r->next, --guard) {
        if (r->processed || !isReflex(*r))
            continue;
        for (const Vertex* q : {static_cast<const Vertex*>(made.prev), static_cast<const Vertex*>(&made)}) {
            const std::optional<Event> split = splitEventWith(*r, *q);
            if (split && split->distance < r->queuedTime - timeTolerance() &&
                candidateDistance(split, *r) != kNoCandidate)
                queueEvent(*split);
        }
    }
}

bool StraightSkeleton::arrivesWith(const Vertex& v, const Event& event) const
{
    if (v.processed || (event.point - v.point).dot(v.bisector) < 0.0)
        return false;
    double offset = 0.0;
    projectPointOnLine(event.point, v.point, v.point + v.bisector, &offset, nullptr);
    return offset < kPointTolerance && isEqual(wavefrontTime(event.point, v), event.distance, kPointTolerance);
}

void StraightSkeleton::absorbArrivals(Vertex& made, const Event& event)
{
    // Neighbours that reach the event point at the event's time end there as
    // well (the corners of a square, the two inner corners of a T meeting
    // where its stem closes). Taking them now keeps their sides' wavefronts
    // joined at the right place; handled one by one, they would leave a
    // vertex between two sides that no longer meet.
    for (std::size_t guard = activeVertices.size(); guard > 0 && made.next != &made; --guard) {
        if (arrivesWith(*made.next, event)) {
            Vertex& gone = *made.next;
            addArc(gone.point, event.point);
            gone.processed = true;
            made.outEdge = gone.outEdge;
            made.next = gone.next;
            made.next->prev = &made;
        } else if (arrivesWith(*made.prev, event)) {
            Vertex& gone = *made.prev;
            addArc(gone.point, event.point);
            gone.processed = true;
            made.inEdge = gone.inEdge;
            made.prev = gone.prev;
            made.prev->next = &made;
        } else {
            break;
        }
    }
}

void StraightSkeleton::dropEvent(const Event& event)
{
    // A live vertex left with no queued event would never be reached again
    // (its neighbours changed under it): give it one from its present ring.
    Vertex* const named[] = {event.vertexA, event.vertexB == event.vertexA ? nullptr : event.vertexB};
    for (Vertex* v : named) {
        if (v != nullptr && !v->processed && v->pendingEvents == 0 && v->requeues < kMaxRequeues) {
            v->queuedTime = kNoCandidate;
            ++v->requeues;
            queueNearestEvent(*v);
        }
    }
}

void StraightSkeleton::queueNearestEvent(Vertex& v)
{
    const std::optional<Event> event = nearestEvent(v);
    if (event)
        queueEvent(*event);
}

void StraightSkeleton::queueEvent(const Event& event)
{
    if (!std::isfinite(event.distance) || !isFinite(event.point) || queued >= queueLimit)
        return;
    ++queued;
    event.vertexA->queuedTime = std::min(event.vertexA->queuedTime, event.distance);
    // Inserted after every event of equal distance: the order a stable sort
    // of the appended list would give, without sorting the whole list again.
    events.emplace(event.distance, event);
    ++event.vertexA->pendingEvents;
    if (event.vertexB != event.vertexA)
        ++event.vertexB->pendingEvents;
}

StraightSkeleton::Vertex& StraightSkeleton::newVertex(const Point& p)
{
    activeVertices.emplace_back();
    Vertex& v = activeVertices.back();
    v.point = p;
    return v;
}

StraightSkeleton::Vertex& StraightSkeleton::applyEdgeEvent(const Event& event, Vertex& earlier)
{
    Vertex& later = *earlier.next;
    Vertex& made = newVertex(event.point);
    made.prev = earlier.prev;
    made.next = later.next;
    made.inEdge = earlier.inEdge;
    made.outEdge = later.outEdge;
    earlier.prev->next = &made;
    later.next->prev = &made;
    return made;
}

std::pair<StraightSkeleton::Vertex*, StraightSkeleton::Vertex*>
StraightSkeleton::applySplitEvent(const Event& event, Vertex& opposite)
{
    Vertex& v = *event.vertexA;
    Vertex& first = newVertex(event.point);
    Vertex& second = newVertex(event.point);
    first.prev = v.prev;
    first.next = opposite.next;
    first.inEdge = v.inEdge;
    first.outEdge = event.oppositeEdge;
    second.prev = &opposite;
    second.next = v.next;
    second.inEdge = event.oppositeEdge;
    second.outEdge = v.outEdge;
    first.prev->next = &first;
    first.next->prev = &first;
    second.prev->next = &second;
    second.next->prev = &second;
    return {&first, &second};
}

StraightSkeleton::Vertex* StraightSkeleton::findOppositeVertices(const Event& event) const
{
    const Vertex& v = *event.vertexA;
    if (v.next->next == &v)
        return nullptr;

    // The piece of the opposite side that holds the point now, at the
    // event's time: earlier events may have cut the side, moved its ends or
    // carried it into another ring. The pair that ends at v itself is not a
    // candidate: splitting there would link a new vertex to v, which the
    // split consumes. The tolerance covers the rounding between the time the
    // event was found and now.
    const double tolerance = 100.0 * timeTolerance();
    std::size_t guard = activeVertices.size();
    for (Vertex* q = v.next; q->next != &v && guard > 0; q = q->next, --guard) {
        if (q != &v && q->outEdge == event.oppositeEdge && isInEdgeRegion(event.point, event.distance, *q, tolerance))
            return q;
    }
    return nullptr;
}

void StraightSkeleton::addArc(const Point& p, const Point& q)
{
    if ((p - q).length() <= kMinArcLength)
        return;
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

}  // namespace geometry2D
}  // namespace math
