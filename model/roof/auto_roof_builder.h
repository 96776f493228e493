#pragma once
// The automatic roof: a hipped roof over a closed plan contour whose eaves all
// rise at one angle, standing on the contour's straight skeleton. A roof that
// cannot be built (a surface off its plane, an eave without a surface, any
// failure on the way) is cleared and the user told so once.
#include <functional>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/skeleton/roof_edge.h"

namespace logic_model {

class Roof;

class AutoRoofBuilder {
public:
    // Fills the skeleton points (z = 0) and edges of a counter-clockwise contour.
    using Skeleton = std::function<void(const std::vector<math::geometry2D::Point>&,
                                        std::vector<math::geometry3D::Point>&, std::vector<RoofEdge>&)>;

    // The geometry kernel's straight skeleton.
    AutoRoofBuilder();
    explicit AutoRoofBuilder(Skeleton skeleton);

    // The contour in roof plan coordinates, its first point not repeated at its
    // end; the angle in degrees (0 or less: a flat roof).
    void build(Roof& roof, const std::vector<math::geometry2D::Point>& contour, double angle) const;

private:
    // False when some eave has no surface or a surface is not planar.
    bool slopeAndCheck(Roof& roof, const std::vector<math::geometry2D::Point>& contour, double angle) const;

    Skeleton skeleton_;
};

}  // namespace logic_model
