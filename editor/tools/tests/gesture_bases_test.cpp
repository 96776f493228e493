// The gesture bases: axis snapping and measures of the line, closing and
// ending broken lines, arcs, two-click rectangles, and Esc mid-gesture.
#include <boost/make_shared.hpp>

#include "editor/key_codes.h"
#include "editor/tools/broken_line_arch_tool.h"
#include "editor/tools/broken_line_tool.h"
#include "editor/tools/click_tool.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/rect_dim_tool_view.h"
#include "editor/tools/rect_tools.h"
#include "editor/tools/tests/tool_test_support.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;
using tools_test::ToolFixture;

// Each gesture base with its applies recorded.
class AppliedLine : public LineTool {
public:
    using LineTool::LineTool;
    std::string prompt() const override { return {}; }
    // Records the ends as the base hands them over, after axis snapping, so tests compare the
    // adjusted points and not the raw clicks.
    void apply() override { applied.emplace_back(getStart(), getEnd()); }
    std::vector<std::pair<Point, Point>> applied;
};

class AppliedBrokenLine : public BrokenLineTool {
public:
    using BrokenLineTool::BrokenLineTool;
    std::string prompt() const override { return {}; }
    // The points are copied here because the base empties its list once the line is done.
    void apply() override { applied.push_back(getPoints()); }
    std::vector<std::vector<Point>> applied;
};

class AppliedArcLine : public BrokenLineArchTool {
public:
    using BrokenLineArchTool::BrokenLineArchTool;
    std::string prompt() const override { return {}; }
    void apply() override
    {
        applied.push_back(getPoints());
        // Holds the arcs of the latest line alone, while applied grows with each one.
        arcs = getArcs();
    }
    std::vector<std::vector<Point>> applied;
    std::vector<Arc> arcs;
};

class AppliedRect : public RectTwoClickTool {
public:
    using RectTwoClickTool::RectTwoClickTool;
    std::string prompt() const override { return {}; }
    // The corners arrive already ordered, lower left first, whichever way the clicks went.
    void apply() override { applied.emplace_back(getFirst(), getSecond()); }
    std::vector<std::pair<Point, Point>> applied;
};

class AppliedClick : public ClickTool {
public:
    using ClickTool::ClickTool;
    std::string prompt() const override { return {}; }
    void apply() override { applied.push_back(getPoint()); }
    std::vector<Point> applied;
};

using GestureBases = ToolFixture;

// Each case starts at the origin, so the expected end shows directly which coordinate was dropped.
TEST_F(GestureBases, LineEndSnapsToTheAxesOfItsStart)
{
    struct Case {
        Point click, end;
    };
    // At (100, 10) the offset from the axis is a tenth of the length and is dropped; at (10, 99)
    // it is slightly more than a tenth and stays. (5, 5) is so near the start that both
    // coordinates go.
    const Case cases[] = {
        {Point(1000, 99), Point(1000, 0)}, {Point(99, 1000), Point(0, 1000)}, {Point(50, 50), Point(50, 50)},
        {Point(100, 100), Point(100, 100)}, {Point(5, 50), Point(0, 50)},     {Point(5, 5), Point(0, 0)},
        {Point(100, 10), Point(100, 0)},    {Point(10, 99), Point(10, 99)},
    };
    AppliedLine tool(editor);
    for (const Case& c : cases) {
        tool.onLButtonDown(0, 0, 0);
        tool.onLButtonDown(c.click.x, c.click.y, 0);
        ASSERT_FALSE(tool.applied.empty());
        EXPECT_EQ(Point(0, 0), tool.applied.back().first);
        EXPECT_EQ(c.end, tool.applied.back().second) << c.click.x << " " << c.click.y;
        // One tool serves all the cases, so each line must leave it ready for a new start.
        EXPECT_EQ(LineTool::kWaitingForStart, tool.getState());
    }
}

