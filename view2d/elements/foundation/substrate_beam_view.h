#pragma once
// One substrate (sill) beam in the foundation plan: its footprint, filled.
#include "view2d/elements/strip_view.h"

namespace logic_model {
class SubstrateBeam;
}

namespace View2D {

class SubstrateBeamView : public StripView {
public:
    explicit SubstrateBeamView(logic_model::SubstrateBeam* beam);

    void getPrimitives(PrimitiveList& out) const override;
    // The footprint unfilled in black, width 2.
    void getReportPrimitives(PrimitiveList& out) const override;
    // The footprint's edges and the beam's guide line as snap segments.
    void updateGeometry() override;
    int getKind() const override { return model_editor::kSubstrateBeamKind; }
    const void* getModelElement() const override { return element; }

private:
    logic_model::SubstrateBeam* element = nullptr;
};

}  // namespace View2D
