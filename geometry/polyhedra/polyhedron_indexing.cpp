/*
 * Converts between polygons given as points and faces given as numbers into a shared point list,
 * and measures extents of either form. Merging goes through indexOfOrAppend, so equal points get
 * one number across polygons and across calls on the same list. Numbers outside the point list are
 * dropped without notice wherever indices are read.
 */
#include "geometry/polyhedra/polyhedron_indexing.h"

#include <algorithm>
#include <cstddef>

namespace math {
namespace geometry3D {
namespace {

bool isIndexOf(int i, const std::vector<Point>& points)
{
    return i >= 0 && static_cast<std::size_t>(i) < points.size();
}

// The number of the first point equal to p, appending p when there is none.
int indexOfOrAppend(const Point& p, std::vector<Point>& points)
{
    // The search is linear, so merging many points costs time that grows with the square of their
    // number.
    const auto it = std::find(points.begin(), points.end(), p);
    if (it != points.end())
        return static_cast<int>(it - points.begin());
    points.push_back(p);
    return static_cast<int>(points.size()) - 1;
}

}  // namespace

Extent pointsExtent(const std::vector<Point>& points)
{
    if (points.empty())
        return Extent();
    // Starting from a real point rather than the origin keeps the box from being stretched to
    // include (0, 0, 0).
    Point low = points.front();
    Point high = points.front();
    for (const Point& p : points) {
        low.set(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()));
        high.set(std::max(high.x(), p.x()), std::max(high.y(), p.y()), std::max(high.z(), p.z()));
    }
    return Extent(low, high);
}

Extent indexedPointsExtent(const std::vector<Point>& points, const std::vector<int>& indices)
{
    // A face with no valid number leaves picked empty and so gets the default Extent.
    std::vector<Point> picked;
    appendPointsByIndex(points, indices, picked);
    return pointsExtent(picked);
}

Extent facesExtent(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces)
{
    std::vector<Extent> extents;
    extents.reserve(faces.size());
    for (const std::vector<int>& face : faces)
        extents.push_back(indexedPointsExtent(points, face));
    return Extent::unionOf(extents);
}

void appendPointsByIndex(const std::vector<Point>& points, const std::vector<int>& indices, std::vector<Point>& out)
{
    // Dropped numbers leave no gap, so positions in out need not match positions in indices.
    for (int i : indices) {
        if (isIndexOf(i, points))
            out.push_back(points[static_cast<std::size_t>(i)]);
    }
}

void appendFacePoints(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                      std::vector<Point>& out)
{
    // A point shared by several faces is appended once for each; a cube with 8 points and 6
    // four-cornered faces gives 24.
    for (const std::vector<int>& face : faces)
        appendPointsByIndex(points, face, out);
}

int faceEdgesAsSegments(const std::vector<std::vector<Point>>& polygons, std::vector<Segment>& segments)
{
    for (const std::vector<Point>& polygon : polygons) {
        const std::size_t n = polygon.size();
        // The modulo adds the closing edge from the last point to the first. An empty polygon adds
        // nothing.
        for (std::size_t k = 0; k < n; ++k)
            segments.emplace_back(polygon[k], polygon[(k + 1) % n]);
    }
    return static_cast<int>(segments.size());
}

int indexPolygons(const std::vector<std::vector<Point>>& polygons, std::vector<Point>& outPoints,
                  std::vector<std::vector<int>>& outFaces)
{
    // The first pass enters the points and the second looks up their numbers. Triangles A B C and
    // C B D, put into empty lists, give four points and the faces 0 1 2 and 2 1 3.
    for (const std::vector<Point>& polygon : polygons) {
        for (const Point& p : polygon)
            indexOfOrAppend(p, outPoints);
    }
    for (const std::vector<Point>& polygon : polygons) {
        std::vector<int> face;
        face.reserve(polygon.size());
        for (const Point& p : polygon)
            face.push_back(indexOfOrAppend(p, outPoints));
        outFaces.push_back(std::move(face));
    }
    // This counts the polygons of this call, not the faces now in outFaces, which may have held
    // some before.
    return static_cast<int>(polygons.size());
}

void appendIndexedPolygons(const std::vector<std::vector<Point>>& polygons, std::vector<Point>& outPoints,
                           std::vector<std::vector<int>>& outFaces)
{
    // Unlike indexPolygons, this replaces the outputs and merges nothing: two triangles sharing an
    // edge give six points.
    outPoints.clear();
    outFaces.clear();
    for (const std::vector<Point>& polygon : polygons) {
        std::vector<int> face;
        face.reserve(polygon.size());
        for (const Point& p : polygon) {
            // The size before the push is the number the point will have.
            face.push_back(static_cast<int>(outPoints.size()));
            outPoints.push_back(p);
        }
        outFaces.push_back(std::move(face));
    }
}

void reindexFaceGroup(int g, const std::vector<Point>& points, const std::vector<std::vector<std::vector<int>>>& groups,
                      std::vector<Point>& outPoints, std::vector<std::vector<int>>& outFaces)
{
    // A group number out of range leaves both outputs as they were.
    if (g < 0 || static_cast<std::size_t>(g) >= groups.size())
        return;
    for (const std::vector<int>& face : groups[static_cast<std::size_t>(g)]) {
        std::vector<int> renumbered;
        renumbered.reserve(face.size());
        for (int i : face) {
            if (isIndexOf(i, points))
                renumbered.push_back(indexOfOrAppend(points[static_cast<std::size_t>(i)], outPoints));
        }
        // The face is added even if dropped numbers left it shorter or empty, so each face of the
        // group still yields one entry.
        outFaces.push_back(std::move(renumbered));
    }
}

}  // namespace geometry3D
}  // namespace math
