// The feedback views of the gestures, drawn in window pixels at a tenth of a
// pixel per model unit: they show what the tool holds now and hide when it
// rests.
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>

#include "editor/feedback/broken_line_arch_tool_view.h"
#include "editor/feedback/broken_line_tool_view.h"
#include "editor/feedback/line_tool_angle_direct_view.h"
#include "editor/feedback/line_tool_view.h"
#include "editor/feedback/move_tool_view.h"
#include "editor/feedback/rect_tool_view.h"
#include "editor/feedback/rotate_tool_view.h"
#include "editor/key_codes.h"
#include "editor/tests/editor_test_support.h"
#include "editor/tests/window_host_fake.h"
#include "editor/tools/broken_line_arch_tool.h"
#include "editor/tools/broken_line_tool.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/rotate_tool.h"
#include "editor/tools/select_tools.h"
#include "view2d/framework/primitives.h"

namespace {

using math::geometry2D::Point;

// The broken-line gestures bare, as every tool on them draws them.
class BareBrokenLine : public model_editor::BrokenLineTool {
public:
    using BrokenLineTool::BrokenLineTool;
    std::string prompt() const override { return {}; }
};

class BareArcLine : public model_editor::BrokenLineArchTool {
public:
    using BrokenLineArchTool::BrokenLineArchTool;
    std::string prompt() const override { return {}; }
};

class ToolFeedback : public ::testing::Test {
protected:
    // 400 pixels over 4000 units and 300 over 3000 give the same 0.1 on both axes, so expected
    // window points are the model points divided by ten. GhostFeedback runs this first for the
    // same scale.
    void SetUp() override
    {
        editor.getCanvas()->setWindowSize(400, 300);
        editor.getCanvas()->setWorldRectXYWH(0, 0, 4000, 3000);
    }
    // Does not refresh the view: after driving the tool, a test calls updateGeometry itself before
    // it draws or asks isHidden.
    View2D::PrimitiveList drawn(model_editor::View& view) { return editor_test::primitivesOn(view, editor); }
    // Each press is preceded by a move to the same point, as with a real mouse, so the tool's
    // cursor is already there when the button goes down. No button release is sent.
    static void clicks(model_editor::Tool& tool, std::initializer_list<Point> points)
    {
        for (const Point& p : points) {
            tool.onMouseMove(p.x, p.y, 0);
            tool.onLButtonDown(p.x, p.y, 0);
        }
    }
    // The reference owns nothing: the primitive must be kept alive by the caller, which is why the
    // tests hold the list in a local while they read from it.
    static const View2D::Polyline2D& polyline(const boost::shared_ptr<View2D::BaseObject2D>& p)
    {
        EXPECT_EQ(p->getTypeId(), View2D::kPolyline2D);
        return static_cast<const View2D::Polyline2D&>(*p);
    }

    // GoogleTest builds a new fixture for each test, so no canvas or selection carries over. Tools
    // and views are locals of the test body and are gone before this editor is destroyed.
    model_editor::test::TestEditor editor;
};

const View2D::Color kBlue(0, 0.3, 1, 1);

TEST_F(ToolFeedback, LineShowsFromTheFirstClickToTheSecond)
{
    model_editor::MeasureTool tool(editor);
    const auto view = boost::dynamic_pointer_cast<View2D::LineToolView>(tool.createView());
    ASSERT_TRUE(view);
    view->updateGeometry();
    EXPECT_TRUE(view->isHidden());

    clicks(tool, {{0, 0}});
    tool.onMouseMove(1000, 50, 0);  // made horizontal
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());
    const View2D::PrimitiveList list = drawn(*view);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list.front()->getTypeId(), View2D::kLine2D);
    const auto& line = static_cast<const View2D::Line2D&>(*list.front());
    EXPECT_EQ(line.getStart(), Point(0, 0));
    // The cursor stood at y = 50, which unsnapped would end the line at (100, 5); the end at y = 0
    // shows that the snapped point is drawn, not the raw cursor.
    EXPECT_EQ(line.getEnd(), Point(100, 0));
    EXPECT_EQ(line.getColor(), kBlue);
    // The text is the length in model units, not the 100 pixels drawn, and it is measured to the
    // snapped point: to the raw cursor it would be about 1001.2.
    EXPECT_EQ(view->getDimension().getText(), "1000");
    EXPECT_EQ(view->getChildren().size(), 1u);
    // The point is on the line whether read as pixels (0 to 100) or as model units (0 to 1000), so
    // the miss means the view cannot be picked at all.
    EXPECT_FALSE(view->hitTest(Point(50, 0)));

    clicks(tool, {{1000, 0}});
    view->updateGeometry();
    EXPECT_TRUE(view->isHidden());
}

