#pragma once
// A line dimension in an editor: two extension lines, the dimension line with
// a 45-degree tick at each end and the text centred on the outer side of the
// line. It works in window pixels, so its offsets and text distance keep their
// size at every zoom. A dimension of zero length draws nothing.
#include "geometry/values/point2d.h"
#include "view2d/annotations/line_dimension.h"
#include "view2d/framework/view.h"

namespace View2D {

class LineDimensionView : public model_editor::View {
public:
    // The dimension outlives the view. The tier (40 pixels per step) is the
    // dimension's mode at construction.
    explicit LineDimensionView(Service::LineDimension* dimension);

    void getPrimitives(PrimitiveList& out) const override;
    // p in window pixels: within 10 pixels of an extension or dimension line.
    bool hitTest(const math::geometry2D::Point& p) const override;
    // The rectangle in window pixels.
    bool hitTestRect(const math::Extent& e) const override;
    // The box of the measured points, in model units.
    math::Extent getExtent() const override;
    void updateGeometry() override {}
    const void* getModelElement() const override { return dimension_; }

    // Own colour: dark blue.
    static Color dimensionColor() { return Color(0.0, 0.1, 0.5, 1.0); }

    // Where the parts lie, in window pixels.
    struct Layout {
        math::geometry2D::Point a, b;    // measured points
        math::geometry2D::Point da, db;  // dimension line ends
        math::geometry2D::Point ea, eb;  // extension line ends
        math::geometry2D::Point text;    // text anchor
        double textAngle = 0.0;
        double directionAngle = 0.0;     // of b - a
    };
    // False when the points coincide on screen: there is nothing to draw.
    bool layout(Layout& out) const;

private:
    Service::LineDimension* dimension_;
    int tier_;
};

}  // namespace View2D
