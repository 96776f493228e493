/*
 * Draws the placed points of a broken line and the rubber band to the cursor as one polyline, and
 * keeps the length of the last segment measured. The view is shown only in tool state 1.
 */
#include "editor/feedback/broken_line_tool_view.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/feedback_style.h"
#include "editor/tools/broken_line_tool.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

BrokenLineToolView::BrokenLineToolView(const model_editor::BrokenLineTool* tool) : BrokenLineToolView(tool, tool)
{
    updateGeometry();
}

// Does not call updateGeometry(): each concrete constructor does so itself, once its own members
// are set.
BrokenLineToolView::BrokenLineToolView(const model_editor::BrokenLineTool* tool, const void* key)
    : DimensionedToolView(key), tool_(tool)
{
}

void BrokenLineToolView::measureLastSegment() const { measure(tool_->getLastPoint(), tool_->getCursor()); }

void BrokenLineToolView::updateGeometry()
{
    showWhile(tool_->getState() == 1);
    measureLastSegment();
    CompositeView::updateGeometry();
}

void BrokenLineToolView::getPrimitives(PrimitiveList& out) const
{
    // Measured again on each draw, so the length follows the cursor even without an
    // updateGeometry() call.
    measureLastSegment();
    if (!getEditor())
        return;
    auto line = boost::make_shared<Polyline2D>(rubberBandColor(), 1.0, kSolidStipple);
    for (const auto& p : tool_->getPoints())
        line->addPoint(toWindow(*this, p));
    line->addPoint(toWindow(*this, tool_->getCursor()));
    out.push_back(line);
}

}  // namespace View2D
