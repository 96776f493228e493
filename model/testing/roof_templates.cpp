/*
 * Sets a template's contour and angle, generates it, and only on success moves its points into the
 * roof's frame and stores them.
 */
#include "model/testing/roof_templates.h"

#include <cmath>
#include <cstdint>

#include "model/core/plan_point.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shape.h"

namespace model_testing {

bool applyRoofShape(logic_model::Roof& roof, logic_model::RoofShape& shape,
                    const std::vector<math::geometry2D::Point>& outline, double slope)
{
    using Point3 = math::geometry3D::Point;
    std::vector<Point3> contour;
    for (const math::geometry2D::Point& p : outline)
        contour.push_back(logic_model::toModelPoint(p));
    shape.setContour(contour);
    logic_model::RoofShapeParam angle = shape.getParameters().get("ANGLE");
    // Halves round away from zero: 30.4 gives 30, 30.5 gives 31.
    angle.value = static_cast<std::int32_t>(std::lround(slope));
    shape.getParameters().set("ANGLE", angle);
    if (!shape.generate(true))
        return false;
    std::vector<Point3> local;
    for (const Point3& p : shape.getPoints()) {
        // Heights come relative to the base level, so it is added before the world transform; the
        // base height is then taken off z.
        const Point3 q = roof.worldToRoof(Point3(p.x(), p.y() + roof.getBaseLevel(), p.z()));
        local.emplace_back(q.x(), q.y(), q.z() - roof.getBaseHeight());
    }
    roof.setGeometry(local, shape.getEdges());
    return true;
}

}  // namespace model_testing
