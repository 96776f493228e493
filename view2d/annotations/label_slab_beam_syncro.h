#pragma once
// A slab joist's section and length, "width x height x length", centred on
// the joist in the plan and turned along it.
#include "view2d/annotations/label_synchro.h"

namespace logic_model {
class CommonBeam;
}  // namespace logic_model

namespace View2D {
namespace Service {

class LabelSlabBeamSyncro : public LabelSynchro {
public:
    LabelSlabBeamSyncro(const logic_model::CommonBeam* beam, boost::shared_ptr<TextLabel> label);
    void update() override;

private:
    const logic_model::CommonBeam* beam_;
};

}  // namespace Service
}  // namespace View2D
