#pragma once
// The mark pinned to a truss in a roof plan (the picture of MarkView).
#include "view2d/elements/marks/mark_view.h"

namespace logic_model {
class Truss;
}

namespace View2D {

class TrussMarkView : public MarkView {
public:
    // The state key is the truss, so every mark keeps a state of its own.
    explicit TrussMarkView(logic_model::Truss* truss);

    void updateGeometry() override;
    int getKind() const override { return model_editor::kTrussMarkKind; }
    const void* getModelElement() const override { return truss; }

private:
    logic_model::Truss* truss = nullptr;
};

}  // namespace View2D
