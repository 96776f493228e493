// Batched drawing: the same pixels as immediate mode, in few draws.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "view2d/framework/batched_drawing.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/tests/gl_recorder.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry2D::Point;
using namespace View2D;
using view2d_test::GlRecorder;
using view2d_test::OffscreenCanvas;

// The corners run counterclockwise from the lower left. Triangulating comes after the points are
// added; the two triangles it makes are the 6 fill vertices per rectangle that the call tests
// count.
boost::shared_ptr<Polygon2D> rectangle(double x, double y, double w, double h, const Color& line, const Color& fill)
{
    auto polygon = boost::make_shared<Polygon2D>(line, true, 1.5, kSolidStipple);
    for (const Point& p : {Point(x, y), Point(x + w, y), Point(x + w, y + h), Point(x, y + h)})
        polygon->addPoint(p);
    polygon->setFillColor(fill);
    polygon->triangulate(true);
    return polygon;
}

boost::shared_ptr<Line2D> segment(double x0, double y0, double x1, double y1, const Color& color, int stipple = kSolidStipple)
{
    auto line = boost::make_shared<Line2D>(color, 2.0, stipple);
    line->setPoints(Point(x0, y0), Point(x1, y1));
    return line;
}

boost::shared_ptr<Label2D> label(const std::string& text, double x, double y, double angle = 0.0)
{
    auto label = boost::make_shared<Label2D>();
    label->setText(text);
    label->setPosition(Point(x, y));
    label->setAngle(angle);
    label->setColor(Color(0, 0, 0.5));
    return label;
}

// Every kind the batches take, overlapping in changing colours, widths and
// stipples, translucent fills among them, some across the window's edge: the
// picture a house plan makes, shuffled. Stippled pieces stay inside: where
// the first segment of a stippled strip is clipped away, the software
// renderer starts the pattern where its previous line left it, so not even
// immediate mode draws such a strip the same way twice.
PrimitiveList scene(unsigned seed)
{
    // The seed fixes the generator's sequence, so a failing parameter can be repeated with the
    // same build. The order in which several colour() arguments are evaluated is up to the
    // compiler, which does no harm, as both ways of drawing get the same list.
    std::mt19937 random(seed);
    // Reaches 20 pixels past either side of the 256-pixel canvas, so that some pieces are clipped.
    std::uniform_real_distribution<double> anywhere(-20.0, 276.0);
    // The largest start, 190, plus the largest size, 60, gives 250 and stays within the canvas.
    std::uniform_real_distribution<double> inside(4.0, 190.0);
    std::uniform_real_distribution<double> size(3.0, 60.0);
    const Color palette[] = {Color(0, 0, 0), Color(1, 0, 0), Color(0.2, 0.5, 0.9, 0.5), Color(0.76, 0.62, 0.27, 0.3),
                             Color(0, 0.6, 0)};
    const int stipples[] = {kSolidStipple, 0xFF00, 0xCCCC, 0xF08F};
    const auto colour = [&] { return palette[random() % 5]; };
    PrimitiveList list;
    for (int i = 0; i < 300; ++i) {
        const unsigned kind = random() % 6;
        // Kinds 0 and 3 set no stipple here, so they alone may cross the window's edge.
        std::uniform_real_distribution<double>& coordinate = kind == 0 || kind == 3 ? anywhere : inside;
        const double x = coordinate(random), y = coordinate(random), w = size(random), h = size(random);
        switch (kind) {
            case 0:
                list.push_back(rectangle(x, y, w, h, colour(), colour()));
                break;
            case 1: {
                auto line = segment(x, y, x + w, y + h, colour(), stipples[random() % 4]);
                line->setLineWidth(1.0 + random() % 3);
                list.push_back(line);
                break;
            }
            case 2: {
                auto strip = boost::make_shared<Polyline2D>(colour(), 1.0, stipples[random() % 4]);
                // A zigzag of five points: x advances by a quarter of w, and y alternates between
                // the lower and the upper edge. The pattern has to run on across the corners.
                for (int k = 0; k < 5; ++k)
                    strip->addPoint(Point(x + k * w / 4, y + (k % 2) * h));
                list.push_back(strip);
                break;
            }
            case 3: {
                // The end angle lies between 90 and 359 degrees and the radius is at most 30. The
                // arc is built around a default point and then moved to its place by setCenter.
                auto arc = boost::make_shared<Arc2D>(Point(), w / 2, 0, 90 + random() % 270, 15);
                arc->setSector(random() % 2 == 0);
                arc->setFilled(random() % 2 == 0);
                arc->setFillColor(colour());
                arc->setColor(colour());
                arc->setCenter(Point(x, y));
                list.push_back(arc);
                break;
            }
            case 4: {
                // Untriangulated and concave: filled as one GL polygon.
                auto polygon = boost::make_shared<Polygon2D>(colour(), true, 1.0, stipples[random() % 4]);
                for (const Point& p : {Point(x, y), Point(x + w, y), Point(x + w / 2, y + h / 3), Point(x + w, y + h),
                                       Point(x, y + h)})
                    polygon->addPoint(p);
                polygon->setFillColor(colour());
                list.push_back(polygon);
                break;
            }
            default: {
                // A dashed outline wider than its fill, as the plan's walls draw.
                auto outline = rectangle(x, y, w, h / 4, colour(), colour());
                outline->setFilled(false);
                outline->setStipple(0xFF00);
                list.push_back(outline);
                // Drawn over the dashed outline, so the order of the two matters. This kind adds
                // two primitives, which makes the list longer than 300.
                list.push_back(rectangle(x, y, w, h / 4, colour(), colour()));
                break;
            }
        }
    }
    return list;
}

