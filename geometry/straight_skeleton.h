#pragma once

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/point2d.h"
#include "geometry/point3d.h"
#include "geometry/roof_edge.h"
#include "geometry/vector2d.h"

namespace math {
namespace geometry2D {

// Straight skeleton of one simple contour (no holes, millimetres). Clears both
// outputs and fills them with the skeleton's points (z = 0) and its arcs as
// pairs of point indices. The contour comes first: points 0..n-1 are the
// contour made counter-clockwise and the first n edges are its sides, in
// order, closing with (n - 1, 0). A contour with fewer than three points, or
// one that encloses no area (all points on one line, or fewer than three
// distinct points), gives both outputs empty.
void straightSkeleton(const std::vector<Point>& contour, std::vector<geometry3D::Point>& points,
                      std::vector<logic_model::RoofEdge>& edges);

// The wavefront run behind straightSkeleton: every vertex moves inward along
// its bisector; an edge event joins two neighbouring vertices, a split event
// cuts the wavefront where a reflex vertex reaches an opposite edge.
class StraightSkeleton {
public:
    struct Vertex;

    // One side of the contour; made once at the start and never changed.
    struct Edge {
        Vertex* from = nullptr;
        Vertex* to = nullptr;
    };

    struct Vertex {
        Point point;
        Vertex* next = nullptr;
        Vertex* prev = nullptr;
        const Edge* inEdge = nullptr;
        const Edge* outEdge = nullptr;
        Vector bisector;
        bool processed = false;

        // The wavefront time at which the vertex appeared and how fast it
        // moves: one unit of time moves it velocity, which takes it one unit
        // further from the lines of both its contour sides.
        double time = 0.0;
        Vector velocity;

        // Bookkeeping that keeps every live vertex with an event: the number
        // of queued events naming it, how often it was given a fresh one after
        // all of them went stale, and the time of its earliest queued event.
        int pendingEvents = 0;
        int requeues = 0;
        double queuedTime = 1.7976931348623157e308;
    };

    struct Event {
        Point point;
        Vertex* vertexA = nullptr;
        Vertex* vertexB = nullptr;
        double distance = 0.0;  // wavefront time: from point to the line of vertexA's outEdge
        int isSplit = 0;
        const Edge* oppositeEdge = nullptr;
    };

    // Nodes nearer than this merge into one point.
    static constexpr double kMergeRadius = 10.0;
    // Arcs this long or shorter are not added.
    static constexpr double kMinArcLength = 10.0;
    // Degrees; decides a straight angle and whether a crossing lies ahead.
    static constexpr double kAngleTolerance = 0.00001;
    static constexpr double kNoCandidate = 1.7976931348623157e308;

    // Copies the contour, reversed when it runs clockwise.
    explicit StraightSkeleton(const std::vector<Point>& contour);

    // Computes the points and arcs; call once.
    void run();

    const std::vector<Point>& getPoints() const { return points; }
    const std::vector<std::pair<int, int>>& getArcs() const { return arcs; }

private:
    void initOutput();
    void initActiveVertices();
    void processEvent(const Event& event);
    void processSplitEvent(const Event& event);
    void processEdgeEvent(const Event& event, Vertex& earlier);
    bool settleNewVertex(Vertex& made, const Event& event);
    void offerNewSides(Vertex& made);
    void refreshNeighbours(Vertex& made);
    void absorbArrivals(Vertex& made, const Event& event);
    bool arrivesWith(const Vertex& v, const Event& event) const;
    void dropEvent(const Event& event);
    void queueNearestEvent(Vertex& v);
    void queueEvent(const Event& event);

    void computeBisector(Vertex& v) const;
    bool isReflex(const Vertex& v) const;
    std::optional<Event> nearestEvent(Vertex& v) const;
    std::optional<Event> edgeEventWith(Vertex& v, Vertex& neighbour) const;
    std::optional<Event> splitEvent(Vertex& v) const;
    std::optional<Event> splitEventWith(Vertex& v, const Vertex& q) const;
    bool isBehind(const Vertex& v, const Edge& x) const;
    bool isInEdgeRegion(const Point& p, double time, const Vertex& q, double tolerance) const;
    double candidateDistance(const std::optional<Event>& candidate, const Vertex& v) const;
    double wavefrontTime(const Point& p, const Vertex& v) const;
    double timeTolerance() const;

    Vertex& applyEdgeEvent(const Event& event, Vertex& earlier);
    std::pair<Vertex*, Vertex*> applySplitEvent(const Event& event, Vertex& opposite);
    Vertex* findOppositeVertices(const Event& event) const;
    Vertex& newVertex(const Point& p);

    void addArc(const Point& p, const Point& q);
    int findPoint(const Point& p);

    std::vector<Point> points;
    std::vector<std::pair<int, int>> arcs;
    std::vector<Point> contour;
    // Every vertex ever made; a deque keeps the ring's pointers valid.
    std::deque<Vertex> activeVertices;
    std::vector<Edge> edges;
    // Ordered by distance; equal distances keep their insertion order, which
    // is the order a stable sort of an appended list gives.
    std::multimap<double, Event> events;
    // The time of the event being applied; no event is dated before it.
    double currentTime = 0.0;
    // The largest coordinate of the contour, which scales the tolerances.
    double size = 0.0;
    // Events queued so far and the most the run may queue: a bound on the
    // whole run whatever the geometry does.
    std::size_t queued = 0;
    std::size_t queueLimit = 0;
};

}  // namespace geometry2D
}  // namespace math
