/*
 * Computes camera distances from the size of a box and the angles of the lens, and moves an eye
 * back to such a distance. One distance fits the sphere around the box and so holds for any
 * direction; the other fits only the top face, for a view straight down.
 */
#include "view3d/interactive/camera_framing.h"

#include <algorithm>
#include <cmath>

namespace irr3D {

namespace {

// A house that touches the picture's edge looks cut off: a little air
// around it.
constexpr irr::f32 kMargin = 1.08f;

irr::f32 verticalHalfAngle(const Lens& lens) { return lens.fovy / 2.0f; }

irr::f32 horizontalHalfAngle(const Lens& lens)
{
    // Tangents scale with the picture's width, angles do not: a half-angle of 45 degrees at aspect
    // 1.5 gives about 56.3, not 67.5.
    return std::atan(std::tan(lens.fovy / 2.0f) * lens.aspect);
}

}  // namespace

irr::f32 framingDistance(const irr::core::vector3df& boxSize, const Lens& lens)
{
    const irr::f32 radius = boxSize.getLength() / 2.0f;
    const irr::f32 half = std::min(verticalHalfAngle(lens), horizontalHalfAngle(lens));
    // Sine, not tangent: the edge of the view touches the sphere at its side, nearer than its
    // middle.
    return kMargin * radius / std::sin(half);
}

irr::f32 topFramingDistance(const irr::core::vector3df& boxSize, const Lens& lens)
{
    const irr::f32 alongUp = boxSize.X / 2.0f / std::tan(verticalHalfAngle(lens));
    const irr::f32 across = boxSize.Z / 2.0f / std::tan(horizontalHalfAngle(lens));
    // The fit is measured from the top face; half the height brings it to the box's middle.
    return boxSize.Y / 2.0f + kMargin * std::max(alongUp, across);
}

irr::core::vector3df standBack(const irr::core::vector3df& target, const irr::core::vector3df& eye,
                               irr::f32 distance)
{
    irr::core::vector3df away = eye - target;
    if (away.getLength() >= distance)
        return eye;
    // A zero vector has no direction to lengthen.
    if (away.getLength() == 0.0f)
        away = irr::core::vector3df(-1.0f, 1.0f, -1.0f);
    away.setLength(distance);
    return target + away;
}

}  // namespace irr3D
