#pragma once
// An OSMesa buffer made current for drawing editors off screen, with the GL
// text manager moved onto it (and off it again, while it is still current).
// Header-only: the tests and the benchmarks both use it.
#include <GL/gl.h>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/gl_font_manager.h"

namespace editor_test {

class OffscreenSurface {
public:
    OffscreenSurface(int width, int height) : context_(width, height)
    {
        ready_ = context_.isValid() && context_.makeCurrent();
        if (!ready_)
            return;
        Text::GLFontManager::Instance().useContext(context_.token());
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    ~OffscreenSurface()
    {
        if (ready_)
            Text::GLFontManager::Instance().releaseContext(context_.token());
    }
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool isReady() const { return ready_; }
    platform::OffscreenGlContext& context() { return context_; }
    platform::OffscreenGlContext::Rgba pixel(int x, int y) { return context_.pixel(x, y); }

private:
    platform::OffscreenGlContext context_;
    bool ready_ = false;
};

}  // namespace editor_test
