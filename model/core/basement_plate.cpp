/*
 * Takes the thickness from the project's foundation height once, at construction; a later change
 * of that setting leaves existing plates alone until setThickness is called.
 */
#include "model/core/basement_plate.h"

#include "model/core/project_params.h"
#include "model/core/update_guard.h"

namespace logic_model {

BasementPlate::BasementPlate(ModelElement* parent) : ObjectGuidedByNPoints(parent), thickness(getFoundationHeight())
{
}

BasementPlate::BasementPlate(const std::vector<math::geometry3D::Point>& points)
    : ObjectGuidedByNPoints(points), thickness(getFoundationHeight())
{
}

BasementPlate::~BasementPlate() = default;

void BasementPlate::setThickness(double value)
{
    UpdateGuard guard(this);
    thickness = value;
}

}  // namespace logic_model
