#pragma once
// The frame of the line gestures' feedback: a live dimension (not placed by
// the user) measuring the segment being drawn, drawn by its own child view,
// under the gesture's blue rubber band.
#include "geometry/values/point2d.h"
#include "view2d/annotations/line_dimension.h"
#include "view2d/framework/composite_view.h"

namespace View2D {

class DimensionedToolView : public model_editor::CompositeView {
public:
    math::Extent getExtent() const override { return math::Extent(); }
    const void* getModelElement() const override { return tool_; }
    void refreshTree() override {}

    const Service::LineDimension& getDimension() const { return dimension_; }

protected:
    explicit DimensionedToolView(const void* tool);

    // Points the dimension from a to b (its text follows).
    void measure(const math::geometry2D::Point& a, const math::geometry2D::Point& b) const;
    // Shown while the gesture runs, hidden otherwise.
    void showWhile(bool running);

private:
    const void* tool_;
    // Measured again by every draw, which is const.
    mutable Service::LineDimension dimension_{false};
};

}  // namespace View2D