TEST_F(ToolFeedback, SlopeArrowStands30PixelsRightOfTheLinesMiddle)
{
    model_editor::MeasureTool tool(editor);
    View2D::LineToolAngleDirectView view(&tool);
    // Hidden straight from the constructor, before any updateGeometry.
    EXPECT_TRUE(view.isHidden());
    clicks(tool, {{0, 0}});
    tool.onMouseMove(2000, 0, 0);
    view.updateGeometry();
    EXPECT_FALSE(view.isHidden());
    const View2D::PrimitiveList list = drawn(view);
    ASSERT_EQ(list.size(), 4u);
    // Start and end are gathered in drawing order, so the one comparison below also fixes the
    // order: shaft, two head strokes, then the measured line. The line's middle is (100, 0); the
    // shaft runs 30 pixels from it and each stroke comes back 15 pixels on both axes.
    std::vector<std::pair<Point, Point>> lines;
    for (const auto& p : list) {
        ASSERT_EQ(p->getTypeId(), View2D::kLine2D);
        const auto& line = static_cast<const View2D::Line2D&>(*p);
        EXPECT_EQ(line.getColor(), kBlue);
        lines.emplace_back(line.getStart(), line.getEnd());
    }
    // Window y grows upwards: the right-hand side of a line running to +x is below it.
    const std::vector<std::pair<Point, Point>> expected{{{100, 0}, {100, -30}},
                                                        {{100, -30}, {115, -15}},
                                                        {{100, -30}, {85, -15}},
                                                        {{0, 0}, {200, 0}}};
    EXPECT_EQ(lines, expected);
}

TEST_F(ToolFeedback, BrokenLineOfThreePointsDrawsFourVerticesToTheCursor)
{
    BareBrokenLine tool(editor);
    const auto view = boost::dynamic_pointer_cast<View2D::BrokenLineToolView>(tool.createView());
    ASSERT_TRUE(view);
    clicks(tool, {{0, 0}, {1000, 0}, {1000, 1000}});
    tool.onMouseMove(0, 2000, 0);
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());
    const View2D::PrimitiveList list = drawn(*view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(polyline(list.front()).getPoints(), (std::vector<Point>{{0, 0}, {100, 0}, {100, 100}, {0, 200}}));
    EXPECT_EQ(polyline(list.front()).getColor(), kBlue);
    // The live length is the last segment's, from the last point to the cursor.
    EXPECT_EQ(view->getDimension().getFirstPoint(), Point(1000, 1000));
    // The dimension keeps model units, while the polyline above holds the same cursor position in
    // pixels, as (0, 200).
    EXPECT_EQ(view->getDimension().getSecondPoint(), Point(0, 2000));

    // Cancelling drops the points in the tool; the view learns of it only at the next
    // updateGeometry.
    tool.cancel();
    view->updateGeometry();
    EXPECT_TRUE(view->isHidden());
}

