/*
 * Collects the clicks of a broken line and decides whether each one adds a point, closes the line
 * or ends it. The first click starts drawing; later ones are snapped against the last point and
 * then classified. finish() hands over to apply() while the points still exist, then cancel()
 * returns the gesture to idle.
 */
#include "editor/tools/broken_line_tool.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/broken_line_tool_view.h"
#include "editor/model_editor.h"
#include "editor/tools/gesture_text.h"

namespace model_editor {

using math::geometry2D::Point;

boost::shared_ptr<View> BrokenLineTool::createView() { return boost::make_shared<View2D::BrokenLineToolView>(this); }

Point BrokenLineTool::getLastPoint() const { return points_.empty() ? Point() : points_.back(); }

// Distances are taken in window pixels, so the tolerance does not vary with zoom: an offset of (6,
// 8) gives 100 and still counts as near. The first point is tested before the last, so a second
// click on a lone point is kNearFirstTooFew and does nothing.
int BrokenLineTool::classify(const Point& p) const
{
    if (points_.empty())
        return kNewPoint;
    const EditorCanvas& canvas = *getEditor().getCanvas();
    const Point w = canvas.worldToScreen(p);
    // Ten pixels, compared squared.
    if ((canvas.worldToScreen(points_.front()) - w).squaredLength() <= 100.0)
        return points_.size() >= 3 ? kClosesLine : kNearFirstTooFew;
    if ((canvas.worldToScreen(points_.back()) - w).squaredLength() <= 100.0)
        return kEndsLine;
    return kNewPoint;
}

void BrokenLineTool::onMouseMove(double x, double y, int)
{
    cursor_.set(x, y);
    if (state_ != kDrawing)
        return;
    cursor_ = snapToAxes(cursor_, points_.back());
    showDelta(measurementText(cursor_, points_.back()));
}

// Resting the mouse ends the line without adding the point under it; a lone point is dropped
// unapplied.
void BrokenLineTool::onMouseHover(double x, double y, int)
{
    if (state_ != kDrawing)
        return;
    class_ = classify(Point(x, y));
    finish();
}

void BrokenLineTool::onLButtonDown(double x, double y, int)
{
    const Point p(x, y);
    if (state_ == kIdle) {
        points_.push_back(p);
        state_ = kDrawing;
        return;
    }
    cursor_ = snapToAxes(p, points_.back());
    class_ = classify(cursor_);
    switch (class_) {
    case kNewPoint:
        points_.push_back(cursor_);
        break;
    case kClosesLine:
        // Stores an exact copy of the first point, not the click that fell near it.
        points_.push_back(points_.front());
        finish();
        break;
    case kEndsLine:
        finish();
        break;
    default:
        break;
    }
}

void BrokenLineTool::finish()
{
    clearDelta();
    if (points_.size() > 1)
        apply();
    cancel();
}

void BrokenLineTool::cancel()
{
    clearDelta();
    state_ = kIdle;
    points_.clear();
    cursor_ = Point();
}

}  // namespace model_editor
