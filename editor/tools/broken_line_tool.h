#pragma once
// The broken-line gesture: clicks add points, each made horizontal or
// vertical against the last one when close to it. A click within 10 window
// pixels of the first point closes the line (from three points on), one near
// the last point ends it; the line is applied when it has two points or more.
#include <vector>

#include "editor/tools/editor_tool.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class BrokenLineTool : public EditorTool {
public:
    enum State : int { kIdle = 0, kDrawing = 1 };
    // Where a click falls against the points so far.
    enum PointClass : int {
        kNewPoint = 0,
        kClosesLine = 1,      // near the first point, three points or more
        kEndsLine = 2,        // near the last point
        kNearFirstTooFew = 3  // near the first point with fewer than three
    };

    explicit BrokenLineTool(ModelEditor& editor) : EditorTool(editor) {}

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onMouseHover(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Applies a line of two points or more, then cancels.
    void finish() override;
    // Drops the points; the next click starts a new line.
    void cancel() override;
    virtual void apply() {}

    const std::vector<math::geometry2D::Point>& getPoints() const { return points_; }
    const math::geometry2D::Point& getCursor() const { return cursor_; }
    // (0, 0) without points.
    math::geometry2D::Point getLastPoint() const;
    int getState() const { return state_; }
    int getPointClass() const { return class_; }

protected:
    bool gestureStarted() const override { return state_ != kIdle; }
    // Classifies p by its window distance to the first and last points.
    int classify(const math::geometry2D::Point& p) const;

    std::vector<math::geometry2D::Point> points_;
    math::geometry2D::Point cursor_;
    int class_ = kNewPoint;
    int state_ = kIdle;
};

}  // namespace model_editor
