// The trapezoidation half of SeidelTriangulator: segments are inserted in
// random order into a trapezoidal map with its query structure; after each of
// the log* n phases every endpoint not yet inserted is located afresh, so later
// locations start deep in the structure.

#include <cmath>
#include <utility>

#include "geometry/detail/seidel_detail.h"

namespace math {

using seidel::equalTo;
using seidel::greaterOrEqual;
using seidel::greaterThan;
using seidel::levelWith;
using seidel::lessThan;
using seidel::RunAborted;
using geometry2D::Point;

namespace {

// The first trapezoids reach up and down to 2^30, beyond any model
// coordinate.
constexpr double kInfinity = 1073741824.0;

}  // namespace

// Throws at the limit instead of growing past it. Adding an entry can move the vector's elements,
// so references to nodes are taken after this call, as in splitSink; the same goes for
// newTrapezoid and trapezoids.
int SeidelTriangulator::newNode()
{
    if (static_cast<int>(queryNodes.size()) >= nodeLimit)
        throw RunAborted{};
    queryNodes.emplace_back();
    return static_cast<int>(queryNodes.size()) - 1;
}

int SeidelTriangulator::newTrapezoid()
{
    if (static_cast<int>(trapezoids.size()) >= trapezoidLimit)
        throw RunAborted{};
    trapezoids.emplace_back();
    trapezoids.back().state = kValid;
    return static_cast<int>(trapezoids.size()) - 1;
}

// Counts how often log2 can be taken before the value drops below 1: 16, 4, 2, 1 gives 3. For n =
// 1 the result is 0 and no phase runs.
int SeidelTriangulator::logStar(int n)
{
    if (n < 1)
        return -1;
    int i = 0;
    for (double v = n; v >= 1; ++i)
        v = std::log2(v);
    return i - 1;
}

// The number of segments inserted by the end of phase h: n divided by its h-fold log2, rounded up.
// For n = 16 the bounds are 1, 4, 8 and 16. Up to h = logStar(n) the divisor is at least 1, so the
// bound does not pass n.
int SeidelTriangulator::phaseBound(int n, int h)
{
    double v = n;
    for (int i = 0; i < h; ++i)
        v = std::log2(v);
    return static_cast<int>(std::ceil(n / v));
}

// A point on the line counts as not left. At the height of an endpoint the x values are compared
// directly; otherwise the segment is taken upwards, so its own direction does not matter.
bool SeidelTriangulator::isLeftOf(int s, const Point& p) const
{
    const Segment& sg = seg(s);
    if (levelWith(sg.end.y, p.y))
        return p.x < sg.end.x;
    if (levelWith(sg.start.y, p.y))
        return p.x < sg.start.x;
    const bool upwards = greaterThan(sg.end, sg.start);
    const Point& lower = upwards ? sg.start : sg.end;
    const Point& upper = upwards ? sg.end : sg.start;
    return seidel::cross(lower, upper, p) > 0;
}

// An end of s is in the map once the segment that shares it is inserted: prev at the start, next
// at the end. The question makes sense for an s that is not inserted itself.
bool SeidelTriangulator::isInserted(int s, bool startPoint) const
{
    const Segment& sg = seg(s);
    return seg(startPoint ? sg.prev : sg.next).isInserted != 0;
}

// The first segment creates the map, and phaseBound(n, 0) = 1 accounts for it. For n = 10 there
// are two phases with the bounds 4 and 6; the last loop adds the remaining four.
void SeidelTriangulator::constructTrapezoids(int n)
{
    const int root = initQueryStructure(chooseSegment());
    for (int i = 1; i <= n; ++i)
        seg(i).root0 = seg(i).root1 = root;

    const int phases = logStar(n);
    for (int h = 1; h <= phases; ++h) {
        for (int i = phaseBound(n, h - 1) + 1; i <= phaseBound(n, h); ++i)
            addSegment(chooseSegment());
        for (int i = 1; i <= n; ++i)
            findNewRoots(i);
    }
    for (int i = phaseBound(n, phases) + 1; i <= n; ++i)
        addSegment(chooseSegment());
}

// Ties node and trapezoid together both ways: trnum answers a location, sink names the node to
// split later. mergeTrapezoids needs parent to unhook the sink.
int SeidelTriangulator::newSink(int t, int parent)
{
    const int q = newNode();
    node(q).nodeType = kSink;
    node(q).trnum = t;
    node(q).parent = parent;
    trap(t).sink = q;
    return q;
}

// The sink becomes an inner node in place, so links and stored roots that lead to it stay valid
// and reach the new sinks one step further. For a Y-node the caller must still set yval.
void SeidelTriangulator::splitSink(int sk, int nodeType, int s, int leftOrBelow, int rightOrAbove)
{
    const int left = newSink(leftOrBelow, sk);
    const int right = newSink(rightOrAbove, sk);
    QueryNode& q = node(sk);
    q.nodeType = nodeType;
    q.segnum = s;
    q.left = left;
    q.right = right;
}

int SeidelTriangulator::initQueryStructure(int s)
{
    trapezoids.assign(1, Trapezoid{});
    queryNodes.assign(1, QueryNode{});
    Segment& sg = seg(s);

    // One segment makes four trapezoids: above its upper end, below its lower end, and left and
    // right in between. The query asks for the upper end, then the lower end, then the side.
    const int left = newTrapezoid();
    const int right = newTrapezoid();
    const int bottom = newTrapezoid();
    const int top = newTrapezoid();

    // Node 1 is the root: isPointInside starts there.
    const int root = newNode();
    node(root).nodeType = kYNode;
    node(root).yval = seidel::maxPoint(sg.start, sg.end);
    node(root).right = newSink(top, root);
    const int lowerY = newNode();
    node(root).left = lowerY;
    node(lowerY).nodeType = kYNode;
    node(lowerY).yval = seidel::minPoint(sg.start, sg.end);
    node(lowerY).parent = root;
    node(lowerY).left = newSink(bottom, lowerY);
    const int x = newNode();
    node(lowerY).right = x;
    node(x).nodeType = kXNode;
    node(x).segnum = s;
    node(x).parent = lowerY;
    node(x).left = newSink(left, x);
    node(x).right = newSink(right, x);

    Trapezoid& tl = trap(left);
    Trapezoid& tr = trap(right);
    Trapezoid& tb = trap(bottom);
    Trapezoid& tt = trap(top);
    tl.hi = tr.hi = tt.lo = node(root).yval;
    tl.lo = tr.lo = tb.hi = node(lowerY).yval;
    tt.hi = Point(kInfinity, kInfinity);
    tb.lo = Point(-kInfinity, -kInfinity);
    tl.rseg = tr.lseg = s;
    tl.u0 = tr.u0 = top;
    tl.d0 = tr.d0 = bottom;
    tt.d0 = tb.u0 = left;
    tt.d1 = tb.u1 = right;
    sg.isInserted = 1;
    return root;
}

// Finds the trapezoid that the segment from v to w enters at v. w is consulted where v coincides
// with a point of the map, since v then lies on a boundary. r must be a node from which that
// trapezoid can be reached.
int SeidelTriangulator::locateEndpoint(const Point& v, const Point& w, int r) const
{
    // Each step goes one level down an acyclic structure: a longer walk means
    // its links are broken.
    for (std::size_t steps = 0; steps <= queryNodes.size(); ++steps) {
        const QueryNode& q = node(r);
        switch (q.nodeType) {
        case kSink:
            return q.trnum;
        case kYNode:
            if (greaterThan(v, q.yval))
                r = q.right;
            else if (equalTo(v, q.yval))  // v is there already: w tells the side
                r = greaterThan(w, q.yval) ? q.right : q.left;
            else
                r = q.left;
            break;
        case kXNode: {
            const Segment& s = seg(q.segnum);
            if (equalTo(v, s.start) || equalTo(v, s.end)) {
                // The segments share v; the other end of the located one decides.
                if (levelWith(v.y, w.y))
                    r = w.x < v.x ? q.left : q.right;
                else
                    r = isLeftOf(q.segnum, w) ? q.left : q.right;
            } else {
                r = isLeftOf(q.segnum, v) ? q.left : q.right;
            }
            break;
        }
        default:
            throw RunAborted{};
        }
    }
    throw RunAborted{};
}

// Cuts the trapezoid holding v at that height and returns the upper and the lower part. The upper
// one keeps the old number, so if both ends of a segment fall into one trapezoid, tfirst in
// addSegment still holds after the second cut.
std::pair<int, int> SeidelTriangulator::splitAtEndpoint(int s, const Point& v, const Point& other, int root)
{
    const int tu = locateEndpoint(v, other, root);
    const int tl = newTrapezoid();
    Trapezoid& upper = trap(tu);
    Trapezoid& lower = trap(tl);
    // Copied before the links change, so the lower part inherits the lower neighbours; the loop
    // then points them back at it.
    lower = upper;
    upper.lo = lower.hi = v;
    upper.d0 = tl;
    upper.d1 = 0;
    lower.u0 = tu;
    lower.u1 = 0;
    for (const int d : {lower.d0, lower.d1}) {
        if (d <= 0)
            continue;
        Trapezoid& below = trap(d);
        if (below.u0 == tu)
            below.u0 = tl;
        if (below.u1 == tu)
            below.u1 = tl;
    }

    // The sink becomes a Y-node at v: below it (left) tl, above it (right) tu.
    const int sk = upper.sink;
    splitSink(sk, kYNode, s, tl, tu);
    node(sk).yval = v;
    return {tu, tl};
}

// The upper links of t (left of the new segment) and tn (right of it) while
// the segment is threaded down; lower is the segment's lower endpoint.
void SeidelTriangulator::threadUpperLinks(int t, int tn, const Point& lower)
{
    Trapezoid& cur = trap(t);
    Trapezoid& right = trap(tn);
    if (cur.u0 > 0 && cur.u1 > 0) {
        // The segment continues a chain from above.
        if (cur.usave > 0) {
            // There are three upper neighbours, from the left u0, u1, usave with kLeft and usave,
            // u0, u1 with kRight. The segment comes down between those made by its last split, so
            // one side gets two of them and the other side one.
            if (cur.uside == kLeft) {
                right.u0 = cur.u1;
                cur.u1 = -1;
                right.u1 = cur.usave;
                trap(cur.u0).d0 = t;
                trap(right.u0).d0 = tn;
                trap(right.u1).d0 = tn;
            } else {
                right.u1 = -1;
                right.u0 = cur.u1;
                cur.u1 = cur.u0;
                cur.u0 = cur.usave;
                trap(cur.u0).d0 = t;
                trap(cur.u1).d0 = t;
                trap(right.u0).d0 = tn;
            }
            cur.usave = right.usave = 0;
        } else {
            right.u0 = cur.u1;
            cur.u1 = right.u1 = -1;
            trap(right.u0).d0 = tn;
        }
        return;
    }

    Trapezoid& above = trap(cur.u0);
    if (above.d0 > 0 && above.d1 > 0) {
        // An upward cusp: one of the two parts is closed at the top.
        if (trap(above.d0).rseg > 0 && !isLeftOf(trap(above.d0).rseg, lower)) {
            // The new segment runs right of the one already there, so the left part lies between
            // the two and ends where they meet.
            cur.u0 = cur.u1 = right.u1 = -1;
            trap(right.u0).d1 = tn;
        } else {
            right.u0 = right.u1 = cur.u1 = -1;
            trap(cur.u0).d0 = t;
        }
    } else {
        // A fresh segment.
        above.d0 = t;
        above.d1 = tn;
    }
}

// Threads s through the map from top to bottom: both ends are cut in or located, the trapezoids on
// the way are split into a left and a right part, and parts with equal bounds are merged
// afterwards. The copy has its upper end as start; swapped keeps the real direction for isInserted
// and the neighbours.
void SeidelTriangulator::addSegment(int s)
{
    Segment copy = seg(s);
    bool swapped = false;
    if (greaterThan(copy.end, copy.start)) {
        std::swap(copy.start, copy.end);
        std::swap(copy.root0, copy.root1);
        swapped = true;
    }
    const Point upper = copy.start;
    const Point lower = copy.end;

    int tfirst;
    if (!isInserted(s, !swapped))
        tfirst = splitAtEndpoint(s, upper, lower, copy.root0).second;
    else
        tfirst = locateEndpoint(upper, lower, copy.root0);

    int tlast;
    bool bottomTriangle = false;
    if (!isInserted(s, swapped)) {
        tlast = splitAtEndpoint(s, lower, upper, copy.root1).first;
    } else {
        tlast = locateEndpoint(lower, upper, copy.root1);
        bottomTriangle = true;
    }

    int tfirstRight = kNoTrapezoidYet;
    int tlastRight = kNoTrapezoidYet;
    // Each pass splits a different trapezoid that existed before.
    std::size_t passesLeft = trapezoids.size();
    int t = tfirst;
    while (t > 0 && greaterOrEqual(trap(t).lo, trap(tlast).lo)) {
        if (passesLeft-- == 0)
            throw RunAborted{};
        const int tn = newTrapezoid();
        Trapezoid& cur = trap(t);
        Trapezoid& right = trap(tn);
        // tn starts with the height, bounds and links of t; threadUpperLinks and the branches
        // below then share the links out.
        right = cur;
        splitSink(cur.sink, kXNode, s, t, tn);  // t keeps the left side
        if (t == tfirst)
            tfirstRight = tn;
        const bool atBottom = equalTo(cur.lo, trap(tlast).lo);
        if (atBottom)
            tlastRight = tn;
        const int tSaved = t;

        if (cur.d0 <= 0 && cur.d1 <= 0)
            throw RunAborted{};  // a segment cannot end inside a trapezoid

        threadUpperLinks(t, tn, lower);
        if ((cur.d0 > 0) != (cur.d1 > 0)) {
            // One trapezoid below: t and tn become its upper neighbours.
            const bool viaD0 = cur.d0 > 0;
            const int d = viaD0 ? cur.d0 : cur.d1;
            if (atBottom && bottomTriangle) {
                // This is the other segment at the lower end. If s comes down left of it, the
                // right part closes between the two and t keeps the way down; otherwise the left
                // part closes.
                const int adjacent = swapped ? seg(s).prev : seg(s).next;
                if (adjacent > 0 && isLeftOf(adjacent, upper)) {
                    trap(d).u0 = t;
                    right.d0 = right.d1 = -1;
                } else {
                    trap(d).u1 = tn;
                    cur.d0 = cur.d1 = -1;
                }
            } else {
                Trapezoid& below = trap(d);
                if (below.u0 > 0 && below.u1 > 0) {
                    // below keeps a third upper neighbour for the segment
                    // that will continue this chain.
                    if (below.u0 == t) {
                        below.usave = below.u1;
                        below.uside = kLeft;
                    } else {
                        below.usave = below.u0;
                        below.uside = kRight;
                    }
                }
                below.u0 = t;
                below.u1 = tn;
            }
            t = viaD0 ? cur.d0 : cur.d1;
        } else {
            // Two trapezoids below: the segment goes on into the one it
            // crosses at the height of t.lo.
            bool entersD0;
            if (levelWith(cur.lo.y, upper.y) || lower.y == upper.y) {
                entersD0 = cur.lo.x > upper.x;
            } else {
                // For a segment from (0, 10) to (10, 0) and cur.lo = (6, 6), f is 0.4 and the
                // crossing is (4, 6), which is then compared with cur.lo.
                const double f = (cur.lo.y - upper.y) / (lower.y - upper.y);
                const Point crossing(upper.x + f * (lower.x - upper.x), cur.lo.y);
                entersD0 = lessThan(crossing, cur.lo);
            }
            Trapezoid& below0 = trap(cur.d0);
            Trapezoid& below1 = trap(cur.d1);
            if (atBottom && bottomTriangle) {
                below0.u0 = t;
                below0.u1 = -1;
                below1.u0 = tn;
                below1.u1 = -1;
                right.d0 = cur.d1;
                cur.d1 = right.d1 = -1;
                t = -1;
            } else if (entersD0) {
                // Passing into d0, the segment leaves d1 wholly on its right: tn keeps both lower
                // links, t just d0. The last branch is the mirror image.
                below0.u0 = t;
                below0.u1 = tn;
                below1.u0 = tn;
                below1.u1 = -1;
                cur.d1 = -1;
                t = cur.d0;
            } else {
                below0.u0 = t;
                below0.u1 = -1;
                below1.u0 = t;
                below1.u1 = tn;
                right.d0 = cur.d1;
                right.d1 = -1;
                t = cur.d1;
            }
        }
        // The bounds wait until now: at a cusp threadUpperLinks may read the right bound t had
        // before the split, and s in its place would hide the older segment.
        trap(tSaved).rseg = s;
        right.lseg = s;
    }

    mergeTrapezoids(s, tfirst, tlast, kLeft);
    mergeTrapezoids(s, tfirstRight, tlastRight, kRight);
    seg(s).isInserted = 1;
}

// Walks down one side of s. Two pieces, one below the other, with the same bounds are parted by a
// height that no longer matters on this side, so the upper takes over the lower. t stays put after
// a merge: a run of three pieces becomes one in two passes.
void SeidelTriangulator::mergeTrapezoids(int s, int tfirst, int tlast, int side)
{
    if (tfirst == kNoTrapezoidYet || tlast == kNoTrapezoidYet)
        return;
    // Every pass either moves down or merges one trapezoid away.
    std::size_t passesLeft = 2 * trapezoids.size();
    int t = tfirst;
    while (t > 0 && greaterOrEqual(trap(t).lo, trap(tlast).lo)) {
        if (passesLeft-- == 0)
            throw RunAborted{};
        Trapezoid& cur = trap(t);
        int tnext = 0;
        bool bySegment = false;
        for (const int d : {cur.d0, cur.d1}) {
            tnext = d;
            if (d > 0 && (side == kLeft ? trap(d).rseg : trap(d).lseg) == s) {
                bySegment = true;
                break;
            }
        }
        if (!bySegment || tnext == t || cur.lseg != trap(tnext).lseg || cur.rseg != trap(tnext).rseg) {
            t = tnext;
            continue;
        }

        // Both were cut from one trapezoid by s, so tnext's sink has the one
        // parent that now leads to t.
        Trapezoid& lowerPart = trap(tnext);
        QueryNode& parent = node(node(lowerPart.sink).parent);
        if (parent.left == lowerPart.sink)
            parent.left = cur.sink;
        else
            parent.right = cur.sink;
        // t takes over the lower links, and the neighbours below must name t instead of tnext.
        cur.d0 = lowerPart.d0;
        cur.d1 = lowerPart.d1;
        for (const int d : {cur.d0, cur.d1}) {
            if (d <= 0)
                continue;
            Trapezoid& below = trap(d);
            if (below.u0 == tnext)
                below.u0 = t;
            else if (below.u1 == tnext)
                below.u1 = t;
        }
        cur.lo = lowerPart.lo;
        // The entry stays in the table so that other numbers keep their meaning; insidePolygon
        // passes over it by its state.
        lowerPart.state = kInvalid;
    }
}

// Moves the starting nodes of s down to the sinks that now hold its ends. They stay usable during
// the next phase: a split turns the sink itself into an inner node, and the sinks a merge unhooks
// were made by that same insertion.
void SeidelTriangulator::findNewRoots(int s)
{
    Segment& sg = seg(s);
    if (sg.isInserted)
        return;
    sg.root0 = trap(locateEndpoint(sg.start, sg.end, sg.root0)).sink;
    sg.root1 = trap(locateEndpoint(sg.end, sg.start, sg.root1)).sink;
}

}  // namespace math
