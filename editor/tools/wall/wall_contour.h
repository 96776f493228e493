#pragma once
// Elevation contours handed to the walls: the points are taken relative to
// the contour's lower-left corner and written as wall-local points
// (0, height, distance along the axis); the corner becomes the offset.
#include <vector>

#include "geometry/lines/arcs2d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"

namespace model_editor {

struct WallContour {
    std::vector<math::geometry3D::Point> points;
    math::geometry3D::Point offset;
};

// The wall-local point of an elevation point (x along, y up).
math::geometry3D::Point wallLocalPoint(const math::geometry2D::Point& p);

// Whether the drawn line ends on its first point (the point equality of the
// plane, 1e-5 in each coordinate).
bool isClosedContour(const std::vector<math::geometry2D::Point>& points);

// A closed contour relative to its lower-left corner, the closing repeat
// dropped. Arcs of positive radius lower the corner to the bottom and left of
// their circles, so the cut reaches every bulge.
WallContour makeWallContour(const std::vector<math::geometry2D::Point>& closed,
                            const std::vector<math::geometry2D::Arc>& arcs = {});

}  // namespace model_editor

namespace model_editor {

// The region above a roof line from a to b (elevation points), up to far
// above any house, relative to its lower-left corner.
WallContour roofCutRegion(const math::geometry2D::Point& a, const math::geometry2D::Point& b);

// "Установить торцы бревен относительно указанной подрезке?": whether a cut
// also sets the log ends along it.
bool askSetLogEndsOnCut();

}  // namespace model_editor
