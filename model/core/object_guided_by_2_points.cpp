/*
 * Moves one end by re-placing the element between the new point and the other end's current global
 * point; the placing itself is left to setGuidePoints.
 */
#include "model/core/object_guided_by_2_points.h"

namespace logic_model {

ObjectGuidedBy2Points::ObjectGuidedBy2Points(ModelElement* parent) : ModelElement(parent)
{
    resetUpdateState();
    clearChangePending();
}

void ObjectGuidedBy2Points::setStartPoint(const math::geometry3D::Point& p) { setGuidePoints(p, getEndPoint()); }

void ObjectGuidedBy2Points::setEndPoint(const math::geometry3D::Point& p) { setGuidePoints(getStartPoint(), p); }

}  // namespace logic_model
