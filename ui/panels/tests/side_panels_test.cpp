// The plan and wall editors' side panels: the course range arrows, wall and
// log lengths, cuts, dowels, row commands as one call, numbers that are no
// numbers, and the keys and place every panel shares.
#include <gtest/gtest.h>

#include <memory>

#include "editor/editors/plan_editor.h"
#include "editor/editors/wall_editor.h"
#include "editor/editors_manager.h"
#include "editor/key_codes.h"
#include "editor/tools/line_tool.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "ui/panels/beam_edit_panel.h"
#include "ui/commands/edit_commands.h"
#include "ui/panels/floor_editor_panel.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/panels/side_panel_rules.h"
#include "ui/commands/wall_commands.h"
#include "view2d/framework/view_kind.h"

namespace {

using namespace gui;
using Point3 = math::geometry3D::Point;

// Project, mediator and editors manager are process-wide singletons, so each test builds the
// setting afresh and takes it down again. Tests press a panel's buttons and then read the house,
// mostly followed by an undo through the mediator to show that the press was one step.
class SidePanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        View2D::installMediatorDialogs(&dialogs);
        platform::installUserInterface(ui);
        // The new project comes before the profile is added at the end, because the profile goes
        // into the library of the house that exists then.
        project().newProject();
        frame.createToolbars();
        // The frame is installed before the editors manager is created and, in TearDown, removed
        // after the manager is destroyed, so the editors have a frame for their whole life.
        model_editor::installEditorFrame(&frame);
        model_editor::EditorsManagerImpl::create();
        registerEditCommands(view);
        registerWallCommands(view);
        view.start();
        view.onSize(1000, 700);
        house().getProfileLibrary()->addProfile(logic_model::Profile());
    }
    void TearDown() override
    {
        model_editor::EditorsManagerImpl::destroy();
        model_editor::installEditorFrame(nullptr);
        // Leaves no walls behind in the shared project, and does so while the interface is still
        // installed.
        project().newProject();
        // The interface and the dialogs belong to the fixture, so the global pointers are cleared
        // before its members are destroyed.
        platform::installUserInterface(nullptr);
        View2D::installMediatorDialogs(nullptr);
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    // The house is looked up through the project on every call, so a test holds no reference to a
    // house that has been replaced.
    static logic_model::House& house() { return *project().getHouse(); }
    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

    // A wall along plan x from 0, courses 0 to 2, each course one log.
    static logic_model::Wall& addWall(double length)
    {
        {
            // The inner braces end the guard before the new wall is looked up as the last in the
            // list. The returned reference lasts until an undo replaces the walls.
            logic_model::HouseUpdateGuard guard;
            house().createWall(Point3(0, 0, 0), Point3(0, 0, length), 0, 2);
        }
        return *house().getWall(static_cast<int>(house().getWalls().size()) - 1);
    }
    // F4 on the wall, the wall editor showing it.
    void openWallEditor()
    {
        // The update gives the editor a view of a wall just added, without which the click would
        // have nothing to hit. The click is at 100 along the wall, so the wall must be longer than
        // that.
        manager().currentEditor()->update();
        manager().currentEditor()->selectAt(100, 50, true);
        manager().switchEditor(1u);
    }
    // Needs a bottom course with at least one log; after clearRows it must not be called.
    static logic_model::Beam& bottomLog(logic_model::Wall& wall) { return wall.getRows().front().getBeams().front(); }
    // The bottom course's log picked.
    static void pickBottomLog(const logic_model::Wall& wall)
    {
        // The click falls at the middle of the wall, at 1500 for a length of 3000, so in a cut
        // course it takes whichever log lies there. A failing ASSERT here leaves this helper but
        // not the test that called it.
        manager().currentEditor()->clearSelection();
        manager().currentEditor()->selectAt(static_cast<int>(wall.getLength() / 2), 85, true);
        ASSERT_EQ(manager().currentEditor()->selectedViewKind(), model_editor::kBeamKind);
    }
    static std::vector<double> bottomLengths(logic_model::Wall& wall)
    {
        // Lengths are rounded to whole units, so they can be compared exactly with the expected
        // lists.
        std::vector<double> lengths;
        for (const logic_model::Beam& log : wall.getRows().front().getBeams())
            lengths.push_back(std::round(log.getLength()));
        return lengths;
    }

    std::shared_ptr<platform::HeadlessUi> ui = std::make_shared<platform::HeadlessUi>();
    // The view is built from references to the frame and the command table, so both must be
    // declared before it.
    MainFrameState frame;
    CommandTable commands;
    MainView view{frame, commands};
    mediator_test::FakeDialogs dialogs;
};

