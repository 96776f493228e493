// Selection, canvas, transform and guide-segment tools, driven through the
// editor's event handlers; the one-shot tools replace themselves from inside
// their own handlers.
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "editor/key_codes.h"
#include "editor/tools/canvas_tools.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/rotate_tool.h"
#include "editor/tools/segment_tools.h"
#include "editor/tools/select_tools.h"
#include "editor/tools/tests/tool_test_support.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;
using test::box;
using tools_test::ToolFixture;

using TransformTools = ToolFixture;

// Puts a tool that only the editor holds in the slot; the weak pointer tells
// when it is gone.
template <class T>
boost::weak_ptr<T> installOnlyInEditor(ModelEditor& editor)
{
    // The local pointer goes away on return, leaving the editor as sole owner. A test that kept a
    // shared pointer would hide whether the tool survives its own handler.
    auto tool = boost::make_shared<T>(editor);
    editor.replaceTool(tool);
    return tool;
}

// Each case clicks the centre at the origin and then the direction, and reads the angle the editor
// was given.
TEST_F(TransformTools, RotateTakesTheAbsoluteDirectionInWholeDegrees)
{
    struct Case {
        Point second;
        double angle;
    };
    // Small offsets are dropped before the angle is taken: (50, 1000) would otherwise give 87 and
    // (-1000, 60) would give 177. Beyond that the angle is rounded: (1000, 578) lies at 30.03
    // degrees and turns by 30. (40, -90) lies near the centre and gives no turn.
    const Case cases[] = {{Point(50, 1000), 90}, {Point(1000, 0), 0},   {Point(1000, 1000), 45},
                          {Point(-1000, 60), 180}, {Point(40, -90), 0},  {Point(1000, 578), 30}};
    showSelected(box(-100, -100, 100, 100));
    for (const Case& c : cases) {
        // The tool leaves the slot after its turn, so each case needs a new one. The shared
        // pointer keeps it alive while its handlers are called directly.
        auto tool = boost::make_shared<RotateTool>(editor);
        editor.replaceTool(tool);
        tool->onLButtonDown(0, 0, 0);
        EXPECT_EQ(RotateTool::kWaitingForDirection, tool->getState());
        tool->onLButtonDown(c.second.x, c.second.y, 0);
        EXPECT_DOUBLE_EQ(c.angle, editor.lastAngle) << c.second.x << " " << c.second.y;
        EXPECT_EQ(Point(0, 0), editor.lastCentre);
        EXPECT_EQ(kSelectRectToolId, editor.getTool()->getId());
    }
}

// The same turn sent through the editor's mouse handlers, where the editor holds the last
// reference to a tool that replaces itself during the call.
TEST_F(TransformTools, RotateRunsThroughTheEditorAndEndsItself)
{
    auto view = showSelected(box(0, 0, 400, 200));
    const boost::weak_ptr<RotateTool> tool = installOnlyInEditor<RotateTool>(editor);
    // Before any click the centre is the middle of the selected box, 400 by 200.
    EXPECT_EQ(Point(200, 100), tool.lock()->getCentre());
    clickAt(0, 0);
    // The first click moves the centre, and the editor's reference point goes with it.
    EXPECT_EQ(math::geometry2D::Vector(0, 0), editor.getReferencePoint());
    moveTo(50, 400);
    // The 50 across is dropped, so the measure shows the direction that will be used and not the
    // mouse position.
    EXPECT_EQ("  |dx|=0, |dy|=400, a=90\u00b0", delta());
    clickAt(50, 400);
    // The tool ended inside its own click and is gone now.
    EXPECT_TRUE(tool.expired());
    EXPECT_EQ(kSelectRectToolId, editor.getTool()->getId());
    EXPECT_DOUBLE_EQ(90.0, editor.lastAngle);
    ASSERT_EQ(1u, editor.rotated.size());
    EXPECT_EQ(view.get(), editor.rotated[0]);
    EXPECT_EQ("", delta());
}

