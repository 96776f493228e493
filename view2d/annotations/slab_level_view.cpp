/*
 * Shows a slab level as one dashed horizontal line and offers it for snapping. The height is
 * copied at construction, so a later setLevel does not move the line. Both drawing methods take y
 * from drawnY, which gives pixels in window mode and model units otherwise.
 */
#include "view2d/annotations/slab_level_view.h"

#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;

namespace {
const int kDashed = 0xFF00;
// Only the anchor's height is used; its x stands left of every wall.
const double kAnchorX = -400.0;
}  // namespace

SlabLevelView::SlabLevelView(Service::SlabLevel* level, int mode)
    : View(nullptr), level_(level), mode_(mode), height_(level ? level->getLevel() : 0.0)
{
    setKey(level);
    updateGeometry();
}

void SlabLevelView::updateGeometry()
{
    clearSegments();
    // Only the direction and height matter, so x 0 and 1 serve.
    addSegment(model_editor::Segment{Point(0.0, height_), Point(1.0, height_)});
}

double SlabLevelView::drawnY() const
{
    const Point anchor(kAnchorX, height_);
    return mode_ == kWindowMode ? toWindow(*this, anchor).y : anchor.y;
}

void SlabLevelView::getPrimitives(PrimitiveList& out) const
{
    // Wider than the window whichever way the user scrolls.
    const math::AlignRect window = windowRect(*this);
    const double y = drawnY();
    // A window from 0 to 800 gets a line from -800 to 800.
    out.push_back(makeLine(Point(window.left - window.right, y), Point(window.right, y), Color::black(), kDashed));
}

void SlabLevelView::getReportPrimitives(PrimitiveList& out) const
{
    if (!level_)
        return;
    const double y = drawnY();
    out.push_back(makeLine(Point(level_->getStartX(), y), Point(level_->getEndX(), y), Color::black(), kDashed));
}

}  // namespace View2D
