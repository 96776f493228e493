#pragma once
// The mark pinned to a valley or ridge beam in a roof plan (the picture of
// MarkView).
#include "view2d/elements/marks/mark_view.h"

namespace logic_model {
class CommonBeam;
}

namespace View2D {

class BeamMarkView : public MarkView {
public:
    // mode: the kind of the beam's own plan view, kEndaBeamKind for a valley
    // beam, kRidgeBeamKind for a ridge beam. A mode that does not match the
    // beam's class leaves the mark empty: it draws nothing and is never hit.
    // The state key is the beam, so every mark keeps a state of its own.
    BeamMarkView(logic_model::CommonBeam* beam, int mode);

    void updateGeometry() override;
    int getKind() const override { return model_editor::kBeamMarkKind; }
    const void* getModelElement() const override { return beam; }
    int getMode() const { return mode; }

private:
    logic_model::CommonBeam* beam = nullptr;
    int mode = 0;
};

}  // namespace View2D