// The rotation is abandoned with Esc and the move with a right click. Both must release the tool,
// leave the views unturned and unmoved, and put window selection back.
TEST_F(TransformTools, EscEndsRotateAndMoveWithoutChanges)
{
    auto view = showSelected(box(0, 0, 400, 200));
    const boost::weak_ptr<RotateTool> rotate = installOnlyInEditor<RotateTool>(editor);
    editor.onKeyDown(kKeyEscape, 1, 0);
    EXPECT_TRUE(rotate.expired());
    view->select();  // window selection, back in the slot, emptied the selection
    const boost::weak_ptr<MoveTool> move = installOnlyInEditor<MoveTool>(editor);
    // The move tool takes the centre of the selection as its reference point on being made, before
    // any click.
    EXPECT_EQ(math::geometry2D::Vector(200, 100), editor.getReferencePoint());
    editor.onRButtonDown(10, 10, 0);
    EXPECT_TRUE(move.expired());
    EXPECT_TRUE(editor.rotated.empty());
    EXPECT_TRUE(editor.moved.empty());
    EXPECT_EQ(kSelectRectToolId, editor.getTool()->getId());
    // Ending the tool also resets the reference point; otherwise the next tool would start with
    // (200, 100).
    EXPECT_EQ(math::geometry2D::Vector(0, 0), editor.getReferencePoint());
}

// The base is the centre of the box, (500, 500), so this move needs one click to finish.
TEST_F(TransformTools, MoveSnapsWithinOneUnitAndReturnsToSelection)
{
    auto view = showSelected(box(0, 0, 1000, 1000));
    editor.setTool(6);
    const ToolPtr held = editor.getTool();  // the test's own copy: the values below are not on the grid
    auto* move = dynamic_cast<MoveTool*>(held.get());
    ASSERT_NE(nullptr, move);
    EXPECT_EQ(std::vector<int>{kCommandMove}, frame.mainChecked);
    EXPECT_EQ(Point(500, 500), move->getBase());
    // Mouse positions are two units apart here, so 500.5 can only reach the tool by a direct call.
    // It is half a unit off the base's x and is drawn onto it.
    move->onMouseMove(500.5, 800, 0);
    EXPECT_EQ(Point(500, 800), move->getCurrent());
    EXPECT_EQ("  |dx|=0, |dy|=300, a=90\u00b0", delta());
    move->onLButtonDown(500.5, 800, 0);
    // The offset comes from the snapped point: (500, 800) less (500, 500), with no trace of the
    // extra half unit.
    EXPECT_EQ(math::geometry2D::Vector(0, 300), editor.lastOffset);
    ASSERT_EQ(1u, editor.moved.size());
    EXPECT_EQ(view.get(), editor.moved[0]);
    EXPECT_EQ("", delta());
    EXPECT_EQ(kSelectRectToolId, editor.getTool()->getId());
    EXPECT_EQ(std::vector<int>{kCommandSelectMode}, frame.mainChecked);
    // The tool is out of the slot by now; the copy in held is what makes it possible to look at
    // it.
    EXPECT_TRUE(move->getGhosts().empty());
}

TEST_F(TransformTools, CopyThroughTheEditorEndsItselfInItsClick)
{
    showSelected(box(0, 0, 400, 200));
    const boost::weak_ptr<CopyTool> tool = installOnlyInEditor<CopyTool>(editor);
    clickAt(600, 100);
    EXPECT_TRUE(tool.expired());
    // From the centre of the box, (200, 100), to the click at (600, 100).
    EXPECT_EQ(math::geometry2D::Vector(400, 0), editor.lastOffset);
    EXPECT_EQ(1u, editor.copied.size());
    // Copy and move share the gesture but must reach different editor calls.
    EXPECT_TRUE(editor.moved.empty());
    EXPECT_EQ(kSelectRectToolId, editor.getTool()->getId());
}

// With nothing selected there is no centre to take, so the base falls back to the origin and no
// ghosts are drawn.
TEST_F(TransformTools, EmptySelectionStillRunsTheGestureFromTheOrigin)
{
    MoveTool move(editor);
    EXPECT_EQ(Point(0, 0), move.getBase());
    EXPECT_TRUE(move.getGhosts().empty());
}

TEST_F(TransformTools, ZoomToolFactorsFollowTheDragInWindowHeights)
{
    // A drag counts as a share of the window height, 25 / 500 = 0.05, and its sign chooses between
    // zooming in and out.
    EXPECT_DOUBLE_EQ(1.0 / 1.95, ZoomCanvasTool::zoomFactor(25, 500));
    EXPECT_DOUBLE_EQ(1.0 / 0.9525, ZoomCanvasTool::zoomFactor(-25, 500));

    // 20000 x 10000 model units in the 1000 x 500 window: 20 units a pixel.
    editor.getCanvas()->setWorldRectXYWH(-10000, -5000, 20000, 10000);
    ZoomCanvasTool tool(editor);
    tool.onLButtonDown(0, 0, 0);
    tool.onMouseMove(0, 500, 0);  // 25 px up
    // The visible height falls from 10000 to about 5128 units.
    EXPECT_NEAR(10000.0 / 1.95, editor.getVisibleRect().height(), 1e-6);
    const double before = editor.getVisibleRect().height();
    // The first step changed the scale to about 10.3 units a pixel, so 25 px must be converted
    // anew; the old 20 units a pixel would describe a longer drag.
    const double unitsPerPixel = before / 500.0;
    tool.onMouseMove(0, 500 - 25 * unitsPerPixel, 0);  // 25 px down
    EXPECT_NEAR(before / 0.9525, editor.getVisibleRect().height(), 1e-6);
    tool.onLButtonUp(0, 0, 0);
    // A move of this size would change the height at once if the release had not ended the drag.
    tool.onMouseMove(0, 3000, 0);  // no longer dragging
    EXPECT_NEAR(before / 0.9525, editor.getVisibleRect().height(), 1e-6);
}

