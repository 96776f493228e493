#pragma once

#include <vector>

#include "geometry/polygons/index_edges.h"
#include "geometry/values/point3d.h"

// The steps of the planar face builder on points in space: merging edge
// sets, tracing the closed faces, simplifying each face and compacting the
// points. Faces are edge sets read through their first numbers.
namespace math {
namespace geometry3D {

// A's edges followed by B's, zero-length edges dropped and overlapping
// collinear edges joined into one; edges that only touch stay apart.
geometry2D::IndexEdges mergeEdgeSets(const std::vector<Point>& points, const geometry2D::IndexEdges& a,
                                     const geometry2D::IndexEdges& b);

// The closed loops of an undirected edge set, shortest first from each start
// edge; the edges of every face found leave the set. Faces hold their points
// in the first numbers and 0 in every second.
std::vector<geometry2D::IndexEdges> extractLoops(geometry2D::IndexEdges& edges, const std::vector<Point>& points);

// In place on a closed face: drops repeated vertices and those where the face
// runs straight on (judged in x-y) or doubles back. A face that keeps fewer
// than two corners is emptied.
void simplifyIndexPath(geometry2D::IndexEdges& face, const std::vector<Point>& points);

// Drops the points no face names by a first number and renumbers the faces'
// first numbers (second numbers are left alone).
void removeUnreferencedPoints(std::vector<Point>& points, std::vector<geometry2D::IndexEdges>& faces);

}  // namespace geometry3D
}  // namespace math
