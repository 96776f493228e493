/*
 * Combines two solids by clipping the faces of each against the other and choosing which side to
 * keep. The pieces from both passes are numbered into the same outPoints, which lets
 * groupFacesIntoShells work on index lists alone. Intersection and difference return the shells as
 * they are grouped, while the union hands back just the first one.
 */
#include "geometry/polyhedra/polyhedron_booleans.h"

#include <algorithm>
#include <cstddef>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polyhedra/polyhedron_clipping.h"
#include "geometry/polyhedra/polyhedron_shells.h"

namespace math {
namespace geometry3D {
namespace {

using Faces = std::vector<std::vector<int>>;

// Every face of the first solid clipped against the second, appended.
void clipFaces(const std::vector<Point>& points, const Faces& faces, const std::vector<Point>& byPoints,
               const Faces& byFaces, std::vector<Point>& outPoints, Faces& outFaces, bool inside, bool skipCoplanar)
{
    for (std::size_t f = 0; f < faces.size(); ++f) {
        clipPolygonByPolyhedron(facePolygon(points, faces, static_cast<int>(f)), byPoints, byFaces, outPoints,
                                outFaces, inside, skipCoplanar);
    }
}

}  // namespace

int intersectOrSubtractPolyhedra(const std::vector<Point>& pointsA, const Faces& facesA,
                                 const std::vector<Point>& pointsB, const Faces& facesB,
                                 std::vector<Point>& outPoints, std::vector<Faces>& outShells, bool intersect)
{
    // The outputs are emptied before the inputs are read, so outPoints must not be the same vector
    // as pointsA or pointsB.
    outPoints.clear();
    outShells.clear();
    Faces faces;
    if (intersect) {
        clipFaces(pointsA, facesA, pointsB, facesB, outPoints, faces, true, false);
        // Only the second pass skips coplanar faces: where the solids share a face, the first pass
        // has already produced it, and a second copy would double it.
        clipFaces(pointsB, facesB, pointsA, facesA, outPoints, faces, true, true);
    } else {
        clipFaces(pointsA, facesA, pointsB, facesB, outPoints, faces, false, false);
        // The walls of the removed part face the other way in the result.
        Faces walls;
        // The walls stay in a list of their own so that only they are reversed, yet their points
        // go to the shared outPoints, so their numbers remain valid once they join faces.
        clipFaces(pointsB, facesB, pointsA, facesA, outPoints, walls, true, true);
        for (std::vector<int>& wall : walls) {
            std::reverse(wall.begin(), wall.end());
            faces.push_back(std::move(wall));
        }
    }
    groupFacesIntoShells(faces, outShells);
    return static_cast<int>(outShells.size());
}

int intersectPolyhedra(const std::vector<Point>& pointsA, const Faces& facesA, const std::vector<Point>& pointsB,
                       const Faces& facesB, std::vector<Point>& outPoints, std::vector<Faces>& outShells)
{
    return intersectOrSubtractPolyhedra(pointsA, facesA, pointsB, facesB, outPoints, outShells, true);
}

int subtractPolyhedra(const std::vector<Point>& pointsA, const Faces& facesA, const std::vector<Point>& pointsB,
                      const Faces& facesB, std::vector<Point>& outPoints, std::vector<Faces>& outShells)
{
    return intersectOrSubtractPolyhedra(pointsA, facesA, pointsB, facesB, outPoints, outShells, false);
}

int unitePolyhedra(const std::vector<Point>& pointsA, const Faces& facesA, const std::vector<Point>& pointsB,
                   const Faces& facesB, std::vector<Point>& outPoints, Faces& outFaces)
{
    outPoints.clear();
    outFaces.clear();
    Faces faces;
    clipFaces(pointsA, facesA, pointsB, facesB, outPoints, faces, false, false);
    clipFaces(pointsB, facesB, pointsA, facesA, outPoints, faces, false, false);
    std::vector<Faces> shells;
    groupFacesIntoShells(faces, shells);
    if (shells.empty()) {
        // outFaces is still empty from the start; clearing the points as well keeps the two
        // outputs consistent.
        outPoints.clear();
        return 0;
    }
    // outPoints is not trimmed to this shell, so it may hold points that no face in outFaces uses.
    outFaces = std::move(shells.front());
    return static_cast<int>(outFaces.size());
}

}  // namespace geometry3D
}  // namespace math
