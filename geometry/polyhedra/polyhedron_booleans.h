#pragma once

#include <vector>

#include "geometry/values/point3d.h"

// Intersection, difference and union of two closed polyhedra given as shared
// points and faces (index lists). Every face of each solid is clipped against
// the other; the kept pieces share one point list and are grouped into
// shells connected through shared edges.
namespace math {
namespace geometry3D {

// a intersected with b (intersect true) or a minus b, as shells over
// outPoints; both outputs are replaced. Returns the number of shells.
int intersectOrSubtractPolyhedra(const std::vector<Point>& pointsA, const std::vector<std::vector<int>>& facesA,
                                 const std::vector<Point>& pointsB, const std::vector<std::vector<int>>& facesB,
                                 std::vector<Point>& outPoints, std::vector<std::vector<std::vector<int>>>& outShells,
                                 bool intersect);
int intersectPolyhedra(const std::vector<Point>& pointsA, const std::vector<std::vector<int>>& facesA,
                       const std::vector<Point>& pointsB, const std::vector<std::vector<int>>& facesB,
                       std::vector<Point>& outPoints, std::vector<std::vector<std::vector<int>>>& outShells);
int subtractPolyhedra(const std::vector<Point>& pointsA, const std::vector<std::vector<int>>& facesA,
                      const std::vector<Point>& pointsB, const std::vector<std::vector<int>>& facesB,
                      std::vector<Point>& outPoints, std::vector<std::vector<std::vector<int>>>& outShells);

// a united with b: the faces of a outside b and of b outside a; outFaces
// receives the first shell, outPoints every point kept. Both are replaced.
// Returns the number of faces in outFaces; 0 with both outputs empty when
// nothing is left.
int unitePolyhedra(const std::vector<Point>& pointsA, const std::vector<std::vector<int>>& facesA,
                   const std::vector<Point>& pointsB, const std::vector<std::vector<int>>& facesB,
                   std::vector<Point>& outPoints, std::vector<std::vector<int>>& outFaces);

}  // namespace geometry3D
}  // namespace math
