/*
 * Orders points by a key and finds their extent. The sort moves keys and positions together, so
 * the points themselves stay in place and callers receive a list of positions. sortByDistance
 * works out its keys and leaves the rest to sortIndicesByKey, while boundingBox and leftmostPoint
 * scan the first points directly, with n limited to those present.
 */
#include "geometry/triangulation/delaunay_point_set.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "geometry/triangulation/delaunay_angles.h"

namespace math::delaunay {

namespace {

int firstCount(int n, const std::vector<DelaunayVertex>& points)
{
    return std::clamp(n, 0, static_cast<int>(points.size()));
}

// Middle element as pivot, Hoare partition. Recursing into the smaller part
// and looping over the larger keeps the stack shallow on any input.
void quickSortRange(std::vector<double>& keys, std::vector<int>& indices, int lo, int hi)
{
    while (lo < hi) {
        const double pivot = keys[lo + (hi - lo) / 2];
        int i = lo;
        int j = hi;
        while (i <= j) {
            // Neither scan needs a bounds check: the pivot value, and later the elements already
            // swapped, stop it.
            while (keys[i] < pivot)
                ++i;
            while (keys[j] > pivot)
                --j;
            if (i <= j) {
                std::swap(keys[i], keys[j]);
                std::swap(indices[i], indices[j]);
                // Both ends move on even after swapping equal keys; otherwise two keys equal to
                // the pivot would be swapped for ever.
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            quickSortRange(keys, indices, lo, j);
            lo = i;
        } else {
            quickSortRange(keys, indices, i, hi);
            hi = j;
        }
    }
}

}  // namespace

void quickSortWithIndex(std::vector<double>& keys, std::vector<int>& indices)
{
    if (keys.size() != indices.size() || keys.size() < 2)
        return;
    // A NaN key would let the partition scans run off the array.
    for (double& key : keys)
        if (key != key)
            key = 0.0;
    quickSortRange(keys, indices, 0, static_cast<int>(keys.size()) - 1);
}

// The keys are a copy, so the caller can still look its own up by position, as convexHull does for
// its ties. Keys 3, 1, 2 give 1, 2, 0.
std::vector<int> sortIndicesByKey(std::vector<double> keys)
{
    std::vector<int> indices(keys.size());
    std::iota(indices.begin(), indices.end(), 0);
    quickSortWithIndex(keys, indices);
    return indices;
}

std::vector<int> sortByDistance(const std::vector<DelaunayVertex>& points, const DelaunayVertex& p)
{
    std::vector<double> distances(points.size());
    // When p is itself one of several distinct points, its distance 0 puts it first, which is why
    // firstNeighbour begins with entry 1.
    for (std::size_t i = 0; i < points.size(); ++i)
        distances[i] = distance(p, points[i]);
    return sortIndicesByKey(std::move(distances));
}

Box boundingBox(int n, const std::vector<DelaunayVertex>& points)
{
    const int count = firstCount(n, points);
    Box box;
    if (count == 0)
        return box;
    // Starting from the first point rather than from zeros keeps the origin out of a box that does
    // not reach it.
    box.xmin = box.xmax = points[0].x;
    box.ymin = box.ymax = points[0].y;
    for (int i = 1; i < count; ++i) {
        box.xmin = std::min(box.xmin, points[i].x);
        box.xmax = std::max(box.xmax, points[i].x);
        box.ymin = std::min(box.ymin, points[i].y);
        box.ymax = std::max(box.ymax, points[i].y);
    }
    return box;
}

int leftmostPoint(int n, const std::vector<DelaunayVertex>& points)
{
    const int count = firstCount(n, points);
    if (count == 0)
        return -1;
    int best = 0;
    for (int i = 1; i < count; ++i) {
        const DelaunayVertex& q = points[i];
        // Strict comparisons keep the earliest of equal points.
        if (q.x < points[best].x || (q.x == points[best].x && q.y < points[best].y))
            best = i;
    }
    return best;
}

}  // namespace math::delaunay