TEST_F(GestureBases, LineShowsItsMeasureAndAppliesAZeroLengthLine)
{
    AppliedLine tool(editor);
    tool.onMouseMove(7, 7, 0);
    EXPECT_EQ("", delta());  // no measure before the first click
    tool.onLButtonDown(0, 0, 0);
    // A 3-4-5 triangle: the length would be 5000, and the angle is atan(4000 / 3000), or 53.13
    // degrees.
    tool.onMouseMove(3000, 4000, 0);
    EXPECT_EQ("  |dx|=3000, |dy|=4000, a=53.13\u00b0", delta());
    // Clicking the start again still completes the gesture; unlike the two-click rectangle, the
    // line base doesn't refuse an empty result.
    tool.onLButtonDown(0, 0, 0);
    ASSERT_EQ(1u, tool.applied.size());
    EXPECT_EQ(tool.applied[0].first, tool.applied[0].second);
    EXPECT_EQ("", delta());
}

// The four bases that keep state between clicks go through the same steps: a click, a move, Esc,
// then two more clicks. What each holds afterwards shows whether the point at (0, 0) was
// forgotten.
TEST_F(GestureBases, EscAbandonsTheGestureAndKeepsTheTool)
{
    auto line = boost::make_shared<AppliedLine>(editor);
    auto broken = boost::make_shared<AppliedBrokenLine>(editor);
    auto arcs = boost::make_shared<AppliedArcLine>(editor);
    auto rect = boost::make_shared<AppliedRect>(editor);
    const std::vector<ToolPtr> tools = {line, broken, arcs, rect};
    for (const ToolPtr& tool : tools) {
        // Clears what the previous tool wrote, so the empty measure checked below comes from this
        // tool's Esc.
        statusBar.panes.clear();
        editor.replaceTool(tool);
        clickAt(0, 0);
        moveTo(300, 400);
        editor.onKeyDown(kKeyEscape, 1, 0);
        EXPECT_EQ("", delta());
        EXPECT_EQ(tool, editor.getTool());
        // The next click starts anew; a second one completes a gesture.
        clickAt(500, 200);
        clickAt(800, 0);
    }
    ASSERT_EQ(1u, line->applied.size());
    // Had Esc kept the first click, this line would start at (0, 0).
    EXPECT_EQ(Point(500, 200), line->applied[0].first);
    EXPECT_EQ(0, line->getState());
    // Two clicks complete a line or a rectangle, but a broken line is still being drawn after
    // them, so its points are read from the tool instead of from applied.
    EXPECT_EQ(BrokenLineTool::kDrawing, broken->getState());
    EXPECT_EQ(2u, broken->getPoints().size());
    EXPECT_EQ(Point(500, 200), broken->getPoints()[0]);
    EXPECT_EQ(2u, arcs->getPoints().size());
    ASSERT_EQ(1u, rect->applied.size());
    // The clicks were (500, 200) and (800, 0); ordering them swaps the y values.
    EXPECT_EQ(Point(500, 0), rect->applied[0].first);
    EXPECT_EQ(Point(800, 200), rect->applied[0].second);
}

TEST_F(GestureBases, BrokenLineClosesOnTheFirstPointFromThreePointsOn)
{
    AppliedBrokenLine tool(editor);
    tool.onLButtonDown(0, 0, 0);
    tool.onLButtonDown(600, 0, 0);
    tool.onLButtonDown(8, 6, 0);  // 5 px from the first point (2 units a pixel), but only two points
    // The click neither closes the line nor adds a third point on top of the first.
    EXPECT_EQ(2u, tool.getPoints().size());
    EXPECT_TRUE(tool.applied.empty());
    tool.onLButtonDown(600, 400, 0);
    // The distance is sqrt(12 * 12 + 14 * 14), about 18.4 units or 9.2 px. With three points down,
    // that closes the line.
    tool.onLButtonDown(12, 14, 0);  // within 10 px of the first point
    ASSERT_EQ(1u, tool.applied.size());
    // The closing entry is the first point itself, not the clicked (12, 14), so the contour meets
    // exactly.
    const std::vector<Point> expected = {Point(0, 0), Point(600, 0), Point(600, 400), Point(0, 0)};
    EXPECT_EQ(expected, tool.applied[0]);
    EXPECT_EQ(BrokenLineTool::kIdle, tool.getState());
    EXPECT_TRUE(tool.getPoints().empty());
}

