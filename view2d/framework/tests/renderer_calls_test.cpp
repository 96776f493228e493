// The renderer's GL call sequences, recorded without a context.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/tests/gl_recorder.h"

namespace {

using math::geometry2D::Point;
using namespace View2D;
using view2d_test::GlCall;
using view2d_test::GlRecorder;

class RendererCalls : public ::testing::Test {
protected:
    // Declared before scoped, which is built from it. Members are destroyed in reverse order, so
    // the recorder outlives the object that uses it.
    GlRecorder gl;
    ScopedGlApi scoped{gl};

    // Goes through the list call, the same entry that draws whole lists, so setup made per list is
    // recorded too.
    void render(const boost::shared_ptr<BaseObject2D>& primitive)
    {
        PrimitiveList list;
        list.push_back(primitive);
        renderPrimitives(list);
    }
    // As the renderer passes it: single precision.
    static GlCall vertex(double x, double y)
    {
        // The rounding has to match the renderer's: 0.1 as a float and back is no longer equal to
        // the double 0.1. Whole numbers of this size come through exactly.
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        return GlCall{"glVertex3f", {fx, fy, 0.0}};
    }
};

// Green fill and blue outline, so that the recorded colour calls tell the two passes apart.
boost::shared_ptr<Polygon2D> filledSquare()
{
    auto polygon = boost::make_shared<Polygon2D>(Color(0, 0, 1, 1), true, 1.0, kSolidStipple);
    for (const Point& p : {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)})
        polygon->addPoint(p);
    polygon->setFillColor(Color(0, 1, 0, 1));
    polygon->triangulate(true);
    return polygon;
}

TEST_F(RendererCalls, DashedPolylineSwitchesTheStippleOnlyAroundItsStrip)
{
    auto dashed = boost::make_shared<Polyline2D>(Color(1, 0, 0, 1), 2.0, 0xFF00);
    dashed->addPoint(Point(0, 0));
    dashed->addPoint(Point(5, 5));
    render(dashed);
    // The stipple is switched on after colour and width and off again after glEnd, so that a later
    // primitive does not inherit the dashes.
    const std::vector<std::string> expected = {"glColor4dv", "glLineWidth", "glEnable",   "glLineStipple",
                                               "glBegin",    "glVertex3f",  "glVertex3f", "glEnd",
                                               "glDisable"};
    EXPECT_EQ(gl.names(), expected);
    EXPECT_EQ(gl.calls[2], (GlCall{"glEnable", {double(GL_LINE_STIPPLE)}}));
    EXPECT_EQ(gl.calls[3], (GlCall{"glLineStipple", {1, 0xFF00}}));
    EXPECT_EQ(gl.calls[4], (GlCall{"glBegin", {double(GL_LINE_STRIP)}}));
    EXPECT_EQ(gl.calls[8], (GlCall{"glDisable", {double(GL_LINE_STIPPLE)}}));

    // The recorder keeps adding calls, so it is emptied before the second drawing is counted.
    gl.clear();
    auto solid = boost::make_shared<Polyline2D>();
    solid->addPoint(Point(0, 0));
    render(solid);
    // A solid line must not touch the stipple at all, not even to switch it off.
    EXPECT_EQ(gl.count("glEnable") + gl.count("glDisable") + gl.count("glLineStipple"), 0u);
}

TEST_F(RendererCalls, FilledTriangulatedSquareDrawsTwoTrianglesThenAFiveVertexStrip)
{
    auto square = filledSquare();
    render(square);
    const std::vector<GlCall> begins = gl.named("glBegin");
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0].args[0], GL_TRIANGLES);
    EXPECT_EQ(begins[1].args[0], GL_LINE_STRIP);
    EXPECT_EQ(gl.calls[0], (GlCall{"glColor4dv", {0, 1, 0, 1}}));
    EXPECT_EQ(gl.calls[1], (GlCall{"glPolygonMode", {double(GL_FRONT_AND_BACK), double(GL_FILL)}}));
    // The position of the outline's glBegin splits the vertices into those of the fill and those
    // of the outline.
    const std::size_t strip = gl.find(GlCall{"glBegin", {double(GL_LINE_STRIP)}});
    // Six triangle vertices before the strip, five in it (the first again).
    std::size_t before = 0, inStrip = 0;
    for (std::size_t i = 0; i < gl.calls.size(); ++i)
        if (gl.calls[i].name == "glVertex3f")
            ++(i < strip ? before : inStrip);
    // Two triangles of three vertices each, with no sharing between them.
    EXPECT_EQ(before, 6u);
    EXPECT_EQ(inStrip, 5u);
    // The last call is glEnd, so the one before it is the final vertex; it repeats the first
    // corner and closes the strip.
    EXPECT_EQ(gl.calls[gl.calls.size() - 2], vertex(square->getPoints()[0].x, square->getPoints()[0].y));
    EXPECT_NE(gl.find(GlCall{"glColor4dv", {0, 0, 1, 1}}), std::string::npos);
    EXPECT_TRUE(square->isTriangulated());
}

