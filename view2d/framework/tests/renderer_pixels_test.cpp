// Primitives drawn into an OSMesa buffer land where they were drawn.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <boost/make_shared.hpp>

#include <filesystem>

#include "platform/offscreen_gl/png_file.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/screen_world.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry2D::Point;
using namespace View2D;
using view2d_test::OffscreenCanvas;

// Draws primitives through renderPrimitives into an offscreen canvas and reads single pixels back,
// at places inside and just outside the shape. The fixture gives its tests a fresh white 200 x 100
// canvas, and the colour predicates sort what is read. The last test builds its own 400 x 300
// canvas, draws a mixed list and an overlay text, counts dark pixels and writes a PNG. The canvas
// has to be ready before anything is drawn, and the font manager is one shared instance, so its
// mode is set before text is drawn.
bool isWhite(const platform::OffscreenGlContext::Rgba& p) { return p.r == 255 && p.g == 255 && p.b == 255; }
// The margins leave room for rounding, yet a half blend with white such as (255, 128, 128) counts
// as neither red nor white.
bool isRed(const platform::OffscreenGlContext::Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; }
bool isBlue(const platform::OffscreenGlContext::Rgba& p) { return p.b > 200 && p.r < 60 && p.g < 60; }

class RendererPixels : public ::testing::Test {
protected:
    OffscreenCanvas canvas{200, 100};
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so nothing is drawn without a
        // context.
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
    // One pixel on the horizontal run (x 10 to 110) and one on the vertical run (y 20 to 80).
    EXPECT_TRUE(isRed(canvas.pixel(50, 20)));
    EXPECT_TRUE(isRed(canvas.pixel(110, 50)));
    // Two pixels off a line one pixel wide, beyond the corner at x = 110, and two pixels left of
    // the vertical run.
    EXPECT_TRUE(isWhite(canvas.pixel(50, 22)));
    EXPECT_TRUE(isWhite(canvas.pixel(150, 20)));
    EXPECT_TRUE(isWhite(canvas.pixel(108, 50)));
}

TEST_F(RendererPixels, StippledLineHasGaps)
{
    // Eight of the pattern's sixteen bits are set, so about 100 of the 200 pixels are drawn. The
    // bounds of 80 below allow for where the pattern starts and ends.
    auto line = boost::make_shared<Line2D>(Color(1, 0, 0, 1), 1.0, 0xFF00);
    line->setPoints(Point(0.5, 50.5), Point(199.5, 50.5));
    renderPrimitives({line});
    int red = 0, white = 0;
    // Whatever fails isRed is counted as white, so the two counts add up to 200.
    for (int x = 0; x < 200; ++x)
        (isRed(canvas.pixel(x, 50)) ? red : white) += 1;
    EXPECT_GT(red, 80);
    EXPECT_GT(white, 80);
    // The stipple is switched off again: a solid line afterwards has no gaps.
    auto solid = boost::make_shared<Line2D>(Color(1, 0, 0, 1), 1.0, kSolidStipple);
    solid->setPoints(Point(0.5, 10.5), Point(199.5, 10.5));
    renderPrimitives({solid});
    // The two end pixels are left out, since GL's line rules may drop an end point.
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
    // GL fills only convex polygons correctly, so an L needs its triangles; without them the
    // colour checks below would say nothing.
    ASSERT_TRUE(polygon->isTriangulated());
    renderPrimitives({polygon});
    // The upright arm spans x 20 to 60 and y 20 to 80, the foot x 60 to 100 and y 20 to 50, so
    // these two pixels test one part each.
    EXPECT_TRUE(isBlue(canvas.pixel(40, 60)));
    EXPECT_TRUE(isBlue(canvas.pixel(80, 35)));
    EXPECT_TRUE(isWhite(canvas.pixel(80, 65)));  // the L's notch
    EXPECT_TRUE(isWhite(canvas.pixel(150, 50)));
}

TEST_F(RendererPixels, ImageFirstRowLandsAtTheBottom)
{
    PixelBuffer pixels;
    // Two rows of three pixels, four bytes each: the top row starts at pixel 3, byte 12, with no
    // padding between rows.
    pixels.resize(2, 3, 4);  // bottom row red, top row blue; bytes blue-green-red-alpha
    for (int column = 0; column < 3; ++column) {
        unsigned char* bottom = pixels.getData() + column * 4;
        unsigned char* top = pixels.getData() + (3 + column) * 4;
        bottom[0] = 0, bottom[1] = 0, bottom[2] = 255, bottom[3] = 255;
        top[0] = 255, top[1] = 0, top[2] = 0, top[3] = 255;
    }
    auto image = boost::make_shared<Image2D>(Point(30, 20), pixels);
    // The image covers x 30 to 90 and y 20 to 60, so a source row becomes 20 pixels high: red up
    // to y = 40, blue above. The checks at 25 and 55 keep clear of that seam, and 65 is past the
    // top edge.
    image->setSize(60, 40);
    renderPrimitives({image});
    EXPECT_TRUE(isRed(canvas.pixel(60, 25)));
    EXPECT_TRUE(isBlue(canvas.pixel(60, 55)));
    EXPECT_TRUE(isWhite(canvas.pixel(60, 65)));
}

}  // namespace

