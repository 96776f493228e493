#pragma once
// Outlines from the face walks of a plan graph: spur removal, model points,
// ordering by area, the largest face (the outer boundary) and the offset
// outline of foundation bands along a walk.
#include <functional>
#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "model/walls/element_graph.h"

namespace logic_model {

// Drops the out-and-back links of dead ends; a spur standing on the middle of
// an element goes with its return link, so the two halves follow each other.
ElementChain removeChainSpurs(ElementChain chain);
// The model point (y, 0, x) of every link's plan point.
std::vector<math::geometry3D::Point> chainModelPoints(const ElementChain& chain);
// Whether b's area is greater than a's. Equal areas (the two walks of one
// cycle) are told apart by their outlines grown 10 mm to the right of travel,
// which counts the counter-clockwise walk as the greater.
bool isAreaGreater(const std::vector<math::geometry3D::Point>& a, const std::vector<math::geometry3D::Point>& b);
bool isChainSmaller(const ElementChain& a, const ElementChain& b);
// Ascending by area, stable; the largest (the outer boundary) ends last.
void sortChainsByArea(std::vector<ElementChain>& chains);
// The chain of greatest area without its spurs; empty for no chains.
ElementChain findLargestChain(const std::vector<ElementChain>& chains);

using PlanPerpendicular = std::function<math::geometry3D::Vector(const math::geometry3D::Vector&)>;

// The outline at the bands' faces along a walk: each segment is moved sideways
// by its band's distance (half width, less or plus the offset depending on
// whether the walk runs along the band's own direction), on the side of `perp`
// when side is true. Plan points (x, y, 0). Needs at least two links.
std::vector<math::geometry3D::Point> buildBandOutline(const ElementChain& chain, const std::vector<ElementLine>& bands,
                                                      bool side, const PlanPerpendicular& perp);
std::vector<math::geometry3D::Point> buildBandOutline(const ElementChain& chain,
                                                      const std::vector<BasementBand*>& bands, bool side,
                                                      const PlanPerpendicular& perp);

}  // namespace logic_model
