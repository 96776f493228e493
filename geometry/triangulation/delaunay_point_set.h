#pragma once

#include <vector>

#include "geometry/triangulation/delaunay_vertex.h"

// Sorting and measuring the point sets of the Delaunay module.
namespace math::delaunay {

// Sorts the keys ascending and applies every swap to the parallel index
// array too. Equal keys come out in no particular order. Arrays of different
// sizes are left as they are.
void quickSortWithIndex(std::vector<double>& keys, std::vector<int>& indices);

// The positions 0..size-1 of the keys, ordered by key.
std::vector<int> sortIndicesByKey(std::vector<double> keys);

// The positions of all points, nearest to p first.
std::vector<int> sortByDistance(const std::vector<DelaunayVertex>& points, const DelaunayVertex& p);

struct Box {
    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;

    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
};

// Of the first n points (as many as there are when n is larger); the zero
// box for none.
Box boundingBox(int n, const std::vector<DelaunayVertex>& points);

// Position of the point with the smallest x, then the smallest y, the first
// of equal ones, among the first n; -1 for none.
int leftmostPoint(int n, const std::vector<DelaunayVertex>& points);

}  // namespace math::delaunay
