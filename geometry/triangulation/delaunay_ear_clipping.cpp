/*
 * Cuts a counter-clockwise polygon into triangles by removing one corner at a time. The tests rest
 * on orientation: the crossing and cone tests combine its answers, isDiagonal joins the two, and
 * clipEars asks isDiagonal which corner can go. There is no tolerance, so a computed cross product
 * has to be exactly 0 to count as collinear.
 */
#include "geometry/triangulation/delaunay_ear_clipping.h"

#include <algorithm>

namespace math::delaunay {

namespace {

constexpr int kCollinear = 0;
constexpr int kCounterClockwiseTurn = 1;

bool isLeftTurn(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& c)
{
    return orientation(a, b, c) == kCounterClockwiseTurn;
}

void appendTriangle(std::vector<TriangleRecord>& triangles, int a, int b, int c)
{
    triangles.push_back({static_cast<int>(triangles.size()), a, b, c});
}

}  // namespace

int orientation(const DelaunayVertex& p1, const DelaunayVertex& p2, const DelaunayVertex& p3)
{
    // For (0,0), (1,0), (0,1) this is 1*1 - 0*0 = 1, a left turn. A NaN fails both comparisons
    // below and comes out as collinear.
    const double cross = (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
    if (cross > 0.0)
        return 1;
    if (cross < 0.0)
        return 2;
    return 0;
}

bool segmentsCrossProperly(const DelaunayVertex& a, const DelaunayVertex& b,
                           const DelaunayVertex& c, const DelaunayVertex& d)
{
    const int abc = orientation(a, b, c);
    const int abd = orientation(a, b, d);
    const int cda = orientation(c, d, a);
    const int cdb = orientation(c, d, b);
    if (abc == kCollinear || abd == kCollinear || cda == kCollinear || cdb == kCollinear)
        return false;
    // Each segment must have the other's ends on opposite sides: (0,0)-(2,2) and (0,2)-(2,0) give
    // 1 and 2, then 2 and 1, and so cross.
    return abc != abd && cda != cdb;
}

bool pointOnSegment(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& p)
{
    if (orientation(a, b, p) != kCollinear)
        return false;
    // Collinear just means on the endless line: (3,3) is in line with (0,0)-(2,2) but outside its
    // box.
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

bool segmentsIntersect(const DelaunayVertex& a, const DelaunayVertex& b,
                       const DelaunayVertex& c, const DelaunayVertex& d)
{
    return segmentsCrossProperly(a, b, c, d) || pointOnSegment(a, b, c) || pointOnSegment(a, b, d) ||
           pointOnSegment(c, d, a) || pointOnSegment(c, d, b);
}

bool diagonalCrossesNoEdge(const std::vector<DelaunayVertex>& ring, int a, int b)
{
    const int count = static_cast<int>(ring.size());
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        // These edges meet the diagonal at one of its own ends, which is no obstacle.
        if (i == a || i == b || j == a || j == b)
            continue;
        if (segmentsCrossProperly(ring[a], ring[b], ring[i], ring[j]))
            return false;
    }
    return true;
}

bool diagonalInCone(const std::vector<DelaunayVertex>& ring, int a, int b)
{
    const int count = static_cast<int>(ring.size());
    const DelaunayVertex& prev = ring[(a + count - 1) % count];
    const DelaunayVertex& next = ring[(a + 1) % count];
    const DelaunayVertex& from = ring[a];
    const DelaunayVertex& to = ring[b];
    if (isLeftTurn(prev, from, next))
        return isLeftTurn(from, to, prev) && isLeftTurn(to, from, next);
    // At a reflex vertex the only way out is between the two edges' outsides.
    return !(isLeftTurn(from, to, next) && isLeftTurn(to, from, prev));
}

bool isDiagonal(const std::vector<DelaunayVertex>& ring, int a, int b)
{
    const int count = static_cast<int>(ring.size());
    if (count < 3 || a < 0 || b < 0 || a >= count || b >= count)
        return false;
    // The cone test looks at four points, so it goes before the walk round the whole ring.
    return diagonalInCone(ring, a, b) && diagonalCrossesNoEdge(ring, a, b);
}

void reverseVertices(std::vector<DelaunayVertex>& vertices)
{
    std::reverse(vertices.begin(), vertices.end());
}

void reversePolygon(std::vector<DelaunayVertex>& vertices, int mode)
{
    if (mode == 1 && !vertices.empty())
        std::reverse(vertices.begin() + 1, vertices.end());
    else
        reverseVertices(vertices);
}

bool clipEars(std::vector<DelaunayVertex> ring, std::vector<TriangleRecord>& triangles)
{
    if (ring.size() < 3)
        return false;
    while (ring.size() > 3) {
        const int count = static_cast<int>(ring.size());
        int ear = -1;
        // The search starts again from 0 after each cut, since erasing the tip shifts the
        // positions behind it and can open new ears.
        for (int i = 0; i < count && ear < 0; ++i)
            if (isDiagonal(ring, i, (i + 2) % count))
                ear = i;
        if (ear < 0)
            return false;
        const int tip = (ear + 1) % count;
        // The vertices keep their ring order, so the ears of a counter-clockwise ring run
        // counter-clockwise too. Each pass removes one vertex: five vertices give two ears and the
        // last triangle.
        appendTriangle(triangles, ring[ear].index, ring[tip].index, ring[(ear + 2) % count].index);
        ring.erase(ring.begin() + tip);
    }
    appendTriangle(triangles, ring[0].index, ring[1].index, ring[2].index);
    return true;
}

// clipEars takes its ring by value, so the caller's ring survives the cutting.
bool triangulateByEars(const std::vector<DelaunayVertex>& ring, std::vector<TriangleRecord>& triangles)
{
    return clipEars(ring, triangles);
}

}  // namespace math::delaunay
