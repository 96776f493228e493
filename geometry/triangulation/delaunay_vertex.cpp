/*
 * Takes the midpoint of two vertices; their numbers 3 and 4 give 3.
 */
#include "geometry/triangulation/delaunay_vertex.h"

namespace math {

DelaunayVertex DelaunayVertex::midpointOf(const DelaunayVertex& a, const DelaunayVertex& b)
{
    return DelaunayVertex((a.index + b.index) / 2, (a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

}  // namespace math
