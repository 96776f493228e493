#pragma once
// The plan editors' move and turn tools as model transforms, so that every
// part moves its elements by the same rule.
#include "geometry/values/affine3d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/logic_2d_mediator.h"

namespace View2D {

// A shift by the plan vector.
inline math::geometry3D::Affine planShift(const math::geometry2D::Vector& shift)
{
    const math::geometry3D::Vector d = Logic2DMediatorImpl::toModelVector(shift);
    return math::geometry3D::Affine::translation(d.x, d.y, d.z);
}

// A turn by angle degrees about the vertical through the plan centre.
inline math::geometry3D::Affine turnAbout(const math::geometry2D::Point& centre, double angle)
{
    const math::geometry3D::Point pivot = Logic2DMediatorImpl::toModelPoint(centre);
    // Applied right to left: to the pivot, turned about the vertical, back.
    return math::geometry3D::translation(pivot.x(), pivot.y(), pivot.z()) *
           math::geometry3D::Affine::rotationY(angle) *
           math::geometry3D::translation(-pivot.x(), -pivot.y(), -pivot.z());
}

// An element laid between two guide points, carried by the transform.
template <class Element>
void moveGuided(Element& element, const math::geometry3D::Affine& m)
{
    element.setGuidePoints(element.getStartPoint() * m, element.getEndPoint() * m);
}

}  // namespace View2D
