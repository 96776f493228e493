#pragma once

#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/polygons/index_edges.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

// The planar face builder: closed polygons rebuilt from a loose list of
// segments, with holes joined to the faces around them by bridges. It works
// in x-y; callers map segments of a tilted plane into z = 0 first. Faces are
// index pairs read through their first numbers.
namespace math {
namespace geometry3D {

// The closed polygons the segments bound, each turned to the orientation
// (+1 counter-clockwise, -1 clockwise seen from +z), holes bridged into the
// faces that hold them. Empty when the segments close no face.
std::vector<std::vector<Point>> polygonsFromSegments(const std::vector<Segment>& segments, int orientation);

// polygonsFromSegments for segments lying in a tilted plane: they are mapped
// into z = 0 by toPlane, closed into polygons there (orientation as seen in
// that frame) and the polygons mapped back.
std::vector<std::vector<Point>> polygonsFromSegmentsInPlane(std::vector<Segment> segments, const Affine& toPlane,
                                                            int orientation);

// Start and end of every segment in list order, the first of every group of
// equal points (1e-5) kept.
std::vector<Point> segmentEndPoints(const std::vector<Segment>& segments);

// For every segment (first point equal to its start, first equal to its end);
// a point not found gets the point count.
geometry2D::IndexEdges segmentsToIndexEdges(const std::vector<Segment>& segments, const std::vector<Point>& points);

// Reverses every face whose x-y orientation is not the requested one (so a
// degenerate face, orientation 0, is reversed unless 0 is requested).
void orientIndexedPolygons(std::vector<geometry2D::IndexEdges>& faces, const std::vector<Point>& points,
                           int orientation);

// simplifyIndexPath on every face.
void simplifyFaces(std::vector<geometry2D::IndexEdges>& faces, const std::vector<Point>& points);

// removeUnreferencedPoints with its arguments the other way round.
void compactFacePoints(std::vector<geometry2D::IndexEdges>& faces, std::vector<Point>& points);

// Every vertex of the candidate lies strictly inside the face (x-y winding);
// an empty candidate counts as inside.
bool isFaceInsideFace(const geometry2D::IndexEdges& candidate, const geometry2D::IndexEdges& face,
                      const std::vector<Point>& points);

// Joins every face lying inside another into it by a bridge and erases it;
// returns the number of faces left.
int mergeHoles(std::vector<geometry2D::IndexEdges>& faces, const std::vector<Point>& points);

// Appends the hole to the outer face through a two-way bridge between their
// closest vertices (the first closest pair in scan order); the hole runs
// against the outer face's sense. A face naming no point, or an empty one,
// leaves the outer face as it is.
void bridgeHoleIntoFace(geometry2D::IndexEdges& outer, geometry2D::IndexEdges hole, const std::vector<Point>& points);

// One polygon per face: the points of its first numbers in order (numbers
// naming no point are skipped).
std::vector<std::vector<Point>> loopsToPoints(const std::vector<geometry2D::IndexEdges>& faces,
                                              const std::vector<Point>& points);

}  // namespace geometry3D
}  // namespace math