TEST_F(SidePanels, FloorPanelStepsTheCourseRangeWithinItsBounds)
{
    FloorEditorPanel panel;
    panel.updateFromEditor();
    EXPECT_EQ(panel.getBottomRow(), 1);
    EXPECT_EQ(panel.getTopRow(), 15);
    // The count includes both ends: 15 - 1 + 1 = 15.
    EXPECT_EQ(panel.getRowCount(), 15);

    panel.stepBottomRow(false);
    EXPECT_EQ(panel.getBottomRow(), 1);
    // Fourteen presses take the bottom from 1 to 15; the other six have no effect, as the bottom
    // may not pass the top.
    for (int i = 0; i < 20; ++i)
        panel.stepBottomRow(true);
    EXPECT_EQ(panel.getBottomRow(), 15);
    EXPECT_EQ(panel.getRowCount(), 1);
    // Top and bottom are both 15 now, so the top cannot go lower. It can still go higher: 15 was
    // the starting value, not a limit.
    panel.stepTopRow(false);
    EXPECT_EQ(panel.getTopRow(), 15);
    panel.stepTopRow(true);
    // The range is read from the plan editor too, to show that the arrows change the editor and
    // not just the panel's own numbers.
    auto& plan = static_cast<model_editor::FloorEditor&>(*manager().editorByIndex(0));
    EXPECT_EQ(plan.getFirstRowNumber(), 15);
    EXPECT_EQ(plan.getLastRowNumber(), 16);
}

TEST_F(SidePanels, FloorPanelChangesTheSelectedWallsByTheTypedLength)
{
    logic_model::Wall& wall = addWall(1000);
    manager().currentEditor()->update();
    manager().currentEditor()->selectAt(500, 50, true);
    FloorEditorPanel panel;

    panel.setLengthText("abc");
    panel.lengthenAtEnd();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Введите число от 1 до 99999.");
    EXPECT_NEAR(house().getWall(0)->getLength(), 1000, 1e-6);

    // Taking 1000 from a wall of 1000 would leave nothing, so both presses must leave the wall as
    // it is.
    panel.setLengthText("1000");
    panel.shortenAtStart();
    panel.shortenAtEnd();
    EXPECT_NEAR(house().getWall(0)->getLength(), 1000, 1e-6);

    // A comma works as the decimal separator. The wall grows by the exact 12.6, while the field
    // afterwards shows the rounded 13.
    panel.setLengthText("12,6");
    panel.lengthenAtEnd();
    EXPECT_NEAR(house().getWall(0)->getLength(), 1012.6, 1e-6);
    EXPECT_EQ(panel.getLengthText(), "13");
    (void)wall;
}

TEST_F(SidePanels, BeamPanelCutsALogAtTheDistanceFromEitherEnd)
{
    addWall(3000);
    openWallEditor();
    // Undo replaces the house's walls: each step looks its wall up anew.
    ASSERT_EQ(bottomLengths(*house().getWall(0)), std::vector<double>{3000});
    BeamEditPanel panel;
    struct Case {
        const char* distance;
        bool fromStart;
        std::vector<double> lengths;
    };
    // A distance equal to the log's length makes no cut. The other two show which end is measured
    // from: 1000 from the start gives 1000 and 2000, from the end 2000 and 1000.
    const Case cases[] = {
        {"3000", true, {3000}},
        {"1000", true, {1000, 2000}},
        {"1000", false, {2000, 1000}},
    };
    for (const Case& c : cases) {
        logic_model::Wall& wall = *house().getWall(0);
        pickBottomLog(wall);
        panel.setDistanceText(c.distance);
        if (c.fromStart)
            panel.cutFromStart();
        else
            panel.cutFromEnd();
        EXPECT_EQ(bottomLengths(wall), c.lengths) << c.distance << c.fromStart;
        // Undo just after a real cut. The refused cut made no step, so an undo there would reach
        // back to an earlier one.
        if (bottomLengths(wall).size() > 1)
            mediator().undo();
    }
}

