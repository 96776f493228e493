#pragma once
// Straight elements for the plan-graph tests, placed the way walls and bands
// are: local z along the element, the guide line at half the width.
#include <cmath>

#include "geometry/values/affine3d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/point3d.h"
#include "model/walls/element_graph.h"

namespace plan_graph_test {

inline logic_model::ElementLine line(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                                     double width = 400.0, double offset = 0.0)
{
    logic_model::ElementLine l;
    l.start = s;
    l.end = e;
    const math::geometry3D::Vector v = e - s;
    l.length = v.length();
    l.width = width;
    l.offset = offset;
    const double angle = math::radToDeg(std::atan2(v.x, v.z));
    math::geometry3D::Vector side(-v.z, 0.0, v.x);
    side.normalize();
    const math::geometry3D::Point origin = s + side * (width * 0.5);
    l.frame = math::geometry3D::translation(origin.x(), origin.y(), origin.z()) *
              math::geometry3D::Affine::rotationY(angle);
    return l;
}

// Model point from plan coordinates (plan x = model z, plan y = model x).
inline math::geometry3D::Point planAt(double px, double py) { return math::geometry3D::Point(py, 0.0, px); }

}  // namespace plan_graph_test
