/*
 * Keeps the model-to-window scales and offsets in step with the two rectangles, recomputing them
 * after each setter.
 */
#include "editor/viewport_mapping.h"

namespace model_editor {

void ViewportMapping::setWindowHeight(double height)
{
    windowHeight_ = height;
    recompute();
}

void ViewportMapping::setWindowWidth(double width)
{
    windowWidth_ = width;
    recompute();
}

void ViewportMapping::setScreenRect(const math::AlignRect& rect)
{
    screenMin_.set(rect.left, rect.bottom);
    screenMax_.set(rect.right, rect.top);
    recompute();
}

void ViewportMapping::setWorldRect(const math::AlignRect& rect)
{
    worldMin_.set(rect.left, rect.bottom);
    worldMax_.set(rect.right, rect.top);
    recompute();
}

void ViewportMapping::recompute()
{
    // The world rectangle needs a non-zero width and height, being the divisor. World x 0..1000 on
    // screen 100..500 gives scale 0.4 and offset 100, so x = 500 lands on pixel 300.
    scaleX_ = (screenMax_.x - screenMin_.x) / (worldMax_.x - worldMin_.x);
    scaleY_ = (screenMax_.y - screenMin_.y) / (worldMax_.y - worldMin_.y);
    offsetX_ = screenMin_.x - worldMin_.x * scaleX_;
    offsetY_ = screenMin_.y - worldMin_.y * scaleY_;
}

}  // namespace model_editor
