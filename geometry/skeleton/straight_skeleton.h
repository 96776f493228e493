#pragma once

#include <utility>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/vector2d.h"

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

// The wavefront run behind straightSkeleton. Every side moves inward at unit
// speed; the wavefront is a set of rings of vertices, each vertex the meeting
// point of two sides' moving lines. The run jumps from one event time to the
// next and at each settles every ring that changes then as a whole: pieces
// that shrank to nothing close up, and a ring that touches itself (a reflex
// vertex on a side or on another vertex, however many at one point) falls
// apart into the rings on either side. Settling the whole picture at one time
// rather than one event after another is what keeps outlines drawn on a grid,
// where many events fall together, exact.
class StraightSkeleton {
public:
    // One side of the contour; its wavefront at time t is its line moved t
    // inward. Made once at the start and never changed.
    struct Edge {
        Point from;
        Point to;
        Vector direction;  // unit, from -> to
        Vector normal;     // unit, into the counter-clockwise contour
    };

    struct Vertex {
        // Where the vertex appeared: a contour corner or a skeleton node.
        Point point;
        double time = 0.0;
        // Moving by bisector for one unit of time takes the vertex one unit
        // further from the lines of both its sides.
        Vector bisector;
        int inEdge = -1;
        int outEdge = -1;
        int prev = -1;
        int next = -1;
        int ring = -1;
        bool processed = false;
        // The settling round that made the vertex, and the last that changed
        // its next neighbour (linkCount counts those changes).
        int madeIn = 0;
        int linkedIn = 0;
        int linkCount = 0;
        // Its coming events, kept until the ring changes under them: when the
        // piece to next shrinks to nothing, and when the vertex (not convex)
        // reaches the piece that starts at splitPiece.
        double collapseTime = kNoCandidate;
        double splitTime = kNoCandidate;
        int splitPiece = -1;
        int splitPieceLinks = 0;

        static constexpr double kNoCandidate = 1.7976931348623157e308;
    };

    // Nodes nearer than this merge into one point.
    static constexpr double kMergeRadius = 10.0;
    // Arcs this long or shorter are not added: their ends become one node at
    // their midpoint, so the graph stays in one piece.
    static constexpr double kMinArcLength = 10.0;
    // Degrees; sides nearer to parallel than this count as parallel.
    static constexpr double kAngleTolerance = 0.00001;
    static constexpr double kNoCandidate = Vertex::kNoCandidate;

    // Copies the contour, reversed when it runs clockwise.
    explicit StraightSkeleton(const std::vector<Point>& contour);

    // Computes the points and arcs; call once.
    void run();

    const std::vector<Point>& getPoints() const { return points; }
    const std::vector<std::pair<int, int>>& getArcs() const { return arcs; }
    // Every arc as the run computed it, before nodes merge and short arcs are
    // dropped: what another implementation's skeleton is checked against.
    const std::vector<std::pair<Point, Point>>& getComputedArcs() const { return computedArcs; }

private:
    // One way the ring runs through a point where it touches itself: a vertex
    // there, or a side piece passing through it (vertex -1, inEdge = outEdge).
    struct Pass {
        int vertex = -1;
        int inEdge = -1;
        int outEdge = -1;
        int before = -1;
        int after = -1;
    };

    void initOutput();
    void initWavefront();
    double nextEventTime() const;
    void settleAt(double time);
    void settleRing(int start, std::vector<int>& settled);
    bool closeUp(const std::vector<int>& ring, std::vector<int>& pending);
    bool cutSpike(const std::vector<int>& ring, std::vector<int>& pending);
    bool splitAtTouch(const std::vector<int>& ring, std::vector<int>& pending);
    std::vector<Pass> passesAt(int r, const std::vector<int>& ring) const;
    void splitAt(std::vector<Pass> passes, const Point& at, std::vector<int>& pending);
    void finishRing(const std::vector<int>& ring);
    void refreshRing(int head);

    // Vertex records and the ring links.
    int newVertex(const Point& p, int inEdge, int outEdge);
    void link(int from, int to);
    void endVertex(int v, const Point& at);
    std::vector<int> ringOf(int head) const;
    Point positionAt(const Vertex& v, double time) const;
    Point position(int v) const { return positionAt(activeVertices[v], currentTime); }
    bool isMadeNow(int v) const { return activeVertices[v].madeIn == round; }

    // Sides and events (straight_skeleton_events.cpp).
    void computeBisector(Vertex& v) const;
    bool isConvex(const Vertex& v) const;
    bool isSpike(const Vertex& v) const;
    bool mayReachSides(const Vertex& v) const { return !isConvex(v) && !isSpike(v); }
    double collapseTime(int v) const;
    double splitTimeOn(int r, int q) const;
    void findSplit(int r);
    void offerPiece(int r, int q);
    bool splitPieceHolds(const Vertex& r) const;

    void addArc(const Point& p, const Point& q);
    int findPoint(const Point& p);
    int nearestPoint(const Point& p) const;
    void joinShortArcs();
    void joinPoints(int keep, int drop);

    std::vector<Point> points;
    std::vector<std::pair<int, int>> arcs;
    std::vector<std::pair<Point, Point>> computedArcs;
    // The arcs addArc left out for being short, joined when the run ends.
    std::vector<std::pair<Point, Point>> shortArcs;
    std::vector<Point> contour;
    // Every vertex ever made, live or processed; rings link them by index.
    std::vector<Vertex> activeVertices;
    std::vector<Edge> edges;
    // The event time being settled and the settling round.
    double currentTime = 0.0;
    int round = 0;
    int ringCount = 0;
    // Rings named from this number on were named in the present round.
    int firstNewRing = 0;
    // Distances (and times, which are distances) closer than this are equal.
    // It scales with the outline's coordinates, whose last bits the rounding
    // of every event computation touches.
    double eps = 1e-6;
};

}  // namespace geometry2D
}  // namespace math
