/*
 * Keeps one line dimension and hands its address to a child view once, so a gesture afterwards
 * only moves the points and switches the visibility.
 */
#include "editor/feedback/dimensioned_tool_view.h"

#include <boost/make_shared.hpp>

#include "view2d/annotations/line_dimension_view.h"

namespace View2D {

DimensionedToolView::DimensionedToolView(const void* tool) : tool_(tool)
{
    setKey(tool);
    addChild(boost::make_shared<LineDimensionView>(&dimension_));
}

void DimensionedToolView::measure(const math::geometry2D::Point& a, const math::geometry2D::Point& b) const
{
    dimension_.setPoints(a, b);
}

void DimensionedToolView::showWhile(bool running)
{
    if (running)
        show();
    else
        hide();
}

}  // namespace View2D
