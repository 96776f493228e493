/*
 * Writes a building axis's name into the shared label and places it at the axis's end, dropping z.
 */
#include "view2d/annotations/label_axis_syncro.h"

#include "model/walls/house_axis.h"

namespace View2D {
namespace Service {

LabelAxisSyncro::LabelAxisSyncro(const logic_model::HouseAxis* axis, boost::shared_ptr<TextLabel> label)
    : LabelSynchro(std::move(label)), axis_(axis)
{
    // update reads axis_ at once, so axis_ has to be initialised before this call.
    update();
}

void LabelAxisSyncro::update()
{
    TextLabel& l = label();
    l.setText(axis_->getName());
    const math::geometry3D::Point end = axis_->getEndPoint();
    l.setPosition(math::geometry2D::Point(end.x(), end.y()));
}

}  // namespace Service
}  // namespace View2D
