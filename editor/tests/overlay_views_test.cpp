// The editor's overlays drawn in window pixels: the grid keeps its model
// spacing at every zoom, the cursor shows the current tool, the caption box
// sits in the top-left corner.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/pointer_cast.hpp>

#include <set>

#include "editor/grid_params.h"
#include "editor/overlays/cursor_view.h"
#include "editor/overlays/grid_view.h"
#include "editor/overlays/label_editor_view.h"
#include "editor/tests/editor_test_support.h"
#include "editor/tests/offscreen_surface.h"
#include "editor/tests/window_host_fake.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/grid_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using editor_test::WindowHostFake;
using math::geometry2D::Point;

// Checks the grid, cursor and caption views through the primitives they hand out in window pixels,
// and in one test through pixels read back from an off-screen buffer. The grid view gets its scale
// and offset from a fake host and keeps the address of its parameters, so these must outlive it.
// Cursor and caption belong to the canvas of a test editor, whose fixture sets a tenth of a pixel
// per unit. Positions go in as model units and come out as pixels with y pointing up, while the
// extents of the grid and cursor views stay in model units.
model_editor::GridParams gridOf(double step, Point origin = Point())
{
    model_editor::GridParams params;
    params.setStep(step);
    params.setOrigin(math::geometry3D::Point(origin.x, origin.y, 0.0));
    return params;
}

// Returns null unless the list holds exactly one grid. The expectation only records the failure
// and lets the test run on, so callers must assert the result before using it. The type id is
// compared first because the static cast would accept any primitive.
boost::shared_ptr<View2D::Grid2D> onlyGrid(const View2D::PrimitiveList& list)
{
    EXPECT_EQ(list.size(), 1u);
    if (list.size() != 1 || list.front()->getTypeId() != View2D::kGrid2D)
        return nullptr;
    return boost::static_pointer_cast<View2D::Grid2D>(list.front());
}

TEST(GridView, StepOf100AtATenthOfAPixelPerUnitIs10PixelsEveryFifthMajor)
{
    const model_editor::GridParams params = gridOf(100.0);
    View2D::GridView view(&params);
    // The scale comes first, then the pixel at which the model's zero lies, then the window size.
    // A step of 100 units thus becomes 100 * 0.1 = 10 pixels.
    WindowHostFake host(0.1, 20.0, 30.0, 400.0, 300.0);
    const auto grid = onlyGrid(editor_test::primitivesOn(view, host));
    ASSERT_TRUE(grid);
    EXPECT_DOUBLE_EQ(grid->getStepX(), 10.0);
    EXPECT_DOUBLE_EQ(grid->getStepY(), 10.0);
    EXPECT_EQ(grid->getMajorPeriod(), 5);
    // The grid is anchored where its origin falls in the window, here the offset itself, while the
    // rectangle to fill stays the whole window from (0, 0).
    EXPECT_EQ(grid->getPosition(), Point(20, 30));
    EXPECT_EQ(grid->getRect(), math::AlignRect(0, 0, 400, 300));
    EXPECT_DOUBLE_EQ(grid->getLineWidth(), 0.01);
    EXPECT_EQ(grid->getColor(), View2D::Color(0.9f, 0.9f, 0.9f, 0.9f));
    EXPECT_EQ(grid->getMajorColor(), View2D::Color(0.7f, 0.7f, 0.7f, 0.9f));
}

TEST(GridView, FollowsTheOriginAndTheZoom)
{
    struct Case {
        double scale, step;
        Point origin;
        double pixelStep;
        Point position;
    };
    // The pixel step is scale times step with nothing to keep it within limits here: 0.5 * 100
    // gives 50 and 0.1 * 250 gives 25.
    for (const Case& c : {Case{0.1, 100, Point(0, 0), 10, Point(0, 0)}, Case{0.5, 100, Point(0, 0), 50, Point(0, 0)},
                          Case{0.1, 250, Point(0, 0), 25, Point(0, 0)},
                          // The anchor is floored to whole pixels: 12.5 gives 12, -0.5 gives -1.
                          Case{0.1, 100, Point(125, -5), 10, Point(12, -1)}}) {
        const model_editor::GridParams params = gridOf(c.step, c.origin);
        View2D::GridView view(&params);
        WindowHostFake host(c.scale, 0.0, 0.0, 200.0, 100.0);
        const auto grid = onlyGrid(editor_test::primitivesOn(view, host));
        ASSERT_TRUE(grid);
        EXPECT_DOUBLE_EQ(grid->getStepX(), c.pixelStep);
        EXPECT_EQ(grid->getPosition(), c.position) << c.origin.x;
        // The extent is the single origin point, unscaled and unfloored, so it is the same at
        // every zoom.
        EXPECT_EQ(view.getExtent(), math::Extent(c.origin.x, c.origin.y, c.origin.x, c.origin.y, 0, 0));
    }
}