namespace {

using namespace View2D;
using math::geometry2D::Point;

// Every kind at once, written out for a person to look at.
TEST(RendererPicture, EveryKindDrawnAndWrittenAsPng)
{
    view2d_test::OffscreenCanvas canvas(400, 300);
    ASSERT_TRUE(canvas.isReady());
    canvas.clear(Color(1, 1, 1, 1));
    Text::GLFontManager::Instance().setWorldMode();
    PrimitiveList list;

    auto grid = boost::make_shared<Grid2D>();
    grid->setColor(Color(0.85, 0.85, 0.85, 1));
    grid->setMajorColor(Color(0.6, 0.6, 0.9, 1));
    grid->setSteps(10, 10);
    grid->setMajorPeriod(5);
    grid->setRect(math::AlignRect(0, 0, 400, 300));
    list.push_back(grid);

    auto polygon = boost::make_shared<Polygon2D>(Color(0, 0, 0, 1), true, 2.0, kSolidStipple);
    for (const Point& p : {Point(20, 20), Point(20, 120), Point(80, 120), Point(80, 60), Point(160, 60), Point(160, 20)})
        polygon->addPoint(p);
    polygon->setFillColor(Color(0.76, 0.62, 0.27, 0.3));
    polygon->triangulate(true);
    list.push_back(polygon);

    auto arc = boost::make_shared<Arc2D>(Point(), 40, 0, 270, 5);
    arc->setSector(true);
    arc->setFilled(true);
    arc->setFillColor(Color(0, 0.5, 0, 0.4));
    arc->setCenter(Point(260, 80));
    list.push_back(arc);

    auto dashed = boost::make_shared<Line2D>(Color(1, 0, 0, 1), 1.0, 0xFF00);
    dashed->setPoints(Point(20, 150), Point(380, 150));
    list.push_back(dashed);

    auto label = boost::make_shared<Label2D>();
    label->setPosition(Point(20, 200));
    label->setText("Стена 1, ось А\r\nLog 6000");
    TextStyle style;
    style.height = 3;  // 21 model units (pixels here) per em
    label->setTextStyle(style);
    label->setVerticalAlignment(3);
    list.push_back(label);

    PixelBuffer pixels;
    pixels.resize(8, 8, 4);
    // The parity of row plus column makes a checkerboard: pixel 0 is dark, pixel 1 light, and
    // pixel 8, the first of the next row, light again. Scaled to 64 x 64, a square is 8 pixels
    // wide.
    for (int i = 0; i < 64; ++i) {
        unsigned char* p = pixels.getData() + i * 4;
        const bool dark = ((i / 8) + (i % 8)) % 2 == 0;
        p[0] = dark ? 40 : 230, p[1] = dark ? 40 : 230, p[2] = dark ? 160 : 230, p[3] = 255;
    }
    auto image = boost::make_shared<Image2D>(Point(320, 200), pixels);
    image->setSize(64, 64);
    list.push_back(image);

    renderPrimitives(list);

    // An overlay text in window pixels, centred on its point.
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    // The mode comes before selectFont because it decides which kind of font is selected. Angle
    // and alignment are set again because the shared manager keeps earlier values.
    fonts.setScreenMode();
    fonts.setAngle(0);
    fonts.setAlignment(Text::AlignCenter, Text::AlignMiddle);
    fonts.selectFont(TextStyle());
    glColor4d(0, 0, 0.6, 1);
    View2D::drawScreenText("Окно 1200 x 1400", math::geometry3D::Point(260, 270, 0));
    int overlayInk = 0;
    // A 120 x 16 window centred on the text's point. The text colour has no red, while the grid
    // lines behind it have at least 0.6 (153), so a red value under 100 picks out the text alone.
    for (int y = 262; y < 278; ++y)
        for (int x = 200; x < 320; ++x)
            if (canvas.pixel(x, y).r < 100)
                ++overlayInk;
    EXPECT_GT(overlayInk, 50);

    // The label's ink lies inside its measured box.
    const math::Extent box = label->getExtent();
    int ink = 0;
    for (int y = static_cast<int>(box.bottom); y < static_cast<int>(box.top); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x)
            if (canvas.pixel(x, y).r < 100)
                ++ink;
    EXPECT_GT(ink, 100);
    EXPECT_GT(box.width(), 100.0);

    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "framework_primitives.png";
    // The size must match the canvas, because the pixels are passed as one flat buffer.
    EXPECT_TRUE(platform::writeRgbaPng(file, 400, 300, canvas.context().readRgba()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