TEST_F(ToolFeedback, BrokenLineWithAnArcDrawsRunArcRun)
{
    BareArcLine tool(editor);
    const auto view = boost::dynamic_pointer_cast<View2D::BrokenLineArchToolView>(tool.createView());
    ASSERT_TRUE(view);
    clicks(tool, {{0, 0}, {1000, 0}, {2000, 0}});
    // Tab comes after the third click because the arc takes its two ends from points already
    // placed, here (1000, 0) and (2000, 0).
    tool.onKeyDown(model_editor::kKeyTab, 1, 0);
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());  // arc mode shows too
    clicks(tool, {{1500, 500}});     // the arc through the last two points and this one
    tool.onMouseMove(2000, 1500, 0);
    view->updateGeometry();

    const View2D::PrimitiveList list = drawn(*view);
    // The segment between the last two points gives way to the arc, so the first run stops at
    // (100, 0) and a new straight run goes from the arc's end to the cursor.
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    EXPECT_EQ(polyline(*it++).getPoints(), (std::vector<Point>{{0, 0}, {100, 0}}));
    ASSERT_EQ((*it)->getTypeId(), View2D::kArc2D);
    const auto& arc = static_cast<const View2D::Arc2D&>(**it++);
    // The circle through (1000, 0), (2000, 0) and (1500, 500) has its centre at (1500, 0) and
    // radius 500, hence 150 and 50 in pixels.
    EXPECT_EQ(arc.getCenter(), Point(150, 0));
    EXPECT_EQ(arc.getRadius(), 50);
    EXPECT_EQ(arc.getColor(), kBlue);
    // Only the ends are compared, so the number of points between them may change. They come in
    // the reverse of the clicking order, since going over the top from the first end to the second
    // would be clockwise.
    const std::vector<Point>& ends = arc.getPoints();
    ASSERT_GE(ends.size(), 2u);
    // Counter-clockwise between the two window points, over the top.
    EXPECT_EQ(ends.front(), Point(200, 0));
    EXPECT_EQ(ends.back(), Point(100, 0));
    EXPECT_EQ(polyline(*it).getPoints(), (std::vector<Point>{{200, 0}, {200, 150}}));
}

TEST_F(ToolFeedback, SelectionWindowIsABlueOutlineWhileTheButtonIsDown)
{
    model_editor::SelectRectTool tool(editor);
    const auto view = boost::dynamic_pointer_cast<View2D::RectToolView>(tool.createView());
    ASSERT_TRUE(view);
    view->updateGeometry();
    EXPECT_TRUE(view->isHidden());
    tool.onLButtonDown(1000, 2000, 0);
    tool.onMouseMove(3000, 500, 0);
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());
    const View2D::PrimitiveList list = drawn(*view);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list.front()->getTypeId(), View2D::kPolygon2D);
    const auto& outline = static_cast<const View2D::Polygon2D&>(*list.front());
    EXPECT_FALSE(outline.isFilled());
    EXPECT_EQ(outline.getColor(), kBlue);
    // The corners start at the pressed point and are not sorted: this drag runs right and down, so
    // the second pair has the smaller y.
    EXPECT_EQ(outline.getPoints(), (std::vector<Point>{{100, 200}, {300, 200}, {300, 50}, {100, 50}}));
    tool.onLButtonUp(3000, 500, 0);
    view->updateGeometry();
    EXPECT_TRUE(view->isHidden());
}

// A selected view whose picture is one line across its box.
class LineView : public model_editor::test::FakeView {
public:
    explicit LineView(const math::Extent& box) : FakeView(box) {}
    // A single diagonal is enough to check a ghost: its two ends differ in both x and y, so a
    // shift, a turn or swapped ends all show. It is black here, so the grey expected later must
    // come from the tool's view.
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        const math::Extent e = getExtent();
        auto line = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
        line->setPoints(Point(e.left, e.bottom), Point(e.right, e.top));
        out.push_back(line);
    }
};

class GhostFeedback : public ToolFeedback {
protected:
    // The view is listed before update() and selected after it, and the tests make their tools
    // only after that, so a tool finds the selection at its construction.
    void SetUp() override
    {
        ToolFeedback::SetUp();
        auto view = boost::make_shared<LineView>(model_editor::test::box(1000, 1000, 2000, 1400));
        editor.shown.push_back(view);
        editor.update();
        view->select();
    }
    static const View2D::Line2D& line(const boost::shared_ptr<View2D::BaseObject2D>& p)
    {
        EXPECT_EQ(p->getTypeId(), View2D::kLine2D);
        return static_cast<const View2D::Line2D&>(*p);
    }
};

