// Window and scene coordinates in a real (OSMesa) context, and the plan mapping.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <list>

#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/screen_world.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry3D::Point;
using view2d_test::OffscreenCanvas;

// Checks the conversions between window, scene and plan coordinates, the first two in a live GL
// context. One test takes pixels of a drawn plane to the scene and back, another compares GL state
// before and after drawScreenText, and the last maps points between model and plan without GL. The
// GL tests need a ready canvas before they set matrices.
TEST(ScreenWorld, WorldToScreenUndoesScreenToWorldOnADrawnPixel)
{
    OffscreenCanvas canvas(160, 120);
    ASSERT_TRUE(canvas.isReady());
    // GL writes depth only while the depth test is enabled, so without this the plane would leave
    // no depth behind its pixels.
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, 160.0 / 120.0, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // GL applies the rotation to the vertices first, then the shift. The plane tilts about its own
    // x axis and moves 10 away: y = 4 ends up at depth 8, so depth varies across the view.
    glTranslated(0, 0, -10);
    glRotated(30, 1, 0, 0);
    glBegin(GL_QUADS);  // a tilted plane filling the view
    glVertex3d(-20, -20, 0);
    glVertex3d(20, -20, 0);
    glVertex3d(20, 20, 0);
    glVertex3d(-20, 20, 0);
    glEnd();
    glFinish();

    for (const auto& pixel : {std::pair<double, double>(80, 60), {20, 30}, {140, 100}}) {
        const Point scene = View2D::screenToWorld(pixel.first, pixel.second);
        const Point back = View2D::worldToScreen(scene);
        EXPECT_NEAR(back.x(), pixel.first, 0.05);
        EXPECT_NEAR(back.y(), pixel.second, 0.05);
        // Strictly between the near plane at 0 and the cleared background at 1, so the point lies
        // on the drawn plane.
        EXPECT_GT(back.z(), 0.0);
        EXPECT_LT(back.z(), 1.0);
    }
    glDisable(GL_DEPTH_TEST);
}

TEST(ScreenWorld, DrawScreenTextLeavesMatricesAndLightingAsTheyWere)
{
    OffscreenCanvas canvas(200, 100);
    ASSERT_TRUE(canvas.isReady());
    canvas.clear(View2D::Color(1, 1, 1, 1));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // This projection flips z and the model view below is turned by 10 degrees, so neither is the
    // identity and a mere reset would be noticed.
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(10, 0, 0, 1);
    glEnable(GL_LIGHTING);
    GLdouble projection[16], modelView[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);

    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    fonts.setScreenMode();
    fonts.setAngle(0);
    fonts.setAlignment(Text::AlignStart, 3);
    fonts.selectFont(TextStyle());
    glColor4d(0, 0, 0, 1);
    View2D::drawScreenText("HHH", Point(20, 40, 0));

    GLdouble projectionAfter[16], modelViewAfter[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelViewAfter);
    // Exact equality is intended: the matrices must come back bit for bit, not recomputed with
    // rounding.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(projectionAfter[i], projection[i]) << i;
        EXPECT_EQ(modelViewAfter[i], modelView[i]) << i;
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    glDisable(GL_LIGHTING);

    // The text's ink lies just above and right of the window position.
    int dark = 0;
    // Alignment 3 adds no vertical shift in screen mode, so the letters stand on y = 40 and rise
    // into this 40 x 16 window.
    for (int y = 40; y < 56; ++y)
        for (int x = 20; x < 60; ++x)
            if (canvas.pixel(x, y).r < 128)
                ++dark;
    EXPECT_GT(dark, 10);
    EXPECT_LT(canvas.pixel(10, 80).r, 256);
    EXPECT_EQ(canvas.pixel(100, 80).r, 255);
}

TEST(PlanMapping, ModelZIsPlanXAndModelXIsPlanY)
{
    const math::geometry2D::Point plan = View2D::toPlanPoint(Point(1, 2, 3));
    EXPECT_EQ(plan, math::geometry2D::Point(3, 1));
    // The plan has no height, so the model's y of 2 is lost and comes back as 0.
    EXPECT_EQ(View2D::toModelPoint(plan), Point(1, 0, 3));
    // The point already present shows that toPlanPoints appends: two more make three, and an empty
    // input leaves the count alone.
    std::vector<math::geometry2D::Point> out = {math::geometry2D::Point(9, 9)};
    View2D::toPlanPoints(std::list<Point>{Point(1, 5, 2), Point(4, 5, 6)}, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], math::geometry2D::Point(2, 1));
    EXPECT_EQ(out[2], math::geometry2D::Point(6, 4));
    View2D::toPlanPoints(std::vector<Point>{}, out);
    EXPECT_EQ(out.size(), 3u);
}

}  // namespace
