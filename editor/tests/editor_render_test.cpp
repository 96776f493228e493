// One frame of the editor base: which views are drawn, and the swap.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"

namespace model_editor {
namespace {

using test::box;
using test::FakeView;

TEST(EditorRender, DrawsTheShownViewsOnceAndSwapsOnce)
{
    platform::OffscreenGlContext gl(64, 64);
    ASSERT_TRUE(gl.makeCurrent());
    test::CountingGlSurface surface;
    test::TestEditor editor;
    auto shown = boost::make_shared<FakeView>(box(0, 0, 10, 10));
    auto hidden = boost::make_shared<FakeView>(box(0, 0, 10, 10));
    editor.shown = {shown, hidden};
    editor.update();
    hidden->hide();
    editor.resize(64, 64);
    editor.render();
    EXPECT_EQ(shown->renders, 1);
    EXPECT_EQ(hidden->renders, 0);
    EXPECT_EQ(surface.swaps, 1);
    EXPECT_EQ(shown->getEditor(), &editor);
}

// A surface that shows no editor frame (the 3D view over it) gets none: not
// a GL call, so nothing is drawn into (or built in) whatever other context
// is current meanwhile.
TEST(EditorRender, SurfaceThatShowsNoFrameGetsNoneDrawn)
{
    platform::OffscreenGlContext gl(16, 16);
    ASSERT_TRUE(gl.makeCurrent());
    test::CountingGlSurface surface;
    test::TestEditor editor;
    auto shown = boost::make_shared<FakeView>(box(0, 0, 10, 10));
    editor.shown = {shown};
    editor.update();
    editor.resize(16, 16);
    editor.setBackgroundColor(0.0, 1.0, 0.0, 1.0);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    surface.shows = false;
    editor.render();
    EXPECT_EQ(surface.frames, 1);
    EXPECT_EQ(shown->renders, 0);
    EXPECT_EQ(surface.swaps, 0);
    EXPECT_EQ(gl.pixel(8, 8).r, 255);
    surface.shows = true;
    editor.render();
    EXPECT_EQ(shown->renders, 1);
    EXPECT_EQ(surface.swaps, 1);
    EXPECT_EQ(gl.pixel(8, 8).g, 255);
}

TEST(EditorRender, BackgroundColourClearsTheWindow)
{
    platform::OffscreenGlContext gl(16, 16);
    ASSERT_TRUE(gl.makeCurrent());
    test::TestEditor editor;
    editor.resize(16, 16);
    editor.hideGrid();
    editor.showCursor(false);
    editor.showAnchor(false);
    editor.setBackgroundColor(0.0, 1.0, 0.0, 1.0);
    editor.render();
    const auto pixel = gl.pixel(8, 8);
    EXPECT_EQ(pixel.r, 0);
    EXPECT_EQ(pixel.g, 255);
    EXPECT_EQ(pixel.b, 0);
}

}  // namespace
}  // namespace model_editor
