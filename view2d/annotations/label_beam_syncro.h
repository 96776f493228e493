#pragma once
// A log in its wall's row-layout sheet: the log's label at the height of its
// far end, at the distance of that end along the building axis.
#include "view2d/annotations/label_synchro.h"

namespace logic_model {
class CommonBeam;
class Wall;
}  // namespace logic_model

namespace View2D {
namespace Service {

class LabelBeamSyncro : public LabelSynchro {
public:
    LabelBeamSyncro(const logic_model::CommonBeam* beam, const logic_model::Wall* wall,
                    boost::shared_ptr<TextLabel> label);
    void update() override;
    const logic_model::CommonBeam* getBeam() const { return beam_; }
    const logic_model::Wall* getWall() const { return wall_; }

private:
    const logic_model::CommonBeam* beam_;
    const logic_model::Wall* wall_;
};

}  // namespace Service
}  // namespace View2D
