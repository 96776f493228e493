/*
 * Draws the line of a running gesture with an arrow standing on its middle. The tool's points are
 * read at each draw, while updateGeometry only decides visibility, and the constructor calls it so
 * that the view starts in the right state.
 */
#include "editor/feedback/line_tool_angle_direct_view.h"

#include "editor/feedback/feedback_style.h"
#include "editor/tools/line_tool.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

LineToolAngleDirectView::LineToolAngleDirectView(const model_editor::LineTool* tool) : tool_(tool)
{
    setKey(tool);
    updateGeometry();
}

void LineToolAngleDirectView::updateGeometry()
{
    if (tool_->getState() == 1)
        show();
    else
        hide();
}

void LineToolAngleDirectView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const Point p1 = toWindow(*this, tool_->getStart());
    const Point p2 = toWindow(*this, tool_->getEnd());
    const Vector v = p2 - p1;
    const Point middle = p1 + v * 0.5;
    // Window y grows upwards, so turning by -90 degrees gives the right-hand side.
    const Vector stem = v.rightNormal().getNormalized() * 30.0;
    // For a line from (0,0) to (100,0) in pixels the stem is (0,-30) and half is (15,0), giving
    // the tip (50,-30) and barbs ending at (65,-15) and (35,-15).
    const Vector half = stem.leftNormal().getNormalized() * 15.0;
    const Color blue = rubberBandColor();
    const Point tip = middle + stem;
    out.push_back(makeLine(middle, tip, blue));
    out.push_back(makeLine(tip, middle + stem * 0.5 + half, blue));
    out.push_back(makeLine(tip, middle + stem * 0.5 - half, blue));
    out.push_back(makeLine(p1, p2, blue));
}

}  // namespace View2D