TEST_F(GhostFeedback, MoveShowsTheGhostAtTheCursorInWindowPixels)
{
    model_editor::MoveTool tool(editor);
    const auto view = boost::dynamic_pointer_cast<View2D::MoveToolView>(tool.createView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getExtent(), model_editor::test::box(1000, 1000, 2000, 1400));
    // No click is needed: the ghost hangs by the centre of the box, so the shift is (1000, 0) and
    // the line's end goes from (2000, 1400) to (3000, 1400).
    tool.onMouseMove(2500, 1200, 0);  // 1000 right of the centre (1500, 1200)
    view->updateGeometry();

    const View2D::PrimitiveList list = drawn(*view);
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    const View2D::Line2D& ghost = line(*it++);
    EXPECT_EQ(ghost.getStart(), Point(200, 100));
    EXPECT_EQ(ghost.getEnd(), Point(300, 140));
    EXPECT_EQ(ghost.getColor(), View2D::Color(0.5, 0.5, 0.5, 0.5));
    const View2D::Line2D& displacement = line(*it++);
    EXPECT_EQ(displacement.getStart(), Point(150, 120));
    EXPECT_EQ(displacement.getEnd(), Point(250, 120));
    EXPECT_EQ(displacement.getStipple(), 0xFF00);
    EXPECT_EQ(displacement.getColor(), View2D::Color(0.5, 0, 0, 1));
    // The frame is an open polyline closed by repeating its first corner, so it has five points.
    EXPECT_EQ(polyline(*it).getPoints(), (std::vector<Point>{{200, 100}, {200, 140}, {300, 140}, {300, 100}, {200, 100}}));
    EXPECT_EQ(polyline(*it).getStipple(), 0xFF00);

    // The ghost keeps its pixel size right at another zoom.
    editor.getCanvas()->setWorldRectXYWH(0, 0, 2000, 1500);
    // The scale is now 400 / 2000 = 0.2, which takes (3000, 1400) to (600, 280). updateGeometry is
    // not called again, so pixels must be worked out at drawing time. The point lies outside the
    // 400-pixel window and is still not clipped.
    EXPECT_EQ(line(drawn(*view).front()).getEnd(), Point(600, 280));
}

TEST_F(GhostFeedback, RotateShowsNothingBeforeTheCentreThenTheTurnedGhost)
{
    model_editor::RotateTool tool(editor);
    const auto view = boost::dynamic_pointer_cast<View2D::RotateToolView>(tool.createView());
    ASSERT_TRUE(view);
    view->updateGeometry();
    EXPECT_TRUE(drawn(*view).empty());

    // The first click sets the centre of rotation, here the lower left corner of the box, so the
    // ghost's start stays in place.
    tool.onLButtonDown(1000, 1000, 0);
    tool.onMouseMove(1000, 3000, 0);  // straight up: 90 degrees
    view->updateGeometry();
    const View2D::PrimitiveList list = drawn(*view);
    ASSERT_EQ(list.size(), 2u);
    const View2D::Line2D& ghost = line(list.front());
    EXPECT_EQ(ghost.getStart(), Point(100, 100));
    // From the centre the end lies at (1000, 400); a quarter turn counter-clockwise makes that
    // (-400, 1000), so the end is at (600, 2000) in the model.
    EXPECT_EQ(ghost.getEnd(), Point(60, 200));
    EXPECT_EQ(ghost.getColor(), View2D::Color(0.5, 0.5, 0.5, 0.5));
    // The arm joins the centre to the cursor itself. There is no frame as in the move view, so it
    // is the second and last primitive.
    const View2D::Line2D& arm = line(list.back());
    EXPECT_EQ(arm.getStart(), Point(100, 100));
    EXPECT_EQ(arm.getEnd(), Point(100, 300));
    EXPECT_EQ(arm.getStipple(), 0xFF00);
}

}  // namespace
