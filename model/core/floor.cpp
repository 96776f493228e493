/*
 * Keeps no level of its own: the level is read from the outline's first point, so setting it on an
 * empty outline has no effect.
 */
#include "model/core/floor.h"

namespace logic_model {

Floor::Floor() = default;

Floor::~Floor() = default;

double Floor::getLevel() const { return outline.empty() ? 0.0 : outline.front().y(); }

void Floor::setLevel(double level)
{
    for (math::geometry3D::Point& p : outline)
        p.setY(level);
}

void Floor::onAfterLoad(unsigned version)
{
    // Later files hold the live fields themselves, and copying the saved ones would overwrite
    // them.
    if (version != 0)
        return;
    transform = savedTransform;
    outline = savedOutline;
    thickness = savedThickness;
}

bool isAtZeroHeight(const std::vector<math::geometry3D::Point>& points)
{
    // The lower bound has no tolerance: -0.000001 fails, 0.00001 passes.
    for (const math::geometry3D::Point& p : points)
        if (p.y() < 0.0 || p.y() > 0.00001)
            return false;
    return true;
}

}  // namespace logic_model
