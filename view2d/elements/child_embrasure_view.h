#pragma once
// The common base of the two views of an opening of a log wall (in plan and
// in the wall's elevation). Both work in their parent's frame and are picked
// through the inverse of their world transform.
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Embrasure;
class Wall;
}  // namespace logic_model

namespace View2D {

class ChildEmbrasureView : public model_editor::CompositeView {
public:
    // The wall argument is not kept.
    ChildEmbrasureView(logic_model::Embrasure* embrasure, logic_model::Wall* wall);

    // The opening's bounding rectangle in the wall's elevation.
    bool hitTest(const math::geometry2D::Point& p) const override { return bounds.contains(p); }
    math::Extent getExtent() const override { return bounds.getExtent(); }
    void updateGeometry() override;
    int getKind() const override { return model_editor::kEmbrasureKind; }
    const void* getModelElement() const override { return embrasure; }
    void refreshTree() override {}

    logic_model::Embrasure* getEmbrasure() const { return embrasure; }

protected:
    ChildEmbrasureView() = default;

    logic_model::Embrasure* embrasure = nullptr;
    logic_model::Wall* wall = nullptr;
    Rect bounds;
};

}  // namespace View2D
