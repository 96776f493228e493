/*
 * Keeps two dimension objects in step with the corners of a running rectangle gesture. The tool
 * owns the corners; measure copies them into the dimensions, which the child views read by
 * address, and the base class draws the rectangle from the same corners.
 */
#include "editor/tools/rect_dim_tool_view.h"

#include <boost/make_shared.hpp>

#include "editor/tools/rect_tools.h"
#include "view2d/annotations/line_dimension_view.h"

namespace View2D {

using math::geometry2D::Point;

RectDimToolView::RectDimToolView(const model_editor::RectTwoClickTool* tool)
    : RectToolView(static_cast<const void*>(tool)),
      tool_(tool),
      width_(boost::make_shared<Service::LineDimension>(false)),
      height_(boost::make_shared<Service::LineDimension>(false))
{
    // The dimensions get their end points before the child views are built on them.
    measure();
    addChild(boost::make_shared<LineDimensionView>(width_.get()));
    addChild(boost::make_shared<LineDimensionView>(height_.get()));
    updateGeometry();
}

// Without a tool both corners fall back to a default point.
Point RectDimToolView::firstCorner() const { return tool_ ? tool_->getFirst() : Point(); }

Point RectDimToolView::secondCorner() const { return tool_ ? tool_->getSecond() : Point(); }

bool RectDimToolView::gestureRuns() const
{
    return tool_ && tool_->getState() == model_editor::RectTwoClickTool::kSecondCorner;
}

void RectDimToolView::measure() const
{
    const Point f = firstCorner();
    const Point s = secondCorner();
    width_->setFirstPoint(f);
    // Corners (0, 0) and (400, 300) give a width from (0, 0) to (400, 0) and a height from (0,
    // 300) to (0, 0).
    width_->setSecondPoint(Point(s.x, f.y));
    height_->setFirstPoint(Point(f.x, s.y));
    height_->setSecondPoint(f);
}

void RectDimToolView::updateGeometry()
{
    measure();
    RectToolView::updateGeometry();
}

void RectDimToolView::getPrimitives(PrimitiveList& out) const
{
    // Measured again because the tool's corners may have moved since the last updateGeometry.
    measure();
    RectToolView::getPrimitives(out);
}

}  // namespace View2D
