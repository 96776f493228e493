#pragma once
// Operations over sets of walls: which walls a drawn line touches, and whether
// every log of the house can be cut from stock of the maximum log length.
#include <vector>

#include "geometry/values/point3d.h"

namespace logic_model {

class House;
class Wall;

// Appends the candidates the segment touches (an end within 10 mm of the
// wall's footprint, or the segment crossing its guide line), in candidate
// order; true when the output is not empty afterwards.
bool findTouchedWalls(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2, std::vector<Wall*>& touched,
                      const std::vector<Wall*>& candidates);
// No log on any wall of the house's axes is longer than the project's maximum.
bool allLogsWithinMaxLength(const House& house);
bool allLogsWithinMaxLength();

}  // namespace logic_model
