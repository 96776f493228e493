#pragma once
// Small point constructions the parametric shapes share.
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace logic_model {
namespace roof_shape_geometry {

inline constexpr double kPi = 3.141592653589793;
// Width and inset checks of the shapes: equal within this counts as reaching.
inline constexpr double kShapeTolerance = 1e-5;

inline double toRadians(int degrees) { return degrees * kPi / 180.0; }

// Direction from one point to another, of unit length.
inline math::geometry3D::Vector unit(const math::geometry3D::Point& from, const math::geometry3D::Point& to)
{
    return (to - from).getNormalized();
}

using math::geometry3D::midpoint;

inline math::geometry3D::Point atHeight(math::geometry3D::Point p, double y)
{
    p.setY(y);
    return p;
}

// True while an angle in radians stays below the vertical: an end whose angle
// reaches 90 degrees is a vertical gable and has no eave edge.
inline bool isBelowVertical(double angle) { return !math::isGreaterOrEqual(angle, kPi / 2, kShapeTolerance); }

}  // namespace roof_shape_geometry
}  // namespace logic_model

#include <utility>
#include <vector>

namespace logic_model {
namespace roof_shape_geometry {

// Edges of a cross-section that breaks twice on each end side (three extra
// points after A and after B): both eaves, the outline over each end through
// the extra points, then the break line next to the opposite side, the ridge
// and the break line next to the chosen edge. firstEdge: the chosen edge is
// the first contour edge (points p0, B1, B2, B3, p1, A1, A2, A3, p2, p3),
// otherwise the second (p0, p1, B1, B2, B3, p2, A1, A2, A3, p3).
inline std::vector<std::pair<int, int>> brokenSectionEdges(bool firstEdge)
{
    if (firstEdge)
        return {{0, 4}, {4, 7}, {7, 6}, {6, 5}, {5, 8}, {8, 9}, {9, 1}, {1, 2}, {2, 3}, {3, 0}, {3, 7}, {2, 6}, {1, 5}};
    return {{0, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {5, 8}, {8, 7}, {7, 6}, {6, 9}, {9, 0}, {4, 8}, {3, 7}, {2, 6}};
}

}  // namespace roof_shape_geometry
}  // namespace logic_model