TEST_F(SidePanels, BeamPanelLengthsAndDowels)
{
    logic_model::Wall& wall = addWall(500);
    openWallEditor();
    BeamEditPanel panel;
    pickBottomLog(wall);
    panel.setDistanceText("500");
    // The distance equals the whole log, so shortening it at either end would leave nothing and is
    // refused.
    panel.shortenAtStart();
    panel.shortenAtEnd();
    EXPECT_EQ(bottomLengths(wall), std::vector<double>{500});

    // Dowels measured from either end of the wall.
    const double offset = bottomLog(wall).getStartPoint().z() - wall.getStartPoint().z();
    // A dowel's position is stored from the log's start, which may differ from the wall's start by
    // the offset. 100 from the wall's start becomes 100 - offset; 100 from the end of a 500 wall
    // is 400, stored as 400 - offset.
    panel.setDistanceText("100");
    panel.dowelFromStart();
    panel.dowelFromEnd();
    const auto& dowels = bottomLog(wall).getDowels();
    ASSERT_EQ(dowels.size(), 2u);
    EXPECT_NEAR(dowels[0].position, 100 - offset, 1e-6);
    EXPECT_NEAR(dowels[1].position, 400 - offset, 1e-6);

    panel.removeDowels();
    EXPECT_TRUE(bottomLog(wall).getDowels().empty());
    mediator().undo();
    // One undo brings back both dowels, so their removal was a single step. The wall is looked up
    // anew because the undo replaced it.
    EXPECT_EQ(bottomLog(*house().getWall(0)).getDowels().size(), 2u);
}

TEST_F(SidePanels, ALogAndItsOwnCourseAreClearedOnceInOneUndoStep)
{
    logic_model::Wall& wall = addWall(3000);
    openWallEditor();
    pickBottomLog(wall);
    model_editor::ViewList rows;
    manager().currentEditor()->getViewsOfKind(model_editor::kBeamRowKind, rows);
    ASSERT_FALSE(rows.empty());
    // The log is already picked; highlighting its course as well names the same course twice. The
    // course view is found by comparing the address of its model element.
    for (const auto& row : rows)
        if (row->getModelElement() == &wall.getRows().front())
            row->setHighlighted();
    BeamEditPanel panel;
    panel.clearRows();
    EXPECT_TRUE(house().getWall(0)->getRows().front().getBeams().empty());
    // A single undo must bring the log back, which it would not if the course had been cleared in
    // two steps.
    mediator().undo();
    EXPECT_EQ(house().getWall(0)->getRows().front().getBeams().size(), 1u);
}

