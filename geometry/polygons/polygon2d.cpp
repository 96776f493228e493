/*
 * Answers orientation, area, self-crossing and point-in-polygon questions for closed plane
 * polygons, given as points or as index edges. Index polygons are first turned into a plain vertex
 * list by indexedVertices. The orientation functions add up signed triangles, while the winding
 * tests add up eighths of a turn through windingClass and windingSum and differ only in the
 * function that signs a half turn.
 */
#include "geometry/polygons/polygon2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry2D {
namespace {

// The vertices of an index polygon; numbers outside the point vector are
// passed over.
Polygon indexedVertices(const IndexEdges& polygon, const std::vector<Point>& points)
{
    Polygon vertices;
    vertices.reserve(polygon.size());
    for (const IndexEdge& e : polygon) {
        if (e.first >= 0 && static_cast<std::size_t>(e.first) < points.size())
            vertices.push_back(points[e.first]);
    }
    return vertices;
}

// The limit applies to the raw sum, which is twice the area for polygonOrientation and a sum of
// ratios for polygonOrientationByRatio.
int orientationOfSum(double twiceArea)
{
    if (std::fabs(twiceArea) < kVectorTolerance)
        return 0;
    return twiceArea > 0.0 ? kCounterClockwise : kClockwise;
}

// Octant winding round p: eighths of a turn summed over the edges. A half
// turn (the edge passes p) is signed by halfTurnSign(a, b), 0 meaning p lies
// on the edge. Returns false when p lies on the boundary.
template <typename HalfTurnSign>
bool windingSum(const Point& p, const Polygon& polygon, HalfTurnSign halfTurnSign, int* sum)
{
    const std::size_t n = polygon.size();
    *sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        const int from = octant(a - p);
        const int to = octant(b - p);
        if (from == 0 || to == 0)
            return false;
        int d = to - from;
        if (std::abs(d) == 4) {
            const int s = halfTurnSign(a, b);
            if (s == 0)
                return false;
            // Octants four apart do not tell which way round p the edge goes, so the side of p
            // decides. With crossOfEdge, p left of a -> b gives s = -1, and the edge adds +4, a
            // counter-clockwise half turn.
            d = -4 * s;
        } else if (std::abs(d) > 4) {
            // Takes the shorter way round: octant 8 to octant 1 gives -7, which becomes 1.
            d -= d > 0 ? 8 : -8;
        }
        *sum += d;
    }
    return true;
}

template <typename HalfTurnSign>
int windingClass(const Point& p, const Polygon& polygon, HalfTurnSign halfTurnSign)
{
    if (polygon.empty())
        return kOutside;
    int sum = 0;
    if (!windingSum(p, polygon, halfTurnSign, &sum))
        return kOnBoundary;
    // One counter-clockwise turn sums to 8, a clockwise one to -8; only a total of 0 is outside.
    return sum != 0 ? kInside : kOutside;
}

// Negative when p lies to the left of a -> b: a (0, 0), b (1, 0), p (0, 1) gives 0 * 0 - 1 * 1 =
// -1.
double crossOfEdge(const Point& p, const Point& a, const Point& b)
{
    const Vector ap = p - a;
    const Vector ab = b - a;
    return ap.x * ab.y - ap.y * ab.x;
}

}  // namespace

int polygonOrientation(const Polygon& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 3)
        return 0;
    double sum = 0.0;
    // The triangles fanned out from the first vertex carry signs, so the parts that fall outside a
    // concave polygon cancel.
    for (std::size_t i = 1; i + 1 < n; ++i)
        sum += crossProduct(polygon[0], polygon[i + 1], polygon[i]);
    return orientationOfSum(sum);
}

int polygonOrientationByRatio(const IndexEdges& polygon, const std::vector<Point>& points)
{
    const Polygon v = indexedVertices(polygon, points);
    // Counted after numbers out of range have been passed over, so v may be shorter than polygon.
    if (v.size() < 3)
        return 0;
    double sum = 0.0;
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        sum += collinearityRatio(v[0], v[i + 1], v[i]);
    return orientationOfSum(sum);
}

void orientIndexedPolygons(std::vector<IndexEdges>& polygons, const std::vector<Point>& points, int wanted)
{
    for (IndexEdges& polygon : polygons) {
        // A degenerate polygon has orientation 0 and is therefore reversed for either wanted code.
        if (polygonOrientation(indexedVertices(polygon, points)) != wanted)
            std::reverse(polygon.begin(), polygon.end());
    }
}

bool hasCrossingEdges(const Polygon& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 4)
        return false;
    for (std::size_t b = 0; b < n; ++b) {
        const std::size_t a = (b + n - 1) % n;
        // Edge a-b is tested against edge (i - 1)-i. Starting at b + 2 skips the edge that leaves
        // b and takes each pair once; i equals a only for b = 0, where the edge into the last
        // vertex shares that vertex with the closing edge.
        for (std::size_t i = b + 2; i < n; ++i) {
            if (i == a)
                continue;
            if (segmentsCross(polygon[a], polygon[b], polygon[i - 1], polygon[i]) == 1)
                return true;
        }
    }
    return false;
}

bool isSelfIntersecting(const Polygon& polygon) { return hasCrossingEdges(polygon); }

double polygonArea(const Polygon& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 2)
        return 0.0;
    double sum = 0.0;
    // Trapezoids between edge and x axis, signed by direction; the unit square run
    // counter-clockwise sums to -1, hence the absolute value at the end.
    for (std::size_t i = 1; i < n; ++i)
        sum += (polygon[i].y + polygon[i - 1].y) * (polygon[i].x - polygon[i - 1].x) / 2.0;
    sum += (polygon[0].y + polygon[n - 1].y) * (polygon[0].x - polygon[n - 1].x) / 2.0;
    return std::fabs(sum);
}

int windingTest(const Point& p, const Polygon& polygon)
{
    return windingClass(p, polygon,
                        [&p](const Point& a, const Point& b) { return math::sign(crossOfEdge(p, a, b)); });
}

bool isInsideOrOnPolygon(const Point& p, const Polygon& polygon) { return windingTest(p, polygon) != kOutside; }

int windingStep(const Point& p, const Point& a, const Point& b)
{
    int d = octant(b - p) - octant(a - p);
    if (std::abs(d) == 4) {
        const double c = crossOfEdge(p, a, b);
        // When c is exactly 0, d keeps the +4 or -4 of the plain octant difference.
        if (c != 0.0)
            return -4 * math::sign(c);
    } else if (std::abs(d) > 4) {
        d -= d > 0 ? 8 : -8;
    }
    return d;
}

int windingTestIndexed(const Point& p, const std::vector<Point>& points, const IndexEdges& polygon)
{
    return windingClass(p, indexedVertices(polygon, points), [&p](const Point& a, const Point& b) {
        return math::sign(collinearityRatio(a, b, p));
    });
}

int classifyPointsAgainstPolygon(const Polygon& polygon, const std::vector<Point>& points)
{
    const std::size_t inOrOn = static_cast<std::size_t>(std::count_if(
        points.begin(), points.end(), [&polygon](const Point& p) { return isInsideOrOnPolygon(p, polygon); }));
    if (inOrOn == points.size())
        return 2;
    return inOrOn > 0 ? 1 : 0;
}

}  // namespace geometry2D
}  // namespace math