// A polygon whose triangles were made for more points than it now has.
class ShrunkPolygon : public Polygon2D {
public:
    // Removes the point directly and leaves the triangle indices as copied. Three points remain,
    // so index 3 is past the end while the polygon still says it is triangulated.
    explicit ShrunkPolygon(const Polygon2D& p) : Polygon2D(p) { points_.pop_back(); }
};

TEST_F(RendererCalls, TriangleIndexPastThePointsFallsBackToOnePolygon)
{
    auto shrunk = boost::make_shared<ShrunkPolygon>(*filledSquare());
    // If the copy had lost its triangles, the fallback below would not be reached by way of a bad
    // index.
    ASSERT_TRUE(shrunk->isTriangulated());
    render(shrunk);
    const std::vector<GlCall> begins = gl.named("glBegin");
    // The triangles are begun before the bad index is met, then given up; the fill starts again as
    // one polygon and the outline follows.
    ASSERT_EQ(begins.size(), 3u);
    EXPECT_EQ(begins[0].args[0], GL_TRIANGLES);
    EXPECT_EQ(begins[1].args[0], GL_POLYGON);
    EXPECT_EQ(begins[2].args[0], GL_LINE_STRIP);
    // The abandoned block must be closed as well, because GL does not allow a glBegin inside
    // another.
    EXPECT_EQ(gl.count("glEnd"), 3u);
    // Drawing changes the primitive here: it is marked untriangulated, so the next drawing need
    // not try those indices.
    EXPECT_FALSE(shrunk->isTriangulated());
}

TEST_F(RendererCalls, PointsDrawNothingAndTheListGoesOn)
{
    PrimitiveList list;
    // The point comes first on purpose: it must neither record a call nor end the walk over the
    // list.
    list.push_back(boost::make_shared<Point2D>());
    auto line = boost::make_shared<Line2D>();
    line->setPoints(Point(1, 2), Point(3, 4));
    list.push_back(line);
    renderPrimitives(list);
    // These are the line's calls alone, without any from the point.
    const std::vector<std::string> expected = {"glColor4dv", "glLineWidth", "glBegin", "glVertex3f", "glVertex3f", "glEnd"};
    EXPECT_EQ(gl.names(), expected);
    EXPECT_EQ(gl.calls[2].args[0], GL_LINES);
    EXPECT_EQ(gl.calls[3], vertex(1, 2));
}

TEST_F(RendererCalls, SectorArcsCloseThroughTheCentre)
{
    struct Case {
        double start, end;
        bool sector;
        std::size_t extra;
    };
    // The extra 2 are the centre and the first arc point again. From 0 to 90 in steps of 30 that
    // is 4 + 2 = 6 vertices; the full circle has 13 + 2 = 15, so it gets its spokes too.
    const Case cases[] = {{0, 90, true, 2}, {0, 90, false, 0}, {30, 390, true, 2}};
    for (const Case& c : cases) {
        gl.clear();
        auto arc = boost::make_shared<Arc2D>(Point(), 10, c.start, c.end, 30);
        // The full circle case uses an arc left at its defaults, which already runs from 30 to
        // 390.
        if (c.start == 30 && c.end == 390)
            arc = boost::make_shared<Arc2D>();
        arc->setSector(c.sector);
        // Set after building, so that the points really lie around (100, 0).
        arc->setCenter(Point(100, 0));
        render(arc);
        EXPECT_EQ(gl.count("glVertex3f"), arc->getPointCount() + c.extra) << c.start << ".." << c.end;
        if (c.extra) {
            const std::size_t n = gl.calls.size();
            // Counted from the end, the calls are glEnd, the closing vertex and, third from last,
            // the centre.
            EXPECT_EQ(gl.calls[n - 3], vertex(100, 0));
            // The closing vertex is the arc's first point; an optimised build may
            // round its single-precision copy one step apart.
            const GlCall closing = gl.calls[n - 2];
            ASSERT_EQ(closing.name, "glVertex3f");
            EXPECT_NEAR(closing.args[0], arc->getPoints()[0].x, 1e-4);
            EXPECT_NEAR(closing.args[1], arc->getPoints()[0].y, 1e-4);
            EXPECT_EQ(gl.calls[n - 1].name, "glEnd");
        }
    }
}