TEST_F(SidePanels, KeysInAPanelReachTheEditorAndTheShortcuts)
{
    struct Case {
        const char* what;
        PanelKeyPress key;
        PanelKey rule;
    };
    const unsigned kF2 = 0x71;
    // The second and third values are Ctrl and Alt. The last one separates a typed character from
    // the same key on a button: a plain E with it stays in the field, without it goes to the view.
    // Ctrl or Alt sends the key to the view even when that value is set.
    const Case cases[] = {
        {"Backspace", {8, false, false, true}, PanelKey::EditField},
        {"Delete", {model_editor::kKeyDelete, false, false, true}, PanelKey::EditField},
        {"Left", {model_editor::kKeyLeft, false, false, false}, PanelKey::EditField},
        {"Esc in a field", {model_editor::kKeyEscape, false, false, false}, PanelKey::ToEditor},
        {"e typed into a field", {'E', false, false, true}, PanelKey::EditField},
        {"a digit typed into a field", {'1', false, false, true}, PanelKey::EditField},
        {"a space typed into a field", {model_editor::kKeySpace, false, false, true}, PanelKey::EditField},
        {"a minus typed into a field", {model_editor::kKeySubtract, false, false, true}, PanelKey::EditField},
        {"E on a button", {'E', false, false, false}, PanelKey::ToViewThenField},
        {"Ctrl+L in a field", {'L', true, false, true}, PanelKey::ToViewThenField},
        {"Alt+E in a field", {'E', false, true, true}, PanelKey::ToViewThenField},
        {"F2 in a field", {kF2, false, false, false}, PanelKey::ToViewThenField},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelKeyRule(c.key), c.rule) << c.what;

    // Esc cancels the editor's tool: the ruler's line in progress is dropped.
    view.editor()->setTool(5);
    auto ruler = boost::dynamic_pointer_cast<model_editor::LineTool>(view.editor()->getTool());
    // The cast gives null if tool 5 is not the line tool, so the test stops here before using it.
    ASSERT_TRUE(ruler);
    ruler->onLButtonDown(100, 100, 0);
    ASSERT_EQ(ruler->getState(), model_editor::LineTool::kRubberBand);
    // Escape reaches the editor whatever the last value is: false in the table, true here. The
    // result is false because the field is not to get the key as well, unlike the keys below,
    // which return true.
    EXPECT_FALSE(routePanelKey(view, {model_editor::kKeyEscape, false, false, true}));
    EXPECT_EQ(ruler->getState(), model_editor::LineTool::kWaitingForStart);

    // "1e3" typed into the beam panel's field with a log picked: the field
    // takes it, the log's ends dialog stays shut; E on a panel's button is
    // the editor's shortcut.
    registerMarkEditCommands(view);
    logic_model::Wall& wall = addWall(3000);
    openWallEditor();
    pickBottomLog(wall);
    for (unsigned typed : {unsigned('1'), unsigned('E'), unsigned('3')})
        EXPECT_TRUE(routePanelKey(view, {typed, false, false, true}));
    EXPECT_TRUE(dialogs.beamEndLogs.empty());
    EXPECT_TRUE(routePanelKey(view, {'E', false, false, false}));
    EXPECT_EQ(dialogs.beamEndLogs.size(), 1u);

    // Ctrl+L in the beam panel clears the picked log's course.
    pickBottomLog(wall);
    // The Ctrl modifier outweighs the typing mark, so the shortcut runs although the focus is in a
    // field.
    EXPECT_TRUE(routePanelKey(view, {'L', true, false, true}));
    EXPECT_TRUE(house().getWall(0)->getRows().front().getBeams().empty());

    const PanelPlace place = panelPlace(100, 50, 800, 150);
    // The panel stands at the view's right edge with a gap of 3: its left is 747, and 747 + 150 =
    // 897 against the edge at 900. The top is 1 below the view's 50.
    EXPECT_EQ(place.left, 100 + 800 - 150 - 3);
    EXPECT_EQ(place.top, 51);
}

}  // namespace

