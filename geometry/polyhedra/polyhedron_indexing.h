#pragma once

#include <vector>

#include "geometry/values/extent.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

// Extents of indexed solids and the conversions between lists of polygons
// and the indexed form (shared points, faces as index lists). Indices that
// name no point are passed over everywhere.
namespace math {
namespace geometry3D {

// The box of the smallest and largest coordinates; the zero extent for no
// points.
Extent pointsExtent(const std::vector<Point>& points);
Extent indexedPointsExtent(const std::vector<Point>& points, const std::vector<int>& indices);
// The union of every face's extent.
Extent facesExtent(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces);

void appendPointsByIndex(const std::vector<Point>& points, const std::vector<int>& indices, std::vector<Point>& out);
void appendFacePoints(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                      std::vector<Point>& out);

// Appends every edge of every polygon (closing edges included); returns the
// size of the segment list.
int faceEdgesAsSegments(const std::vector<std::vector<Point>>& polygons, std::vector<Segment>& segments);

// Appends the points not yet in outPoints (1e-5), then one face per polygon
// naming the first equal point of each vertex; returns the number of
// polygons.
int indexPolygons(const std::vector<std::vector<Point>>& polygons, std::vector<Point>& outPoints,
                  std::vector<std::vector<int>>& outFaces);

// Replaces outPoints and outFaces by the polygons' points in order, unmerged,
// and one face of consecutive indices per polygon.
void appendIndexedPolygons(const std::vector<std::vector<Point>>& polygons, std::vector<Point>& outPoints,
                           std::vector<std::vector<int>>& outFaces);

// Appends every face of group g re-expressed over outPoints, whose points are
// looked up (first equal point) and appended when missing. Nothing for a
// group out of range.
void reindexFaceGroup(int g, const std::vector<Point>& points, const std::vector<std::vector<std::vector<int>>>& groups,
                      std::vector<Point>& outPoints, std::vector<std::vector<int>>& outFaces);

}  // namespace geometry3D
}  // namespace math
