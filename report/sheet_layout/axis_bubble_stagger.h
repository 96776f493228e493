#pragma once
// Axis bubbles of close axes on a placed sheet (sheet units, y down): where
// the bubbles of neighbouring axes of one row would print over each other,
// every other one of the close group stands one bubble further out along
// its axis, the axis's leader drawn on to it, as a draughtsman staggers the
// marks of a tight grid; where that leader would run through a nearer
// bubble (axes closer than a bubble's width and a half), it leaves the
// axis's end slanted away from it. A bubble of an axis of another direction
// that still prints over one, or whose leader runs through one, steps out
// along its own axis (both do, where their axes cross by their ends) until
// circles and leaders stand clear. Where two leaders still cross (slanted
// axes crossing by their bubbles), one of them starts past the crossing on
// its own axis's line, so that a reader follows each to its axis.
#include <vector>

#include "geometry/values/align_rect.h"
#include "view2d/framework/base_object_2d.h"

namespace logic_model {
namespace report {

// The markers (a bubble, its leader towards the axis, its name) found in the
// lists are staggered where they overlap; a bubble that would leave the area
// stays where it is. The layout measures a drawing with its bubbles
// staggered as far out as they need, so that its page leaves them the room.
void staggerCloseBubbles(const std::vector<View2D::PrimitiveList*>& markers, const math::AlignRect& area);
// The same with no edge: as far out as they need.
void staggerCloseBubbles(const std::vector<View2D::PrimitiveList*>& markers);

}  // namespace report
}  // namespace logic_model