TEST(GridView, DetachedDrawsNothing)
{
    const model_editor::GridParams params = gridOf(100.0);
    View2D::GridView view(&params);
    View2D::PrimitiveList out;
    // No host was attached, so there is no scale to convert with and the list stays empty; kind
    // and model element are still answered.
    view.getPrimitives(out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(view.getKind(), model_editor::kOtherKind);
    EXPECT_EQ(view.getModelElement(), &params);
}

// Drawn: along a row the lines stand 10 pixels apart, and the lines through
// multiples of five steps are darker than the others.
TEST(GridView, DrawnLinesAre10PixelsApartEveryFifthDarker)
{
    constexpr int kWidth = 120, kHeight = 40;
    platform::OffscreenGlContext context(kWidth, kHeight);
    // A context must be current before the first GL call below, or those calls have nothing to act
    // on.
    ASSERT_TRUE(context.isValid() && context.makeCurrent());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit equals one pixel with zero at the bottom left, so the view's window coordinates can
    // be read back as pixel positions.
    gluOrtho2D(0, kWidth, 0, kHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const model_editor::GridParams params = gridOf(100.0);
    View2D::GridView view(&params);
    WindowHostFake host(0.1, 5.0, 5.0, kWidth, kHeight);
    // render() needs the host for the scale. It is detached again right after drawing because the
    // host is declared later than the view and so is destroyed before it.
    view.attachEditor(&host);
    view.render();
    view.attachEditor(nullptr);

    std::set<int> lines, darker;
    for (int x = 0; x < kWidth; ++x) {
        const auto p = context.pixel(x, 25);  // between two horizontal lines
        // With an alpha of 0.9 over white, an ordinary line of 0.9 grey ends near 232 and a major
        // one of 0.7 near 186. The limit of 250 therefore parts lines from the background of 255,
        // and 200 parts major lines from ordinary ones.
        if (p.r < 250)
            lines.insert(x);
        if (p.r < 200)
            darker.insert(x);
    }
    // From 5 to 115 there are twelve lines; asking for eleven leaves room for one lost at the
    // edge, and keeps the loops below from passing on an empty set.
    ASSERT_GE(lines.size(), 11u);
    int previous = -1;
    for (int x : lines) {
        if (previous >= 0) {
            EXPECT_EQ(x - previous, 10) << x;
        }
        previous = x;
    }
    // Measured from the first line found, which is itself a major one, so a shift of the whole
    // grid by a pixel does not matter.
    for (int x : darker)
        EXPECT_EQ((x - *lines.begin()) % 50, 0) << x;
    EXPECT_EQ(darker.size(), 3u);  // through 5, 55 and 105
}

// An editor at a tenth of a pixel per model unit in a 400 x 300 window.
class EditorOverlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.getCanvas()->setWindowSize(400, 300);
        // 4000 by 3000 units have the window's proportions, so both axes get the same scale of
        // 0.1.
        editor.getCanvas()->setWorldRectXYWH(0, 0, 4000, 3000);
    }
    View2D::PrimitiveList cursorPrimitives()
    {
        return editor_test::primitivesOn(*editor.getCanvas()->cursorView, editor);
    }
    static std::vector<Point> pointsOf(const View2D::BaseObject2D& p)
    {
        // The cast is unchecked, so pass polygons only.
        return static_cast<const View2D::Polygon2D&>(p).getPoints();
    }

    model_editor::test::TestEditor editor;
};

TEST_F(EditorOverlays, WithTheWindowSelectionToolTheCursorIsAYellowArrow)
{
    editor.getCanvas()->cursorPoint() = Point(1000, 2000);
    editor.useRecordingTool(model_editor::kSelectRectToolId);
    const View2D::PrimitiveList list = cursorPrimitives();
    ASSERT_EQ(list.size(), 1u);
    const auto& arrow = static_cast<const View2D::Polygon2D&>(*list.front());
    EXPECT_EQ(arrow.getTypeId(), View2D::kPolygon2D);
    // The tip is the cursor's own pixel, (1000, 2000) * 0.1 = (100, 200). The other corners lie to
    // the right of it and lower, as y points up.
    EXPECT_EQ(pointsOf(arrow), (std::vector<Point>{{100, 200}, {107, 186}, {114, 193}}));
    EXPECT_TRUE(arrow.isFilled());
    EXPECT_EQ(arrow.getColor(), View2D::Color(0, 0, 0, 1));
    EXPECT_EQ(arrow.getFillColor(), View2D::Color(1, 1, 0, 1));
    EXPECT_EQ(editor.getCanvas()->cursorView->getExtent(), math::Extent(1000, 2000, 1000, 2000, 0, 0));
}

