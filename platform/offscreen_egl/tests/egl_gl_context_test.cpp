// The EGL pbuffer context draws with the compatibility profile's calls.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/offscreen_egl/egl_gl_context.h"

namespace {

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
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glEndList();
    glCallList(list);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadPixels(10, 10, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(0, pixel[0]);
    EXPECT_EQ(255, pixel[2]);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    glDeleteLists(list, 1);
    context.release();
    EXPECT_FALSE(context.isCurrent());
}

TEST(EglGlContext, NoSizeIsNoContext)
{
    platform::EglGlContext context(0, 10);
    EXPECT_FALSE(context.isValid());
    EXPECT_FALSE(context.makeCurrent());
}

}  // namespace
