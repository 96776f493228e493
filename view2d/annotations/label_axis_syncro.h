#pragma once
// A building axis's name at the axis's end.
#include "view2d/annotations/label_synchro.h"

namespace logic_model {
class HouseAxis;
}  // namespace logic_model

namespace View2D {
namespace Service {

class LabelAxisSyncro : public LabelSynchro {
public:
    LabelAxisSyncro(const logic_model::HouseAxis* axis, boost::shared_ptr<TextLabel> label);
    void update() override;

private:
    const logic_model::HouseAxis* axis_;
};

}  // namespace Service
}  // namespace View2D
