/*
 * Collects two opposite corners, either by dragging or by two clicks, and calls apply on the
 * result. state_ tells whether a first corner is waiting for its partner, and the feedback views
 * read the corners while the gesture runs.
 */
#include "editor/tools/rect_tools.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "editor/feedback/rect_tool_view.h"
#include "editor/tools/rect_dim_tool_view.h"

namespace model_editor {

using math::geometry2D::Point;

boost::shared_ptr<View> RectOneClickTool::createView() { return boost::make_shared<View2D::RectToolView>(this); }

void RectOneClickTool::onLButtonDown(double x, double y, int)
{
    first_.set(x, y);
    state_ = kSecondCorner;
}

void RectOneClickTool::onMouseMove(double x, double y, int) { second_.set(x, y); }

void RectOneClickTool::onLButtonUp(double x, double y, int)
{
    // A release with no press before it, or after a cancel, applies nothing.
    if (state_ != kSecondCorner)
        return;
    second_.set(x, y);
    state_ = kIdle;
    finish();
}

boost::shared_ptr<View> RectTwoClickTool::createView() { return boost::make_shared<View2D::RectDimToolView>(this); }

void RectTwoClickTool::onLButtonDown(double x, double y, int)
{
    if (state_ == kIdle) {
        first_.set(x, y);
        // Puts the second corner on the first, so the rectangle starts at zero size instead of
        // reaching to an older point.
        onMouseMove(x, y, 0);
        state_ = kSecondCorner;
        return;
    }
    second_.set(x, y);
    // Clicks at (5, 1) and (2, 7) become (2, 1) and (5, 7).
    const Point low(std::min(first_.x, second_.x), std::min(first_.y, second_.y));
    const Point high(std::max(first_.x, second_.x), std::max(first_.y, second_.y));
    first_ = low;
    second_ = high;
    state_ = kIdle;
    finish();
}

void RectTwoClickTool::onMouseMove(double x, double y, int) { second_.set(x, y); }

void RectTwoClickTool::finish()
{
    // Both sides must reach the tolerance; a thinner rectangle is dropped, but the gesture still
    // ends.
    if (std::fabs(second_.x - first_.x) >= 0.00001 && std::fabs(second_.y - first_.y) >= 0.00001)
        apply();
    cancel();
}

void RectTwoClickTool::cancel()
{
    state_ = kIdle;
    // Collapses the rectangle, so apply has to read the corners before this runs.
    first_ = second_;
}

}  // namespace model_editor
