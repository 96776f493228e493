#pragma once
// The marker of an editor's reference point: a small octagon with a cross,
// drawn in window pixels. It offers the horizontal and the vertical line
// through the point as snap segments.
#include "geometry/values/vector2d.h"
#include "view2d/framework/view.h"

namespace View2D {

class AnchorView : public model_editor::View {
public:
    // The reference point is the editor canvas's; it outlives the view, which
    // reads it at every draw.
    explicit AnchorView(const math::geometry2D::Vector* referencePoint);

    void getPrimitives(PrimitiveList& out) const override;
    // The degenerate box at the point.
    math::Extent getExtent() const override;
    void updateGeometry() override;
    const void* getModelElement() const override { return anchor_; }

    // Outline colour: 0.2 and 0.8 as single-precision values.
    static Color markerColor();

private:
    const math::geometry2D::Vector* anchor_;
};

}  // namespace View2D
