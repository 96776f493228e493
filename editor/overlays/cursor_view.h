#pragma once
// The drawn mouse cursor at the editor's snapped cursor point: an arrow head
// while the window-selection tool is current, a yellow cross otherwise.
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace View2D {

class CursorView : public model_editor::View {
public:
    // The point is the canvas's and outlives the view.
    explicit CursorView(const math::geometry2D::Point* cursorPoint);

    void getPrimitives(PrimitiveList& out) const override;
    // A zero-size box at the cursor point.
    math::Extent getExtent() const override;
    void updateGeometry() override {}
    const void* getModelElement() const override { return cursor_; }

private:
    const math::geometry2D::Point* cursor_;
};

}  // namespace View2D
