#pragma once
// An angle dimension: an arc between two legs through the dimension's fourth
// point, the angle in whole degrees and a short stroke across the arc on each
// leg. It works in model units; the scale multiplies the text height. A leg
// or radius of zero length draws nothing.
#include "geometry/values/vector2d.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/framework/view.h"

namespace View2D {

class AngleDimensionView : public model_editor::View {
public:
    // The dimension outlives the view.
    AngleDimensionView(Service::AngleDimension* dimension, double scale);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    // Within 15 units of the arc, inside its angular range.
    bool hitTest(const math::geometry2D::Point& p) const override;
    bool hitTestRect(const math::Extent& e) const override;
    math::Extent getExtent() const override;
    void updateGeometry() override;
    const void* getModelElement() const override { return dimension_; }

    // The arc: from start to end degrees counter-clockwise, and the angle shown.
    struct Arc {
        double start = 0.0;
        double end = 0.0;
        double shown = 0.0;
        bool inner = true;
    };
    Arc arc() const;

private:
    bool drawable() const;
    void build(PrimitiveList& out, const Color& color) const;

    Service::AngleDimension* dimension_;
    math::geometry2D::Vector leg1_;
    math::geometry2D::Vector leg2_;
    math::geometry2D::Vector radius_;
    double scale_;
};

}  // namespace View2D
