#pragma once
// A line drawn on the line of walls already standing there: which stretch of
// it each of those walls takes, so that the drawn logs go on from the walls'
// own logs, nothing drawn is lost and no two walls come to lie in each other.
#include <vector>

#include "geometry/values/point3d.h"

namespace logic_model {

class Profile;
class Wall;

struct WallShare {
    Wall* wall = nullptr;
    // Positions along the wall from its start, from < to; beyond its ends
    // where the drawn line goes on past them.
    double from = 0.0;
    double to = 0.0;
};

// The walls whose guide lines lie on the plan line a-b (the height does not
// count) and overlap the segment or meet it end to end, in the given order.
std::vector<Wall*> wallsOnLine(const std::vector<Wall*>& walls, const math::geometry3D::Point& a,
                               const math::geometry3D::Point& b);

// The stretches of a-b that the walls on its line take: the stretch over a
// wall is that wall's, a stretch between two of them goes to the one before
// it (which then meets the next end to end), a stretch before the first or
// after the last to that one. A line that only meets walls end to end goes on
// from a wall of the given profile (one of another section stays a wall of
// its own). Empty when the line makes a wall of its own.
std::vector<WallShare> shareLineAmongWalls(const std::vector<Wall*>& walls, const math::geometry3D::Point& a,
                                           const math::geometry3D::Point& b, const Profile* profile);

}  // namespace logic_model
