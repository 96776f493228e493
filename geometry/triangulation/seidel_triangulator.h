#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "geometry/values/point2d.h"

namespace math {

// Seidel's randomized incremental trapezoidation of simple polygons (with or
// without holes), split into monotone polygons, each triangulated in linear
// time.
//
// Each object owns its tables; they are sized from the input of every run, so
// one object serves any number of calls but only one at a time. Runs are
// repeatable: the insertion order comes from a generator seeded with the
// object's seed at the start of every run.
class SeidelTriangulator {
public:
    // Index 0 of every table means "none" and is never filled; in every link
    // field 0 or a negative value means none.
    struct Segment {
        geometry2D::Point start;
        geometry2D::Point end;
        int isInserted = 0;
        int root0 = 0;  // query node where locating start begins
        int root1 = 0;  // query node where locating end begins
        int next = 0;
        int prev = 0;
    };

    struct Trapezoid {
        int lseg = 0;
        int rseg = 0;
        geometry2D::Point hi;
        geometry2D::Point lo;
        int u0 = 0;
        int u1 = 0;
        int d0 = 0;
        int d1 = 0;
        int sink = 0;
        int usave = 0;
        int uside = 0;
        int state = 0;
    };

    struct QueryNode {
        int nodeType = 0;
        int segnum = 0;
        geometry2D::Point yval;
        int trnum = 0;
        int parent = 0;
        int left = 0;   // Y-node: below
        int right = 0;  // Y-node: above
    };

    struct ChainElement {
        int vnum = 0;
        int next = 0;
        int prev = 0;
        int marked = 0;
    };

    struct VertexChain {
        geometry2D::Point pt;
        int vnext[4] = {0, 0, 0, 0};
        int vpos[4] = {0, 0, 0, 0};
        int nextfree = 0;
    };

    static constexpr int kSuccess = 0;
    static constexpr int kFailure = -1;
    static constexpr std::uint32_t kDefaultSeed = 0x5e1de1u;

    explicit SeidelTriangulator(std::uint32_t orderSeed = kDefaultSeed) : seed(orderSeed) {}

    // counts[k] is the number of vertices of contour k (at least 3 each);
    // vertices is indexed from 1 and holds all of them, contour after contour.
    // The first contour is the outer boundary, counter-clockwise; the others
    // are holes, clockwise. triangles must have room for
    // n - 2 + 2 * (ncontours - 1) entries; each written triangle is three
    // 1-based vertex numbers in counter-clockwise order.
    // kSuccess, with getTriangleCount() triangles written (fewer than the room
    // only for degenerate input); kFailure when the input is refused or the
    // run cannot finish, and then nothing is written.
    int triangulatePolygon(int ncontours, const int counts[], const double vertices[][2], int triangles[][3]);

    int getTriangleCount() const { return static_cast<int>(output.size()); }

    // Whether p lies inside the polygon of the last successful run.
    bool isPointInside(const geometry2D::Point& p) const;

    // Vertex totals above this are refused: it keeps every table index
    // within int.
    static constexpr int kMaxVertices = 1 << 22;

private:
    enum NodeType { kXNode = 1, kYNode = 2, kSink = 3 };
    enum TrapezoidState { kValid = 1, kInvalid = 2 };
    enum Side { kLeft = 1, kRight = 2 };
    enum Direction { kFromAbove = 1, kFromBelow = 2 };
    // A right-hand trapezoid range of addSegment not recorded yet.
    static constexpr int kNoTrapezoidYet = -10000000;

    void initialise(int n);
    void generateRandomOrdering(int n);
    int chooseSegment();

    void constructTrapezoids(int n);
    int initQueryStructure(int s);
    void addSegment(int s);
    // Splits the trapezoid that holds v at v's height: {upper part, lower part}.
    std::pair<int, int> splitAtEndpoint(int s, const geometry2D::Point& v, const geometry2D::Point& other, int root);
    void threadUpperLinks(int t, int tn, const geometry2D::Point& lower);
    int locateEndpoint(const geometry2D::Point& v, const geometry2D::Point& w, int r) const;
    void mergeTrapezoids(int s, int tfirst, int tlast, int side);
    void findNewRoots(int s);
    bool isLeftOf(int s, const geometry2D::Point& p) const;
    bool isInserted(int s, bool startPoint) const;
    static int logStar(int n);
    static int phaseBound(int n, int h);
    int newNode();
    // A new sink for trapezoid t, recorded as t's sink.
    int newSink(int t, int parent);
    // Turns the sink sk into an X- or Y-node whose two sides get new sinks.
    void splitSink(int sk, int nodeType, int s, int leftOrBelow, int rightOrAbove);
    int newTrapezoid();

    int monotonateTrapezoids(int n);
    bool insidePolygon(int t) const;
    void traversePolygon(int mcur, int trnum, int from, int dir);
    int makeNewMonotonePoly(int mcur, int a, int b);
    void getVertexPositions(int a, int b, int& ia, int& ib);
    static double chainAngle(const geometry2D::Point& p, const geometry2D::Point& q, const geometry2D::Point& r);
    int newMonotonePolygon();
    int newChainElement();

    void triangulateMonotonePolygons(int n, int count);
    void triangulateSinglePolygon(int n, int top, int side, int ringSize);
    void writeTriangle(int a, int b, int c);

    // Checked table access: an index outside a table aborts the run.
    // Defined in the sources' shared detail header.
    inline Segment& seg(int i);
    inline const Segment& seg(int i) const;
    inline Trapezoid& trap(int i);
    inline const Trapezoid& trap(int i) const;
    inline QueryNode& node(int i);
    inline const QueryNode& node(int i) const;
    inline ChainElement& chain(int i);
    inline VertexChain& vert(int i);

    std::uint32_t seed;
    // A one-word generator: a Mersenne twister costs more to seed than a log
    // outline of twenty points costs to triangulate.
    std::minstd_rand generator;

    std::vector<Segment> segments;
    // Deques: a reference to an entry stays valid while the table grows.
    std::deque<Trapezoid> trapezoids;
    std::deque<QueryNode> queryNodes;
    std::vector<int> permutation;
    std::vector<ChainElement> chainElements;
    std::vector<VertexChain> vertexRecords;
    std::vector<int> monotonePolygons;
    std::vector<char> visited;
    std::vector<int> reflexChain;
    std::vector<std::array<int, 3>> output;

    int vertexCount = 0;
    int chooseCursor = 1;
    int chainCount = 0;
    int monotoneCount = 0;
    // Growth limits of the trapezoid and query tables for the current run.
    int trapezoidLimit = 0;
    int nodeLimit = 0;
    int triangleRoom = 0;
    bool hasResult = false;
};

namespace geometry2D {

// Triangulates one contour (either orientation; a clockwise one is reversed
// first) and appends three 0-based point numbers per triangle to triangles,
// each triangle clockwise, the numbers referring to the (possibly reversed)
// copy. Fewer than three points: returns the count and leaves triangles as it
// is. Otherwise returns the point count, or SeidelTriangulator::kFailure when
// the triangulation failed, which then appends nothing.
int triangulateContour(const std::vector<Point>& contour, std::vector<int>& triangles);

}  // namespace geometry2D
}  // namespace math