TEST_F(RendererCalls, FilledArcFansFromItsCentre)
{
    // Two steps of 45 degrees, enough for a fan of two triangles.
    auto arc = boost::make_shared<Arc2D>(Point(), 10, 0, 90, 45);
    arc->setCenter(Point(5, 5));
    arc->setFilled(true);
    arc->setFillColor(Color(0, 0, 1, 0.5));
    render(arc);
    EXPECT_EQ(gl.calls[0], (GlCall{"glColor4dv", {0, 0, 1, 0.5}}));
    EXPECT_EQ(gl.calls[2], (GlCall{"glBegin", {double(GL_TRIANGLE_FAN)}}));
    // The first vertex of a fan is shared by its triangles, so the centre has to come before the
    // arc points.
    EXPECT_EQ(gl.calls[3], vertex(5, 5));
}

// Returns the x of each vertical line in drawing order and adds those of the major ones to majors,
// which is not emptied first.
std::vector<double> verticalGridLines(const GlRecorder& gl, const std::vector<double>& major, std::vector<double>* majors)
{
    // Pairs of vertices with equal x are vertical lines; a major one is
    // preceded by the major colour.
    std::vector<double> xs;
    const auto& calls = gl.calls;
    // Written as i + 1 < size, since size - 1 would wrap round to a huge number for an empty
    // recording.
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].name != "glVertex3f" || calls[i + 1].name != "glVertex3f")
            continue;
        // Skips horizontal lines, whose x differs, and pairs that are one point twice.
        if (calls[i].args[0] != calls[i + 1].args[0] || calls[i].args[1] == calls[i + 1].args[1])
            continue;
        xs.push_back(calls[i].args[0]);
        // Only the call directly before the pair counts, so a line that follows without a colour
        // call of its own is not taken for a major one.
        if (i > 0 && calls[i - 1].name == "glColor4dv" && calls[i - 1].args == major)
            majors->push_back(calls[i].args[0]);
        // Steps over the second vertex too; otherwise it could be paired with the first vertex of
        // the next line.
        ++i;
    }
    return xs;
}

TEST_F(RendererCalls, GridLinesStartAtWholeStepsFromTheAnchor)
{
    struct Case {
        double left;
        std::vector<double> xs;
        std::vector<double> majors;
    };
    // The first index is the left edge over the step, cut towards zero: -25 / 10 = -2.5 gives -2
    // and a line at -20, while 15 / 10 = 1.5 gives 1 and a line at 10. Only index 0 is a major
    // line here, so the second case has none.
    const Case cases[] = {
        {-25, {-20, -10, 0, 10, 20}, {0}},
        {15, {10, 20}, {}},  // the first line lies outside, one step left of the rectangle
    };
    const std::vector<double> majorColour = {0, 0, 1, 1};
    for (const Case& c : cases) {
        gl.clear();
        auto grid = boost::make_shared<Grid2D>();
        grid->setMajorColor(Color(0, 0, 1, 1));
        grid->setRect(math::AlignRect(c.left, -25, 25, 25));
        render(grid);
        std::vector<double> majors;
        EXPECT_EQ(verticalGridLines(gl, majorColour, &majors), c.xs) << c.left;
        EXPECT_EQ(majors, c.majors) << c.left;
        // The lines share one glBegin block; colours may change inside it.
        EXPECT_EQ(gl.count("glBegin"), 1u);
        EXPECT_EQ(gl.calls[2], (GlCall{"glBegin", {double(GL_LINES)}}));
    }
}

