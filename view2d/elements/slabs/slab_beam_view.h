#pragma once
// A joist of a slab in the slab plan: a translucent yellow strip. Joists of
// other slabs in the same storey are shown greyed and disabled.
#include "view2d/elements/strip_view.h"

namespace logic_model {
class CoverBeam;
}

namespace View2D {

class SlabBeamView : public StripView {
public:
    // own: the joist belongs to the slab being edited; else the view is
    // disabled once built.
    SlabBeamView(logic_model::CoverBeam* beam, bool own);

    void getPrimitives(PrimitiveList& out) const override;
    // The strip unfilled in black, width 2.
    void getReportPrimitives(PrimitiveList& out) const override;
    // The strip's edges and the joist's guide line as snap segments.
    void updateGeometry() override;
    int getKind() const override { return model_editor::kSlabBeamKind; }
    const void* getModelElement() const override { return beam; }

private:
    logic_model::CoverBeam* beam = nullptr;
    bool own = true;
};

}  // namespace View2D