TEST_F(TransformTools, PanDragKeepsTheGrabbedPointUnderTheMouse)
{
    editor.setTool(3);
    EXPECT_EQ(kMoveCanvasToolId, editor.getTool()->getId());
    const math::AlignRect before = editor.getVisibleRect();
    // A complete click must neither shift the view nor leave a grab behind; the rectangle was read
    // before it, so a shift would show below.
    clickAt(0, 0);
    editor.onLButtonDown(500, 250, 0);  // the grab, at the model origin
    editor.onMouseMove(600, 250, 0);    // 100 px right
    editor.onLButtonUp(600, 250, 0);
    // 100 px at 2 units a pixel is 200 units. Dragging to the right shows more on the left, so the
    // left edge goes down by that amount.
    EXPECT_NEAR(before.left - 200.0, editor.getVisibleRect().left, 1e-9);
    EXPECT_NEAR(before.bottom, editor.getVisibleRect().bottom, 1e-9);
    editor.onMouseMove(700, 250, 0);  // released: nothing moves
    EXPECT_NEAR(before.left - 200.0, editor.getVisibleRect().left, 1e-9);
}

TEST_F(TransformTools, SelectToolIgnoresModifiedClicksAndRightClickClears)
{
    auto view = boost::make_shared<test::FakeView>(box(0, 0, 400, 200), kWallKind);
    editor.shown.push_back(view);
    editor.update();
    editor.setTool(1);
    EXPECT_EQ(kSelectToolId, editor.getTool()->getId());
    // The click falls on the view, so the modifier is the one thing that stops it; the same point
    // without Shift selects below.
    clickAt(100, 100, kMouseShift);
    EXPECT_FALSE(view->isSelected());
    clickAt(100, 100);
    EXPECT_TRUE(view->isSelected());
    editor.onRButtonDown(10, 10, 0);
    EXPECT_FALSE(view->isSelected());
}

// Two views lie far apart, so each half of the test can tell which gesture was understood. The
// tool is called directly because 301.5 falls between mouse positions.
TEST_F(TransformTools, WindowSelectionTreatsShortDragsAsClicksAndWidensFlatOnes)
{
    auto inside = boost::make_shared<test::FakeView>(box(100, 100, 300, 200), kWallKind);
    auto flat = boost::make_shared<test::FakeView>(box(-500, 300, -300, 302), kWallKind);
    editor.shown = {inside, flat};
    editor.update();
    editor.setTool(2);
    auto* tool = dynamic_cast<SelectRectTool*>(editor.getTool().get());
    ASSERT_NE(nullptr, tool);
    // 8 units = 4 px: a click at the press point.
    tool->onLButtonDown(150, 150, 0);
    tool->onMouseMove(158, 150, 0);
    tool->onLButtonUp(158, 150, 0);
    EXPECT_TRUE(inside->isSelected());
    EXPECT_FALSE(flat->isSelected());
    editor.clearSelection();
    // A drag of no height picks with the rectangle widened by one unit.
    tool->onLButtonDown(-600, 301.5, 0);
    // The drag is 200 units or 100 px long, well over the click limit. The widened window ends at
    // x = -399 and covers just part of the flat box, which is enough to pick it.
    tool->onLButtonUp(-400, 301.5, 0);
    EXPECT_TRUE(flat->isSelected());
    EXPECT_FALSE(inside->isSelected());
}