namespace {

// The course buttons on the picked log's course: each one undo step.
TEST_F(SidePanels, BeamPanelCourseButtonsAreOneUndoStepEach)
{
    addWall(3000);
    openWallEditor();
    BeamEditPanel panel;
    struct Case {
        // A pointer to the member function lets the three buttons run through the same loop of
        // pick, press, check and undo.
        void (BeamEditPanel::*press)();
        int courses;      // of the wall after the press
        std::size_t logs; // in the bottom course after the press
    };
    // The wall has courses 0 to 2, one log each.
    const Case cases[] = {
        {&BeamEditPanel::copyRows, 4, 1},
        {&BeamEditPanel::deleteRows, 2, 1},
        {&BeamEditPanel::clearRows, 3, 0},
    };
    for (const Case& c : cases) {
        // The log is picked again in every pass, since the undo at the end of the pass before
        // replaced the walls and their logs.
        pickBottomLog(*house().getWall(0));
        (panel.*c.press)();
        EXPECT_EQ(static_cast<int>(house().getWall(0)->getRows().size()), c.courses);
        EXPECT_EQ(house().getWall(0)->getRows().front().getBeams().size(), c.logs);
        mediator().undo();
        EXPECT_EQ(house().getWall(0)->getRows().size(), 3u);
    }
    // A course emptied, then filled again from its picked course view.
    pickBottomLog(*house().getWall(0));
    panel.clearRows();
    // An emptied course has no log left to click on, so the course's own view is highlighted
    // instead.
    manager().currentEditor()->clearSelection();
    model_editor::ViewList rows;
    manager().currentEditor()->getViewsOfKind(model_editor::kBeamRowKind, rows);
    for (const auto& row : rows)
        if (row->getModelElement() == &house().getWall(0)->getRows().front())
            row->setHighlighted();
    panel.fillRows();
    EXPECT_EQ(bottomLengths(*house().getWall(0)), std::vector<double>{3000});

    // "Изменить торцы" on the picked log opens its end dialog once.
    pickBottomLog(*house().getWall(0));
    panel.editEnds();
    ASSERT_EQ(dialogs.beamEndLogs.size(), 1u);
    // One dialog was opened, and it was given one log.
    EXPECT_EQ(dialogs.beamEndLogs[0].size(), 1u);
}

TEST_F(SidePanels, BeamPanelJoinsTheTwoPickedLogsOfACourse)
{
    addWall(3000);
    openWallEditor();
    BeamEditPanel panel;
    pickBottomLog(*house().getWall(0));
    panel.setDistanceText("1000");
    panel.cutFromStart();
    ASSERT_EQ(bottomLengths(*house().getWall(0)), (std::vector<double>{1000, 2000}));
    model_editor::ViewList logs;
    manager().currentEditor()->getViewsOfKind(model_editor::kBeamKind, logs);
    // The editor also shows the logs of the upper courses, so the parent is compared to pick just
    // the two pieces of the bottom course. The cast relies on views of this kind having a log as
    // their model element.
    for (const auto& log : logs)
        if (static_cast<const logic_model::Beam*>(log->getModelElement())->getParent() ==
            &house().getWall(0)->getRows().front())
            log->setHighlighted();
    panel.mergeLogs();
    // 1000 and 2000 are joined back into one log of 3000.
    EXPECT_EQ(bottomLengths(*house().getWall(0)), std::vector<double>{3000});
}

}  // namespace

namespace {

// The left pair of arrows moves the wall's start, the right pair its end,
// each press one undo step.
TEST_F(SidePanels, FloorPanelArrowsMoveTheEndTheyStandFor)
{
    addWall(1000);
    manager().currentEditor()->update();
    FloorEditorPanel panel;
    panel.setLengthText("200");
    struct Case {
        void (FloorEditorPanel::*press)();
        double length;
        bool startMoved;
    };
    // Every press starts from 1000 with 200 typed, so the length becomes 1200 or 800. Length alone
    // cannot tell the two ends apart, hence the flag for the start point.
    const Case cases[] = {
        {&FloorEditorPanel::lengthenAtStart, 1200, true},
        {&FloorEditorPanel::shortenAtStart, 800, true},
        {&FloorEditorPanel::shortenAtEnd, 800, false},
        {&FloorEditorPanel::lengthenAtEnd, 1200, false},
    };
    for (const Case& c : cases) {
        manager().currentEditor()->clearSelection();
        manager().currentEditor()->selectAt(500, 50, true);
        // The point is copied, not referenced, so it still holds the old start after the press has
        // changed the wall.
        const Point3 start = house().getWall(0)->getStartPoint();
        (panel.*c.press)();
        const logic_model::Wall& wall = *house().getWall(0);
        EXPECT_NEAR(wall.getLength(), c.length, 1e-6);
        EXPECT_EQ(wall.getStartPoint() != start, c.startMoved);
        // Takes the wall back to 1000 for the next case, and shows that one undo is enough for
        // each arrow.
        mediator().undo();
        EXPECT_NEAR(house().getWall(0)->getLength(), 1000, 1e-6);
    }
}

}  // namespace
