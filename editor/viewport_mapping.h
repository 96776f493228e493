#pragma once
// The linear map from a model rectangle (the world rectangle) onto a window
// rectangle in GL window pixels (y up): per axis, pixel = model * scale +
// offset. Every setter recomputes the scales and offsets.
#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class ViewportMapping {
public:
    ViewportMapping() { recompute(); }

    void setWindowHeight(double height);
    void setWindowWidth(double width);
    double windowHeight() const { return windowHeight_; }
    double windowWidth() const { return windowWidth_; }

    // Min corner (left, bottom), max corner (right, top).
    void setScreenRect(const math::AlignRect& rect);
    void setWorldRect(const math::AlignRect& rect);
    math::AlignRect screenRect() const { return math::AlignRect(screenMin_, screenMax_); }
    math::AlignRect worldRect() const { return math::AlignRect(worldMin_, worldMax_); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }

    // GL window point of a model point.
    math::geometry2D::Point toScreen(const math::geometry2D::Point& p) const
    {
        return math::geometry2D::Point(p.x * scaleX_ + offsetX_, p.y * scaleY_ + offsetY_);
    }
    // Model point of a GL window point.
    math::geometry2D::Point toWorld(const math::geometry2D::Point& p) const
    {
        return math::geometry2D::Point((p.x - offsetX_) / scaleX_, (p.y - offsetY_) / scaleY_);
    }

private:
    void recompute();

    double windowHeight_ = 0.0;
    double windowWidth_ = 0.0;
    math::geometry2D::Point screenMin_;
    math::geometry2D::Point screenMax_;
    math::geometry2D::Point worldMin_;
    math::geometry2D::Point worldMax_;
    double scaleX_ = 0.0;
    double offsetX_ = 0.0;
    double scaleY_ = 0.0;
    double offsetY_ = 0.0;
};

}  // namespace model_editor
