#pragma once
// An editor stand-in for the annotation views: a window of a given size over
// a visible model rectangle, with the editor kind and shown axis a test sets.
#include "geometry/values/align_rect.h"
#include "view2d/framework/view.h"
#include "view2d/framework/view_host.h"
#include "view2d/framework/view_state_memory.h"

namespace annotations_test {

class WindowHost : public model_editor::ViewHost {
public:
    // Model (left, bottom) at pixel (0, 0), pixelsPerUnit pixels per model unit.
    WindowHost(double width, double height, double pixelsPerUnit = 1.0, double left = 0.0, double bottom = 0.0)
        : width_(width), height_(height), scale_(pixelsPerUnit), left_(left), bottom_(bottom)
    {
    }
    void recordViewState(model_editor::View& v) override { memory.record(v); }
    void restoreViewState(model_editor::View& v) override { memory.restore(v); }
    math::geometry2D::Point worldToScreen(const math::geometry2D::Point& p) const override
    {
        return math::geometry2D::Point((p.x - left_) * scale_, (p.y - bottom_) * scale_);
    }
    math::geometry2D::Point screenToWorld(const math::geometry2D::Point& p) const override
    {
        return math::geometry2D::Point(p.x / scale_ + left_, p.y / scale_ + bottom_);
    }
    math::AlignRect getVisibleRect() const override
    {
        return math::AlignRect(left_, bottom_, left_ + width_ / scale_, bottom_ + height_ / scale_);
    }
    math::AlignRect getClientRect() const override { return math::AlignRect(0, 0, width_, height_); }
    int getEditorKind() const override { return kind; }
    bool getShownAxis(math::geometry3D::Point& start, math::geometry3D::Point& end) const override
    {
        start = axisStart;
        end = axisEnd;
        return hasAxis;
    }

    int kind = 0;
    bool hasAxis = false;
    math::geometry3D::Point axisStart, axisEnd;
    model_editor::ViewStateMemory memory;

private:
    double width_, height_, scale_, left_, bottom_;
};

}  // namespace annotations_test
