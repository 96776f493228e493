#pragma once
// The bounded faces of a roof drawing seen from above: the edges, taken as
// plan segments between the roof's points, split the plan into faces; every
// face comes back as the indices of the edges round it.
#include <vector>

#include "geometry/skeleton/roof_edge.h"
#include "model/roof/roof_point.h"

namespace logic_model {

// Faces bounded by the edges, each walked counter-clockwise in the plan (its
// region on the left), spurs (edges with the same face on both sides) left
// out, sorted by ascending plan area, equal areas in the order found. The
// outer boundary of every connected part of the drawing is no face. Edges
// whose indices name no point or join a point to itself are ignored.
std::vector<std::vector<int>> findPlanFaces(const std::vector<RoofPoint>& points, const std::vector<RoofEdge>& edges);

}  // namespace logic_model
