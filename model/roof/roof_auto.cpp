// The automatic roof as the roof editor asks for it.
#include "model/roof/auto_roof_builder.h"
#include "model/roof/roof.h"

namespace logic_model {

void Roof::buildFromContour(const std::vector<math::geometry2D::Point>& contour, double angle)
{
    AutoRoofBuilder().build(*this, contour, angle);
}

void Roof::createAutoRoof(const std::vector<math::geometry3D::Point>& contour, double angle)
{
    // The inverse is taken once for the whole contour; calling worldToRoof() would work it out
    // again for each corner.
    const math::geometry3D::Affine toRoof = globalTransform().inverse();
    std::vector<math::geometry2D::Point> plan;
    plan.reserve(contour.size());
    for (const math::geometry3D::Point& p : contour) {
        const math::geometry3D::Point q = toRoof.apply(p);
        // The roof's z is dropped, so the corners' heights above the plan do not reach the
        // builder.
        plan.emplace_back(q.x(), q.y());
    }
    buildFromContour(plan, angle);
}

}  // namespace logic_model
