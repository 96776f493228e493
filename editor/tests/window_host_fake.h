#pragma once
// A view host with a plain model-to-window mapping, for drawing overlay and
// tool views without an editor: window = model * scale + offset per axis.
#include "view2d/framework/view.h"
#include "view2d/framework/view_host.h"

namespace editor_test {

class WindowHostFake : public model_editor::ViewHost {
public:
    WindowHostFake(double scale, double offsetX, double offsetY, double width, double height)
        : scale_(scale), offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height)
    {
    }

    void recordViewState(model_editor::View&) override {}
    void restoreViewState(model_editor::View&) override {}
    math::geometry2D::Point worldToScreen(const math::geometry2D::Point& p) const override
    {
        return math::geometry2D::Point(p.x * scale_ + offsetX_, p.y * scale_ + offsetY_);
    }
    math::AlignRect getVisibleRect() const override
    {
        return math::AlignRect(-offsetX_ / scale_, -offsetY_ / scale_, (width_ - offsetX_) / scale_,
                               (height_ - offsetY_) / scale_);
    }
    math::AlignRect getClientRect() const override { return math::AlignRect(0, 0, width_, height_); }

private:
    double scale_, offsetX_, offsetY_, width_, height_;
};

// The view's primitives while attached to the host.
inline View2D::PrimitiveList primitivesOn(model_editor::View& view, model_editor::ViewHost& host)
{
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    view.attachEditor(nullptr);
    return out;
}

}  // namespace editor_test
