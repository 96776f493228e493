/*
 * The constructor works in a fixed order: the context becomes current first, because the font
 * manager and the GL calls after it act on the current context. If that fails, ready_ stays false,
 * the rest is skipped, and the destructor has no font context to release.
 */
#include "view2d/framework/tests/offscreen_canvas.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "view2d/framework/gl_font_manager.h"

namespace view2d_test {

OffscreenCanvas::OffscreenCanvas(int width, int height) : context_(width, height)
{
    ready_ = context_.makeCurrent();
    if (!ready_)
        return;
    Text::GLFontManager::Instance().useContext(context_.token());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, width, 0.0, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

OffscreenCanvas::~OffscreenCanvas()
{
    // Runs before context_ is destroyed, so the token still belongs to a living context.
    if (ready_)
        Text::GLFontManager::Instance().releaseContext(context_.token());
}

void OffscreenCanvas::clear(const View2D::Color& background)
{
    glClearColor(static_cast<float>(background.red), static_cast<float>(background.green),
                 static_cast<float>(background.blue), static_cast<float>(background.alpha));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace view2d_test
