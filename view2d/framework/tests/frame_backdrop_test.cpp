// A frame's backdrop (background and grid) copied back from the kept copy is
// the one drawing it makes, pixel for pixel; another backdrop is drawn anew.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <boost/make_shared.hpp>

#include <cstdint>
#include <vector>

#include "view2d/framework/frame_backdrop.h"
#include "view2d/framework/grid_2d.h"
#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry2D::Point;
using namespace View2D;
using view2d_test::OffscreenCanvas;

// The same size serves the canvas, the grid's rectangle and the full viewport, so the backdrop
// covers the whole window unless a test narrows the viewport.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A grid of lines 5.3 px apart with every fourth line darker, translucent
// over the background as the editors draw theirs.
boost::shared_ptr<Grid2D> grid(double originX, double step)
{
    // Both steps in use, 5.3 and 6.1, stay above the least minor spacing of 5.0 set below.
    auto g = boost::make_shared<Grid2D>();
    g->setPosition(Point(originX, 7.25));
    g->setSteps(step, step);
    g->setLeastMinorSpacing(5.0);
    g->setMajorPeriod(4);
    g->setColor(Color(0.9f, 0.9f, 0.9f, 0.9f));
    g->setMajorColor(Color(0.7f, 0.2f, 0.2f, 0.9f));
    g->setLineWidth(0.01);
    g->setRect(math::AlignRect(0.0, 0.0, kWidth, kHeight));
    return g;
}

class FrameBackdrop : public ::testing::Test {
protected:
    OffscreenCanvas canvas{kWidth, kHeight};

    // A fatal failure here keeps the test body from running, so no GL call is made without a ready
    // canvas.
    void SetUp() override { ASSERT_TRUE(canvas.isReady()); }

    // Draws one backdrop and reads the window back, so that two frames compare byte for byte.
    std::vector<std::uint8_t> frame(const float background[4], const PrimitiveList& primitives)
    {
        drawFrameBackdrop(background, primitives);
        return canvas.context().readRgba();
    }
};

const float kBlue[4] = {0.2f, 0.3f, 0.6f, 1.0f};
const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

TEST_F(FrameBackdrop, CopiedBackOnceDrawnTwiceTheSameAndEqualToTheDrawing)
{
    const PrimitiveList backdrop{grid(3.5, 5.3)};
    // The count is compared with this earlier reading, as other tests in the process may have
    // raised it.
    const std::size_t before = restoredFrameBackdrops();
    const std::vector<std::uint8_t> drawn = frame(kBlue, backdrop);
    // The second equal frame is still drawn: the count has not moved yet, and the first copy back
    // comes with the third frame.
    EXPECT_EQ(frame(kBlue, backdrop), drawn);
    EXPECT_EQ(restoredFrameBackdrops(), before);
    // Lines drawn over the backdrop are gone again the next frame.
    glColor4f(1, 0, 0, 1);
    glBegin(GL_LINES);
    glVertex2f(0.0f, 60.5f);
    glVertex2f(160.0f, 60.5f);
    glEnd();
    EXPECT_EQ(frame(kBlue, backdrop), drawn);
    EXPECT_EQ(restoredFrameBackdrops(), before + 1);
    EXPECT_EQ(frame(kBlue, backdrop), drawn);
    EXPECT_EQ(restoredFrameBackdrops(), before + 2);
}

TEST_F(FrameBackdrop, AnotherBackgroundOrGridIsDrawnAnew)
{
    const PrimitiveList backdrop{grid(3.5, 5.3)};
    // After two equal frames a third would be copied back, so each case below fails if its change
    // goes unnoticed.
    frame(kBlue, backdrop);
    frame(kBlue, backdrop);
    struct Case {
        const float* background;
        // Against the blue backdrop the cases change the background alone, then the grid's origin
        // alone, then its step alone.
        PrimitiveList primitives;
    } cases[] = {{kWhite, backdrop}, {kBlue, {grid(4.0, 5.3)}}, {kBlue, {grid(3.5, 6.1)}}};
    for (const Case& c : cases) {
        const std::size_t before = restoredFrameBackdrops();
        const std::vector<std::uint8_t> shown = frame(c.background, c.primitives);
        EXPECT_EQ(restoredFrameBackdrops(), before);
        // The reference is a plain clear and drawing without the kept copy; it overwrites the
        // buffer, so shown is read before it.
        glClearColor(c.background[0], c.background[1], c.background[2], c.background[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        renderPrimitives(c.primitives);
        EXPECT_EQ(canvas.context().readRgba(), shown);
    }
}

TEST_F(FrameBackdrop, OutsideASmallerViewportTheWindowIsClearedToo)
{
    // Leaves margins of 20 px left, 40 right, 10 below and 30 above.
    glViewport(20, 10, 100, 80);
    const PrimitiveList backdrop{grid(3.5, 5.3)};
    const std::vector<std::uint8_t> drawn = frame(kBlue, backdrop);
    frame(kBlue, backdrop);
    // Something in the margin that the next frame's clear must remove.
    glViewport(0, 0, kWidth, kHeight);
    // glClear ignores the viewport, so red fills the margins as well as the inside.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(20, 10, 100, 80);
    const std::size_t before = restoredFrameBackdrops();
    EXPECT_EQ(frame(kBlue, backdrop), drawn);
    EXPECT_EQ(restoredFrameBackdrops(), before + 1);
    glViewport(0, 0, kWidth, kHeight);
}

TEST_F(FrameBackdrop, AListWithMoreThanGridsOrNoneIsAlwaysDrawn)
{
    auto line = boost::make_shared<Polyline2D>(Color(1, 0, 0, 1), 1.0, kSolidStipple);
    line->addPoint(Point(10.5, 20.5));
    line->addPoint(Point(110.5, 20.5));
    for (const PrimitiveList& backdrop : {PrimitiveList{grid(3.5, 5.3), line}, PrimitiveList{}}) {
        const std::size_t before = restoredFrameBackdrops();
        // Three frames, because a list of grids alone would be copied back on the third.
        for (int i = 0; i < 3; ++i)
            frame(kBlue, backdrop);
        EXPECT_EQ(restoredFrameBackdrops(), before);
    }
}

}  // namespace
