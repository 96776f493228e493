/*
 * Runs a two-state gesture: the first click fixes start_, moves stretch and level end_, and the
 * second click goes through finish, which applies the line and returns to waiting.
 */
#include "editor/tools/line_tool.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/line_tool_view.h"
#include "editor/tools/gesture_text.h"

namespace model_editor {

boost::shared_ptr<View> LineTool::createView() { return boost::make_shared<View2D::LineToolView>(this); }

void LineTool::onMouseMove(double x, double y, int)
{
    end_.set(x, y);
    if (state_ != kRubberBand)
        return;
    end_ = snapToAxes(end_, start_);
    showDelta(measurementText(end_, start_));
}

void LineTool::onLButtonDown(double x, double y, int)
{
    const math::geometry2D::Point p(x, y);
    if (state_ == kWaitingForStart) {
        start_ = p;
        // Called while the state is still waiting, so end_ takes the click unsnapped and no
        // measure is shown yet.
        onMouseMove(x, y, 0);
        state_ = kRubberBand;
    } else if (state_ == kRubberBand) {
        end_ = snapToAxes(p, start_);
        finish();
    }
}

void LineTool::finish()
{
    clearDelta();
    // Must come before cancel, which overwrites start_ with end_ and so loses the line.
    apply();
    cancel();
}

void LineTool::cancel()
{
    clearDelta();
    start_ = end_;
    state_ = kWaitingForStart;
}

std::string MeasureTool::prompt() const
{
    return gesturePrompt("Укажите начало измерения", "Укажите конец измерения");
}

}  // namespace model_editor
