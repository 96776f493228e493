#pragma once
// What a truss stands on. Each end of a truss bears on a wall or a column
// under its end member, or on a beam on posts (from post to post of level
// tops along an eave of the roof), or rests on a ridge, hip or valley line of its roof:
// on a beam running there, or as a sloping rafter leaning on the line (a
// rafter on a ridge or hip); and at least one end stands on a wall, a column
// or a beam. A sloping member whose lower end lies on a valley stands on the
// valley rafter, where the valley runs over a wall, a column or a beam on
// posts: a jack from a valley up to a hip or a ridge bears as a hip jack
// does. A level member ending on a hip or a valley bears on nothing.
#include <vector>

#include "geometry/values/point2d.h"

namespace logic_model {

class House;
class Roof;
class Truss;

// The ends of the truss of that roof that bear on nothing, as plan points
// (world plan coordinates), its first end first; empty when both bear. The
// walls and columns are those of the house.
std::vector<math::geometry2D::Point> trussEndsWithoutBearing(const House& house, const Roof& roof,
                                                             const Truss& truss);

}  // namespace logic_model
