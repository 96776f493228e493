/*
 * Validates the contours, links each into a closed ring of segments, then runs trapezoidation,
 * monotone splitting and triangulation in that order over the object's tables. Triangles gather in
 * output and reach the caller's array only after the whole run succeeds. The tables stay in place
 * afterwards, so isPointInside can search them while hasResult is set.
 */
#include "geometry/triangulation/seidel_triangulator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <exception>
#include <numeric>

#include "geometry/detail/seidel_detail.h"

namespace math {

using seidel::RunAborted;
using geometry2D::Point;

namespace {

// Coordinates must stay inside the bounds of the first trapezoids.
constexpr double kCoordinateLimit = 1073741824.0;

bool isUsableCoordinate(double c) { return std::isfinite(c) && std::fabs(c) < kCoordinateLimit; }

}  // namespace

int SeidelTriangulator::triangulatePolygon(int ncontours, const int counts[], const double vertices[][2],
                                           int triangles[][3])
{
    // Cleared before the input checks, so even a refused call ends point queries on the previous
    // polygon.
    hasResult = false;
    output.clear();
    if (ncontours < 1 || counts == nullptr || vertices == nullptr || triangles == nullptr)
        return kFailure;
    int n = 0;
    for (int k = 0; k < ncontours; ++k) {
        // Comparing with the room left, instead of adding first, keeps a huge count from
        // overflowing n.
        if (counts[k] < 3 || counts[k] > kMaxVertices - n)
            return kFailure;
        n += counts[k];
    }
    for (int i = 1; i <= n; ++i) {
        if (!isUsableCoordinate(vertices[i][0]) || !isUsableCoordinate(vertices[i][1]))
            return kFailure;
    }

    try {
        segments.assign(static_cast<std::size_t>(n) + 1, Segment{});
        int i = 1;
        for (int k = 0; k < ncontours; ++k) {
            const int first = i;
            const int last = i + counts[k] - 1;
            for (; i <= last; ++i) {
                Segment& s = segments[static_cast<std::size_t>(i)];
                s.start = Point(vertices[i][0], vertices[i][1]);
                s.next = i == last ? first : i + 1;
                s.prev = i == first ? last : i - 1;
                s.isInserted = 0;
                // The first vertex sets the end of the last segment before that segment's own
                // turn, which leaves end alone. With three vertices, segment 3 thus runs from
                // vertex 3 to vertex 1.
                segments[static_cast<std::size_t>(s.prev)].end = s.start;
            }
        }
        triangleRoom = n - 2 + 2 * (ncontours - 1);
        initialise(n);
        constructTrapezoids(n);
        const int count = monotonateTrapezoids(n);
        triangulateMonotonePolygons(n, count);
    } catch (const RunAborted&) {
        output.clear();
        return kFailure;
    } catch (const std::exception&) {  // a table could not grow
        output.clear();
        return kFailure;
    }

    for (std::size_t k = 0; k < output.size(); ++k)
        std::copy(output[k].begin(), output[k].end(), triangles[k]);
    hasResult = true;
    return kSuccess;
}

void SeidelTriangulator::initialise(int n)
{
    for (int i = 1; i <= n; ++i)
        seg(i).isInserted = 0;
    vertexCount = n;

    // Usually about four trapezoids and eight query nodes per segment; an
    // unlucky order needs more. Every later segment can cut each of the 2n
    // horizontal rays once, which bounds the trapezoids of a sound run.
    const long long segmentsIn = n;
    // Four segments give 8 + 16 + 32 = 56 trapezoids and 120 nodes. The square needs long long
    // before the cap brings it back to int.
    const long long trapezoidBound = 8 + 4 * segmentsIn + 2 * segmentsIn * segmentsIn;
    trapezoidLimit = static_cast<int>(std::min<long long>(trapezoidBound, INT_MAX / 4));
    nodeLimit = static_cast<int>(std::min<long long>(2LL * trapezoidLimit + 8, INT_MAX / 2));

    generateRandomOrdering(n);
}

void SeidelTriangulator::generateRandomOrdering(int n)
{
    chooseCursor = 1;
    generator.seed(seed);
    std::vector<int> work(static_cast<std::size_t>(n) + 1);
    std::iota(work.begin(), work.end(), 0);
    permutation.assign(static_cast<std::size_t>(n) + 1, 0);
    // Draws without repeats: work[k..n] holds the unused numbers. With n = 3 and r = 2 at k = 1,
    // segment 3 is taken and 1 moves into its slot, leaving 2 and 1.
    for (int k = 1; k <= n; ++k) {
        const int r = static_cast<int>(generator() % static_cast<std::uint32_t>(n - k + 1));
        permutation[static_cast<std::size_t>(k)] = work[static_cast<std::size_t>(k + r)];
        if (r != 0)
            work[static_cast<std::size_t>(k + r)] = work[static_cast<std::size_t>(k)];
    }
}

int SeidelTriangulator::chooseSegment()
{
    if (chooseCursor < 1 || chooseCursor > vertexCount)
        throw RunAborted{};
    return permutation[static_cast<std::size_t>(chooseCursor++)];
}

bool SeidelTriangulator::isPointInside(const Point& p) const
{
    if (!hasResult)
        return false;
    try {
        const Trapezoid& t = trap(locateEndpoint(p, p, 1));
        if (t.state != kValid || t.lseg <= 0 || t.rseg <= 0)
            return false;
        const Segment& right = seg(t.rseg);
        // The interior lies left of every contour edge, so a trapezoid is inside when its
        // right-hand segment runs upwards.
        return seidel::greaterOrEqual(right.end, right.start);
    } catch (const RunAborted&) {
        return false;
    }
}

}  // namespace math
