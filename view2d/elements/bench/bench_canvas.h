#pragma once
// A current 1280 x 1024 off-screen context showing a world rectangle, with
// the font manager on it and blending as the editors set it.
#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/gl_font_manager.h"

namespace view2d_bench {

class Canvas {
public:
    Canvas(double left, double right, double bottom, double top) : context_(1280, 1024)
    {
        ready_ = context_.makeCurrent();
        if (!ready_)
            return;
        Text::GLFontManager::Instance().useContext(context_.token());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(left, right, bottom, top);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    ~Canvas()
    {
        if (ready_)
            Text::GLFontManager::Instance().releaseContext(context_.token());
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ready() const { return ready_; }
    void clear()
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

private:
    platform::OffscreenGlContext context_;
    bool ready_ = false;
};

}  // namespace view2d_bench
