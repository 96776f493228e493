// The model-to-window mapping of an editor and the navigation that moves it:
// fitting, resizing, wheel and key zoom, panning.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/editor_canvas.h"
#include "editor/key_codes.h"
#include "editor/tests/editor_test_support.h"
#include "model/core/update_guard.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;
using test::box;

// Takes the corner and the size rather than two corners, so a failure shows whether the view moved
// or was rescaled. The tolerance is an absolute 1e-6 in model units.
void expectRect(const math::AlignRect& r, double left, double bottom, double width, double height)
{
    EXPECT_NEAR(r.left, left, 1e-6);
    EXPECT_NEAR(r.bottom, bottom, 1e-6);
    EXPECT_NEAR(r.width(), width, 1e-6);
    EXPECT_NEAR(r.height(), height, 1e-6);
}

// The extent's ratio 10000 / 5000 equals the window's 1000 / 500, so nothing is widened before the
// margins. The margins are fixed in model units: 200 above and below, and 200 times the window's
// ratio, here 400, on the left and right. That keeps 10800 x 5400 at 2:1.
TEST(EditorCanvasFit, WideExtentFitsItsWidthWithEqualPixelMargins)
{
    EditorCanvas canvas;
    canvas.setWindowSize(1000, 500);
    canvas.zoomToFit(math::AlignRect(0, 0, 10000, 5000));
    expectRect(canvas.getVisibleRect(), -400, -200, 10800, 5400);
}

// A ratio of 0.5 is below the window's 2, so the height decides and the spare width is split
// evenly: left is -7500 - 400 = -7900. The margins are the same 400 and 200 as for the wide
// extent, though the fitted height has doubled.
TEST(EditorCanvasFit, TallExtentFitsItsHeight)
{
    EditorCanvas canvas;
    canvas.setWindowSize(1000, 500);
    canvas.zoomToFit(math::AlignRect(0, 0, 5000, 10000));
    // h' 10000, w' 20000 before the margins.
    expectRect(canvas.getVisibleRect(), -(20000 - 5000) / 2.0 - 400, -200, 20000 + 400 * 2, 10000 + 400);
}

