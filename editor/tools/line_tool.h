#pragma once
// The line gesture: a first click, a rubber band made horizontal or vertical
// when close to it, a second click applies. The ruler (code 5) is the bare
// gesture, whose apply does nothing: it only measures.
#include "editor/tools/editor_tool.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class LineTool : public EditorTool {
public:
    enum State : int { kWaitingForStart = 0, kRubberBand = 1 };

    explicit LineTool(ModelEditor& editor) : EditorTool(editor) {}

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Clears the delta pane, applies (a zero-length line too), cancels.
    void finish() override;
    // The next click starts a new line.
    void cancel() override;
    virtual void apply() {}

    const math::geometry2D::Point& getStart() const { return start_; }
    const math::geometry2D::Point& getEnd() const { return end_; }
    int getState() const { return state_; }

protected:
    bool gestureStarted() const override { return state_ != kWaitingForStart; }
    // For gestures that place the points themselves (the mark tool).
    void setStart(const math::geometry2D::Point& p) { start_ = p; }
    void setEnd(const math::geometry2D::Point& p) { end_ = p; }
    void setState(int state) { state_ = state; }

private:
    math::geometry2D::Point start_;
    math::geometry2D::Point end_;
    int state_ = kWaitingForStart;
};

// The ruler: the line's offsets and angle in the status line, nothing applied.
class MeasureTool : public LineTool {
public:
    explicit MeasureTool(ModelEditor& editor) : LineTool(editor) {}
    std::string prompt() const override;
};

}  // namespace model_editor
