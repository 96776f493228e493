#pragma once
// The one-click gesture: the click is applied at once.
#include "editor/tools/editor_tool.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class ClickTool : public EditorTool {
public:
    explicit ClickTool(ModelEditor& editor) : EditorTool(editor) {}

    // Shows "x=..., y=..." in the delta pane.
    void onMouseMove(double x, double y, int flags) override;
    // Stores the point and finishes.
    void onLButtonDown(double x, double y, int flags) override;
    // apply, then cancel.
    void finish() override;
    // Clears the delta pane.
    void cancel() override;
    virtual void apply() {}

    const math::geometry2D::Point& getPoint() const { return point_; }

protected:
    void setPoint(const math::geometry2D::Point& p) { point_ = p; }

private:
    math::geometry2D::Point point_;
};

}  // namespace model_editor