TEST(EditorCanvasMapping, ResizeKeepsPixelSizeAndBottomLeftCorner)
{
    EditorCanvas canvas;
    canvas.resize(800, 600);
    canvas.setWorldRectXYWH(100, 200, 1600, 1200);
    // The scale is 2 units per pixel before the resize. Keeping it, a 1000 x 600 window must show
    // 2000 x 1200 units from the same corner (100, 200), so the new pixels reveal more model on
    // the right.
    const double unitsPerPixel = 1600.0 / 800.0;

    canvas.resize(1000, 600);
    expectRect(canvas.getVisibleRect(), 100, 200, 1000 * unitsPerPixel, 600 * unitsPerPixel);
    EXPECT_DOUBLE_EQ(canvas.getWindowWidth(), 1000);
    const Point corner = canvas.worldToScreen(Point(100, 200));
    EXPECT_NEAR(corner.x, 0, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
}

// A minimised window can report such sizes. Accepting one would put a zero into the scale's
// division, so both the visible and the client rectangle must keep their last good values.
TEST(EditorCanvasMapping, SizeWithAZeroSideIsIgnored)
{
    EditorCanvas canvas;
    canvas.resize(800, 600);
    canvas.setWorldRectXYWH(0, 0, 800, 600);
    for (const auto& size : {std::make_pair(0, 600), std::make_pair(800, 0), std::make_pair(0, 0)}) {
        canvas.resize(size.first, size.second);
        expectRect(canvas.getVisibleRect(), 0, 0, 800, 600);
        expectRect(canvas.getClientRect(), 0, 0, 800, 600);
        EXPECT_TRUE(std::isfinite(canvas.getMapping().scaleX()));
    }
}

TEST(EditorCanvasMapping, MousePointsFlipAgainstTheWindowHeight)
{
    EditorCanvas canvas;
    canvas.setWindowSize(1000, 500);
    canvas.setWorldRectXYWH(-1000, 300, 2000, 1000);
    const Point p(250, 700);
    const Point gl = canvas.worldToScreen(p);
    // worldToScreen counts y upwards from the window's bottom, while screenToWorld takes a mouse y
    // counted downwards, so the round trip needs the flip. Here (250, 700) maps to (625, 200),
    // which is mouse y 500 - 200 = 300.
    const Point back = canvas.screenToWorld(gl.x, canvas.getWindowHeight() - gl.y);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    // The top-left mouse pixel is the top-left visible model corner.
    const Point topLeft = canvas.screenToWorld(0, 0);
    EXPECT_NEAR(topLeft.x, -1000, 1e-9);
    EXPECT_NEAR(topLeft.y, 1300, 1e-9);
}

// An editor in a 1000 x 500 window, with a GL context for the draws that
// navigation triggers.
class EditorNavigation : public ::testing::Test {
protected:
    // The context is made current before the editor gets its size, so any draw from then on has a
    // GL context to go to.
    void SetUp() override
    {
        gl_.makeCurrent();
        editor_.resize(1000, 500);
    }
    EditorCanvas& canvas() { return *editor_.getCanvas(); }

    // Declared before the editor, so the context is destroyed after it. Its 64 x 64 size need not
    // match the window, because these tests read the mapping and not pixels.
    platform::OffscreenGlContext gl_{64, 64};
    test::TestEditor editor_;
};

// With no views to measure, the fit still needs a rectangle of non-zero size. The left edge comes
// to -500 - 750 - 400 = -1650.
TEST_F(EditorNavigation, EmptyEditorFitsTheDefaultRectangle)
{
    editor_.zoomToExtents();
    // (-500, 0)-(12000, 7000): r = 1.79 < A = 2, so h' = 7000 and w' = 14000.
    expectRect(canvas().getVisibleRect(), -500 - (14000 - 12500) / 2.0 - 400, -200, 14800, 7400);
}

// The two boxes together span (0, 0)-(10000, 5000), so the result equals that of the plain wide
// extent. The height comes from the first box and the right edge from the second, so neither alone
// would give it.
TEST_F(EditorNavigation, ExtentsFitTheViews)
{
    editor_.shown.push_back(boost::make_shared<test::FakeView>(box(0, 0, 4000, 5000)));
    editor_.shown.push_back(boost::make_shared<test::FakeView>(box(6000, 0, 10000, 2000)));
    editor_.update();
    editor_.zoomToExtents();
    expectRect(canvas().getVisibleRect(), -400, -200, 10800, 5400);
}

// The window manager maximises the window after the program has fitted the
// project opened at start-up: the fit follows the window's size until the
// user moves the view or edits the project; the view then keeps its scale
// and corner (a docked toolbar does not rescale a plan being drawn).
TEST_F(EditorNavigation, ProgramFitFollowsTheWindowSizeUntilTheUserMovesTheViewOrEdits)
{
    editor_.shown.push_back(boost::make_shared<test::FakeView>(box(0, 0, 4000, 5000)));
    editor_.shown.push_back(boost::make_shared<test::FakeView>(box(6000, 0, 10000, 2000)));
    editor_.update();
    editor_.zoomToExtents();
    // No new fit is asked for here: the resize itself must redo it. Merely keeping the scale of
    // 10.8 units per pixel would give a width of 12960 instead of 16200.
    editor_.resize(1200, 400);
    // r = 2 < A = 3: h' = 5000, w' = 15000.
    expectRect(canvas().getVisibleRect(), -(15000 - 10000) / 2.0 - 600, -200, 16200, 5400);

    // Each entry is one way to end the program's fit. The last one leaves its wide view in the
    // list, which would change the extents of any entry placed after it.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"wheel", [this] { editor_.onMouseWheel(500, 250, 1, 0); }},
        {"arrow", [this] { editor_.onKeyDown(kKeyLeft, 1, 0); }},
        {"middle drag",
         [this] {
             editor_.onMButtonDown(500, 250, 0);
             editor_.onMouseMove(600, 200, 0);
             editor_.onMButtonUp(600, 200, 0);
         }},
        {"edit", [] { logic_model::HouseUpdateGuard bracket; }},
        {"edit that grows the plan",
         [this] {
             // The guard lives until the lambda returns, so the new view and the update both fall
             // inside the edit.
             logic_model::HouseUpdateGuard bracket;
             editor_.shown.push_back(boost::make_shared<test::FakeView>(box(0, 0, 30000, 2000)));
             editor_.update();
         }},
    };
    for (const auto& move : moves) {
        // Each round goes back to the first size and fits again, because the previous move has
        // switched the following of the window's size off.
        editor_.resize(1000, 500);
        editor_.zoomToExtents();
        move.second();
        // The view is read after the move, so the check holds whether or not the move itself
        // shifted or rescaled it. Only the later resize is judged: 1200 / 1000 gives the factor
        // 1.2 and 400 / 500 gives 0.8.
        const math::AlignRect moved = canvas().getVisibleRect();
        editor_.resize(1200, 400);
        expectRect(canvas().getVisibleRect(), moved.left, moved.bottom, moved.width() * 1.2, moved.height() * 0.8);
        EXPECT_FALSE(editor_.isProgramFit()) << move.first;
    }
}

