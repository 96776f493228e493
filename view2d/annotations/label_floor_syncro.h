#pragma once
// A floor's area in square metres ("12.00 м.кв.") at a point well inside its
// plan outline.
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "view2d/annotations/label_synchro.h"

namespace logic_model {
class Floor;
}  // namespace logic_model

namespace View2D {
namespace Service {

class LabelFloorSyncro : public LabelSynchro {
public:
    LabelFloorSyncro(const logic_model::Floor* floor, boost::shared_ptr<TextLabel> label);
    void update() override;
    // In square millimetres, as of the last update.
    double getArea() const { return area_; }

private:
    const logic_model::Floor* floor_;
    std::vector<math::geometry3D::Point> outline_;
    math::geometry2D::Point labelPoint_;
    double area_ = 0.0;
};

}  // namespace Service
}  // namespace View2D
