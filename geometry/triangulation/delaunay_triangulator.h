#pragma once

#include <vector>

#include "geometry/triangulation/delaunay_vertex.h"

// The steps of one Delaunay triangulation, in the order the driver
// (delaunay.h) runs them. The point vector holds the n input points followed
// by the frame points; every input point is connected to its Delaunay
// neighbours among all of them, so the frame points close the outer fans.
namespace math::delaunay {

// One row of ints per point: in the neighbour table row p holds p itself,
// then its Delaunay neighbours clockwise; in the incidence table row p holds
// the ids of the triangles that touch p. A row's size is its count.
using IndexTable = std::vector<std::vector<int>>;

int framePointCount();  // 12

// count empty rows; false for a negative count.
bool clearTable(int count, IndexTable& table);

// Appends the 12 frame points, numbered n..n+11, on a box twice as wide and
// twice as high as that of the first n points, around the same centre.
// False when n is not a count of points in the vector.
bool addFramePoints(int n, std::vector<DelaunayVertex>& points);

// Positions 0..n-1 in the order they are connected: cell by cell of a grid
// over the points, rows from the bottom, cells from the left, input order
// within a cell, so that each point is connected near the one before.
// Points on one vertical or horizontal line have no grid and keep input
// order, as do points that are not all finite. False when n is not a count of points in the vector or memory ran
// out.
bool gridOrder(int n, const std::vector<DelaunayVertex>& points, std::vector<int>& order);

// Builds the neighbour row of point p and records the triangles it makes
// that no earlier point has recorded (clockwise, p first). Returns the
// number of entries in the row; -1 when p or the tables do not fit the
// points or memory ran out.
int connectPoint(int p, const std::vector<DelaunayVertex>& points, IndexTable& neighbours,
                 IndexTable& incidence, std::vector<TriangleRecord>& triangles);

// Replaces output with the triangles whose three positions all map to input
// numbers below nInput, as (id, mapped a, mapped b, mapped c).
bool collectTriangles(int nInput, const std::vector<int>& indexMap,
                      const std::vector<TriangleRecord>& triangleList,
                      std::vector<TriangleRecord>& output);

}  // namespace math::delaunay
