#include "geometry/triangulation/ear_clipping.h"

#include <cstddef>

namespace math {
namespace geometry2D {

namespace {

double cross(const Point& a, const Point& b, const Point& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// p inside or on the counter-clockwise triangle abc.
bool inTriangle(const Point& p, const Point& a, const Point& b, const Point& c)
{
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

}  // namespace

bool clipEars(const std::vector<Point>& outline, std::vector<int>& triangles)
{
    const std::size_t n = outline.size();
    if (n < 3)
        return false;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % n];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // The ring is walked counter-clockwise.
    std::vector<int> ring(n);
    for (std::size_t i = 0; i < n; ++i)
        ring[i] = static_cast<int>(twiceArea >= 0.0 ? i : n - 1 - i);

    const std::size_t oldSize = triangles.size();
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        // A strictly convex corner with no other point of the ring in or on
        // its triangle is an ear. A point on the triangle's edge (the far
        // side of a notch touching it) would leave a sliver across the notch.
        // Straight corners are cut last: each leaves a triangle of no area.
        std::size_t ear = m;
        for (int pass = 0; pass < 2 && ear == m; ++pass) {
            for (std::size_t k = 0; k < m && ear == m; ++k) {
                const Point& a = outline[static_cast<std::size_t>(ring[(k + m - 1) % m])];
                const Point& b = outline[static_cast<std::size_t>(ring[k])];
                const Point& c = outline[static_cast<std::size_t>(ring[(k + 1) % m])];
                const double turn = cross(a, b, c);
                if (pass == 0 ? !(turn > 0.0) : !(turn >= 0.0))
                    continue;
                bool empty = true;
                for (std::size_t j = 0; j < m && empty; ++j) {
                    if (j == k || j == (k + m - 1) % m || j == (k + 1) % m)
                        continue;
                    const Point& p = outline[static_cast<std::size_t>(ring[j])];
                    // Another point where a corner lies is the same corner met again.
                    if ((p.x == a.x && p.y == a.y) || (p.x == c.x && p.y == c.y))
                        continue;
                    empty = !(turn > 0.0 ? inTriangle(p, a, b, c) : false);
                }
                if (empty)
                    ear = k;
            }
        }
        if (ear == m) {
            triangles.resize(oldSize);
            return false;
        }
        triangles.push_back(ring[(ear + 1) % m]);
        triangles.push_back(ring[ear]);
        triangles.push_back(ring[(ear + m - 1) % m]);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles.push_back(ring[2]);
    triangles.push_back(ring[1]);
    triangles.push_back(ring[0]);
    return true;
}

}  // namespace geometry2D
}  // namespace math
