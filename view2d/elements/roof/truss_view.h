#pragma once
// The common base of the views of a truss; it draws nothing itself.
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Truss;
}

namespace View2D {

class TrussView : public model_editor::CompositeView {
public:
    void getPrimitives(PrimitiveList& out) const override = 0;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    int getKind() const override { return model_editor::kTrussKind; }
    const void* getModelElement() const override { return truss; }
    void refreshTree() override {}

protected:
    // The state key is the truss.
    explicit TrussView(logic_model::Truss* shown) : truss(shown) { setKey(truss); }

    logic_model::Truss* truss = nullptr;
};

}  // namespace View2D
