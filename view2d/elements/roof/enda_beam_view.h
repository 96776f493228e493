#pragma once
// A valley beam in the roof plan, green.
#include "view2d/elements/roof/edge_beam_view.h"

namespace logic_model {
class EndaBeam;
}

namespace View2D {

class EndaBeamView : public EdgeBeamView {
public:
    explicit EndaBeamView(logic_model::EndaBeam* beam);

    int getKind() const override { return model_editor::kEndaBeamKind; }

    static Color valleyColor() { return Color(0.1, 0.8, 0.1, 1.0); }
};

}  // namespace View2D