// A broken line can end in two ways without closing: by hovering, or by a click near its last
// point. The first half checks that one point alone isn't enough to apply.
TEST_F(GestureBases, BrokenLineEndsOnItsLastPointAndDropsASinglePoint)
{
    AppliedBrokenLine tool(editor);
    tool.onLButtonDown(0, 0, 0);
    tool.onLButtonDown(4, 2, 0);  // on the only point, which is also the first: ignored
    EXPECT_EQ(1u, tool.getPoints().size());
    tool.onMouseHover(300, 300, 0);  // ends the line: one point is not applied
    EXPECT_TRUE(tool.applied.empty());
    EXPECT_EQ(BrokenLineTool::kIdle, tool.getState());

    tool.onLButtonDown(0, 0, 0);
    // The offset of 50 is less than a tenth of 600. The next click is judged from this levelled
    // point, where 10 across is small against 400 up.
    tool.onLButtonDown(600, 50, 0);   // levelled to y = 0
    tool.onLButtonDown(610, 400, 0);  // plumbed to x = 600
    tool.onMouseMove(900, 700, 0);
    // Measured from the last point, (600, 400), and not from the start of the line.
    EXPECT_EQ("  |dx|=300, |dy|=300, a=45\u00b0", delta());
    // The click is 10 units, or 5 px, from (600, 400).
    tool.onLButtonDown(606, 408, 0);  // near the last point: ends without adding it
    ASSERT_EQ(1u, tool.applied.size());
    const std::vector<Point> expected = {Point(0, 0), Point(600, 0), Point(600, 400)};
    EXPECT_EQ(expected, tool.applied[0]);
    EXPECT_EQ("", delta());
}

TEST_F(GestureBases, ArcModeBendsTheLastSegmentWithoutAddingAPoint)
{
    AppliedArcLine tool(editor);
    tool.onLButtonDown(0, 0, 0);
    // An arc replaces the segment between the last two points, so Tab has nothing to bend yet.
    tool.onKeyDown(kKeyTab, 1, 0);  // one point: no arc mode
    EXPECT_EQ(BrokenLineTool::kDrawing, tool.getState());
    tool.onLButtonDown(1000, 0, 0);
    tool.onKeyDown(kKeyTab, 1, 0);
    EXPECT_EQ(BrokenLineArchTool::kArcMode, tool.getState());
    // This bends the segment for the time being; the arc checked below is that of the click at
    // (500, 500).
    tool.onMouseMove(400, 300, 0);  // live preview
    tool.onLButtonDown(500, 500, 0);
    EXPECT_EQ(BrokenLineTool::kDrawing, tool.getState());
    ASSERT_EQ(2u, tool.getPoints().size());
    const std::vector<BrokenLineArchTool::Arc> arcs = tool.getArcs();
    // There is one arc for each point, describing the segment that ends there. The first point
    // ends none, so its radius is 0, which stands for straight.
    ASSERT_EQ(2u, arcs.size());
    EXPECT_DOUBLE_EQ(0.0, arcs[0].radius);
    // The circle through (0, 0), (500, 500) and (1000, 0) has its centre halfway between the ends
    // and a radius of 500.
    EXPECT_EQ(Point(500, 0), arcs[1].centre);
    EXPECT_NEAR(500.0, arcs[1].radius, 1e-9);

    // Two points joined by an arc close on the first point.
    tool.onLButtonDown(6, 4, 0);
    ASSERT_EQ(1u, tool.applied.size());
    EXPECT_EQ(3u, tool.applied[0].size());
    EXPECT_EQ(Point(0, 0), tool.applied[0].back());
    // Closing adds an entry for the new last point, so arcs and points stay equal in number.
    EXPECT_EQ(3u, tool.arcs.size());
}