TEST_F(RendererCalls, GridWithPeriodZeroOrNoStepDrawsNoMajorOrNoLines)
{
    auto grid = boost::make_shared<Grid2D>();
    grid->setMajorColor(Color(0, 0, 1, 1));
    grid->setRect(math::AlignRect(-25, -25, 25, 25));
    grid->setMajorPeriod(0);
    render(grid);
    // Five vertical and five horizontal lines with two vertices each.
    EXPECT_EQ(gl.count("glVertex3f"), 20u);
    EXPECT_EQ(gl.find(GlCall{"glColor4dv", {0, 0, 1, 1}}), std::string::npos);

    gl.clear();
    // A step of 0 would not get any further and a negative one would run away from the far edge,
    // so such an axis must be left out rather than looped over.
    grid->setSteps(0, -1);
    render(grid);
    EXPECT_EQ(gl.count("glVertex3f"), 0u);
}

// Minor lines closer than the least spacing are left out on that axis only;
// the major lines and the step stay.
TEST_F(RendererCalls, GridLeavesOutMinorLinesCloserThanItsLeastSpacing)
{
    auto grid = boost::make_shared<Grid2D>();
    grid->setMajorColor(Color(0, 0, 1, 1));
    grid->setRect(math::AlignRect(-25, -25, 25, 25));
    grid->setMajorPeriod(2);
    // Vertical lines are 10 apart and horizontal ones 4, with the limit at 5 between them, so only
    // one axis is thinned.
    grid->setSteps(10, 4);
    grid->setLeastMinorSpacing(5.0);
    render(grid);
    const std::vector<double> majorColour = {0, 0, 1, 1};
    std::vector<double> majors;
    EXPECT_EQ(verticalGridLines(gl, majorColour, &majors), (std::vector<double>{-20, -10, 0, 10, 20}));
    // With a period of 2, the indices -2, 0 and 2 are major.
    EXPECT_EQ(majors, (std::vector<double>{-20, 0, 20}));
    // Five vertical lines, and of the horizontal ones at -24 .. 24 every 4
    // only the majors (every 8): -24, -16, -8, 0, 8, 16, 24.
    EXPECT_EQ(gl.count("glVertex3f"), 2u * (5 + 7));
    EXPECT_DOUBLE_EQ(grid->getStepY(), 4.0);
}

// Zoomed out so far that even the major lines come closer than the least
// spacing: only every so many of them is drawn, the fewest left out that keep
// the drawn ones that far apart; the other axis and the step stay.
TEST_F(RendererCalls, GridThinsMajorLinesCloserThanItsLeastSpacing)
{
    struct Case {
        double stepY;
        std::vector<double> ys;  // horizontal lines drawn
    };
    // Every n-th major is drawn, n being 5 over the major distance, rounded up: 5 / 4 gives 2, 5 /
    // 2 gives 3, 5 / 6 gives 1. With 5 / 2.5 the result is exactly 2, so lines just 5 apart are
    // allowed. In that case the line on the lower edge at -25 is drawn and the one on the upper
    // edge at 25 is not.
    const Case cases[] = {
        {2, {-24, -16, -8, 0, 8, 16, 24}},  // majors 4 apart: every second one, 8 apart
        {1, {-24, -18, -12, -6, 0, 6, 12, 18, 24}},  // majors 2 apart: every third one
        {1.25, {-25, -20, -15, -10, -5, 0, 5, 10, 15, 20}},  // majors 2.5 apart: every second one
        {3, {-24, -18, -12, -6, 0, 6, 12, 18, 24}},  // majors 6 apart: all of them
        {1e-12, {}},  // no window is wide enough for the next drawn major
    };
    for (const Case& c : cases) {
        gl.clear();
        auto grid = boost::make_shared<Grid2D>();
        grid->setRect(math::AlignRect(-25, -25, 25, 25));
        grid->setMajorPeriod(2);
        grid->setSteps(10, c.stepY);
        grid->setLeastMinorSpacing(5.0);
        render(grid);
        std::vector<double> ys;
        const std::vector<GlCall> vertices = gl.named("glVertex3f");
        // Vertices come in pairs, one pair per line, and equal y values mark a horizontal one.
        for (std::size_t i = 0; i + 1 < vertices.size(); i += 2)
            if (vertices[i].args[1] == vertices[i + 1].args[1])
                ys.push_back(vertices[i].args[1]);
        EXPECT_EQ(ys, c.ys) << "step " << c.stepY;
        std::vector<double> majors;
        // The vertical lines are 10 apart and must not be affected by the thinning of the other
        // axis.
        EXPECT_EQ(verticalGridLines(gl, {0, 0, 1, 1}, &majors), (std::vector<double>{-20, -10, 0, 10, 20}));
        // Lines are left out only while drawing; the grid's own step is not rewritten.
        EXPECT_DOUBLE_EQ(grid->getStepY(), c.stepY);
    }
}

