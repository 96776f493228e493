/*
 * Keeps a polyline in the element's own frame and converts points on the way in and out. Added
 * points go through the inverse of the frame, and reading applies either the frame or the whole
 * chain of parents, so changing the frame moves all the points together.
 */
#include "model/core/object_guided_by_n_points.h"

namespace logic_model {

using math::geometry3D::Affine;
using math::geometry3D::Point;

ObjectGuidedByNPoints::ObjectGuidedByNPoints(ModelElement* parent) : ModelElement(parent)
{
    resetUpdateState();
    clearChangePending();
}

ObjectGuidedByNPoints::ObjectGuidedByNPoints(const std::vector<Point>& points) : guidePoints(points)
{
    resetUpdateState();
    clearChangePending();
}

void ObjectGuidedByNPoints::setLocalTransform(const Affine& transform) { localFrame = transform; }

void ObjectGuidedByNPoints::addPoint(Point p)
{
    p.setY(0.0);  // guide points lie in the plan
    if (guidePoints.empty()) {
        // A first point (3, 5, 4) sets the frame to a shift by (3, 0, 4) and is stored as the
        // origin; a second point (5, 0, 4) is then stored as (2, 0, 0).
        setLocalTransform(math::geometry3D::translation(p.x(), 0.0, p.z()));
        guidePoints.push_back(Point());
        return;
    }
    guidePoints.push_back(p * localTransform().inverse());
}

void ObjectGuidedByNPoints::getTransformedPoints(std::vector<Point>& out) const
{
    const Affine frame = localTransform();
    for (const Point& p : guidePoints)
        out.push_back(p * frame);
}

Point ObjectGuidedByNPoints::getGlobalPoint(unsigned index) const
{
    if (index >= guidePoints.size())
        return Point();
    return guidePoints[index] * globalTransform();
}

}  // namespace logic_model