// The parameter is the seed of the scene. Each test gets a canvas of its own, so no pixels or GL
// state are carried over from the one before.
class BatchedPixels : public ::testing::TestWithParam<unsigned> {
protected:
    OffscreenCanvas canvas{256, 256};

    // Both ways start from the same white canvas and the same blend function. Blending makes the
    // order of translucent fills visible, so a batch that reordered overlapping pieces wrongly
    // would show in the pixels.
    std::vector<std::uint8_t> draw(const PrimitiveList& list, bool batched)
    {
        canvas.clear(Color(1, 1, 1, 1));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (batched) {
            // The batch ends with this block, and its destructor draws what is still waiting; the
            // pixels are read after that.
            BatchedDrawing batch;
            // In several lists, as views hand them over.
            PrimitiveList part;
            for (const auto& primitive : list) {
                part.push_back(primitive);
                // Lists of seven do not line up with the scene, so pieces that belong together,
                // such as a dashed outline and its fill, may land in different lists.
                if (part.size() == 7) {
                    renderPrimitives(part);
                    part.clear();
                }
            }
            // The remainder, fewer than seven primitives and possibly none.
            renderPrimitives(part);
        } else {
            renderPrimitives(list);
        }
        return canvas.context().readRgba();
    }
};

TEST_P(BatchedPixels, SameAsImmediateMode)
{
    ASSERT_TRUE(canvas.isReady());
    const PrimitiveList list = scene(GetParam());
    const std::vector<std::uint8_t> immediate = draw(list, false);
    const std::vector<std::uint8_t> batched = draw(list, true);
    ASSERT_EQ(immediate.size(), batched.size());
    // Counting the differing bytes gives a single number on failure instead of a dump of two whole
    // images.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < immediate.size(); ++i)
        differing += immediate[i] != batched[i];
    EXPECT_EQ(differing, 0u);
}

// Screen texts in a batch: their glyphs are placed by the CPU rather than by
// GL's matrices, which may move a texel's weight by a rounding step.
TEST_P(BatchedPixels, ScreenTextsMatchImmediateModeWithinARoundingStep)
{
    ASSERT_TRUE(canvas.isReady());
    // The font manager is shared by the tests, so the mode is set here. World texts would leave
    // the batch and not test the glyph placement.
    Text::GLFontManager::Instance().setScreenMode();
    std::mt19937 random(GetParam());
    std::uniform_real_distribution<double> coordinate(0.0, 230.0);
    // Non-ASCII letters, a line break and digits, so that glyph lookup and line advance are
    // compared as well.
    const char* texts[] = {"Стена 1", "Окно 1200 x 1400", "A\r\nBc", "6000"};
    PrimitiveList list = scene(GetParam());
    for (int i = 0; i < 40; ++i) {
        // Turned by 0, 30, 60 or 90 degrees.
        auto text = label(texts[random() % 4], coordinate(random), coordinate(random), (random() % 4) * 30.0);
        text->setHorizontalAlignment(static_cast<int>(random() % 3));
        text->setVerticalAlignment(static_cast<int>(random() % 4));
        auto it = list.begin();
        // Inserts before a random existing primitive, so that texts lie both under and over other
        // pieces; the very end is not chosen.
        std::advance(it, random() % list.size());
        list.insert(it, text);
    }
    const std::vector<std::uint8_t> immediate = draw(list, false);
    const std::vector<std::uint8_t> batched = draw(list, true);
    ASSERT_EQ(immediate.size(), batched.size());
    int worst = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < immediate.size(); ++i) {
        const int d = std::abs(int(immediate[i]) - int(batched[i]));
        worst = std::max(worst, d);
        differing += d != 0;
    }
    // Two limits work together: a channel may be off by 2 of 255, and at most one byte in a
    // thousand may differ at all, about 262 for 256 x 256 pixels of four bytes. A misplaced glyph
    // would break the first, a general shift of shades the second.
    EXPECT_LE(worst, 2);
    EXPECT_LE(differing, immediate.size() / 1000);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BatchedPixels, ::testing::Values(1u, 2u, 3u, 4u));

