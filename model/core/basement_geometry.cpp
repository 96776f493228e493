// The foundation as solids: each outline with the outlines inside it joined
// to it, extruded from the foundation's bottom to its top.
#include "geometry/polygons/contour_nesting.h"
#include "geometry/values/point_lists.h"
#include "model/core/basement.h"
#include "model/core/project_params.h"

namespace logic_model {

using math::geometry3D::Point;

std::vector<math::geometry3D::Polyhedron> Basement::buildGeometry3D() const
{
    ContourList contours;
    collectContours(contours);
    std::vector<std::vector<Point>> polygons;
    math::geometry2D::nestContours(contours, polygons);

    const double height = getFoundationHeight();
    const double bottom = getFoundationLevel() - height;
    std::vector<math::geometry3D::Polyhedron> solids;
    solids.reserve(polygons.size());
    for (std::vector<Point>& polygon : polygons) {
        std::vector<Point> base;
        base.reserve(polygon.size());
        for (const Point& plan : polygon) {
            // Plan (u, v) is the model point (v, ., u).
            Point p(plan.y(), bottom, plan.x());
            math::roundPoint3D(p, 0);
            if (!base.empty() && base.back() == p)
                continue;  // whole millimetres can make neighbours equal
            base.push_back(p);
        }
        solids.push_back(math::geometry3D::extrudePolygon(base, math::geometry3D::Vector(0.0, height, 0.0)));
    }
    return solids;
}

}  // namespace logic_model
