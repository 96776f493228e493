// Window events of the editor base: what the tool receives, the reference
// point, typed points, the status text, tool replacement.
#include <locale>

#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

#include "editor/key_codes.h"
#include "editor/tests/editor_test_support.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;

// A 1000 x 500 window showing the model 1:1, the model point (x, y) under
// the mouse point (x - 1000, 250 - y); geometry snap off, so moves round to
// 10 units from the reference point.
class EditorInput : public ::testing::Test {
protected:
    // The recording tool goes in last, after the size, view and snap are set, and tests read its
    // latest event as text.
    void SetUp() override
    {
        gl_.makeCurrent();
        editor_.resize(1000, 500);
        editor_.getCanvas()->setWorldRectXYWH(1000, -250, 1000, 500);
        editor_.setGeometrySnapOff();
        tool_ = editor_.useRecordingTool();
    }
    EditorCanvas& canvas() { return *editor_.getCanvas(); }
    // The inverse of the fixture's mapping: (1234, -21) becomes the mouse point (234, 271). The
    // casts cut off fractions, so pass whole coordinates.
    void moveTo(double x, double y) { editor_.onMouseMove(static_cast<int>(x - 1000), static_cast<int>(250 - y), 0); }

    platform::OffscreenGlContext gl_{64, 64};
    // The frame, status bar and dialogs are declared before the editor, so they exist when it is
    // built and outlast it.
    test::RecordingFrame frame_;
    test::RecordingStatusBar statusBar_;
    test::ScriptedDialogs dialogs_;
    test::TestEditor editor_;
    boost::shared_ptr<test::RecordingTool> tool_;
};

TEST_F(EditorInput, MouseMoveShowsTheSnappedCursorAndPassesItWithoutFlags)
{
    // Counted from the reference point (0, 0), 1234 rounds to 1230 and -21 to -20. The status
    // text, the tool and the canvas must all agree on that point.
    moveTo(1234, -21);
    EXPECT_EQ(statusBar_.pane("main"), "координаты курсора: x=1230 y=-20");
    EXPECT_EQ(tool_->last(), "move 1230 -20 0");
    EXPECT_EQ(canvas().cursorPoint(), Point(1230, -20));
}

// Digits grouped by three with a space and a comma for the point.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // Groups of three make a number such as 1230 print as "1 230", so the whole coordinates of the
    // test would show the locale's influence.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(EditorInput, CursorTextIgnoresACommaDecimalGlobalLocale)
{
    // The locale object takes over the facet and deletes it. The old global locale is restored
    // before the check, so later tests do not run under this one.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    moveTo(1234, -21);
    std::locale::global(saved);
    EXPECT_EQ(statusBar_.pane("main"), "координаты курсора: x=1230 y=-20");
}

TEST_F(EditorInput, ClickWithoutMoveUsesTheLastSnappedCursor)
{
    moveTo(1234, -21);
    // The press is at model (1900, 240), far from the cursor, so the result shows that its own
    // coordinates are not used.
    editor_.onLButtonDown(900, 10, 0);
    EXPECT_EQ(tool_->last(), "down 1230 -20 0");
}

TEST_F(EditorInput, ButtonUpSnapsItsOwnPoint)
{
    moveTo(1234, -21);
    editor_.onLButtonUp(556, 300, kMouseShift);  // model (1556, -50)
    EXPECT_EQ(tool_->last(), "up 1560 -50 4");
}

TEST_F(EditorInput, ShiftClickMovesTheReferencePointToTheRoundedCursor)
{
    // Set directly, because a mouse move would have rounded the fractions away. The reference is
    // rounded to whole units, but the tool still receives the exact cursor.
    canvas().cursorPoint() = Point(1234.6, -20.5);
    editor_.onLButtonDown(0, 0, kMouseShift);
    EXPECT_EQ(editor_.getReferencePoint().x, 1235);
    EXPECT_EQ(editor_.getReferencePoint().y, -21);  // a tie goes down
    EXPECT_EQ(canvas().gridParams().getOrigin(), math::geometry3D::Point(1235, -21, 0));
    EXPECT_EQ(tool_->last(), "down 1234.6 -20.5 4");
    // Grid rounding now counts from the new reference point.
    moveTo(1251, -21);
    EXPECT_EQ(canvas().cursorPoint(), Point(1255, -21));
}

