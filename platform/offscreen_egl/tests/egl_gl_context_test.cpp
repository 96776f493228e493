// The EGL pbuffer context draws with the compatibility profile's calls.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/offscreen_egl/egl_gl_context.h"

// Last: X11's macros (None, Status...) would spoil the headers above.
#include <GL/glx.h>

namespace {

// Draws through a display list, which a core profile would refuse, and reads one pixel back.
TEST(EglGlContext, ClearsAndReadsBackThroughDisplayLists)
{
    platform::EglGlContext context(64, 48);
    if (!context.isValid())
        GTEST_SKIP() << "no EGL here: " << context.why();
    ASSERT_TRUE(context.makeCurrent());
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(64, viewport[2]);
    EXPECT_EQ(48, viewport[3]);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // GL_COMPILE only records this call. The clear colour starts as black, so the red pixel below
    // appears only if glCallList really ran the list.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glEndList();
    glCallList(list);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadPixels(10, 10, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, pixel);
    // GL_BGRA puts blue first and red third, so opaque red reads as 0, 0, 255, 255.
    EXPECT_EQ(0, pixel[0]);
    EXPECT_EQ(255, pixel[2]);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    glDeleteLists(list, 1);
    context.release();
    EXPECT_FALSE(context.isCurrent());
}

// A pass made in the context gives the thread back the one current before
// it, whose objects are still there.
TEST(EglGlContext, ReleaseGivesBackTheEglContextCurrentBefore)
{
    platform::EglGlContext outer(32, 32);
    platform::EglGlContext inner(32, 32);
    if (!outer.isValid() || !inner.isValid())
        GTEST_SKIP() << "no EGL here: " << outer.why();
    ASSERT_TRUE(outer.makeCurrent());
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    ASSERT_TRUE(inner.makeCurrent());
    EXPECT_FALSE(outer.isCurrent());
    // Display lists belong to a context and these two share none, so the fresh inner context does
    // not know the name. This shows that GL calls now reach inner.
    EXPECT_EQ(GLboolean(GL_FALSE), glIsList(list));
    inner.release();
    EXPECT_TRUE(outer.isCurrent());
    // The surviving list proves that the GL calls reach outer's own objects again.
    EXPECT_EQ(GLboolean(GL_TRUE), glIsList(list));
    glDeleteLists(list, 1);
    outer.release();
    EXPECT_FALSE(outer.isCurrent());
}

// The program's case: the window's GLX context is current when the
// pictures are made, and current again, on its drawable, after them.
TEST(EglGlContext, ReleaseGivesBackTheGlxContextCurrentBefore)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        GTEST_SKIP() << "no X display";
    // A GLX pbuffer takes the place of the window, so none has to be opened; an X display is still
    // needed.
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs || count < 1) {
        XCloseDisplay(display);
        GTEST_SKIP() << "no GLX pbuffer configuration";
    }
    const int size[] = {GLX_PBUFFER_WIDTH, 16, GLX_PBUFFER_HEIGHT, 16, None};
    const GLXPbuffer drawable = glXCreatePbuffer(display, configs[0], size);
    const GLXContext window = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(glXMakeContextCurrent(display, drawable, drawable, window));
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    {
        // The block ends the EGL context's life while the GLX one is current again: its destructor
        // finds nothing to release and must leave the GLX binding alone.
        platform::EglGlContext pictures(32, 32);
        if (pictures.isValid()) {
            ASSERT_TRUE(pictures.makeCurrent());
            EXPECT_EQ(glXGetCurrentContext(), nullptr);
            pictures.release();
            EXPECT_FALSE(pictures.isCurrent());
            EXPECT_EQ(glXGetCurrentContext(), window);
            EXPECT_EQ(glXGetCurrentDrawable(), drawable);
            EXPECT_EQ(GLboolean(GL_TRUE), glIsList(list));
        }
    }
    glDeleteLists(list, 1);
    // Unbound first, as GLX puts off destroying a context for as long as it is current.
    glXMakeContextCurrent(display, None, None, nullptr);
    glXDestroyContext(display, window);
    glXDestroyPbuffer(display, drawable);
    XCloseDisplay(display);
}

// A width of 0 ends the constructor before it asks for a display, so this test needs no skip where
// EGL is missing.
TEST(EglGlContext, NoSizeIsNoContext)
{
    platform::EglGlContext context(0, 10);
    EXPECT_FALSE(context.isValid());
    EXPECT_FALSE(context.makeCurrent());
}

}  // namespace
