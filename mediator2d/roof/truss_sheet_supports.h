#pragma once
// What a truss bears on, drawn under it on its sheet: the section of every
// wall and column its plan line runs over, at whatever angle (the logs of the
// wall's courses cut there), the beam laid over a row of columns, and the
// ridge and valley beams it meets; each wall drawn names its axis for the
// sheet's chain and bubbles.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class HouseAxis;
class Truss;
}  // namespace logic_model

namespace View2D {

// Where a truss's side drawing stands on its sheet: a point of its plan line
// `along` its start goes to the sheet x reference.x + along, a height h to
// the sheet y reference.y + h - startHeight.
struct TrussOnSheet {
    math::geometry2D::Point reference;
    double startHeight = 0.0;
    math::geometry2D::Point planStart;
    math::geometry2D::Point planEnd;

    double x(double along) const { return reference.x + along; }
    double y(double height) const { return reference.y + height - startHeight; }
};

// An axis under the truss at a sheet x.
struct AxisUnderTruss {
    const logic_model::HouseAxis* axis = nullptr;
    double x = 0.0;
};

// Appends the sections of what the truss bears on and passes over; the axes
// of the walls drawn, at the sheet x where the truss crosses them.
std::vector<AxisUnderTruss> addSupportSections(const logic_model::Truss& truss, const TrussOnSheet& sheet,
                                               model_editor::ViewList& views);

}  // namespace View2D
