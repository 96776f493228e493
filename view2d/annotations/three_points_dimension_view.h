#pragma once
// A three-point dimension on a report sheet: the dimension line through the
// third point with slash ticks at its ends, two extension lines and the text,
// on a leader when the dimension is flipped. Sheet units only; the scale
// multiplies the text height and, with it, the ticks, the extension lines'
// overshoot and the text's gap from its line. Coincident measured points
// draw nothing.
#include "geometry/values/point2d.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/framework/view.h"

namespace View2D {

class ThreePointsDimensionView : public model_editor::View {
public:
    // The dimension outlives the view.
    ThreePointsDimensionView(Service::ThreePointsDimension* dimension, double scale);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    // Within 30 units of the lines, whatever the scale.
    bool hitTest(const math::geometry2D::Point& p) const override;
    bool hitTestRect(const math::Extent& e) const override;
    // The box of the picture, the measured text included.
    math::Extent getExtent() const override;
    void updateGeometry() override;
    int getKind() const override { return model_editor::kThreePointsDimensionKind; }
    const void* getModelElement() const override { return dimension_; }

    struct Layout {
        math::geometry2D::Point p1, p2, p3;
        math::geometry2D::Point d1, d2;  // dimension line ends
        math::geometry2D::Point x1, x2;  // extension line ends
        math::geometry2D::Point text;
        math::geometry2D::Point middle;
        // Only orthogonal layouts have slashes over their ticks.
        bool slashes = false;
        math::geometry2D::Point s1a, s1b, s2a, s2b;
        double textAngle = 0.0;
    };
    const Layout& layout() const { return g_; }

private:
    double onSheet(double units) const { return units * scale_; }
    bool drawable() const;
    void build(PrimitiveList& out, const Color& color) const;
    bool orthogonalLayout();
    void alignedLayout();

    Service::ThreePointsDimension* dimension_;
    Layout g_;
    double scale_;
};

}  // namespace View2D