TEST_F(RendererCalls, ImageUploadsRowLengthAsWidthAndPutsTheFirstRowAtTheBottom)
{
    PixelBuffer pixels;
    pixels.resize(2, 3, 4);  // 2 rows of 3 pixels
    auto image = boost::make_shared<Image2D>(Point(10, 20), pixels);
    image->setSize(30, 20);
    render(image);
    const std::vector<GlCall> uploads = gl.named("glTexImage2D");
    ASSERT_EQ(uploads.size(), 1u);
    // The indices follow the parameters of glTexImage2D: 2 is the internal format, 3 and 4 are
    // width and height, 6 is the pixel format.
    EXPECT_EQ(uploads[0].args[2], 4);  // components
    EXPECT_EQ(uploads[0].args[3], 3);  // width: pixels per row
    EXPECT_EQ(uploads[0].args[4], 2);  // height: rows
    EXPECT_EQ(uploads[0].args[6], GL_BGRA_EXT);
    const std::size_t quad = gl.find(GlCall{"glBegin", {double(GL_POLYGON)}});
    // Must stop the test on failure, because npos + 1 wraps to 0 and the checks below would read
    // unrelated calls.
    ASSERT_NE(quad, std::string::npos);
    // Texture coordinate (0, 0) is the first pixel in memory and goes to the image's position. The
    // coordinate (0, 1) lands at 20 + 20 = 40, so later rows lie higher up.
    EXPECT_EQ(gl.calls[quad + 1], (GlCall{"glTexCoord2f", {0, 0}}));
    EXPECT_EQ(gl.calls[quad + 2], vertex(10, 20));
    EXPECT_EQ(gl.calls[quad + 3], (GlCall{"glTexCoord2f", {0, 1}}));
    EXPECT_EQ(gl.calls[quad + 4], vertex(10, 40));
    // Blending is off only while the image is drawn and on again as the last call, since the
    // primitives after it count on it.
    EXPECT_EQ(gl.calls.front(), (GlCall{"glDisable", {double(GL_BLEND)}}));
    EXPECT_EQ(gl.calls.back(), (GlCall{"glEnable", {double(GL_BLEND)}}));
    // The texture is made for this one drawing, so it has to be deleted again or each redraw would
    // leave one behind.
    EXPECT_EQ(gl.count("glDeleteTextures"), 1u);
}

TEST_F(RendererCalls, ImageWithoutFourBytePixelsIsNotUploaded)
{
    PixelBuffer rgb;
    rgb.resize(2, 3, 3);
    render(boost::make_shared<Image2D>(Point(), rgb));
    // An image without a buffer of its own has the default of three bytes per pixel and no rows.
    // Both drawings go into one recording, so the count below covers them together.
    render(boost::make_shared<Image2D>());
    EXPECT_EQ(gl.count("glTexImage2D"), 0u);
}

TEST_F(RendererCalls, LabelIsDrawnInsideItsOwnMatrixAtItsAnchor)
{
    auto label = boost::make_shared<Label2D>();
    label->setPosition(Point(40, 50));
    label->setColor(Color(0, 0, 1, 1));
    label->setText("");
    render(label);
    // Guards the fixed indices below against a recording that is too short.
    ASSERT_GE(gl.calls.size(), 4u);
    EXPECT_EQ(gl.calls[0].name, "glPushMatrix");
    // The move to the anchor comes after the push, so the pop at the end undoes it and the next
    // primitive starts from the old matrix.
    EXPECT_EQ(gl.calls[1], (GlCall{"glTranslated", {40, 50, 0}}));
    EXPECT_EQ(gl.calls[2], (GlCall{"glColor4dv", {0, 0, 1, 1}}));
    EXPECT_EQ(gl.calls.back().name, "glPopMatrix");
}

}  // namespace