class BatchedCalls : public ::testing::Test {
protected:
    // Declared before scoped, so the recorder is built first and outlives the object that refers
    // to it.
    GlRecorder gl;
    View2D::ScopedGlApi scoped{gl};
};

// The recorder's matrices are the identity and its viewport 100 x 100
// pixels: x and y from -1 to 1 cover the window.
TEST_F(BatchedCalls, SeparateFillsAndLinesMakeOneDrawEachPerState)
{
    {
        // The inner block sets the moment of drawing: the count inside it has to be zero, and the
        // draws are looked at after the batch has been destroyed.
        BatchedDrawing batch;
        for (int i = 0; i < 3; ++i) {
            // 35 pixels apart: cells of their own.
            const double x = -0.9 + i * 0.7;
            renderPrimitives({rectangle(x, -0.9, 0.2, 0.2, Color(0, 0, 0), Color(1, 1, 0)),
                              segment(x, 0.5, x + 0.2, 0.5, Color(1, 0, 0), 0xFF00)});
        }
        EXPECT_EQ(gl.count("glMultiDrawArrays"), 0u);
    }
    const std::vector<view2d_test::GlCall> draws = gl.named("glMultiDrawArrays");
    // An assertion that stops the test, because the entries are indexed below.
    ASSERT_EQ(draws.size(), 3u);
    // Six triangles; three closed outlines of five vertices; three dashes in one run.
    EXPECT_EQ(draws[0].args, (std::vector<double>{GL_TRIANGLES, 0, 18}));
    // After the mode come pairs of first vertex and count: outlines starting at 0, 5 and 10 with
    // five vertices each.
    EXPECT_EQ(draws[1].args, (std::vector<double>{GL_LINE_STRIP, 0, 5, 5, 5, 10, 5}));
    // The batch sends the pattern as cut lines. A segment of 0.2 is 10 pixels long, and 0xFF00
    // leaves the first eight blank, so one dash remains per segment: three dashes of two vertices.
    EXPECT_EQ(draws[2].args, (std::vector<double>{GL_LINES, 0, 6}));
    // Immediate mode would switch the stipple on and off for each of the three dashed lines.
    EXPECT_EQ(gl.count("glEnable"), 1u);
    EXPECT_EQ(gl.count("glDisable"), 1u);
    EXPECT_EQ(gl.count("glDisableClientState"), 2u);
}

TEST_F(BatchedCalls, FillOverAnotherColourStaysAfterIt)
{
    {
        BatchedDrawing batch;
        // The first two rectangles span -0.5 to -0.3 and -0.4 to -0.2 and so overlap. The blue
        // fill has to cover the first outline, which forbids merging the outlines of these two.
        renderPrimitives({rectangle(-0.5, -0.5, 0.2, 0.2, Color(0, 0, 0), Color(1, 1, 0)),
                          // Over the first outline in another fill colour.
                          rectangle(-0.4, -0.4, 0.2, 0.2, Color(0, 0, 0), Color(0, 0, 1)),
                          // Far away: joins the first groups.
                          rectangle(0.5, 0.5, 0.2, 0.2, Color(0, 0, 0), Color(1, 1, 0))});
    }
    const std::vector<view2d_test::GlCall> draws = gl.named("glMultiDrawArrays");
    // Yellow fills of the first and third rectangle (12 vertices), their two outlines, then the
    // blue fill (6 vertices) and its outline. Grouping by state alone would give fewer draws and a
    // wrong picture.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].args, (std::vector<double>{GL_TRIANGLES, 0, 12}));
    EXPECT_EQ(draws[1].args, (std::vector<double>{GL_LINE_STRIP, 0, 5, 5, 5}));
    EXPECT_EQ(draws[2].args, (std::vector<double>{GL_TRIANGLES, 0, 6}));
    EXPECT_EQ(draws[3].args, (std::vector<double>{GL_LINE_STRIP, 0, 5}));
}

