#pragma once
// The background grid of an editor: lines through the grid origin (the
// reference point) at the grid step in model units, drawn in window pixels
// over the whole client area, every major interval darker.
#include "view2d/framework/view.h"

namespace model_editor {
class GridParams;
}

namespace View2D {

class GridView : public model_editor::View {
public:
    // The parameters are the canvas's and outlive the view.
    explicit GridView(const model_editor::GridParams* params);

    void getPrimitives(PrimitiveList& out) const override;
    // A zero-size box at the grid origin.
    math::Extent getExtent() const override;
    void updateGeometry() override {}
    const void* getModelElement() const override { return params_; }

    // Single-precision constants, as the grid has always been drawn.
    static Color lineColor();
    static Color majorLineColor();

private:
    const model_editor::GridParams* params_;
};

}  // namespace View2D