TEST_F(GestureBases, TabTwiceStraightensAndCollinearPointsMakeNoArc)
{
    AppliedArcLine tool(editor);
    tool.onLButtonDown(0, 0, 0);
    tool.onLButtonDown(1000, 0, 0);
    tool.onKeyDown(kKeyTab, 1, 0);
    // The move alone bends the segment, so the second Tab has a real arc to undo.
    tool.onMouseMove(500, 500, 0);
    EXPECT_GT(tool.getArcs().back().radius, 0.0);
    tool.onKeyDown(kKeyTab, 1, 0);
    EXPECT_EQ(BrokenLineTool::kDrawing, tool.getState());
    EXPECT_DOUBLE_EQ(0.0, tool.getArcs().back().radius);

    // No circle passes through three points on one line; the result is a zero radius, not a huge
    // one.
    const BrokenLineArchTool::Arc straight =
        BrokenLineArchTool::arcThrough(Point(0, 0), Point(1000, 0), Point(2000, 0));
    EXPECT_DOUBLE_EQ(0.0, straight.radius);
    EXPECT_FALSE(straight.side);
    // With two of the points equal the circle isn't determined, and the answer is again straight.
    const BrokenLineArchTool::Arc repeated =
        BrokenLineArchTool::arcThrough(Point(0, 0), Point(1000, 0), Point(0, 0));
    EXPECT_DOUBLE_EQ(0.0, repeated.radius);
}

TEST_F(GestureBases, TwoClickRectangleIsNormalisedAndNeedsAnArea)
{
    AppliedRect tool(editor);
    // The first click is the upper right corner, so the pair has to be reordered before it is
    // applied.
    tool.onLButtonDown(100, 50, 0);
    EXPECT_EQ(RectTwoClickTool::kSecondCorner, tool.getState());
    tool.onLButtonDown(0, 0, 0);
    ASSERT_EQ(1u, tool.applied.size());
    EXPECT_EQ(Point(0, 0), tool.applied[0].first);
    EXPECT_EQ(Point(100, 50), tool.applied[0].second);

    tool.onLButtonDown(100, 50, 0);
    tool.onLButtonDown(100, 0, 0);  // no width: dropped
    EXPECT_EQ(1u, tool.applied.size());
    // A refused rectangle still ends its gesture; the next click is a first corner again.
    EXPECT_EQ(RectTwoClickTool::kIdle, tool.getState());
}

TEST_F(GestureBases, RectangleFeedbackMeasuresWidthAndHeightLive)
{
    auto tool = boost::make_shared<AppliedRect>(editor);
    editor.replaceTool(tool);
    auto view = boost::dynamic_pointer_cast<View2D::RectDimToolView>(editor.getToolView());
    ASSERT_TRUE(view);
    // The view takes the tool's state when its geometry is updated, so the test calls this after
    // each change.
    view->updateGeometry();
    EXPECT_TRUE(view->isHidden());
    tool->onLButtonDown(0, 0, 0);
    tool->onMouseMove(1000, 500, 0);
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ("1000", view->getWidthDimension().getText());
    // The width is measured along the bottom side and the height along the left one, each reaching
    // a corner of the rectangle.
    EXPECT_EQ(Point(1000, 0), view->getWidthDimension().getSecondPoint());
    EXPECT_EQ("500", view->getHeightDimension().getText());
    EXPECT_EQ(Point(0, 500), view->getHeightDimension().getFirstPoint());
    EXPECT_EQ(2u, view->getChildren().size());
}

TEST_F(GestureBases, ClickAppliesAtOnceAndShowsTheCursor)
{
    AppliedClick tool(editor);
    tool.onMouseMove(12.5, -3, 0);
    EXPECT_EQ("x=12.5, y=-3", delta());
    tool.onLButtonDown(40, 50, 0);
    ASSERT_EQ(1u, tool.applied.size());
    EXPECT_EQ(Point(40, 50), tool.applied[0]);
    // The click removes the cursor readout, so it doesn't outlast the action.
    EXPECT_EQ("", delta());
}

}  // namespace
}  // namespace model_editor
