/*
 * Feeds the tool's two points both to the inherited dimension and to a rubber band in window
 * pixels, showing them only in the tool's state 1.
 */
#include "editor/feedback/line_tool_view.h"

#include "editor/feedback/feedback_style.h"
#include "editor/tools/line_tool.h"

namespace View2D {

LineToolView::LineToolView(const model_editor::LineTool* tool) : DimensionedToolView(tool), tool_(tool)
{
    updateGeometry();
}

void LineToolView::updateGeometry()
{
    showWhile(tool_->getState() == 1);
    measure(tool_->getStart(), tool_->getEnd());
    CompositeView::updateGeometry();
}

void LineToolView::getPrimitives(PrimitiveList& out) const
{
    // Comes before the editor check, so the dimension follows the tool even when nothing can be
    // drawn.
    measure(tool_->getStart(), tool_->getEnd());
    if (!getEditor())
        return;
    out.push_back(makeLine(toWindow(*this, tool_->getStart()), toWindow(*this, tool_->getEnd()), rubberBandColor()));
}

}  // namespace View2D
