#pragma once
// A log's label set off along its line until no stroke of the drawing runs
// across it (a joint, a wall's end, a notch's outline), in sheet units.
#include <vector>

#include "geometry/values/align_rect.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"

namespace logic_model {
namespace report {

// Moves each upright label along its line, away from its anchor (the way its
// text runs from it; either way for a centred one), by the least that keeps
// its text clear of every stroke of the drawing that runs across its line
// and of the other labels of its line, as they stand when its turn comes.
// A label with no clear place within twice its width and within the area
// stays where it is.
void setLabelsClearOfStrokes(const std::vector<View2D::Label2D*>& labels, const View2D::PrimitiveList& drawing,
                             const math::AlignRect& area);

}  // namespace report
}  // namespace logic_model
