#pragma once
// What the gestures share: the running measure in the status pane "delta"
// and the snapping of a point to the horizontal or vertical through another.
#include <string>

#include "geometry/values/point2d.h"

namespace model_editor {

// "  |dx|=3000, |dy|=4000, a=53.13°": the absolute differences of cursor and
// reference, and the direction from the reference in degrees rounded to that
// many decimals, numbers as a standard stream writes them.
std::string measurementText(const math::geometry2D::Point& cursor, const math::geometry2D::Point& reference,
                            unsigned angleDecimals = 2);
void showDelta(const std::string& text);
void clearDelta();

// The candidate made horizontal or vertical against the reference: a
// difference below 100 on one axis only is levelled on that axis; below 100
// on both, each difference below 10 is levelled.
math::geometry2D::Point snapToAxes(math::geometry2D::Point candidate, const math::geometry2D::Point& reference);
// Each coordinate within the threshold of the reference's takes the reference's.
math::geometry2D::Point snapCoordinates(math::geometry2D::Point candidate, const math::geometry2D::Point& reference,
                                        double threshold);

}  // namespace model_editor
