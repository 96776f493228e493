#pragma once
// Where the glazing bars of a window stand, by the kind of its contour; the
// interactive view and the report pictures draw the same bars.
#include <optional>
#include <vector>

#include "model/walls/embrasure_contour.h"

namespace View3D {

struct WindowBarLayout {
    // Start of each upright bar along the wall (its 40 mm section reaches
    // from there), from the opening's near edge.
    std::vector<double> uprightsAt;
    // Height of the top of the transom's 40 mm section plus 20, as the
    // builders place it; none when the window has no transom.
    std::optional<double> transomAt;
};

// Bars whose contour point is missing are left out, so that a short free
// outline never reads past its points.
WindowBarLayout windowBarLayout(const logic_model::EmbrasureContour& contour);

}  // namespace View3D
