// Primitives drawn into an OSMesa buffer land where they were drawn.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry2D::Point;
using namespace View2D;
using view2d_test::OffscreenCanvas;

bool isWhite(const platform::OffscreenGlContext::Rgba& p) { return p.r == 255 && p.g == 255 && p.b == 255; }
bool isRed(const platform::OffscreenGlContext::Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; }
bool isBlue(const platform::OffscreenGlContext::Rgba& p) { return p.b > 200 && p.r < 60 && p.g < 60; }

class RendererPixels : public ::testing::Test {
protected:
    OffscreenCanvas canvas{200, 100};
    void SetUp() override
    {
        ASSERT_TRUE(canvas.isReady());
        canvas.clear(Color(1, 1, 1, 1));
    }
};

TEST_F(RendererPixels, RedPolylineLandsOnItsPointsOnly)
{
    // Half-unit coordinates fall on pixel centres.
    auto line = boost::make_shared<Polyline2D>(Color(1, 0, 0, 1), 1.0, kSolidStipple);
    line->addPoint(Point(10.5, 20.5));
    line->addPoint(Point(110.5, 20.5));
    line->addPoint(Point(110.5, 80.5));
    renderPrimitives({line});
    EXPECT_TRUE(isRed(canvas.pixel(50, 20)));
    EXPECT_TRUE(isRed(canvas.pixel(110, 50)));
    EXPECT_TRUE(isWhite(canvas.pixel(50, 22)));
    EXPECT_TRUE(isWhite(canvas.pixel(150, 20)));
    EXPECT_TRUE(isWhite(canvas.pixel(108, 50)));
}

TEST_F(RendererPixels, StippledLineHasGaps)
{
    auto line = boost::make_shared<Line2D>(Color(1, 0, 0, 1), 1.0, 0xFF00);
    line->setPoints(Point(0.5, 50.5), Point(199.5, 50.5));
    renderPrimitives({line});
    int red = 0, white = 0;
    for (int x = 0; x < 200; ++x)
        (isRed(canvas.pixel(x, 50)) ? red : white) += 1;
    EXPECT_GT(red, 80);
    EXPECT_GT(white, 80);
    // The stipple is switched off again: a solid line afterwards has no gaps.
    auto solid = boost::make_shared<Line2D>(Color(1, 0, 0, 1), 1.0, kSolidStipple);
    solid->setPoints(Point(0.5, 10.5), Point(199.5, 10.5));
    renderPrimitives({solid});
    for (int x = 1; x < 199; ++x)
        ASSERT_TRUE(isRed(canvas.pixel(x, 10))) << x;
}

TEST_F(RendererPixels, FilledPolygonCoversItsInsideInTheFillColour)
{
    auto polygon = boost::make_shared<Polygon2D>(Color(0, 0, 0, 1), true, 1.0, kSolidStipple);
    for (const Point& p : {Point(20, 20), Point(20, 80), Point(60, 80), Point(60, 50), Point(100, 50), Point(100, 20)})
        polygon->addPoint(p);  // an L, clockwise
    polygon->setFillColor(Color(0, 0, 1, 1));
    polygon->triangulate(true);
    ASSERT_TRUE(polygon->isTriangulated());
    renderPrimitives({polygon});
    EXPECT_TRUE(isBlue(canvas.pixel(40, 60)));
    EXPECT_TRUE(isBlue(canvas.pixel(80, 35)));
    EXPECT_TRUE(isWhite(canvas.pixel(80, 65)));  // the L's notch
    EXPECT_TRUE(isWhite(canvas.pixel(150, 50)));
}

TEST_F(RendererPixels, ImageFirstRowLandsAtTheBottom)
{
    PixelBuffer pixels;
    pixels.resize(2, 3, 4);  // bottom row red, top row blue; bytes blue-green-red-alpha
    for (int column = 0; column < 3; ++column) {
        unsigned char* bottom = pixels.getData() + column * 4;
        unsigned char* top = pixels.getData() + (3 + column) * 4;
        bottom[0] = 0, bottom[1] = 0, bottom[2] = 255, bottom[3] = 255;
        top[0] = 255, top[1] = 0, top[2] = 0, top[3] = 255;
    }
    auto image = boost::make_shared<Image2D>(Point(30, 20), pixels);
    image->setSize(60, 40);
    renderPrimitives({image});
    EXPECT_TRUE(isRed(canvas.pixel(60, 25)));
    EXPECT_TRUE(isBlue(canvas.pixel(60, 55)));
    EXPECT_TRUE(isWhite(canvas.pixel(60, 65)));
}

}  // namespace