TEST_F(EditorOverlays, WithAnyOtherToolTheCursorIsATwentyPixelYellowCross)
{
    editor.getCanvas()->cursorPoint() = Point(1000, 2000);
    for (int id : {model_editor::kOtherToolId, model_editor::kSelectToolId, model_editor::kMoveCanvasToolId}) {
        editor.useRecordingTool(id);
        const View2D::PrimitiveList list = cursorPrimitives();
        ASSERT_EQ(list.size(), 3u) << id;
        auto it = list.begin();
        // Two filled bars come first and the outline last. Their own edges are yellow too, so no
        // black line crosses the middle of the cross.
        const auto& bar = static_cast<const View2D::Polygon2D&>(**it++);
        const auto& post = static_cast<const View2D::Polygon2D&>(**it++);
        const auto& outline = static_cast<const View2D::Polygon2D&>(**it);
        // Both bars are centred on (100, 200): this one is 20 pixels wide and 2 high, the post is
        // the same turned upright.
        EXPECT_EQ(pointsOf(bar), (std::vector<Point>{{90, 201}, {110, 201}, {110, 199}, {90, 199}}));
        EXPECT_EQ(pointsOf(post), (std::vector<Point>{{99, 210}, {101, 210}, {101, 190}, {99, 190}}));
        for (const View2D::Polygon2D* filled : {&bar, &post}) {
            EXPECT_TRUE(filled->isFilled());
            EXPECT_EQ(filled->getColor(), View2D::Color(1, 1, 0, 1));
            EXPECT_EQ(filled->getFillColor(), View2D::Color(1, 1, 0, 1));
        }
        EXPECT_FALSE(outline.isFilled());
        EXPECT_EQ(outline.getColor(), View2D::Color(0, 0, 0, 1));
        // Twelve corners make one contour around the joined bars; two separate rectangles would
        // have had eight.
        EXPECT_EQ(pointsOf(outline).size(), 12u);
        const math::Extent box = outline.getExtent();
        EXPECT_EQ(box, math::Extent(90, 190, 110, 210, 0, 0));  // 20 pixels wide and high
    }
}

TEST_F(EditorOverlays, CaptionBoxSitsTopLeftAroundTheEditorsName)
{
    // Comes before any measuring, as it makes a GL context current and moves the font manager onto
    // it.
    editor_test::OffscreenSurface surface(400, 300);
    ASSERT_TRUE(surface.isReady());
    for (const std::string name : {"План дома c 1 по 15 ряд", ""}) {
        editor.setName(name);
        model_editor::View& caption = *editor.getCanvas()->captionView;
        caption.attachEditor(&editor);
        caption.updateGeometry();
        // The box depends on the font's real measures, so the expected corners are worked out from
        // the same measurement and not from fixed numbers.
        const math::Extent text = Text::GLFontManager::Instance().measureScreenText(name, TextStyle());
        const double tw = text.width(), th = text.height();
        const View2D::PrimitiveList list = editor_test::primitivesOn(caption, editor);
        ASSERT_EQ(list.size(), 2u);
        const auto& box = static_cast<const View2D::Polygon2D&>(*list.front());
        const auto& label = static_cast<const View2D::Label2D&>(*list.back());
        // The box leaves 5 pixels around the text, which starts at (40, 260). A text of 100 by 12
        // would give a box from (35, 255) to (145, 277).
        EXPECT_EQ(pointsOf(box),
                  (std::vector<Point>{{35, 265 + th}, {tw + 45, 265 + th}, {tw + 45, 255}, {35, 255}}))
            << name;
        EXPECT_TRUE(box.isFilled());
        EXPECT_EQ(box.getFillColor(), View2D::Color(1, 1, 1, 1));
        EXPECT_EQ(box.getColor(), View2D::Color(0, 0, 0, 1));
        EXPECT_EQ(label.getText(), name);
        EXPECT_EQ(label.getPosition(), Point(40, 260));
        EXPECT_EQ(label.getColor(), View2D::Color(0, 0, 0, 1));
    }
}

// On every resize, growing or shrinking, not only at the next fit: a box left
// where it was would end off-screen or in the middle of the plan.
TEST_F(EditorOverlays, CaptionBoxKeepsToTheTopLeftCornerOnEveryResize)
{
    editor.setName("x");
    editor.update();
    // This reference is still used after the resizes and rebuildViews(), so the canvas must keep
    // the same caption object throughout.
    auto& caption = static_cast<View2D::LabelEditorView&>(*editor.getCanvas()->captionView);
    EXPECT_EQ(caption.getTextPosition(), Point(40, 260));
    editor.resize(400, 500);
    // The text stays 40 pixels from the left and 40 below the top: 500 - 40 = 460, and 120 - 40 =
    // 80 after shrinking. The width plays no part.
    EXPECT_EQ(caption.getTextPosition(), Point(40, 460));
    editor.resize(300, 120);
    EXPECT_EQ(caption.getTextPosition(), Point(40, 80));
    editor.rebuildViews();
    EXPECT_EQ(caption.getTextPosition(), Point(40, 80));
    EXPECT_EQ(caption.getText(), "x");
}

}  // namespace
