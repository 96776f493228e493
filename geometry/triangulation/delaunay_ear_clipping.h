#pragma once

#include <vector>

#include "geometry/triangulation/delaunay_vertex.h"

// The ear clipper that fills the pockets between the Delaunay triangles and
// the convex hull, with the exact predicates it is built on. A ring is a
// polygon given counter-clockwise, closed implicitly; positions in a ring are
// taken modulo its size.
namespace math::delaunay {

// 1 counter-clockwise ((p2 - p1) x (p3 - p1) > 0), 2 clockwise, 0 collinear.
int orientation(const DelaunayVertex& p1, const DelaunayVertex& p2, const DelaunayVertex& p3);

// a-b and c-d cross at one point inside both; touching does not count.
bool segmentsCrossProperly(const DelaunayVertex& a, const DelaunayVertex& b,
                           const DelaunayVertex& c, const DelaunayVertex& d);

// p lies on the segment a-b, its ends included.
bool pointOnSegment(const DelaunayVertex& a, const DelaunayVertex& b, const DelaunayVertex& p);

// Crossing or touching.
bool segmentsIntersect(const DelaunayVertex& a, const DelaunayVertex& b,
                       const DelaunayVertex& c, const DelaunayVertex& d);

// The segment between ring positions a and b crosses no edge of the ring
// that shares no end with it.
bool diagonalCrossesNoEdge(const std::vector<DelaunayVertex>& ring, int a, int b);

// The segment from ring position a to b starts into the polygon's inside.
bool diagonalInCone(const std::vector<DelaunayVertex>& ring, int a, int b);

bool isDiagonal(const std::vector<DelaunayVertex>& ring, int a, int b);

void reverseVertices(std::vector<DelaunayVertex>& vertices);

// Mode 1 keeps the first vertex in place and reverses the rest, so the ring
// keeps its start; any other mode reverses the whole list.
void reversePolygon(std::vector<DelaunayVertex>& vertices, int mode);

// Cuts off ears until a triangle is left. Each ear is appended as (next id,
// the vertices' index fields); false when the ring has fewer than three
// vertices or no ear can be found (the ring is not a simple polygon), with
// the ears found so far kept.
bool clipEars(std::vector<DelaunayVertex> ring, std::vector<TriangleRecord>& triangles);
bool triangulateByEars(const std::vector<DelaunayVertex>& ring, std::vector<TriangleRecord>& triangles);

}  // namespace math::delaunay
