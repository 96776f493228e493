#pragma once
// A roof template laid on a roof as the roof-shape dialog hands it over.
#include <vector>

#include "geometry/values/point2d.h"

namespace logic_model {
class Roof;
class RoofShape;
}  // namespace logic_model

namespace model_testing {

// The shape over the plan outline at the slope (whole degrees) generated and
// set as the roof's geometry: its model points, heights in y above the roof's
// base level, taken into the roof's own frame. False, the roof untouched,
// when the shape cannot be generated.
bool applyRoofShape(logic_model::Roof& roof, logic_model::RoofShape& shape,
                    const std::vector<math::geometry2D::Point>& outline, double slope);

}  // namespace model_testing
