#pragma once
// A cover beam's footprint in a plan, filled; its outline shows only while
// it is highlighted or selected.
#include "view2d/elements/strip_view.h"

namespace logic_model {
class CoverBeam;
}

namespace View2D {

class CoverBeamView : public StripView {
public:
    explicit CoverBeamView(logic_model::CoverBeam* beam);

    void getPrimitives(PrimitiveList& out) const override;
    // The footprint unfilled in black, width 1.
    void getReportPrimitives(PrimitiveList& out) const override;
    // The footprint's edges as snap segments.
    void updateGeometry() override;
    const void* getModelElement() const override { return element; }

private:
    logic_model::CoverBeam* element = nullptr;
};

}  // namespace View2D
