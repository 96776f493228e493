/*
 * Outlines the rectangle between two opposite corners, which it obtains through virtual readers so
 * that derived views can supply another tool's points and state.
 */
#include "editor/feedback/rect_tool_view.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/feedback_style.h"
#include "editor/tools/rect_tools.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

RectToolView::RectToolView(const model_editor::RectOneClickTool* tool) : tool_(tool), rectTool_(tool)
{
    setKey(tool);
    updateGeometry();
}

// Leaves rectTool_ null, so the base readers return default points and no running gesture. A
// virtual call here would not reach the derived overrides, so updateGeometry is left to the
// derived class.
RectToolView::RectToolView(const void* tool) : tool_(tool) { setKey(tool); }

Point RectToolView::firstCorner() const { return rectTool_ ? rectTool_->getFirst() : Point(); }

Point RectToolView::secondCorner() const { return rectTool_ ? rectTool_->getSecond() : Point(); }

bool RectToolView::gestureRuns() const { return rectTool_ && rectTool_->getState() == 1; }

void RectToolView::updateGeometry()
{
    if (gestureRuns())
        show();
    else
        hide();
    CompositeView::updateGeometry();
}

void RectToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const Point f = toWindow(*this, firstCorner());
    const Point s = toWindow(*this, secondCorner());
    auto outline = boost::make_shared<Polygon2D>(rubberBandColor(), false, 1.0, kSolidStipple);
    // Corners (10,20) and (50,80) give (10,20), (50,20), (50,80), (10,80); either corner may be
    // the larger.
    for (const Point& p : {f, Point(s.x, f.y), s, Point(f.x, s.y)})
        outline->addPoint(p);
    out.push_back(outline);
}

}  // namespace View2D
