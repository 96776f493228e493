#pragma once
// Roofs for the truss fill, overhang and outline tests, and the points of a
// truss in roof coordinates.
#include <cmath>
#include <vector>

#include "geometry/values/numeric.h"
#include "geometry/values/point3d.h"
#include "model/roof/roof.h"

namespace roof_fill_test {

using P3 = math::geometry3D::Point;

// A gable roof over x in [0, length], y in [0, left + right]: the ridge runs
// along x at y = left, the side toward y = 0 rises at leftAngle, the other at
// the angle that meets it. Points 0..3 the eave corners (0,0), (length,0),
// (length,width), (0,width); 4 and 5 the ridge ends at x = 0 and x = length.
// Edge 0 is the eave along y = 0, edge 6 the ridge.
inline void makeGable(logic_model::Roof& roof, double length, double left, double leftAngle, double right)
{
    const double h = left * std::tan(math::degToRad(leftAngle));
    const double width = left + right;
    roof.setGeometry({P3(0, 0, 0), P3(length, 0, 0), P3(length, width, 0), P3(0, width, 0), P3(0, left, h),
                      P3(length, left, h)},
                     {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 5), logic_model::RoofEdge(5, 2),
                      logic_model::RoofEdge(2, 3), logic_model::RoofEdge(3, 4), logic_model::RoofEdge(4, 0),
                      logic_model::RoofEdge(4, 5)});
}

// The truss's polyline in the roof's coordinates.
inline std::vector<P3> trussPoints(const logic_model::Truss& truss)
{
    std::vector<P3> out;
    for (const auto& p : truss.getOutline())
        out.push_back(truss.localTransform().apply(P3(p.x, p.y, 0)));
    return out;
}

}  // namespace roof_fill_test
