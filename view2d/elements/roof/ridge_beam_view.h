#pragma once
// A ridge beam in the roof plan, blue.
#include "view2d/elements/roof/edge_beam_view.h"

namespace logic_model {
class RidgeBeam;
}

namespace View2D {

class RidgeBeamView : public EdgeBeamView {
public:
    explicit RidgeBeamView(logic_model::RidgeBeam* beam);

    int getKind() const override { return model_editor::kRidgeBeamKind; }

    static Color ridgeColor() { return Color(0.1, 0.1, 0.8, 1.0); }
};

}  // namespace View2D
