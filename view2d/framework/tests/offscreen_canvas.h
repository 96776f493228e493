#pragma once
// An OSMesa context made current for one test, with the font manager moved
// onto it, and a world projection of one model unit per pixel from (0, 0) at
// the lower-left corner. Fonts are dropped while the context is still current.
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/color.h"

namespace view2d_test {

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool isReady() const { return ready_; }
    platform::OffscreenGlContext& context() { return context_; }
    // Clears to the colour (and the depth buffer).
    void clear(const View2D::Color& background);
    platform::OffscreenGlContext::Rgba pixel(int x, int y) { return context_.pixel(x, y); }

private:
    platform::OffscreenGlContext context_;
    bool ready_ = false;
};

}  // namespace view2d_test
