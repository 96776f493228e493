/*
 * Rebuilds closed polygons from loose segments by working on point numbers instead of coordinates.
 * End points are pooled without duplicates, segments become index pairs into that pool, loops are
 * extracted, oriented and simplified, holes are bridged into their faces, and the numbers are
 * turned back into points. A face means something only together with the point list it indexes, so
 * a step that changes the list has to renumber the faces too. Orientation and containment are
 * judged in x-y, which is why the tilted-plane variant maps its segments first.
 */
#include "geometry/polygons/polygons_from_segments3d.h"

#include <algorithm>
#include <cstddef>

#include "geometry/polygons/face_building.h"
#include "geometry/values/point_lists.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry3D {
namespace {

int firstEqualIndex(const Point& p, const std::vector<Point>& points)
{
    const auto it = std::find(points.begin(), points.end(), p);
    return static_cast<int>(it - points.begin());
}

// Checks first numbers only, since the face functions here read no vertex from a second number. It
// rejects negatives and also the points.size() that firstEqualIndex gives for a missing point.
bool namesPoints(const geometry2D::IndexEdges& face, const std::vector<Point>& points)
{
    return std::all_of(face.begin(), face.end(), [&](const geometry2D::IndexEdge& e) {
        return e.first >= 0 && static_cast<std::size_t>(e.first) < points.size();
    });
}

// Indexes unchecked: the face must have passed namesPoints and k must be below its size.
const Point& vertexOf(const geometry2D::IndexEdges& face, std::size_t k, const std::vector<Point>& points)
{
    return points[static_cast<std::size_t>(face[k].first)];
}

}  // namespace

std::vector<Point> segmentEndPoints(const std::vector<Segment>& segments)
{
    std::vector<Point> ends;
    ends.reserve(segments.size() * 2);
    for (const Segment& s : segments) {
        ends.push_back(s.start);
        ends.push_back(s.end);
    }
    removeDuplicatePoints(ends);
    return ends;
}

// Segments that touch end up sharing a number, which is what lets loops be followed by index. For
// (0,0)-(10,0) and (10,0)-(10,10) the pool holds three points and the pairs are {0,1} and {1,2}.
geometry2D::IndexEdges segmentsToIndexEdges(const std::vector<Segment>& segments, const std::vector<Point>& points)
{
    geometry2D::IndexEdges edges;
    edges.reserve(segments.size());
    for (const Segment& s : segments)
        edges.emplace_back(firstEqualIndex(s.start, points), firstEqualIndex(s.end, points));
    return edges;
}

void orientIndexedPolygons(std::vector<geometry2D::IndexEdges>& faces, const std::vector<Point>& points,
                           int orientation)
{
    for (geometry2D::IndexEdges& face : faces) {
        // Reversing the order of the pairs without swapping their numbers is enough, because the
        // contour is read from the first numbers.
        if (geometry2D::polygonOrientationIndexed(face, points) != orientation)
            std::reverse(face.begin(), face.end());
    }
}

void simplifyFaces(std::vector<geometry2D::IndexEdges>& faces, const std::vector<Point>& points)
{
    for (geometry2D::IndexEdges& face : faces)
        simplifyIndexPath(face, points);
}

void compactFacePoints(std::vector<geometry2D::IndexEdges>& faces, std::vector<Point>& points)
{
    removeUnreferencedPoints(points, faces);
}

bool isFaceInsideFace(const geometry2D::IndexEdges& candidate, const geometry2D::IndexEdges& face,
                      const std::vector<Point>& points)
{
    if (!namesPoints(candidate, points))
        return false;
    // The test is strict, so a loop with a vertex on the face's outline does not count as inside
    // and stays a face of its own.
    return std::all_of(candidate.begin(), candidate.end(), [&](const geometry2D::IndexEdge& e) {
        return windingTestIndexed(points[static_cast<std::size_t>(e.first)], points, face) == -1;
    });
}

