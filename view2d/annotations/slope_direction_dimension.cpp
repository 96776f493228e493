/*
 * Measures how far an outline tilts from the horizontal, as the angle between its normal and the
 * vertical y axis. The angle is computed whether or not the points are planar; isPlanar answers
 * that separately.
 */
#include "view2d/annotations/slope_direction_dimension.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygons/polygon3d.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"

namespace View2D {
namespace Service {

namespace {
const double kPi = 3.14159265358979323846;
// Roof planes are built to the millimetre.
const double kPlanarTolerance = 1.0;
}  // namespace

SlopeDirectionDimension::SlopeDirectionDimension(bool userDefined) : Dimension(userDefined) {}

SlopeDirectionDimension::SlopeDirectionDimension(const std::vector<math::geometry3D::Point>& points,
                                                 bool userDefined)
    : Dimension(userDefined), points_(points)
{
}

double SlopeDirectionDimension::getValue() const
{
    const math::geometry3D::Vector n = math::geometry3D::polygonNormal(points_);
    const double length = n.length();
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0.0))
        return 0.0;
    // The absolute value makes the winding irrelevant, and the cap keeps rounding from passing
    // acos more than 1. A normal of (0, 1, 1) gives 0.707, so 45 degrees.
    return std::acos(std::min(1.0, std::fabs(n.y) / length)) * 180.0 / kPi;
}

std::string SlopeDirectionDimension::getText() const
{
    return numberToString(math::round(getValue(), 1), 1);
}

std::unique_ptr<Dimension> SlopeDirectionDimension::clone() const
{
    return std::make_unique<SlopeDirectionDimension>(*this);
}

bool SlopeDirectionDimension::isPlanar() const { return math::geometry3D::isPlanar(points_, kPlanarTolerance); }

}  // namespace Service
}  // namespace View2D