TEST_F(BatchedCalls, ScreenTextGlyphsGroupByTheirTexture)
{
    Text::GLFontManager::Instance().setScreenMode();
    {
        BatchedDrawing batch;
        renderPrimitives({label("ABA", 0, 0), label("B", 0, 0)});
        EXPECT_EQ(gl.count("glMultiDrawArrays"), 0u);
    }
    const std::vector<view2d_test::GlCall> draws = gl.named("glMultiDrawArrays");
    ASSERT_EQ(draws.size(), 2u);
    // Both A quads, then all three B quads (the same colour: their order
    // does not matter where they overlap).
    EXPECT_EQ(draws[0].args, (std::vector<double>{GL_QUADS, 0, 8}));
    // The first label has two A and one B, the second adds another B: two quads, or 8 vertices,
    // per letter.
    EXPECT_EQ(draws[1].args, (std::vector<double>{GL_QUADS, 0, 8}));
    EXPECT_EQ(gl.count("glCallList"), 0u);
    // Set once for each of the two glyph textures, not once per glyph.
    EXPECT_EQ(gl.count("glTexCoordPointer"), 2u);
}

TEST_F(BatchedCalls, WorldTextDrawsOverWhatCameBeforeIt)
{
    Text::GLFontManager::Instance().setWorldMode();
    {
        BatchedDrawing batch;
        renderPrimitives({segment(0, 0, 0.5, 0.5, Color(0, 0, 0)), label("A", 0, 0),
                          segment(0.6, 0.6, 0.7, 0.7, Color(0, 0, 0))});
        // The line before the text is out; the one after it waits.
        EXPECT_EQ(gl.count("glMultiDrawArrays"), 1u);
        // The world glyph is drawn through a display list at once, without waiting for the batch
        // to end.
        EXPECT_EQ(gl.count("glCallList"), 1u);
    }
    EXPECT_EQ(gl.count("glMultiDrawArrays"), 2u);
    // The mode belongs to the shared font manager and would otherwise carry over into later tests.
    Text::GLFontManager::Instance().setScreenMode();
}

TEST_F(BatchedCalls, InnerBatchLeavesTheDrawingToTheOuterOne)
{
    BatchedDrawing outer;
    {
        BatchedDrawing inner;
        // An inner batch does not replace the outer one, so code that opens its own batch can be
        // called from within another.
        EXPECT_EQ(BatchedDrawing::active(), &outer);
        renderPrimitives({segment(0, 0, 0.5, 0.5, Color(0, 0, 0))});
    }
    // The end of the inner batch draws nothing; the segment still waits in the outer one.
    EXPECT_EQ(gl.count("glMultiDrawArrays"), 0u);
    outer.flush();
    EXPECT_EQ(gl.count("glMultiDrawArrays"), 1u);
    EXPECT_EQ(outer.lastFlushDraws(), 1u);
}

TEST_F(BatchedCalls, TheOuterBatchStartsTheRendererOnceAfterItsDraws)
{
    {
        BatchedDrawing outer;
        {
            BatchedDrawing inner;
            renderPrimitives({segment(0, 0, 0.5, 0.5, Color(0, 0, 0))});
        }
        EXPECT_EQ(gl.count("startRendering"), 0u);
        outer.flush();
        // Neither the end of the inner batch nor an explicit flush starts the renderer; that is
        // left to the end of the outer batch.
        EXPECT_EQ(gl.count("startRendering"), 0u);
    }
    const std::vector<std::string> names = gl.names();
    // Stops the test when the call is missing, so names is not empty when its last entry is read.
    ASSERT_EQ(gl.count("startRendering"), 1u);
    EXPECT_EQ(names.back(), "startRendering");
}

TEST_F(BatchedCalls, WithoutABatchPrimitivesDrawAtOnce)
{
    // Also checks that batches from earlier tests have withdrawn themselves; one left active would
    // take the segment.
    EXPECT_EQ(BatchedDrawing::active(), nullptr);
    renderPrimitives({segment(0, 0, 0.5, 0.5, Color(0, 0, 0))});
    EXPECT_EQ(gl.count("glBegin"), 1u);
    EXPECT_EQ(gl.count("glMultiDrawArrays"), 0u);
}

}  // namespace
