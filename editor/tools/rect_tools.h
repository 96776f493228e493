#pragma once
// The rectangle gestures: press, drag and release (RectOneClickTool), or two
// clicks at opposite corners (RectTwoClickTool).
#include "editor/tools/editor_tool.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class RectTool : public EditorTool {
public:
    enum State : int { kIdle = 0, kSecondCorner = 1 };

protected:
    explicit RectTool(ModelEditor& editor) : EditorTool(editor) {}
};

class RectOneClickTool : public RectTool {
public:
    explicit RectOneClickTool(ModelEditor& editor) : RectTool(editor) {}

    boost::shared_ptr<View> createView() override;
    void onLButtonDown(double x, double y, int flags) override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonUp(double x, double y, int flags) override;
    // Applies the corners as the drag left them (a zero-size rectangle too).
    void finish() override { apply(); }
    void cancel() override { state_ = kIdle; }
    virtual void apply() {}

    const math::geometry2D::Point& getFirst() const { return first_; }
    const math::geometry2D::Point& getSecond() const { return second_; }
    int getState() const { return state_; }

protected:
    bool gestureStarted() const override { return state_ != kIdle; }

private:
    math::geometry2D::Point first_;
    math::geometry2D::Point second_;
    int state_ = kIdle;
};

class RectTwoClickTool : public RectTool {
public:
    explicit RectTwoClickTool(ModelEditor& editor) : RectTool(editor) {}

    // The rectangle with its width and height dimensions.
    boost::shared_ptr<View> createView() override;
    void onLButtonDown(double x, double y, int flags) override;
    void onMouseMove(double x, double y, int flags) override;
    // Applies a rectangle of non-zero width and height, then cancels.
    void finish() override;
    void cancel() override;
    virtual void apply() {}

    // After the second click: the lower-left and the upper-right corner.
    const math::geometry2D::Point& getFirst() const { return first_; }
    const math::geometry2D::Point& getSecond() const { return second_; }
    int getState() const { return state_; }

protected:
    bool gestureStarted() const override { return state_ != kIdle; }

private:
    math::geometry2D::Point first_;
    math::geometry2D::Point second_;
    int state_ = kIdle;
};

}  // namespace model_editor
