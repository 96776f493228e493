#pragma once

#include <utility>
#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"

namespace math {

// Pointer to one of the coordinate getters x, y or z of a model-space point.
using CoordinateGetter = double (geometry3D::Point::*)() const;

// Extremes of one coordinate over a list; the first point starts and a later
// one replaces it only when strictly beyond. An empty list gives 0.
double minCoordinate(const std::vector<geometry3D::Point>& points, CoordinateGetter getter);
double maxCoordinate(const std::vector<geometry3D::Point>& points, CoordinateGetter getter);

inline double minX(const std::vector<geometry3D::Point>& p) { return minCoordinate(p, &geometry3D::Point::x); }
inline double minY(const std::vector<geometry3D::Point>& p) { return minCoordinate(p, &geometry3D::Point::y); }
inline double minZ(const std::vector<geometry3D::Point>& p) { return minCoordinate(p, &geometry3D::Point::z); }
inline double maxX(const std::vector<geometry3D::Point>& p) { return maxCoordinate(p, &geometry3D::Point::x); }
inline double maxY(const std::vector<geometry3D::Point>& p) { return maxCoordinate(p, &geometry3D::Point::y); }
inline double maxZ(const std::vector<geometry3D::Point>& p) { return maxCoordinate(p, &geometry3D::Point::z); }

// Coordinates rounded in place by math::round. The plane point's weight
// becomes 1, the model-space point's weight is kept.
void roundPoint2D(geometry2D::Point& p, unsigned decimals);
void roundPoint3D(geometry3D::Point& p, unsigned decimals);
void roundPoints2D(std::vector<geometry2D::Point>& points, unsigned decimals);
void roundPoints3D(std::vector<geometry3D::Point>& points, unsigned decimals);

// Every point multiplied in place, keeping its weight.
void transformPoints3D(std::vector<geometry3D::Point>& points, const geometry3D::Affine& m);

// Transforms the points that face `face` refers to, once per reference (a
// point listed twice moves twice). Indices outside the lists are skipped.
void transformFacePoints(std::vector<geometry3D::Point>& points, const std::vector<std::vector<int>>& faces,
                         int face, const geometry3D::Affine& m);
// Faces whose entries are pairs with the vertex index first.
void transformFacePoints(std::vector<geometry3D::Point>& points,
                         const std::vector<std::vector<std::pair<int, int>>>& faces, int face,
                         const geometry3D::Affine& m);

namespace geometry3D {

// Keeps a point only when it differs (point equality, kPointTolerance per
// coordinate) from every point kept before it; order kept.
void removeDuplicatePoints(std::vector<Point>& points);

}  // namespace geometry3D
}  // namespace math