TEST_F(TransformTools, SetToolChecksOnlyItsOwnButtonsAndKeepsUnknownIds)
{
    // These tools have no button of their own, so the marks of the tool before them must be gone
    // as well.
    for (unsigned id : {4u, 9u}) {
        editor.setTool(id);
        EXPECT_TRUE(frame.mainChecked.empty()) << id;
        EXPECT_TRUE(frame.editorChecked.empty()) << id;
    }
    const ToolPtr before = editor.getTool();
    const boost::shared_ptr<View> viewBefore = editor.getToolView();
    editor.setTool(42);
    EXPECT_EQ(before, editor.getTool());
    // An unknown number leaves the tool in place, but the view that draws it is made again.
    EXPECT_NE(viewBefore, editor.getToolView());
    ASSERT_TRUE(editor.getToolView());
}

// The guide-segment tools with the mediator, which keeps the segments.
class SegmentTools : public ToolFixture {
protected:
    void SetUp() override
    {
        // The tools find the mediator through Instance(), and the checks here use it unguarded, so
        // it has to exist before the first gesture.
        View2D::Logic2DMediatorImpl::createInstance();
        ToolFixture::SetUp();
    }
    void TearDown() override
    {
        // The mediator outlives the test, and guides left in it would upset the counts of the next
        // one. Each deletion changes the list, so the first entry is taken until none is left.
        while (!annotations().getSegments().empty())
            annotations().deleteSegment(*annotations().getSegments().front());
    }
    static View2D::AnnotationsMediator& annotations()
    {
        return *View2D::Logic2DMediatorImpl::Instance()->annotations;
    }
    // A guide of that kind along the line from a to b, drawn with tool 7.
    void addGuide(int kind, Point a, Point b)
    {
        editor.setTool(7);
        // The answer must be ready before the second click, because that click completes the line
        // and opens the dialog.
        dialogs.answerSegmentKind(kind);
        clickAt(a.x, a.y);
        clickAt(b.x, b.y);
    }
};

TEST_F(SegmentTools, GuideKindsFollowTheDrawnLine)
{
    struct Case {
        int kind;
        Point first, second;
    };
    // The line runs from (100, 0) to (300, 500). A vertical guide stands at x = 200 and a
    // horizontal one at y = 250, halfway along; the inclined guide keeps both ends.
    const Case cases[] = {{1, Point(200, 0), Point(200, 1)},  // "Вертикальная"
                          {0, Point(0, 250), Point(1, 250)},
                          {2, Point(100, 0), Point(300, 500)}};
    for (const Case& c : cases) {
        const int updates = editor.updates;
        addGuide(c.kind, Point(100, 0), Point(300, 500));
        ASSERT_FALSE(annotations().getSegments().empty());
        // The newest guide is the last in the list, since those of earlier cases are still there.
        const View2D::Service::Segment& s = *annotations().getSegments().back();
        EXPECT_EQ(c.first, s.getFirstPoint()) << c.kind;
        EXPECT_EQ(c.second, s.getSecondPoint()) << c.kind;
        EXPECT_EQ(c.kind, s.getOrientation());
        EXPECT_FALSE(s.isOnAxis());
        // Each guide updates the editor exactly once.
        EXPECT_EQ(updates + 1, editor.updates);
    }
    // Cancelled: nothing added.
    editor.setTool(7);
    dialogs.cancelSegmentKind();
    clickAt(0, 0);
    clickAt(100, 100);
    // The three guides of the cases remain, and the cancelled one is absent.
    EXPECT_EQ(3u, annotations().getSegments().size());
}

// The first two guides cross at (200, 200), so a single click there has to remove both. A tool
// that stopped at the first hit would leave two guides.
TEST_F(SegmentTools, DeleteToolRemovesEveryGuideUnderTheClick)
{
    addGuide(1, Point(100, 0), Point(300, 500));   // x = 200
    addGuide(0, Point(0, 100), Point(500, 300));   // y = 200
    addGuide(1, Point(600, 0), Point(600, 400));   // x = 600, elsewhere
    ASSERT_EQ(3u, editor.getSegmentViews().size());
    editor.setTool(8);
    clickAt(200, 200);
    ASSERT_EQ(1u, annotations().getSegments().size());
    // The count alone would not show which guide was spared; its first point does.
    EXPECT_EQ(Point(600, 0), annotations().getSegments().front()->getFirstPoint());
}

TEST_F(SegmentTools, GuidesSurviveANewProject)
{
    addGuide(1, Point(100, 0), Point(300, 500));
    // Guides live in the mediator's annotations, which a new project leaves as they were.
    View2D::Logic2DMediatorImpl::Instance()->newProject();
    ASSERT_EQ(1u, annotations().getSegments().size());
    editor.update();
    // The editor can still draw the guide after the update, so it survives on screen and not just
    // in the list.
    EXPECT_EQ(1u, editor.getSegmentViews().size());
}

}  // namespace
}  // namespace model_editor
