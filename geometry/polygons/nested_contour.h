#pragma once

#include <vector>

#include "geometry/values/point3d.h"

namespace math {
namespace geometry2D {

// A contour with its place in a nesting tree: parent and children are
// positions in the list of records that holds it.
struct NestedContour {
    std::vector<geometry3D::Point> contour;
    int parent = -1;
    std::vector<int> children;
};

// Leaves the root with its direct children only: every grandchild is detached
// (it loses its parent and leaves its parent's child list) and is then treated
// as a root itself, so islands inside holes become outer contours. Positions
// out of range are ignored.
void flattenContourTree(std::vector<NestedContour>& records, int root);

}  // namespace geometry2D
}  // namespace math