void bridgeHoleIntoFace(geometry2D::IndexEdges& outer, geometry2D::IndexEdges hole, const std::vector<Point>& points)
{
    if (outer.empty() || hole.empty() || !namesPoints(outer, points) || !namesPoints(hole, points))
        return;
    // With opposite senses the hole's area subtracts from the outer one. The hole is a by-value
    // copy, so turning and rotating it leaves the caller's face alone.
    if (geometry2D::polygonOrientationIndexed(outer, points) == geometry2D::polygonOrientationIndexed(hole, points))
        std::reverse(hole.begin(), hole.end());

    std::size_t bestOuter = 0;
    std::size_t bestHole = 0;
    double best = (vertexOf(hole, 0, points) - vertexOf(outer, 0, points)).length();
    for (std::size_t i = 0; i < outer.size(); ++i) {
        for (std::size_t j = 0; j < hole.size(); ++j) {
            const double d = (vertexOf(hole, j, points) - vertexOf(outer, i, points)).length();
            if (d < best) {
                best = d;
                bestOuter = i;
                bestHole = j;
            }
        }
    }
    // Both contours are rotated to start at the chosen vertices, so the bridge can be made by
    // appending alone.
    std::rotate(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(bestOuter), outer.end());
    std::rotate(hole.begin(), hole.begin() + static_cast<std::ptrdiff_t>(bestHole), hole.end());

    // Round the outer contour back to its first vertex, over the bridge,
    // round the hole and back over the same bridge.
    const geometry2D::IndexEdge outerStart = outer.front();
    const geometry2D::IndexEdge holeStart = hole.front();
    // An outer face and a hole of four corners each give 4 + 1 + 4 + 1 = 10 entries. The way back
    // over the bridge is the implied closing step from the last entry to the first.
    outer.push_back(outerStart);
    outer.insert(outer.end(), hole.begin(), hole.end());
    outer.push_back(holeStart);
}

int mergeHoles(std::vector<geometry2D::IndexEdges>& faces, const std::vector<Point>& points)
{
    for (std::size_t i = 0; i < faces.size(); ++i) {
        std::size_t j = i + 1;
        while (j < faces.size()) {
            if (isFaceInsideFace(faces[j], faces[i], points)) {
                bridgeHoleIntoFace(faces[i], faces[j], points);
                // j is not advanced, because after the erase it already names the next face.
                faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(j));
            } else if (isFaceInsideFace(faces[i], faces[j], points)) {
                bridgeHoleIntoFace(faces[j], faces[i], points);
                faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(i));
                // The erase moved another face into slot i, so its comparisons start afresh. For
                // {hole, outer} the outer face takes in the hole, moves to slot 0, and the scan
                // ends with one face.
                j = i + 1;
            } else {
                ++j;
            }
        }
    }
    return static_cast<int>(faces.size());
}

std::vector<std::vector<Point>> loopsToPoints(const std::vector<geometry2D::IndexEdges>& faces,
                                              const std::vector<Point>& points)
{
    std::vector<std::vector<Point>> polygons;
    polygons.reserve(faces.size());
    for (const geometry2D::IndexEdges& face : faces) {
        std::vector<Point> polygon;
        polygon.reserve(face.size());
        for (const geometry2D::IndexEdge& e : face) {
            if (e.first >= 0 && static_cast<std::size_t>(e.first) < points.size())
                polygon.push_back(points[static_cast<std::size_t>(e.first)]);
        }
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

std::vector<std::vector<Point>> polygonsFromSegments(const std::vector<Segment>& segments, int orientation)
{
    std::vector<Point> points = segmentEndPoints(segments);
    geometry2D::IndexEdges edges = segmentsToIndexEdges(segments, points);
    edges = mergeEdgeSets(points, edges, geometry2D::IndexEdges());
    // Edges that close no loop stay behind in edges and are ignored from here on.
    std::vector<geometry2D::IndexEdges> faces = extractLoops(edges, points);
    orientIndexedPolygons(faces, points, orientation);
    simplifyFaces(faces, points);
    // A face that simplification left with fewer than three corners encloses
    // nothing; kept, it would count as lying inside every face and be
    // bridged in as a slit.
    faces.erase(std::remove_if(faces.begin(), faces.end(),
                               [](const geometry2D::IndexEdges& face) { return face.size() < 3; }),
                faces.end());
    mergeHoles(faces, points);
    // Renumbers the faces along with the points, so the two must be passed on as a pair.
    removeUnreferencedPoints(points, faces);
    return loopsToPoints(faces, points);
}

std::vector<std::vector<Point>> polygonsFromSegmentsInPlane(std::vector<Segment> segments, const Affine& toPlane,
                                                            int orientation)
{
    // The segments are a by-value copy, so mapping them in place does not reach the caller's list.
    for (Segment& s : segments) {
        s.start *= toPlane;
        s.end *= toPlane;
    }
    std::vector<std::vector<Point>> polygons = polygonsFromSegments(segments, orientation);
    const Affine back = toPlane.inverse();
    for (std::vector<Point>& polygon : polygons)
        transformPoints3D(polygon, back);
    return polygons;
}

}  // namespace geometry3D
}  // namespace math
