// The second half of SeidelTriangulator: diagonals through the trapezoids
// split the polygon into monotone pieces (kept as rings of chain elements),
// and each piece is cut into triangles along its reflex chain.

#include <cmath>
#include <vector>

#include "geometry/detail/seidel_detail.h"

namespace math {

using seidel::equalTo;
using seidel::greaterThan;
using seidel::lessThan;
using seidel::RunAborted;
using geometry2D::Point;

// Finds a seed for the walk: bounded by a segment on both sides, closed at the top or bottom, and
// with the right bound running upwards. On a counter-clockwise outline the interior lies left of
// an upward edge, so such a trapezoid is inside.
bool SeidelTriangulator::insidePolygon(int t) const
{
    const Trapezoid& tr = trap(t);
    if (tr.state != kValid || tr.lseg <= 0 || tr.rseg <= 0)
        return false;
    const bool triangular = (tr.u0 <= 0 && tr.u1 <= 0) || (tr.d0 <= 0 && tr.d1 <= 0);
    return triangular && greaterThan(seg(tr.rseg).end, seg(tr.rseg).start);
}

// Returns the number of monotone pieces, 0 when no seed is found. The whole outline is piece 0 and
// a diagonal adds one more; after two diagonals the pieces are 0, 1 and 2, and the last
// newMonotonePolygon call returns 3. Needs the finished trapezoidation.
int SeidelTriangulator::monotonateTrapezoids(int n)
{
    // Each trapezoid adds at most one diagonal: two chain elements and one
    // monotone polygon.
    const std::size_t trapezoidCount = trapezoids.size();
    vertexRecords.assign(static_cast<std::size_t>(n) + 1, VertexChain{});
    visited.assign(trapezoidCount, 0);
    chainElements.assign(static_cast<std::size_t>(n) + 1 + 2 * trapezoidCount, ChainElement{});
    monotonePolygons.assign(trapezoidCount + 1, 0);

    int start = 0;
    for (int t = 1; t < static_cast<int>(trapezoidCount); ++t) {
        if (insidePolygon(t)) {
            start = t;
            break;
        }
    }
    if (start == 0)
        return 0;  // nothing encloses area

    // The first ring is the outline itself: element i stands for vertex i, where segment i starts.
    // Copies of a vertex made later get elements above n.
    for (int i = 1; i <= n; ++i) {
        const Segment& s = seg(i);
        ChainElement& c = chain(i);
        c.vnum = i;
        c.next = s.next;
        c.prev = s.prev;
        VertexChain& v = vert(i);
        v.pt = s.start;
        v.vnext[0] = s.next;
        v.vpos[0] = i;
        v.nextfree = 1;
    }
    chainCount = n;
    monotoneCount = 0;
    monotonePolygons[0] = 1;

    const Trapezoid& first = trap(start);
    if (first.u0 > 0)
        traversePolygon(0, start, first.u0, kFromAbove);
    else if (first.d0 > 0)
        traversePolygon(0, start, first.d0, kFromBelow);
    return newMonotonePolygon();
}

// Carries the polygon number through the trapezoids. A diagonal leaves the part the walk came from
// in cur and gives the far part a new number, so a visit must carry the number valid on its side.
void SeidelTriangulator::traversePolygon(int mcur, int trnum, int from, int dir)
{
    // Depth first with an explicit stack, in the order a recursive walk
    // would take: a visit is checked when it is taken off the stack.
    struct Visit {
        int polygon;
        int trapezoid;
        int from;
        int dir;
    };
    std::vector<Visit> pending{{mcur, trnum, from, dir}};
    while (!pending.empty()) {
        const Visit at = pending.back();
        pending.pop_back();
        if (at.trapezoid <= 0)
            continue;
        if (static_cast<std::size_t>(at.trapezoid) >= visited.size())
            throw RunAborted{};
        // Several neighbours may have pushed this trapezoid; the first visit taken decides, so its
        // diagonal is made once.
        if (visited[static_cast<std::size_t>(at.trapezoid)])
            continue;
        visited[static_cast<std::size_t>(at.trapezoid)] = 1;

        const Trapezoid& t = trap(at.trapezoid);
        const int cur = at.polygon;
        Visit next[4];
        int count = 0;
        const auto up = [&](int polygon, int u) { next[count++] = {polygon, u, at.trapezoid, kFromBelow}; };
        const auto down = [&](int polygon, int d) { next[count++] = {polygon, d, at.trapezoid, kFromAbove}; };
        // The diagonal (a, b), made as (b, a) when switched; returns the new polygon.
        const auto split = [&](int a, int b, bool switched) {
            // The order of the ends picks the side that keeps cur: makeNewMonotonePoly leaves it
            // the ring in which b follows a directly.
            return switched ? makeNewMonotonePoly(cur, b, a) : makeNewMonotonePoly(cur, a, b);
        };
        const auto visitAll = [&]() {
            up(cur, t.u0);
            up(cur, t.u1);
            down(cur, t.d0);
            down(cur, t.d1);
        };
        const bool noUpper = t.u0 <= 0 && t.u1 <= 0;
        const bool noLower = t.d0 <= 0 && t.d1 <= 0;
        const bool twoUpper = t.u0 > 0 && t.u1 > 0;
        const bool twoLower = t.d0 > 0 && t.d1 > 0;
        const bool fromAbove = at.dir == kFromAbove;
        const bool fromBelow = at.dir == kFromBelow;

        if (noUpper) {
            // The cusp at t.lo is joined to the top corner. A segment's number is also that of its
            // start vertex, and inside the polygon left bounds run down, so both lseg numbers name
            // upper ends.
            if (twoLower) {
                const bool switched = at.from == t.d1;
                const int m = split(trap(t.d1).lseg, t.lseg, switched);
                down(cur, switched ? t.d1 : t.d0);
                down(m, switched ? t.d0 : t.d1);
            } else {
                visitAll();
            }
        } else if (noLower) {
            // Right bounds run up, so t.rseg names the bottom corner and the right bound of u0
            // names the cusp at t.hi.
            if (twoUpper) {
                const bool switched = at.from == t.u1;
                const int m = split(t.rseg, trap(t.u0).rseg, switched);
                up(cur, switched ? t.u1 : t.u0);
                up(m, switched ? t.u0 : t.u1);
            } else {
                visitAll();
            }
        } else if (twoUpper && twoLower) {
            const bool switched = (fromBelow && at.from == t.d1) || (fromAbove && at.from == t.u1);
            const int m = split(trap(t.d1).lseg, trap(t.u0).rseg, switched);
            up(cur, switched ? t.u1 : t.u0);
            down(cur, switched ? t.d1 : t.d0);
            up(m, switched ? t.u0 : t.u1);
            down(m, switched ? t.d0 : t.d1);
        } else if (twoUpper) {
            // The cusp at t.hi is joined to the corner at t.lo. On the left bound that corner is
            // the end of lseg, where its next segment starts. This cuts off u0 alone; with the
            // corner on the right bound it is u1 that is cut off.
            if (equalTo(t.lo, seg(t.lseg).end)) {
                const bool switched = fromAbove && at.from == t.u0;
                const int m = split(trap(t.u0).rseg, seg(t.lseg).next, switched);
                if (switched) {
                    up(cur, t.u0);
                    down(m, t.d0);
                    up(m, t.u1);
                    down(m, t.d1);
                } else {
                    up(cur, t.u1);
                    down(cur, t.d0);
                    down(cur, t.d1);
                    up(m, t.u0);
                }
            } else {
                const bool switched = fromAbove && at.from == t.u1;
                const int m = split(t.rseg, trap(t.u0).rseg, switched);
                if (switched) {
                    up(cur, t.u1);
                    down(m, t.d1);
                    down(m, t.d0);
                    up(m, t.u0);
                } else {
                    up(cur, t.u0);
                    down(cur, t.d0);
                    down(cur, t.d1);
                    up(m, t.u1);
                }
            }
        } else if (twoLower) {
            // The cusp at t.lo is joined to the corner at t.hi. A corner on the left cuts off d0
            // alone, so cur keeps d0 just when the walk came from there; a corner on the right
            // cuts off d1.
            if (equalTo(t.hi, seg(t.lseg).start)) {
                const bool switched = !(fromBelow && at.from == t.d0);
                const int m = split(trap(t.d1).lseg, t.lseg, switched);
                if (switched) {
                    up(cur, t.u1);
                    down(cur, t.d1);
                    up(cur, t.u0);
                    down(m, t.d0);
                } else {
                    down(cur, t.d0);
                    up(m, t.u0);
                    up(m, t.u1);
                    down(m, t.d1);
                }
            } else {
                const bool switched = fromBelow && at.from == t.d1;
                const int m = split(trap(t.d1).lseg, seg(t.rseg).next, switched);
                if (switched) {
                    down(cur, t.d1);
                    up(m, t.u1);
                    up(m, t.u0);
                    down(m, t.d0);
                } else {
                    up(cur, t.u0);
                    down(cur, t.d0);
                    up(cur, t.u1);
                    down(m, t.d1);
                }
            }
        } else {
            // One neighbour above and one below: a diagonal only when both
            // bounds are vertices on opposite sides.
            int a = 0;
            int b = 0;
            // The diagonal runs from upper left to lower right here, from upper right to lower
            // left below. Either way the part above it touches the upper neighbour and the part
            // under it the lower one.
            if (equalTo(t.hi, seg(t.lseg).start) && equalTo(t.lo, seg(t.rseg).start)) {
                a = t.rseg;
                b = t.lseg;
            } else if (equalTo(t.hi, seg(t.rseg).end) && equalTo(t.lo, seg(t.lseg).end)) {
                a = seg(t.rseg).next;
                b = seg(t.lseg).next;
            }
            if (a != 0) {
                const int m = split(a, b, fromAbove);
                const int upper = fromAbove ? cur : m;
                const int lower = fromAbove ? m : cur;
                if (fromAbove) {
                    up(upper, t.u0);
                    up(upper, t.u1);
                    down(lower, t.d1);
                    down(lower, t.d0);
                } else {
                    down(lower, t.d1);
                    down(lower, t.d0);
                    up(upper, t.u0);
                    up(upper, t.u1);
                }
            } else {
                up(cur, t.u0);
                down(cur, t.d0);
                up(cur, t.u1);
                down(cur, t.d1);
            }
        }
        // Pushed backwards, so that next[0] comes off the stack first and is followed to its end
        // before next[1].
        for (int k = count; k-- > 0;)
            pending.push_back(next[k]);
    }
}

// Cuts the ring of mcur along a-b by doubling both ends. For the square 1-2-3-4 with a = 1 and b =
// 3, p and q are elements 1 and 3 and the copies i and j are 5 and 6: mcur keeps 1, 3, 4, and the
// new ring is 5, 2, 6, that is vertices 1, 2, 3.
int SeidelTriangulator::makeNewMonotonePoly(int mcur, int a, int b)
{
    const int mnew = newMonotonePolygon();
    int ia = 0;
    int ib = 0;
    getVertexPositions(a, b, ia, ib);
    VertexChain& va = vert(a);
    VertexChain& vb = vert(b);
    // Slot 0 is the vertex's own edge, so a vertex takes at most three diagonals.
    if (va.nextfree >= 4 || vb.nextfree >= 4)
        throw RunAborted{};
    const int p = va.vpos[ia];
    const int q = vb.vpos[ib];

    const int i = newChainElement();
    const int j = newChainElement();
    chain(i).vnum = a;
    chain(j).vnum = b;
    // The old links of p and q are handed to the copies first; overwriting them earlier would lose
    // the way into the new ring.
    chain(i).next = chain(p).next;
    chain(chain(p).next).prev = i;
    chain(i).prev = j;
    chain(j).next = i;
    chain(j).prev = chain(q).prev;
    chain(chain(q).prev).next = j;
    chain(p).next = q;
    chain(q).prev = p;

    const int freeA = va.nextfree;
    const int freeB = vb.nextfree;
    // A slot pairs an element with the vertex that follows it in its ring. In the square, vertex 1
    // now has slot 0 leading to 3 from element 1 and slot 1 leading to 2 from element 5.
    va.vnext[ia] = b;
    va.vpos[freeA] = i;
    va.vnext[freeA] = chain(chain(i).next).vnum;
    vb.vpos[freeB] = j;
    vb.vnext[freeB] = a;
    ++va.nextfree;
    ++vb.nextfree;

    if (mcur < 0 || static_cast<std::size_t>(mcur) >= monotonePolygons.size())
        throw RunAborted{};
    // The old entry of mcur may have gone to the new ring, so both entries are set afresh.
    monotonePolygons[static_cast<std::size_t>(mcur)] = p;
    monotonePolygons[static_cast<std::size_t>(mnew)] = i;
    return mnew;
}

// A vertex on several rings has an element in each; the diagonal must be cut into the ring whose
// corner contains it.
void SeidelTriangulator::getVertexPositions(int a, int b, int& ia, int& ib)
{
    // The chain to cut at a vertex is the first one met turning from the
    // diagonal: the slot with the greatest chainAngle; the first of equals wins.
    const auto position = [this](int from, int to) {
        const VertexChain& v = vert(from);
        const Point& target = vert(to).pt;
        double best = -4.0;
        int slot = -1;
        for (int k = 0; k < 4; ++k) {
            if (v.vnext[k] <= 0)
                continue;
            const double angle = chainAngle(v.pt, vert(v.vnext[k]).pt, target);
            if (angle > best) {
                best = angle;
                slot = k;
            }
        }
        if (slot < 0)
            throw RunAborted{};
        return slot;
    };
    ia = position(a, b);
    ib = position(b, a);
}

// Ranks the counter-clockwise turn from p-q to p-r without computing an angle: the value falls as
// the turn grows. A quarter turn gives 0, a half turn -1, three quarters -2. The range is -3 to 1,
// so the -4.0 for repeated points loses against any real direction.
double SeidelTriangulator::chainAngle(const Point& p, const Point& q, const Point& r)
{
    const double ux = q.x - p.x;
    const double uy = q.y - p.y;
    const double wx = r.x - p.x;
    const double wy = r.y - p.y;
    const double lengths = std::sqrt((ux * ux + uy * uy) * (wx * wx + wy * wy));
    if (lengths == 0.0)
        return -4.0;  // repeated points: no direction, never chosen
    const double cosine = (ux * wx + uy * wy) / lengths;
    return ux * wy - uy * wx >= 0 ? cosine : -cosine - 2.0;
}

int SeidelTriangulator::newMonotonePolygon()
{
    if (static_cast<std::size_t>(monotoneCount) + 1 >= monotonePolygons.size())
        throw RunAborted{};
    return ++monotoneCount;
}

int SeidelTriangulator::newChainElement()
{
    if (static_cast<std::size_t>(chainCount) + 1 >= chainElements.size())
        throw RunAborted{};
    return ++chainCount;
}

void SeidelTriangulator::writeTriangle(int a, int b, int c)
{
    if (static_cast<int>(output.size()) >= triangleRoom)
        throw RunAborted{};
    output.push_back({a, b, c});
}

// Walks the ring of a piece once to count it and to find its top and bottom, then cuts it into
// triangles.
void SeidelTriangulator::triangulateMonotonePolygons(int n, int count)
{
    for (int i = 0; i < count; ++i) {
        const int startElement = monotonePolygons[static_cast<std::size_t>(i)];
        const int vfirst = chain(startElement).vnum;
        Point ymax = vert(vfirst).pt;
        Point ymin = ymax;
        int posmax = startElement;
        int vcount = 1;
        bool processed = false;
        chain(startElement).marked = 1;
        int p = chain(startElement).next;
        for (int v = chain(p).vnum; v != vfirst; v = chain(p).vnum) {
            if (chain(p).marked) {
                processed = true;  // reached through another start already
                break;
            }
            chain(p).marked = 1;
            if (greaterThan(vert(v).pt, ymax)) {
                ymax = vert(v).pt;
                posmax = p;
            }
            if (lessThan(vert(v).pt, ymin))
                ymin = vert(v).pt;
            p = chain(p).next;
            ++vcount;
        }
        // A diagonal laid along an edge leaves a ring of two elements, which holds no triangle.
        if (processed || vcount < 3)
            continue;
        if (vcount == 3) {
            writeTriangle(chain(p).vnum, chain(chain(p).next).vnum, chain(chain(p).prev).vnum);
            continue;
        }
        // From the top, next runs down the left chain. If the vertex after the top is already the
        // bottom, that chain is a single edge.
        const int afterTop = chain(chain(posmax).next).vnum;
        triangulateSinglePolygon(n, posmax, equalTo(vert(afterTop).pt, ymin) ? kLeft : kRight, vcount);
    }
}

// rc holds the vertices not yet cut off, v the next one on the chain. A ring 1-2-3-4 with top 1
// and bottom 4 starts with rc = 1, 2 and v = 3. A convex corner at 2 gives the triangles 1, 2, 3
// and 1, 3, 4; a reflex one has to wait and gives 2, 3, 4 and 1, 2, 4.
void SeidelTriangulator::triangulateSinglePolygon(int n, int top, int side, int ringSize)
{
    // side names the chain that is one edge from the top to the bottom; the
    // reflex chain walks down the other one.
    std::vector<int>& rc = reflexChain;
    rc.clear();
    int vpos = 0;
    int endv = 0;
    if (side == kRight) {
        rc.push_back(chain(top).vnum);
        const int second = chain(top).next;
        rc.push_back(chain(second).vnum);
        vpos = chain(second).next;
        // The right chain is one edge, so the element before the top is the bottom, where the walk
        // ends.
        endv = chain(chain(top).prev).vnum;
        if (endv == 0)
            endv = n;
    } else {
        // Here the bottom follows the top: the walk starts there, climbs the right chain and ends
        // at the top.
        const int first = chain(top).next;
        rc.push_back(chain(first).vnum);
        const int second = chain(first).next;
        rc.push_back(chain(second).vnum);
        vpos = chain(second).next;
        endv = chain(top).vnum;
    }
    int v = chain(vpos).vnum;

    int advances = 0;
    while (v != endv || rc.size() > 2) {
        const std::size_t last = rc.size() - 1;
        // v is not advanced after a cut, because the corner before it may have become convex. At
        // endv the cutting goes on until two vertices are left for the closing triangle.
        if (rc.size() > 1 && seidel::cross(vert(v).pt, vert(rc[last - 1]).pt, vert(rc[last]).pt) > 0) {
            writeTriangle(rc[last - 1], rc[last], v);  // a convex corner: cut it off
            rc.pop_back();
        } else {
            if (++advances > ringSize)
                throw RunAborted{};  // not a monotone ring
            rc.push_back(v);
            vpos = chain(vpos).next;
            v = chain(vpos).vnum;
        }
    }
    if (rc.size() < 2)
        throw RunAborted{};
    writeTriangle(rc[rc.size() - 2], rc[rc.size() - 1], v);
}

}  // namespace math