// A side panel over the window's right side: the fitted views lie in the
// part of the window beside it, whichever side limits the fit.
TEST_F(EditorNavigation, ExtentsFitBesideTheSidePanel)
{
    struct CoveringPanel : test::RecordingSidePanel {
        using RecordingSidePanel::RecordingSidePanel;
        int coveredWidth() const override { return 300; }
    } panel(editor_.kind);
    // The free part is 700 x 500, a ratio of 1.4. The first extent, with ratio 5, is limited by
    // its width and the second, with 0.8, by its height.
    for (const math::AlignRect& extent : {math::AlignRect(0, 0, 10000, 2000), math::AlignRect(0, 0, 4000, 5000)}) {
        // Without the clearing, the second round would fit the union of both extents and test the
        // width limit again.
        editor_.shown.clear();
        editor_.shown.push_back(boost::make_shared<test::FakeView>(box(extent.left, extent.bottom, extent.right,
                                                                       extent.top)));
        editor_.update();
        editor_.zoomToExtents();
        EXPECT_LE(canvas().worldToScreen(Point(extent.right, extent.top)).x, 1000 - 300) << extent.width();
        EXPECT_GE(canvas().worldToScreen(Point(extent.left, extent.bottom)).x, 0) << extent.width();
        EXPECT_LE(canvas().worldToScreen(Point(extent.right, extent.top)).y, 500) << extent.width();
    }
}

// The zero height makes the ratio infinite in floating point, which still compares as wider than
// the window. The height is then taken from the width, 1000 / 2 = 500, and centred on y = 100, so
// the bottom is -350 after the margin.
TEST_F(EditorNavigation, HorizontalSegmentExtentFitsWithoutDividingByItsZeroHeight)
{
    editor_.shown.push_back(boost::make_shared<test::FakeView>(box(0, 100, 1000, 100)));
    editor_.update();
    editor_.zoomToExtents();
    // r is infinite (>= A): w' = 1000, h' = 500.
    expectRect(canvas().getVisibleRect(), -400, 100 - 250 - 200, 1800, 900);
}

// Here the ratio is 0 and the height decides. The 4000 units of width are centred on x = 300,
// which puts the left edge at -1700 - 400 = -2100.
TEST_F(EditorNavigation, VerticalSegmentExtentFitsWithoutDividingByItsZeroWidth)
{
    editor_.shown.push_back(boost::make_shared<test::FakeView>(box(300, 0, 300, 2000)));
    editor_.update();
    editor_.zoomToExtents();
    // r = 0 < 1: h' = 2000, w' = 4000.
    expectRect(canvas().getVisibleRect(), 300 - 2000 - 400, -200, 4800, 2400);
}

TEST_F(EditorNavigation, WheelZoomsAboutTheCursor)
{
    struct Case {
        int notches;
        double factor;
    };
    // Zooming in takes one step of 0.8 however many notches arrive. Zooming out multiplies 1.2 by
    // the count, so two notches give 2.4 and not 1.2 squared, 1.44.
    for (const Case c : {Case{1, 0.8}, Case{3, 0.8}, Case{-1, 1.2}, Case{-2, 2.4}}) {
        // Set afresh for each case, since zooms add up. At factor 0.8 the point (5000, 7500) stays
        // put while the corner moves to (1000, 1500) and the height becomes 8000.
        canvas().setWorldRectXYWH(0, 0, 20000, 10000);
        // The mouse point (250, 125) is the model point (5000, 7500).
        editor_.onMouseWheel(250, 125, c.notches, 0);
        const math::AlignRect r = canvas().getVisibleRect();
        EXPECT_NEAR(r.left, 5000 - 5000 * c.factor, 1e-6) << c.notches;
        EXPECT_NEAR(r.bottom, 7500 - 7500 * c.factor, 1e-6) << c.notches;
        EXPECT_NEAR(r.height(), 10000 * c.factor, 1e-6) << c.notches;
    }
}

