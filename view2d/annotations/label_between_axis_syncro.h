#pragma once
// The distance between two points, "<----- 5000 ----->", centred between them.
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "view2d/annotations/label_synchro.h"

namespace View2D {
namespace Service {

class LabelBetweenAxisSyncro : public LabelSynchro {
public:
    LabelBetweenAxisSyncro(const math::geometry3D::Point& a, const math::geometry3D::Point& b,
                           boost::shared_ptr<TextLabel> label);
    void update() override;

private:
    math::geometry3D::Vector span_;
    math::geometry3D::Point start_;
};

}  // namespace Service
}  // namespace View2D
