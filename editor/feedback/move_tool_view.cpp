/*
 * Draws from copies of the tool's ghosts, extent and two points, which updateGeometry takes. It
 * has to run after the tool changes, or the next draw shows the earlier position.
 */
#include "editor/feedback/move_tool_view.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/feedback_style.h"
#include "editor/tools/move_tool.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;

MoveToolView::MoveToolView(const model_editor::MoveTool* tool) : tool_(tool)
{
    setKey(tool);
    updateGeometry();
}

void MoveToolView::updateGeometry()
{
    const PrimitiveList& ghosts = tool_->getGhosts();
    // Compares the lists' shared pointers, not the shapes, so an unchanged selection costs no
    // copying.
    if (ghosts_ != ghosts)
        ghosts_ = ghosts;
    extent_ = tool_->getSelectionExtent();
    base_ = tool_->getBase();
    current_ = tool_->getCurrent();
}

void MoveToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const math::geometry2D::Affine w = windowMapping(*this);
    const math::geometry2D::Vector shift = current_ - base_;
    // The right factor applies first: the shift is in model units and must precede the mapping to
    // pixels.
    const math::geometry2D::Affine placed = w * math::geometry2D::translation(shift.x, shift.y);
    appendGhosts(ghosts_, placed, out);
    out.push_back(makeLine(w.apply(base_), w.apply(current_), displacementColor(), kDashedStipple));
    // The box is centred on the current point, wherever the base point was: a 400 by 200 extent at
    // (1000,500) spans 800 to 1200 and 400 to 600.
    const double hw = extent_.width() / 2, hh = extent_.height() / 2;
    auto box = boost::make_shared<Polyline2D>(displacementColor(), 1.0, kDashedStipple);
    for (const Point& corner : {Point(current_.x - hw, current_.y - hh), Point(current_.x - hw, current_.y + hh),
                                Point(current_.x + hw, current_.y + hh), Point(current_.x + hw, current_.y - hh),
                                Point(current_.x - hw, current_.y - hh)})
        box->addPoint(w.apply(corner));
    out.push_back(box);
}

}  // namespace View2D