TEST_F(EditorNavigation, ZoomStepsPastTheHeightLimitsAreRefusedWhole)
{
    struct Case {
        double height;
        int notches;
        bool changes;
    };
    // The cases bracket the limits: 1200 * 0.8 = 960 is refused and 1250 * 0.8 = 1000 accepted;
    // 45000 * 1.2 = 54000 is refused and 41000 * 1.2 = 49200 accepted. Zero notches are no step at
    // all.
    for (const Case c : {Case{1200, 1, false}, Case{1250, 1, true}, Case{45000, -1, false},
                         Case{41000, -1, true}, Case{10000, 0, false}}) {
        canvas().setWorldRectXYWH(0, 0, 2 * c.height, c.height);
        editor_.onMouseWheel(500, 250, c.notches, 0);
        // The exact comparison is deliberate: a refused step must leave the height untouched, not
        // clamp it to the limit.
        EXPECT_EQ(canvas().getVisibleRect().height() != c.height, c.changes) << c.height << " " << c.notches;
    }
}

TEST_F(EditorNavigation, KeypadPlusAndMinusZoomAboutTheMiddle)
{
    canvas().setWorldRectXYWH(0, 0, 20000, 10000);
    editor_.onKeyDown(kKeyAdd, 1, 0);
    // The middle (10000, 5000) is fixed in both steps. Plus then minus does not return to the
    // start, since 0.8 * 1.2 = 0.96.
    expectRect(canvas().getVisibleRect(), 2000, 1000, 16000, 8000);
    editor_.onKeyDown(kKeySubtract, 1, 0);
    expectRect(canvas().getVisibleRect(), 400, 200, 19200, 9600);
}

TEST_F(EditorNavigation, ArrowsPanByATenthOfTheVisibleHeightAndCarryTheCursor)
{
    struct Case {
        unsigned key;
        double dx;
        double dy;
    };
    // Four times wider than high: the sideways step is still a tenth of the height.
    for (const Case c : {Case{kKeyLeft, -100, 0}, Case{kKeyRight, 100, 0}, Case{kKeyUp, 0, 100},
                         Case{kKeyDown, 0, -100}}) {
        canvas().setWorldRectXYWH(0, 0, 4000, 1000);
        canvas().cursorPoint() = Point(500, 500);
        // The cursor's pixel is compared as well as its model point: it moves by the same step as
        // the view, so it stays where it was on the screen.
        const Point pixelBefore = canvas().worldToScreen(canvas().cursorPoint());
        editor_.onKeyDown(c.key, 1, 0);
        expectRect(canvas().getVisibleRect(), c.dx, c.dy, 4000, 1000);
        EXPECT_NEAR(canvas().cursorPoint().x, 500 + c.dx, 1e-9);
        EXPECT_NEAR(canvas().cursorPoint().y, 500 + c.dy, 1e-9);
        const Point pixelAfter = canvas().worldToScreen(canvas().cursorPoint());
        EXPECT_NEAR(pixelAfter.x, pixelBefore.x, 1e-9);
        EXPECT_NEAR(pixelAfter.y, pixelBefore.y, 1e-9);
    }
}

TEST_F(EditorNavigation, EditorMapsWindowPointsBackToTheModel)
{
    canvas().setWorldRectXYWH(-1000, 300, 2000, 1000);
    // Through this interface both directions count y upwards from the bottom, so no flip is
    // needed, unlike the canvas's own screenToWorld with mouse points.
    const model_editor::ViewHost& host = editor_;
    const Point p(250, 700);
    const Point back = host.screenToWorld(host.worldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    // The window's bottom-left pixel is the visible model's bottom-left corner.
    const Point corner = host.screenToWorld(Point(0, 0));
    EXPECT_NEAR(corner.x, -1000, 1e-9);
    EXPECT_NEAR(corner.y, 300, 1e-9);
}

TEST_F(EditorNavigation, MiddleButtonDragKeepsTheGrabbedPointUnderTheCursor)
{
    canvas().setWorldRectXYWH(0, 0, 2000, 1000);
    editor_.setGeometrySnapOff();
    editor_.onMButtonDown(100, 400, 0);
    // At 2 units per pixel the grabbed point is (200, 200). Dragging 200 pixels right and 150 up
    // must shift the view by (-400, -300) to keep that point under the mouse.
    const Point grabbed = canvas().screenToWorld(100, 400);
    editor_.onMouseMove(300, 250, 0);
    const Point under = canvas().screenToWorld(300, 250);
    EXPECT_NEAR(under.x, grabbed.x, 1e-9);
    EXPECT_NEAR(under.y, grabbed.y, 1e-9);
    editor_.onMButtonUp(300, 250, 0);
    const math::AlignRect before = canvas().getVisibleRect();
    // Once the button is up, a move must no longer pan, so the view is compared exactly.
    editor_.onMouseMove(0, 0, 0);
    EXPECT_EQ(canvas().getVisibleRect(), before);
}

}  // namespace
}  // namespace model_editor