TEST_F(EditorInput, ControlClickAsksThePointRelativeToTheReference)
{
    moveTo(100, 0);
    // The answer is queued before the click because the dialog is asked inside the handler. It
    // opens with the cursor's offset from the reference, and the typed offset is added to the
    // reference: 0 + 250.
    dialogs_.answerPosition(250, 0);
    editor_.onLButtonDown(0, 0, kMouseControl);
    ASSERT_EQ(dialogs_.shownPositions.size(), 1u);
    EXPECT_EQ(dialogs_.shownPositions[0], std::make_pair(100.0, 0.0));
    EXPECT_EQ(tool_->last(), "down 250 0 8");
}

TEST_F(EditorInput, CancelledTypedPointChangesNothing)
{
    moveTo(100, 0);
    // Counted after the move, which itself adds an event. Each of the three entries then gets its
    // own cancellation, and Shift must not move the reference when the dialog was cancelled.
    const std::size_t events = tool_->events.size();
    dialogs_.cancelPosition();
    editor_.onLButtonDown(0, 0, kMouseControl | kMouseShift);
    dialogs_.cancelPosition();
    editor_.onRButtonDown(0, 0, kMouseControl | kMouseShift);
    dialogs_.cancelPosition();
    editor_.onKeyDown(kKeySpace, 1, 0);
    EXPECT_EQ(tool_->events.size(), events);
    EXPECT_EQ(editor_.getReferencePoint().x, 0);
    EXPECT_EQ(editor_.getReferencePoint().y, 0);
}

TEST_F(EditorInput, SpaceAsksAPointFromZeroAndClicksThere)
{
    canvas().cursorPoint() = Point(1300, 40);
    // The reference is moved off zero first, so that a dialog starting at (0, 0) differs from one
    // showing the cursor's position.
    editor_.onLButtonDown(0, 0, kMouseShift);  // reference (1300, 40)
    dialogs_.answerPosition(250.4, 99.6);
    editor_.onKeyDown(kKeyMultiply, 1, 0);
    EXPECT_EQ(dialogs_.shownPositions.back(), std::make_pair(0.0, 0.0));
    // 1300 + 250.4 and 40 + 99.6 reach the tool unrounded, while the reference moves there
    // rounded, to (1550, 140).
    EXPECT_EQ(tool_->last(), "down 1550.4 139.6 0");
    EXPECT_EQ(editor_.getReferencePoint().x, 1550);
    EXPECT_EQ(editor_.getReferencePoint().y, 140);
}

TEST_F(EditorInput, RightButtonPassesTheRawPointOrSetsTheReference)
{
    moveTo(1234, -21);
    editor_.onRButtonDown(567, 271, 0);  // model (1567, -21), not snapped
    EXPECT_EQ(tool_->last(), "right 1567 -21 0");

    const std::size_t events = tool_->events.size();
    dialogs_.answerPosition(10.4, 20.6);
    editor_.onRButtonDown(0, 0, kMouseShift | kMouseControl);
    // The dialog opens at the last snapped cursor, measured from the reference (0, 0); the plain
    // right click before it did not move the cursor. The answer only sets the reference, and the
    // tool hears nothing.
    EXPECT_EQ(dialogs_.shownPositions.back(), std::make_pair(1230.0, -20.0));
    EXPECT_EQ(tool_->events.size(), events);
    EXPECT_EQ(editor_.getReferencePoint().x, 10);
    EXPECT_EQ(editor_.getReferencePoint().y, 21);
}

TEST_F(EditorInput, DoubleClickUsesTheCursorAndDropsTheFlags)
{
    moveTo(1234, -21);
    editor_.onLButtonDblClk(0, 0, kMouseShift);
    EXPECT_EQ(tool_->last(), "dbl 1230 -20 0");
}

