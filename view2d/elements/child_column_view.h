#pragma once
// The common base of the views of a column (a post standing on its start
// point and rising over its length).
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Column;
}

namespace View2D {

class ChildColumnView : public model_editor::CompositeView {
public:
    explicit ChildColumnView(logic_model::Column* column);

    bool hitTest(const math::geometry2D::Point& p) const override { return bounds.contains(p); }
    math::Extent getExtent() const override { return bounds.getExtent(); }
    // The column's side in the elevation frame.
    void updateGeometry() override;
    int getKind() const override { return model_editor::kColumnKind; }
    const void* getModelElement() const override { return column; }
    void refreshTree() override {}

    logic_model::Column* getColumn() const { return column; }

protected:
    ChildColumnView() = default;

    logic_model::Column* column = nullptr;
    Rect bounds;
};

}  // namespace View2D
