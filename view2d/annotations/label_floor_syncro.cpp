/*
 * Rebuilds a floor's area label from its current outline: the area is measured on the 3D polygon,
 * while the label point is sought in its plan projection. Both are kept in members until the next
 * update.
 */
#include "view2d/annotations/label_floor_syncro.h"

#include "geometry/label_point/label_point.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/number_text.h"
#include "model/core/floor.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {
namespace Service {

namespace {
const double kSquareMillimetresPerSquareMetre = 1000000.0;
}  // namespace

LabelFloorSyncro::LabelFloorSyncro(const logic_model::Floor* floor, boost::shared_ptr<TextLabel> label)
    : LabelSynchro(std::move(label)), floor_(floor)
{
    update();
}

void LabelFloorSyncro::update()
{
    outline_ = floor_->getOutline();
    area_ = math::geometry3D::polygonArea(outline_);
    std::vector<math::geometry2D::Point> plan;
    toPlanPoints(outline_, plan);
    labelPoint_ = math::geometry2D::innerPoint(plan);
    TextLabel& l = label();
    // The outline is in millimetres, so a 3000 by 4000 floor has an area of 12000000 and reads
    // 12.00.
    l.setText(numberToString(area_ / kSquareMillimetresPerSquareMetre, 2) + " м.кв.");
    l.setPosition(labelPoint_);
    l.setHorizontalAlignment(1);
    l.setVerticalAlignment(1);
}

}  // namespace Service
}  // namespace View2D