TEST_F(EditorInput, EscapeCancelsAndOtherKeysGoToTheTool)
{
    editor_.onKeyDown(kKeyEscape, 1, 0);
    EXPECT_EQ(tool_->last(), "cancel");
    // The key code, repeat count and flags are passed on unchanged, in that order.
    editor_.onKeyDown(kKeyTab, 2, 8);
    EXPECT_EQ(tool_->last(), "key 9 2 8");
}

// Ends itself from inside its own handler, then (wrongly, but harmlessly
// with the editor's local copy) still touches its own state.
class SelfReplacingTool : public test::RecordingTool {
public:
    explicit SelfReplacingTool(ModelEditor& editor) : editor_(editor) {}
    void onLButtonDown(double x, double y, int flags) override
    {
        // The editor lets go of this tool here, so the call below is valid only while the caller
        // holds another reference.
        editor_.replaceTool(boost::make_shared<test::RecordingTool>());
        RecordingTool::onLButtonDown(x, y, flags);
    }
    void onKeyDown(int, int, int) override
    {
        editor_.replaceTool(boost::make_shared<test::RecordingTool>());
        events.push_back("after");
    }

private:
    ModelEditor& editor_;
};

TEST_F(EditorInput, ToolReplacedInsideItsOwnHandlerLivesUntilTheHandlerReturns)
{
    for (int round = 0; round < 2; ++round) {
        auto tool = boost::make_shared<SelfReplacingTool>(editor_);
        editor_.replaceTool(tool);
        const boost::weak_ptr<Tool> watch = tool;
        // Drops the test's own reference, so only the editor keeps the tool alive. The weak
        // pointer must then be expired after the handler, which shows that no copy is left behind.
        tool.reset();
        if (round == 0)
            editor_.onLButtonDown(0, 0, 0);
        else
            editor_.onKeyDown(65, 1, 0);
        EXPECT_TRUE(watch.expired());
        EXPECT_NE(editor_.getTool(), nullptr);
    }
}

TEST_F(EditorInput, SetToolChecksTheButtonOfItsTool)
{
    struct Case {
        unsigned id;
        std::vector<int> checked;
    };
    for (const Case& c : {Case{1, {kCommandSelectMode}}, Case{2, {kCommandSelectMode}}, Case{3, {kCommandMoveCanvas}},
                          Case{4, {}}, Case{5, {kCommandMeasure}}, Case{6, {kCommandMove}}, Case{9, {}}}) {
        // Both lists start with a stray entry, so a tool without a button, such as 4 or 9, passes
        // only if the old checks are really cleared.
        frame_.mainChecked = {1};
        frame_.editorChecked = {1};
        editor_.setTool(c.id);
        EXPECT_EQ(frame_.mainChecked, c.checked) << c.id;
        EXPECT_TRUE(frame_.editorChecked.empty()) << c.id;
    }
}

TEST_F(EditorInput, UnknownToolIdKeepsTheToolWithAFreshView)
{
    const int views = tool_->viewsMade;
    editor_.setTool(42);
    // The same object must stay, with its state, and only its view is made again.
    EXPECT_EQ(editor_.getTool(), tool_);
    EXPECT_EQ(tool_->viewsMade, views + 1);
}

TEST_F(EditorInput, ActivationRefitsAndResetsTheTool)
{
    // Starts from a tiny view, so the height check can pass only after a new fit. The editor has
    // no views of its own, and the default rectangle is 7000 high before margins.
    editor_.getCanvas()->setWorldRectXYWH(0, 0, 10, 10);
    frame_.mainChecked.clear();
    editor_.activate();
    EXPECT_GT(editor_.getCanvas()->getVisibleRect().height(), 7000);
    EXPECT_EQ(frame_.mainChecked, std::vector<int>{kCommandSelectMode});
}

}  // namespace
}  // namespace model_editor
