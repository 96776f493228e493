/*
 * Shows the selection turned about a centre, from copies that updateGeometry takes once the tool
 * reports the centre placed. The angle is not copied but read from the tool at each draw.
 */
#include "editor/feedback/rotate_tool_view.h"

#include "editor/feedback/feedback_style.h"
#include "editor/tools/rotate_tool.h"

namespace View2D {

namespace {
// The tool's state once its first click placed the centre.
constexpr int kCentrePlaced = 1;
}  // namespace

RotateToolView::RotateToolView(const model_editor::RotateTool* tool) : tool_(tool)
{
    setKey(tool);
    updateGeometry();
}

bool RotateToolView::centrePlaced() const { return tool_->getState() == kCentrePlaced; }

void RotateToolView::updateGeometry()
{
    // Earlier copies stay as they are here; getPrimitives makes the same check, so they are not
    // drawn.
    if (!centrePlaced())
        return;
    const PrimitiveList& ghosts = tool_->getGhosts();
    if (ghosts_ != ghosts)
        ghosts_ = ghosts;
    extent_ = tool_->getSelectionExtent();
    centre_ = tool_->getCentre();
    second_ = tool_->getSecond();
}

void RotateToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor() || !centrePlaced())
        return;
    using math::geometry2D::Affine;
    // Read from right to left: move the centre to the origin, turn, move back. With centre (10,0)
    // and a counter-clockwise quarter turn, (15,0) becomes (5,0), then (0,5), then (10,5).
    const Affine turn = math::geometry2D::translation(centre_.x, centre_.y) * Affine::rotation(tool_->getAngle()) *
                        math::geometry2D::translation(-centre_.x, -centre_.y);
    const Affine placed = windowMapping(*this) * turn;
    appendGhosts(ghosts_, placed, out);
    out.push_back(makeLine(toWindow(*this, centre_), toWindow(*this, second_), displacementColor(), kDashedStipple));
}

}  // namespace View2D
