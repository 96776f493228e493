#pragma once
// The feedback of the two-click rectangle tools: the blue rectangle and, as
// live dimensions, its width along the first corner's side and its height.
#include <boost/shared_ptr.hpp>

#include "editor/feedback/rect_tool_view.h"
#include "view2d/annotations/line_dimension.h"

namespace model_editor {
class RectTwoClickTool;
}

namespace View2D {

class RectDimToolView : public RectToolView {
public:
    explicit RectDimToolView(const model_editor::RectTwoClickTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    // Shown while the first corner is placed; the dimensions follow the corners.
    void updateGeometry() override;

    const Service::LineDimension& getWidthDimension() const { return *width_; }
    const Service::LineDimension& getHeightDimension() const { return *height_; }

protected:
    math::geometry2D::Point firstCorner() const override;
    math::geometry2D::Point secondCorner() const override;
    bool gestureRuns() const override;

private:
    void measure() const;

    const model_editor::RectTwoClickTool* tool_;
    // Held by pointer: the child views keep their addresses.
    boost::shared_ptr<Service::LineDimension> width_;
    boost::shared_ptr<Service::LineDimension> height_;
};

}  // namespace View2D
