/*
 * Builds prisms by sweeping a list of base points along an offset. The base points and their moved
 * copies go into one list, so point n + i is the copy of point i, and the faces are pure index
 * arithmetic on that layout. extrudePolygon understands several contours in one list and turns its
 * caps to suit the offset. The two shaded forms share shadedPrism, which takes the base as one
 * closed ring and gives each face corner a normal number as well.
 */
#include "geometry/polyhedra/polyhedron.h"

#include <algorithm>
#include <cstddef>

#include "geometry/polygons/contour_nesting.h"
#include "geometry/polygons/polygon3d.h"

namespace math {
namespace geometry3D {

namespace {

// The size is tested first, so a base with fewer than three points never reaches polygonNormal.
bool hasArea(const std::vector<Point>& base) { return base.size() >= 3 && polygonNormal(base) != Vector(); }

// From 7 with count 4 and step -1 this gives 7, 6, 5, 4, the top cap of a four-point base.
std::vector<int> indexRange(int from, int count, int step)
{
    std::vector<int> face;
    face.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        face.push_back(from + k * step);
    return face;
}

// Base points followed by the same points moved by offset.
std::vector<Point> prismPoints(const std::vector<Point>& base, const Vector& offset)
{
    std::vector<Point> points(base);
    points.reserve(2 * base.size());
    for (const Point& p : base)
        points.push_back(p + offset);
    return points;
}

ShadedPolyhedron shadedPrism(const std::vector<Point>& base, const Vector& offset, bool radial,
                             const Point& centre)
{
    ShadedPolyhedron solid;
    if (!hasArea(base))
        return solid;
    const int n = static_cast<int>(base.size());
    // Unit vector times length can differ from the raw offset by rounding, so these points need
    // not match those of extrudePolygon bit for bit.
    solid.points = prismPoints(base, offset.getNormalized() * offset.length());

    for (int i = 0; i < n; ++i) {
        if (radial) {
            solid.normals.push_back((base[static_cast<std::size_t>(i)] - centre).getNormalized());
        } else {
            const Vector e = base[static_cast<std::size_t>((i + 1) % n)] - base[static_cast<std::size_t>(i)];
            solid.normals.push_back(Vector(-e.y, e.x, e.z).getNormalized());
        }
    }
    for (int i = 0; i < n; ++i) {
        const int c = (i + 1) % n;
        const int startNormal = i;
        // In the radial form both ends of a wall carry the normal of their own base point, so
        // neighbouring walls share normals along their common edge; in the flat form the whole
        // wall uses the normal of edge i.
        const int endNormal = radial ? c : i;
        solid.faces.push_back({{i, startNormal}, {n + i, startNormal}, {n + c, endNormal}, {c, endNormal}});
    }

    // The number is read before the push, so it is the index the new normal is about to get.
    const int down = static_cast<int>(solid.normals.size());
    solid.normals.push_back(Vector(0.0, 0.0, -1.0));
    std::vector<std::pair<int, int>> bottom;
    for (int i = 0; i < n; ++i)
        bottom.emplace_back(i, down);
    solid.faces.push_back(std::move(bottom));

    const int up = static_cast<int>(solid.normals.size());
    solid.normals.push_back(Vector(0.0, 0.0, 1.0));
    std::vector<std::pair<int, int>> top;
    for (int i = 0; i < n; ++i)
        top.emplace_back(2 * n - 1 - i, up);
    solid.faces.push_back(std::move(top));
    return solid;
}

}  // namespace

Polyhedron extrudePolygon(const std::vector<Point>& base, const Vector& offset)
{
    Polyhedron solid;
    if (!hasArea(base))
        return solid;
    const int n = static_cast<int>(base.size());
    solid.points = prismPoints(base, offset);

    // A repeat of a contour's first point closes that contour; the edge from
    // there to the next contour's first point is no wall of the solid.
    bool contourStarts = true;
    Point contourFirst;
    for (int i = 0; i < n; ++i) {
        // For the base A B C A D E F D, walls start at 0, 1, 2 and 4, 5, 6; the repeats at 3 and 7
        // only close their contours. A base without a repeat is closed by the wrap from n - 1 to
        // 0.
        const int c = (i + 1) % n;
        const Point& p = base[static_cast<std::size_t>(i)];
        if (contourStarts) {
            contourFirst = p;
            contourStarts = false;
        } else if (p == contourFirst) {
            contourStarts = true;
            continue;
        }
        solid.faces.push_back({i, n + i, n + c, c});
    }

    const Vector direction = offset.getNormalized();
    std::vector<int> bottom = indexRange(0, n, 1);
    // By the contours alone: the steps between them may fence more area than
    // the contours themselves, the other way round.
    if (bridgedPolygonNormal(pointsByIndex(bottom, solid.points)).dot(direction) < 0.0)
        std::reverse(bottom.begin(), bottom.end());
    std::vector<int> top = indexRange(2 * n - 1, n, -1);
    // The test is the mirror of the one for the bottom, so the caps end up facing opposite ways. A
    // dot product of exactly zero leaves either cap in its initial order.
    if (bridgedPolygonNormal(pointsByIndex(top, solid.points)).dot(direction) > 0.0)
        std::reverse(top.begin(), top.end());
    solid.faces.push_back(std::move(bottom));
    solid.faces.push_back(std::move(top));
    return solid;
}

ShadedPolyhedron extrudePolygonFlatShaded(const std::vector<Point>& base, const Vector& offset)
{
    return shadedPrism(base, offset, false, Point());
}

ShadedPolyhedron extrudePolygonRadialShaded(const std::vector<Point>& base, const Vector& offset,
                                            const Point& centre)
{
    return shadedPrism(base, offset, true, centre);
}

}  // namespace geometry3D
}  // namespace math
