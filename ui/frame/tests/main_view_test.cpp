/*
 * Drives the main view without a window and checks which editor, tool, toolbar buttons and model
 * data come out. Input goes in through press(), the view's mouse and size handlers, and command
 * numbers run on the command table; results are read back from editor(), the house in project(),
 * and fakes that record the dialogs asked for. Tests that edit the model directly call
 * editor().update() before they pick anything, because picking works on the views the editor has
 * read. The installed editor dialogs and user interface are shared by the whole program, so tests
 * that install their own take them out again at the end. Two further fixtures build on the first:
 * one opens the wall editor on a wall with an opening, the next also installs dialogs that say
 * they can be shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "editor/editor_dialogs.h"
#include "editor/editors/basement_editor.h"
#include "editor/editors/plan_editor.h"
#include "editor/editors/slab_editor.h"
#include "editor/tools/basement_tools.h"
#include "editor/tools/marks/mark_tool.h"
#include "editor/tools/marks/slab_beams_mark_tool.h"
#include "editor/editors/wall_editor.h"
#include "editor/editors_manager.h"
#include "editor/tools/embrasure_tools.h"
#include "editor/tools/plan_column_stairs_tools.h"
#include "editor/tools/slab/slab_tools.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/tool.h"
#include "editor/status_bar.h"
#include "editor/key_codes.h"
#include "editor/tests/editor_test_support.h"
#include "editor/tools/wall/wall_tools.h"
#include "geometry/values/extent.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/element_dialog_commands.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/frame/tests/main_view_fixture.h"
#include "ui/commands/plan_commands.h"
#include "ui/commands/profile_commands.h"
#include "ui/commands/wall_commands.h"
#include "ui/commands/basement_commands.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/commands/slab_commands.h"
#include "ui/dialogs/slab_dialogs.h"
#include "view2d/framework/view_kind.h"

namespace {

using namespace gui;

// The main view as the program has it, without a window: the frame state
// installed as the editors' frame, the editors made, the plan editor current
// in a 1000 x 700 window, the edit and plan commands registered.
class MainViewTest : public main_view_test::MainViewFixture {
protected:
    // The base set-up has to run first, since the command groups are registered on the view it
    // prepares, and the view starts once its commands are known. The profile commands are left out
    // here; the test that needs them registers them itself with its own library callback.
    void SetUp() override
    {
        MainViewFixture::SetUp();
        registerEditCommands(view);
        registerPlanCommands(view);
        registerWallCommands(view);
        registerBasementCommands(view);
        registerSlabCommands(view);
        registerMarkEditCommands(view);
        registerElementDialogCommands(view);
        startView();
    }

    // Looks up the current editor on each call. A reference kept across F2, F3, F4 or F5 still
    // names the editor left behind, so call this again after a switch.
    model_editor::ModelEditor& editor() { return *view.editor(); }
    // Works while the plan editor is current; with another kind of editor the cast of a reference
    // throws std::bad_cast.
    model_editor::FloorEditor& plan() { return dynamic_cast<model_editor::FloorEditor&>(editor()); }
    // Puts a default profile in the library. The wall tools need one: with an empty library Ctrl+R
    // opens the profile library and leaves the select tool in hand.
    void addWallProfile() { project().getHouse()->getProfileLibrary()->addProfile(logic_model::Profile()); }

    // Sends one key press with Ctrl passed as a flag. Letters are given as capital characters, and
    // Ctrl changes their meaning: in the plan 'L' alone presses button 2917 on the main toolbar,
    // while Ctrl+L arms a wall tool.
    void press(unsigned key, bool ctrl = false) { view.onKeyDown(key, 1, 0, ctrl); }
    // The tool's type, as its class tells it apart.
    const std::type_info& toolType() { return typeid(*editor().getTool()); }
};

TEST_F(MainViewTest, StartsInThePlanEditorWithItsToolbarSet)
{
    EXPECT_EQ(view.editorKind(), kPlanEditor);
    EXPECT_EQ(frame.menu(), kMenuPlan);
    EXPECT_TRUE(frame.isShown(kToolbarPlan));
    EXPECT_TRUE(frame.isPressed(kToolbarSelector, kCmdPlanEditor));
    EXPECT_TRUE(frame.isPressed(kToolbarMain, kCmdSelectButton));
}

TEST_F(MainViewTest, WallToolKeysArmTheirToolsOnce)
{
    // Without this profile the keys below would lead to the library instead of a tool.
    addWallProfile();
    struct Case {
        unsigned key;
        int button;
    };
    // Each wall tool presses its plan toolbar button and nothing else.
    for (const Case& c : {Case{'L', 2901}, Case{'R', 2902}, Case{'B', 2903}}) {
        press(c.key, true);
        EXPECT_NE(editor().getTool()->getId(), model_editor::kSelectRectToolId) << c.key;
        EXPECT_FALSE(frame.isPressed(kToolbarMain, kCmdSelectButton)) << c.key;
        EXPECT_TRUE(frame.isPressed(kToolbarPlan, c.button)) << c.key;
        // Going back to the select tool between rows makes the next check honest: a wall tool left
        // over from the row before would otherwise satisfy the "not the select tool" test.
        press('S');
        EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId) << typeid(*editor().getTool()).name();
    }
}

TEST_F(MainViewTest, F4OpensTheWallEditorOnThePickedWallWithItsKeysLive)
{
    // The headless interface records messages instead of showing them; the Ctrl+T check at the end
    // reads that record.
    auto ui = std::make_shared<platform::HeadlessUi>();
    platform::installUserInterface(ui);
    addWallProfile();
    logic_model::House& house = *project().getHouse();
    {
        // The guard lives in its own block so that it is released before the editor reads the
        // house again.
        logic_model::HouseUpdateGuard guard;
        // The wall runs 6000 along z, and rows 0 to 14 give it 15 courses. In the plan the model's
        // z is the horizontal coordinate, so this wall spans 0 to 6000 from left to right.
        house.createWall(math::geometry3D::Point(0, 0, 0), math::geometry3D::Point(0, 0, 6000), 0, 14);
    }
    editor().update();
    // Ctrl+E in the plan: the opening tool.
    press('E', true);
    EXPECT_NE(dynamic_cast<model_editor::AddEmbrasureTool*>(editor().getTool().get()), nullptr);
    press('S');
    // Picks the wall halfway along its 6000 length and 50 off its base line. F4 depends on this
    // pick.
    editor().selectAt(3000, 50, true);
    EXPECT_TRUE(commands.state(kCmdWallEditor).enabled);
    press(kKeyF4);
    ASSERT_EQ(view.editorKind(), kWallEditor);
    // The editor's name ends in the name of the wall's axis, which is read from the house so that
    // the test does not fix how axes are named.
    EXPECT_EQ(editor().getName(), "План порядовки: ось " + house.getAxes().front().getName());
    EXPECT_EQ(frame.menu(), kMenuWall);

    press('F', true);
    EXPECT_NE(dynamic_cast<model_editor::DelHoleTool*>(editor().getTool().get()), nullptr);
    press('S');

    // Ctrl+L on a picked log clears its course: one undo step brings it back.
    logic_model::Wall& wall = *house.getWall(0);
    logic_model::BeamsRow& bottom = wall.getRows().front();
    // In the elevation the second coordinate is the height, so 85 falls in the lowest course, the
    // one `bottom` refers to.
    editor().selectAt(3000, 85, true);
    ASSERT_EQ(view.selectedCount(model_editor::kBeamKind), 1);
    press('L', true);
    EXPECT_TRUE(bottom.getBeams().empty());
    commands.run(kCmdUndo);
    // The course is looked up again from the house after the undo, so the check does not rely on
    // the reference taken before it.
    EXPECT_EQ(house.getWall(0)->getRows().front().getBeams().size(), 1u);

    // A picked opening's parameters: its dialog, then the elevation anew.
    mediator_test::FakeDialogs& openingDialog = dialogs;
    // The two corners give an opening from 2000 to 3000 along the wall and from 500 to 1500 in
    // height. The point (2500, 1000) picked below is its middle.
    View2D::Logic2DMediatorImpl::Instance()->walls->addEmbrasureRect(
        house.getWall(0)->getStartPoint(), house.getWall(0)->getEndPoint(), math::geometry3D::Point(0, 500, 2000),
        math::geometry3D::Point(0, 1500, 3000));
    editor().update();
    editor().clearSelection();
    editor().selectAt(2500, 1000, true);
    ASSERT_EQ(view.selectedCount(model_editor::kEmbrasureKind), 1);
    // Adding the opening has already recorded one request, so the edit command brings the count to
    // two.
    commands.run(2390);
    EXPECT_EQ(openingDialog.embrasureRequests.size(), 2u);  // adding, then editing

    // Without a dialog to ask the cut's parameters the cut by openings stays
    // greyed; the program's dialogs can ask, and with the opening picked it
    // goes live.
    EXPECT_FALSE(commands.state(2388).enabled);
    {
        // Answers yes to the one question the commands' state asks. The two overrides that return
        // false are there to make the type complete and are not what is tested.
        struct CutDialog : model_editor::EditorDialogs {
            bool askPosition(double&, double&) override { return false; }
            bool askSegmentKind(int&) override { return false; }
            bool canAskOpeningCut() const override { return true; }
        } cutDialog;
        model_editor::installEditorDialogs(&cutDialog);
        EXPECT_TRUE(commands.state(2388).enabled);
        EXPECT_TRUE(commands.state(2420).enabled);
        // The installed pointer refers to a local object, so it is taken out before the block
        // ends.
        model_editor::installEditorDialogs(nullptr);
    }
    editor().clearSelection();

    // Ctrl+T asks about the log ends even without a roof over the axis.
    press('T', true);
    // Exactly one message also shows that none of the earlier steps in this test raised one.
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Установить торцы бревен относительно указанной подрезке?");
    platform::installUserInterface(nullptr);
}

TEST_F(MainViewTest, LetterKeysChooseTheCommonTools)
{
    press('L');
    EXPECT_TRUE(frame.isPressed(kToolbarMain, 2917));
    press('S');
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
    EXPECT_TRUE(frame.isPressed(kToolbarMain, kCmdSelectButton));
    // Nothing selected: move and copy keep the select tool.
    press('M');
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
    press('C');
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
}

TEST_F(MainViewTest, UndoWithNothingToUndoIsGreyedAndTheKeyDoesNothing)
{
    EXPECT_FALSE(commands.state(kCmdUndo).enabled);
    EXPECT_FALSE(commands.state(kCmdUndoButton).enabled);
    // Sends the key although the command is greyed: the press must pass without effect and leave
    // undo greyed.
    press('Z', true);
    EXPECT_FALSE(commands.state(kCmdUndo).enabled);
}

TEST_F(MainViewTest, HomeResetsTheReferencePoint)
{
    // Moves the point off the origin first; otherwise the zeros below could simply be the starting
    // values.
    editor().setReferencePoint(math::geometry2D::Point(1234, 567));
    press(kKeyHome);
    EXPECT_DOUBLE_EQ(editor().getReferencePoint().x, 0.0);
    EXPECT_DOUBLE_EQ(editor().getReferencePoint().y, 0.0);
}

TEST_F(MainViewTest, CommandsOfMissingPartsAreGreyed)
{
    // Some of these are greyed for want of a dialog, not of a tool: 2671 and 2125 arm the column
    // and stairs tools once ShowableDialogs is installed, and the grid step goes live when a
    // dialog says it can ask for it.
    for (int id : std::initializer_list<int>{kCmdView3D, kCmdReportsPanel, kCmdCreateReports, 2671, 2125,
                   kCmdGridStep})
        EXPECT_FALSE(commands.state(id).enabled) << id;
    for (int id : std::initializer_list<int>{kCmdAddWall, kCmdAddWallBox, kCmdAddWallSequence, kCmdAddOpening, kCmdSelect, kCmdRuler, kCmdPlanEditor,
                   kCmdResetAnchor, kCmdShowGrid, kCmdEdit, kCmdMark, kCmdBasementEditor, kCmdSlabEditor, kCmdRoofEditor,
                   kCmdMirror})
        EXPECT_TRUE(commands.state(id).enabled) << id;
    // F2 opens the foundation editor, F5 the slab editor.
    press(kKeyF2);
    EXPECT_EQ(view.editorKind(), kBasementEditor);
    // Goes straight from the foundation to the slab editor, so the editor keys do not depend on
    // the plan being current.
    press(kKeyF5);
    EXPECT_EQ(view.editorKind(), kSlabEditor);
}

// "Шаг сетки ...": the dialog opens on the current editor's own step, OK
// gives the editor the new step, Cancel leaves it.
TEST_F(MainViewTest, GridStepOpensOnTheEditorsStepAndOnlyOkChangesIt)
{
    // A scripted dialog: `shown` collects the step it was opened with, and `answer` decides the
    // outcome. It says it can ask for the grid step and for nothing else.
    struct GridDialog : model_editor::EditorDialogs {
        bool askPosition(double&, double&) override { return false; }
        bool askSegmentKind(int&) override { return false; }
        bool canAsk(Dialog dialog) const override { return dialog == Dialog::GridStep; }
        bool askGridStep(double& step) override
        {
            shown.push_back(step);
            // Cancel leaves `step` as it came in, so an unchanged editor step afterwards comes
            // from the refusal.
            if (answer < 0.0)
                return false;
            step = answer;
            return true;
        }
        std::vector<double> shown;
        double answer = -1.0;  // below 0: Cancel
    } grid;
    model_editor::installEditorDialogs(&grid);
    // A step chosen by the test, so that 250 in the record can only have come from this editor.
    editor().setGridStep(250.0);
    ASSERT_TRUE(commands.state(kCmdGridStep).enabled);
    grid.answer = 500.0;
    EXPECT_TRUE(commands.run(kCmdGridStep));
    // Comparing the whole list also checks that the dialog was opened exactly once.
    EXPECT_EQ(grid.shown, std::vector<double>{250.0});
    EXPECT_DOUBLE_EQ(editor().getGridStep(), 500.0);

    grid.answer = -1.0;
    // The run still returns true on Cancel: the result says that the command was carried out, not
    // that the user agreed.
    EXPECT_TRUE(commands.run(kCmdGridStep));
    EXPECT_DOUBLE_EQ(grid.shown.back(), 500.0);
    EXPECT_DOUBLE_EQ(editor().getGridStep(), 500.0);

    // Each editor keeps its own grid.
    press(kKeyF5);
    ASSERT_EQ(view.editorKind(), kSlabEditor);
    // The slab editor gets 1000 and then, by OK, 100. Back in the plan the step is still the 500
    // accepted earlier, so neither editor wrote into the other's grid.
    editor().setGridStep(1000.0);
    grid.answer = 100.0;
    EXPECT_TRUE(commands.run(kCmdGridStep));
    EXPECT_DOUBLE_EQ(grid.shown.back(), 1000.0);
    EXPECT_DOUBLE_EQ(editor().getGridStep(), 100.0);
    press(kKeyF3);
    EXPECT_DOUBLE_EQ(editor().getGridStep(), 500.0);
    // `grid` is a local object and must not stay installed after the test. Taking it out also sets
    // up the last check.
    model_editor::installEditorDialogs(nullptr);
    // Without the dialog the item is greyed.
    EXPECT_FALSE(commands.state(kCmdGridStep).enabled);
}

TEST_F(MainViewTest, SnappingAndGridSwitchesShowTheirState)
{
    // Starts from whatever the setting is and tests the change, so the default may be either on or
    // off.
    const bool snap = editor().isGridSnapOn();
    EXPECT_EQ(commands.state(kCmdGridSnap).checked, snap);
    commands.run(kCmdGridSnap);
    EXPECT_EQ(editor().isGridSnapOn(), !snap);
    EXPECT_EQ(commands.state(kCmdGridSnap).checked, !snap);
    const bool grid = editor().isGridShown();
    commands.run(kCmdShowGrid);
    EXPECT_EQ(commands.state(kCmdShowGrid).checked, !grid);
}

TEST_F(MainViewTest, AZeroSideSizeKeepsTheViewport)
{
    // The size set when the view started, 1000 x 700, is what must survive the two refusals.
    const Viewport before = view.viewport();
    EXPECT_FALSE(view.onSize(0, 500));
    EXPECT_FALSE(view.onSize(800, 0));
    EXPECT_EQ(view.viewport(), before);
    // A proper size after the refusals is accepted and gives a new viewport, so the zero sizes did
    // not leave the view stuck.
    EXPECT_TRUE(view.onSize(1000, 500));
    EXPECT_EQ(view.viewport(), (Viewport{233, 0, 532, 500}));
}

}  // namespace

namespace {

TEST_F(MainViewTest, WheelTurnsAddUpToWholeNotches)
{
    // Reads the editor's visible rectangle anew on each call, so the same expression gives the
    // height before and after a turn.
    auto visibleHeight = [&] { return editor().getVisibleRect().height(); };
    const double before = visibleHeight();
    // A turn of 60 where a notch is 120 is half a notch and must not zoom. The second half
    // completes 120, one whole notch, and the visible height shrinks to 0.8 of what it was. The
    // point (500, 350) is the middle of the 1000 x 700 window.
    view.onMouseWheel(500, 350, 60, 120, 0);
    EXPECT_DOUBLE_EQ(visibleHeight(), before);
    view.onMouseWheel(500, 350, 60, 120, 0);
    EXPECT_NEAR(visibleHeight(), before * 0.8, 1e-6 * before);
    // A turn back drops what was left of the forward one.
    view.onMouseWheel(500, 350, 60, 120, 0);
    // Neither the 60 forward nor the 60 back makes a whole notch, so the height stays at 0.8 of
    // the first value.
    view.onMouseWheel(500, 350, -60, 120, 0);
    EXPECT_NEAR(visibleHeight(), before * 0.8, 1e-6 * before);
}

TEST_F(MainViewTest, WallProfileCommandChoosesInTheLibraryAndActsOnlyOnOk)
{
    auto* library = project().getHouse()->getProfileLibrary();
    // Both walls are made with `first`, so a replaced profile shows as two walls moving from one
    // profile's list to the other's.
    logic_model::Profile* first = library->addProfile(logic_model::Profile());
    logic_model::Profile* second = library->addProfile(logic_model::Profile());
    ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 3, first));
    ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 2000, 0), 0.0, 3000.0, false, 0, 3, first));
    editor().update();
    // A rectangle wide enough to take in both walls whatever their position.
    editor().selectInRect(math::Extent(-1e6, -1e6, 1e6, 1e6, -1e6, 1e6));
    std::vector<int> asked;
    bool answer = false;
    // The callback plays the library dialog: it notes the kind asked for, makes `second` the
    // active profile, and returns what the user pressed. It holds `answer` by reference, so
    // changing that variable between two runs changes the outcome.
    registerProfileCommands(view, [&](int kind) {
        asked.push_back(kind);
        library->setActiveProfile(library->indexOf(second), kind);  // "Сделать активным"
        return answer;
    });
    EXPECT_TRUE(commands.state(2268).enabled);
    EXPECT_FALSE(commands.state(2264).enabled);  // the slab editor's
    // The active profile has already changed when the callback refuses, yet both walls stay with
    // `first`. The command must therefore go by the returned answer, not by the active profile.
    commands.run(2268);  // Esc
    EXPECT_EQ(asked, std::vector<int>{0});
    EXPECT_EQ(first->getWalls().size(), 2u);
    answer = true;
    commands.run(2268);  // OK
    EXPECT_EQ(second->getWalls().size(), 2u);
    EXPECT_TRUE(first->getWalls().empty());
}

}  // namespace

namespace {

TEST_F(MainViewTest, FoundationKeysArmTheirToolsAndItsPillarStaysInItsEditor)
{
    // Run from the plan, this number must neither change the tool nor add a pillar to the
    // foundation. The same number arms the pillar tool further down, once the foundation editor is
    // current.
    commands.run(2999);  // the plan has its own column tool
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
    EXPECT_EQ(project().getHouse()->getBasement().getPlatesCount(), 0u);

    press(kKeyF2);
    ASSERT_EQ(view.editorKind(), kBasementEditor);
    EXPECT_EQ(editor().getName(), "План фундамента: ");
    press('R', true);
    EXPECT_TRUE(dynamic_cast<model_editor::AddBasementBandRectTool*>(editor().getTool().get()));
    EXPECT_TRUE(frame.isPressed(kToolbarBasement, 2923));
    EXPECT_FALSE(commands.state(kCmdDeleteEmbeddedBoards).enabled);  // no boards
    EXPECT_FALSE(commands.state(2951).enabled);                      // nor its button
    commands.run(2999);
    EXPECT_TRUE(dynamic_cast<model_editor::AddPlateColumnTool*>(editor().getTool().get()));
}

TEST_F(MainViewTest, SlabCommandsFollowTheShownSlab)
{
    press(kKeyF5);
    ASSERT_EQ(view.editorKind(), kSlabEditor);
    EXPECT_FALSE(commands.state(2432).enabled);  // no slab
    View2D::Logic2DMediatorImpl& m = *View2D::Logic2DMediatorImpl::Instance();
    // The slabs are added through the mediator, so no slab dialog is needed. The two calls make
    // indexes 0 and 1, at levels 0 and 2800.
    m.slab->addSlab({0, "Перекрытие"});
    m.slab->addSlab({2800, "Перекрытие"});
    auto& slabs = dynamic_cast<model_editor::SlabEditor&>(editor());
    // Index 1 is the last of two slabs, which is why "next" is greyed and the way back is live.
    slabs.setCurrentSlab(1);
    EXPECT_TRUE(commands.state(2432).enabled);
    EXPECT_FALSE(commands.state(2429).enabled);  // "next" on the last
    EXPECT_TRUE(commands.state(2428).enabled);
    // Ctrl+Left steps from slab 1 to slab 0, and Ctrl+D then deletes the slab shown, leaving one
    // of two.
    press(kKeyLeft, true);
    EXPECT_EQ(slabs.getCurrentSlab(), 0);
    press('D', true);
    EXPECT_EQ(project().getHouse()->getSlabsCount(), 1);
}

TEST_F(MainViewTest, DoubleClickOnAFoundationBandOpensItsLedges)
{
    press(kKeyF2);
    project().getHouse()->getBasement().addBand(math::geometry3D::Point(0, 0, 0),
                                                math::geometry3D::Point(0, 0, 6000));
    // The band went straight into the model, so the editor has to read it before it can be zoomed
    // to or picked.
    editor().update();
    editor().zoomToExtents();
    // The band runs from 0 to 6000 along the plan's horizontal, and the rectangle from -1000 to
    // 7000 encloses it with 1000 to spare at each end.
    editor().selectInRect(math::Extent(-1000, -1000, 7000, 1000, 0, 0));
    ASSERT_EQ(view.selectedCount(model_editor::kBandKind), 1);
    view.onLButtonDblClk(1, 1, 0);
    EXPECT_EQ(dialogs.bandLedgeRequests.size(), 1u);
}

}  // namespace

namespace {

TEST_F(MainViewTest, MarkOnPickedColumnsArmsTheColumnMarkTool)
{
    // The column below is added without naming a profile, so a profile of the column kind is put
    // in the library first.
    logic_model::Profile post;
    post.setKind(logic_model::Profile::kColumns);
    project().getHouse()->getProfileLibrary()->addProfile(post);
    project().getHouse()->addColumn(math::geometry3D::Point(1000, 0, 1000), 2000);
    editor().update();
    press('K');
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);  // nothing picked
    // The square from 500 to 1500 on both sides encloses the column standing at (1000, 1000).
    editor().selectInRect(math::Extent(500, 500, 1500, 1500, 0, 0));
    ASSERT_EQ(view.selectedCount(model_editor::kColumnKind), 1);
    press('K');
    EXPECT_TRUE(dynamic_cast<model_editor::MarkTool*>(editor().getTool().get()));
}

}  // namespace

namespace {

TEST_F(MainViewTest, AddingASlabShowsItAndChangingItsLevelMovesIt)
{
    // Plays the slab parameters dialog: it notes which slab was asked about, fills in `level` and
    // presses OK.
    struct SlabDialog : model_editor::EditorDialogs {
        bool askPosition(double&, double&) override { return false; }
        bool askSegmentKind(int&) override { return false; }
        bool canAskSlabParams() const override { return true; }
        bool askSlabParams(model_editor::SlabParamsRequest& request) override
        {
            // The slab number tells the two uses apart: -1 means a slab still to be added,
            // otherwise it is the index of the slab being edited.
            requests.push_back(request.slab);
            request.level = level;
            return true;
        }
        std::vector<int> requests;
        double level = 2800;
    } dialog;
    model_editor::installEditorDialogs(&dialog);
    press(kKeyF5);
    EXPECT_EQ(editor().getName(), "План перекрытия: нет активного перекрытия");
    // In the slab editor Ctrl+A adds a slab through the dialog; the same key in the foundation
    // editor places boards.
    press('A', true);
    ASSERT_EQ(project().getHouse()->getSlabsCount(), 1);
    auto& slabs = dynamic_cast<model_editor::SlabEditor&>(editor());
    EXPECT_EQ(slabs.getCurrentSlab(), 0);
    EXPECT_TRUE(frame.isPressed(kToolbarMain, kCmdSelectButton));
    EXPECT_EQ(dialog.requests, std::vector<int>{-1});
    // Kept by value for comparison after the edit. The check asks that the level changes and does
    // not fix the stored number.
    const double first = project().getHouse()->getSlab(0)->getLevel();

    dialog.level = 3000;
    // With a slab shown the edit command passes its index, 0, where adding passed -1.
    commands.run(2950);
    EXPECT_EQ(dialog.requests.back(), 0);
    EXPECT_NE(project().getHouse()->getSlab(0)->getLevel(), first);
    model_editor::installEditorDialogs(nullptr);
}

}  // namespace

namespace {

// Every plan view of the kind picked.
void pickAll(model_editor::ModelEditor& editor, int kind)
{
    // Adds to the current selection without clearing it, so a caller that goes from one kind to
    // another has to call clearSelection() first.
    model_editor::ViewList views;
    editor.getViewsOfKind(kind, views);
    for (const auto& view : views)
        view->select();
}

TEST_F(MainViewTest, ThePlanMirrorsAndEditsItsPickedStairsAndColumn)
{
    logic_model::House& house = *project().getHouse();
    logic_model::Profile post;
    post.setKind(logic_model::Profile::kColumns);
    house.getProfileLibrary()->addProfile(post);
    house.addColumn(math::geometry3D::Point(1000, 0, 1000), 2000);
    {
        logic_model::Stairs stairs;
        // The stairs are completed before the guard opens; inside the bracket they are only handed
        // to the house.
        stairs.updateDerivedParams();
        stairs.setPosition(math::geometry2D::Point(5000, 3000), 0);
        logic_model::HouseUpdateGuard bracket;
        house.addStairs(stairs);
    }
    editor().update();
    EXPECT_FALSE(commands.state(2870).enabled);
    EXPECT_FALSE(commands.state(2693).enabled);
    pickAll(editor(), model_editor::kStairsPlanKind);
    ASSERT_TRUE(commands.state(2870).enabled);
    commands.run(2870);
    EXPECT_TRUE(house.getStairsList().front().isMirrored());
    // Picks the stairs anew after the mirror, so the next step does not depend on the selection
    // outliving the change. Plain F then mirrors them back.
    pickAll(editor(), model_editor::kStairsPlanKind);
    press('F');
    EXPECT_FALSE(house.getStairsList().front().isMirrored());

    pickAll(editor(), model_editor::kStairsPlanKind);
    commands.run(2876);
    EXPECT_EQ(dialogs.stairsRequests.size(), 1u);
    // No fresh pick is made here: the stairs have to be still picked after the first dialog closes
    // for E to open the second.
    press('E');
    EXPECT_EQ(dialogs.stairsRequests.size(), 2u);

    // E opens the dialog of whatever is picked, so the stairs are let go before the column is
    // taken. The column count then goes up by one for the key and by one for command 2693.
    editor().clearSelection();
    pickAll(editor(), model_editor::kColumnKind);
    EXPECT_TRUE(commands.state(2693).enabled);
    press('E');
    EXPECT_EQ(dialogs.columnRequests.size(), 1u);
    commands.run(2693);
    EXPECT_EQ(dialogs.columnRequests.size(), 2u);
}

TEST_F(MainViewTest, HouseWideDowelAndBoardCommandsAreOneUndoStepEach)
{
    addWallProfile();
    View2D::Logic2DMediatorImpl& mediator = *View2D::Logic2DMediatorImpl::Instance();
    // The band and the wall run along the same 3000 line, so the foundation has a wall above it
    // when the boards are placed.
    mediator.basement->addBand(math::geometry2D::Point(0, 0), math::geometry2D::Point(0, 3000));
    mediator.walls->addWallLine(math::geometry2D::Point(0, 0), math::geometry2D::Point(0, 3000), 0, 14);
    // Command 2691 lays the dowels and 2690 removes them all. One undo must bring back exactly the
    // length laid, which shows that the removal is a single step.
    commands.run(2691);
    const double laid = mediator.walls->getTotalDowelLength();
    EXPECT_GT(laid, 0.0);
    commands.run(2690);
    EXPECT_EQ(mediator.walls->getTotalDowelLength(), 0.0);
    mediator.undo();
    EXPECT_EQ(mediator.walls->getTotalDowelLength(), laid);

    // Ctrl+A places the boards in the foundation editor.
    press(kKeyF2);
    press('A', true);
    EXPECT_EQ(project().getHouse()->getSubstrateBeams().size(), 1u);
    // Takes the boards away again so that command 2921 starts from none; the single board
    // afterwards is its own and not the one left by the key.
    mediator.undo();
    EXPECT_TRUE(project().getHouse()->getSubstrateBeams().empty());
    commands.run(2921);
    EXPECT_EQ(project().getHouse()->getSubstrateBeams().size(), 1u);
}

}  // namespace

namespace {

// The slab editor's level and zone commands open their dialogs: the level of
// the picked joists (2694) or floors (2722) and the slab's zone (2674).
TEST_F(MainViewTest, TheSlabLevelAndZoneCommandsOpenTheirDialogs)
{
    // Two dialogs in one: the slab parameters are accepted at level 2800, so Ctrl+A can make a
    // slab, while the zone dialog counts its openings and cancels.
    struct SlabDialogs : model_editor::EditorDialogs {
        bool askPosition(double&, double&) override { return false; }
        bool askSegmentKind(int&) override { return false; }
        bool canAskSlabParams() const override { return true; }
        bool canAskSlabZone() const override { return true; }
        bool askSlabParams(model_editor::SlabParamsRequest& request) override
        {
            request.level = 2800;
            return true;
        }
        bool askSlabZone(model_editor::SlabZoneRequest&) override
        {
            ++zones;
            return false;
        }
        int zones = 0;
    } slabDialogs;
    model_editor::installEditorDialogs(&slabDialogs);
    press(kKeyF5);
    press('A', true);
    logic_model::House& house = *project().getHouse();
    ASSERT_EQ(house.getSlabsCount(), 1);
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    house.getProfileLibrary()->addProfile(joist);
    // Nothing sets an active joist profile here: the one just added is expected to be it, and the
    // check after this line guards the pointer before the joist uses it.
    logic_model::Profile* profile = house.getProfileLibrary()->getActiveProfile(logic_model::Profile::kFloorBeams);
    ASSERT_NE(profile, nullptr);
    {
        logic_model::HouseUpdateGuard bracket;
        using P = math::geometry3D::Point;
        // Both parts lie at height 2800, the slab's level: a joist 4000 long, and a floor of 3000
        // by 2000 with its outline between z 1000 and 3000.
        house.getSlab(0)->addCoverBeam(P(0, 2800, 0), P(4000, 2800, 0), profile);
        logic_model::Floor floor;
        floor.setOutline({P(0, 2800, 1000), P(3000, 2800, 1000), P(3000, 2800, 3000), P(0, 2800, 3000)});
        ASSERT_TRUE(house.getSlab(0)->addFloor(floor));
    }
    editor().update();

    EXPECT_FALSE(commands.state(2694).enabled);
    EXPECT_FALSE(commands.state(2722).enabled);
    // Pairs each command with the kind of view it needs. The selection is cleared at the start of
    // each round, so the floor command cannot go live on the joist picked before.
    for (auto [command, kind] : {std::pair<int, int>{2694, model_editor::kSlabBeamKind},
                                 std::pair<int, int>{2722, model_editor::kFloorKind}}) {
        editor().clearSelection();
        model_editor::ViewList views;
        editor().getViewsOfKind(kind, views);
        ASSERT_FALSE(views.empty()) << command;
        views.front()->select();
        ASSERT_TRUE(commands.state(command).enabled) << command;
        commands.run(command);
    }
    // Joists and floors share one request record, so the two commands together make two entries.
    EXPECT_EQ(dialogs.beamLevelRequests.size(), 2u);
    ASSERT_TRUE(commands.state(2674).enabled);
    commands.run(2674);
    EXPECT_EQ(slabDialogs.zones, 1);
    model_editor::installEditorDialogs(nullptr);
}

}  // namespace

namespace {

// The wall editor on one 6000 mm wall of 15 courses with an opening in it.
class WallRowsTest : public MainViewTest {
protected:
    // The order matters: the wall must be read and picked in the plan before F4 can open its
    // elevation. The opening is added afterwards, so the wall editor has to read the model once
    // more, and the selection is cleared so that tests start with nothing picked.
    void SetUp() override
    {
        MainViewTest::SetUp();
        addWallProfile();
        {
            logic_model::HouseUpdateGuard guard;
            house().createWall(math::geometry3D::Point(0, 0, 0), math::geometry3D::Point(0, 0, 6000), 0, 14);
        }
        editor().update();
        editor().selectAt(3000, 50, true);
        press(kKeyF4);
        ASSERT_EQ(view.editorKind(), kWallEditor);
        const logic_model::Wall& wall = *house().getWall(0);
        View2D::Logic2DMediatorImpl::Instance()->walls->addEmbrasureRect(
            wall.getStartPoint(), wall.getEndPoint(), math::geometry3D::Point(0, 500, 2000),
            math::geometry3D::Point(0, 1500, 3000));
        editor().update();
        editor().clearSelection();
    }
    static logic_model::House& house() { return *project().getHouse(); }
    // Picks the opening by its middle: it spans 2000 to 3000 along the wall and 500 to 1500 in
    // height. The check makes sure the point took the opening itself, and clearing first leaves
    // nothing else picked.
    void pickOpening()
    {
        editor().clearSelection();
        editor().selectAt(2500, 1000, true);
        ASSERT_EQ(view.selectedCount(model_editor::kEmbrasureKind), 1);
    }
};

TEST_F(WallRowsTest, CutAlongOpeningsWaitsForAnOpeningAndMergeForTwoLogs)
{
    // Counts how often it is opened and then cancels, so the wall is not cut.
    struct CutDialog : model_editor::EditorDialogs {
        bool askPosition(double&, double&) override { return false; }
        bool askSegmentKind(int&) override { return false; }
        bool canAskOpeningCut() const override { return true; }
        bool askOpeningCut(logic_model::OpeningCutParams&) override
        {
            ++asked;
            return false;
        }
        int asked = 0;
    } cutDialog;
    model_editor::installEditorDialogs(&cutDialog);
    // Nothing to cut along: the item is greyed, its dialog never opens.
    for (int id : {2388, 2420}) {
        EXPECT_FALSE(commands.state(id).enabled) << id;
        // Running a greyed command has to be harmless as well: the count below must still be 0.
        commands.run(id);
    }
    EXPECT_EQ(cutDialog.asked, 0);
    pickOpening();
    EXPECT_TRUE(commands.state(2388).enabled);
    commands.run(2388);
    EXPECT_EQ(cutDialog.asked, 1);
    // The dialog is a local object, so it is taken out once the cut commands have been tried.
    model_editor::installEditorDialogs(nullptr);

    // Joining needs two picked logs, on the button and the panel alike.
    editor().clearSelection();
    EXPECT_FALSE(commands.state(2926).enabled);
    EXPECT_FALSE(commands.state(2799).enabled);
}

TEST_F(WallRowsTest, JoiningTwoLogsOfACourseIsOneUndoStep)
{
    View2D::Logic2DMediatorImpl& m = *View2D::Logic2DMediatorImpl::Instance();
    // The opening reaches up to 1500, so the top course is whole, and the check below confirms it
    // holds a single log.
    logic_model::BeamsRow& top = house().getWall(0)->getRows().back();
    ASSERT_EQ(top.getBeams().size(), 1u);
    // Splits that log at 2000, which leaves two logs in the course. The course is looked up again
    // from here on rather than through `top`.
    m.walls->splitBeamsFromStart({&top.getBeams().front()}, 2000);
    editor().update();
    ASSERT_EQ(house().getWall(0)->getRows().back().getBeams().size(), 2u);
    model_editor::ViewList logs;
    editor().getViewsOfKind(model_editor::kBeamKind, logs);
    // Takes just the logs whose parent is the top course, as the join works within one course. The
    // list holds nothing but log views, which is what the static_cast relies on.
    for (const auto& log : logs)
        if (log->getModelElement() &&
            static_cast<const logic_model::Beam*>(log->getModelElement())->getParent() ==
                &house().getWall(0)->getRows().back())
            log->setHighlighted();
    ASSERT_EQ(view.selectedCount(model_editor::kBeamKind), 2);
    ASSERT_TRUE(commands.state(2926).enabled);
    commands.run(2926);
    EXPECT_EQ(house().getWall(0)->getRows().back().getBeams().size(), 1u);
    // The undo takes back the join alone. If the join and the split were one step, the course
    // would be back to a single log instead of two.
    m.undo();
    EXPECT_EQ(house().getWall(0)->getRows().back().getBeams().size(), 2u);
}

// Double click with the select tool on a picked opening: its dialog.
TEST_F(WallRowsTest, DoubleClickOnAPickedOpeningEditsIt)
{
    // Adding the opening in the set-up may already have left a request, so the test counts from
    // here.
    const std::size_t before = dialogs.embrasureRequests.size();
    pickOpening();
    view.onLButtonDblClk(1, 1, 0);
    EXPECT_EQ(dialogs.embrasureRequests.size(), before + 1);
    // Another tool in hand: the double click is the tool's own.
    pickOpening();
    // The opening is picked just as before and only the tool differs, so the unchanged count is
    // due to the tool in hand.
    press('L');
    view.onLButtonDblClk(1, 1, 0);
    EXPECT_EQ(dialogs.embrasureRequests.size(), before + 1);
}

TEST_F(MainViewTest, HiddenPlanNumbersFollowTheirRules)
{
    logic_model::House& house = *project().getHouse();
    logic_model::Profile post;
    post.setKind(logic_model::Profile::kColumns);
    house.getProfileLibrary()->addProfile(post);
    house.addColumn(math::geometry3D::Point(1000, 0, 1000), 2000);
    editor().update();
    // The column marks want a column; the door's twin number doors or stairs.
    EXPECT_FALSE(commands.state(2762).enabled);
    EXPECT_FALSE(commands.state(2477).enabled);
    EXPECT_TRUE(commands.state(2540).enabled);
    commands.run(2540);  // a tool the plan no longer has: the select tool stays
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
    editor().selectInRect(math::Extent(500, 500, 1500, 1500, 0, 0));
    ASSERT_EQ(view.selectedCount(model_editor::kColumnKind), 1);
    // The run has to succeed as well as arm the tool, unlike 2540 above, which is live but leaves
    // the select tool in place.
    ASSERT_TRUE(commands.run(2762));
    EXPECT_TRUE(dynamic_cast<model_editor::MarkTool*>(editor().getTool().get()));
    // The plan is read again with the column still picked for the marks.
    EXPECT_EQ(view.selectedCount(model_editor::kColumnKind), 1);
}

// Double click with the select tool on an axis bubble: named by hand only
// when the project marks its axes by hand.
TEST_F(MainViewTest, DoubleClickOnAnAxisNamesItsWallsWhenMarkingIsManual)
{
    auto ui = std::make_shared<platform::HeadlessUi>();
    platform::installUserInterface(ui);
    addWallProfile();
    // A rectangle of walls 6000 by 9000 with rows 0 to 14, so the house has several axes and the
    // test can tell one renamed axis from the rest.
    View2D::Logic2DMediatorImpl::Instance()->walls->addWallRect({0, 6000, 0, 9000, 0, 14});
    editor().update();
    // Picks the first axis view found and stops there. The check makes sure exactly one axis is
    // selected for the double click.
    auto pickAxis = [&] {
        editor().clearSelection();
        for (const auto& v : plan().getSegmentViews())
            if (v->getKind() == model_editor::kAxisKind) {
                v->setHighlighted();
                break;
            }
        ASSERT_EQ(view.selectedCount(model_editor::kAxisKind), 1);
    };
    // Counts the axes called "Z", so a result of 1 shows that the new name went to the picked axis
    // and not to the others.
    auto named = [&] {
        int count = 0;
        for (const logic_model::HouseAxis& axis : project().getHouse()->getAxes())
            count += axis.getName() == "Z" ? 1 : 0;
        return count;
    };
    logic_model::ProjectParams& params = logic_model::getProjectParams();
    // The parameters are reached through a free function and not through the test's project, so
    // the old mode is kept and put back at the end.
    const int markMode = params.basic.markMode;
    params.basic.markMode = 0;  // "Автоматически"
    pickAxis();
    view.onLButtonDblClk(1, 1, 0);
    EXPECT_TRUE(ui->inputs().empty());

    params.basic.markMode = 1;  // "Вручную"
    pickAxis();
    // The reply has to be queued before the double click, because the name is asked for while the
    // click is being handled.
    ui->answerInput("Z");
    view.onLButtonDblClk(1, 1, 0);
    ASSERT_EQ(ui->inputs().size(), 1u);
    EXPECT_EQ(ui->inputs()[0].caption, "Введите значение метки");
    EXPECT_EQ(named(), 1);
    params.basic.markMode = markMode;
    platform::installUserInterface(nullptr);
}

}  // namespace

namespace {

// Dialogs the program can show, none answered: the tools that cannot do
// without one become choosable.
struct ShowableDialogs : model_editor::EditorDialogs {
    bool askPosition(double&, double&) override { return false; }
    bool askSegmentKind(int&) override { return false; }
    // These overrides say merely that a dialog can be shown. Fakes derived from this one add the
    // asking methods whose calls they count or answer.
    bool canAskOpeningCut() const override { return true; }
    bool canAskFloorThickness() const override { return true; }
    bool canAskSlabParams() const override { return true; }
    bool canAskNewColumn() const override { return true; }
    bool canAskColumnOnWall() const override { return true; }
    bool canAskStairs() const override { return true; }
    bool canAskSlabFill() const override { return true; }
    bool canAskSlabZone() const override { return true; }
};

// A menu item, a toolbar button, a hidden number or a Ctrl key (command 0)
// and the tool it puts in the editor's hand.
struct ToolRow {
    // When this is 0 the row is tried by its key instead; otherwise `ctrlKey` is 0 and not used.
    int command;
    unsigned ctrlKey;
    // Holding a reference is fine: the object that typeid returns lives until the program ends.
    const std::type_info& tool;
};

class ToolRows : public WallRowsTest {
protected:
    // The dialogs go in before the wall and its editor are built, so they are in place for the
    // whole set-up.
    void SetUp() override
    {
        model_editor::installEditorDialogs(&showable);
        WallRowsTest::SetUp();
    }
    // Undone in the reverse order of the set-up: the dialogs stay installed while the base fixture
    // is taken down.
    void TearDown() override
    {
        WallRowsTest::TearDown();
        model_editor::installEditorDialogs(nullptr);
    }
    void expectRows(std::initializer_list<ToolRow> rows)
    {
        for (const ToolRow& row : rows) {
            // Each row starts from the select tool, so a command that does nothing cannot pass on
            // the tool left by the row before.
            press('S');
            if (row.command != 0)
                EXPECT_TRUE(commands.run(row.command)) << row.command;
            else
                press(row.ctrlKey, true);
            // Compares exact classes, so a tool derived from the expected one does not match. The
            // message names the command or the Ctrl key of the failing row.
            EXPECT_EQ(toolType(), row.tool) << row.command << " Ctrl+" << static_cast<char>(row.ctrlKey);
        }
    }
    ShowableDialogs showable;
};

TEST_F(ToolRows, WallEditorRowsAndKeys)
{
    using namespace model_editor;
    // Rows that share a tool are different ways to the same thing: DelHoleTool is reached by 2410,
    // 2930, 2421 and Ctrl+F. The letters belong to the editor: Ctrl+E adds an opening here, a
    // floor in the slab editor and a plate in the foundation editor.
    expectRows({{2949, 0, typeid(AddEmbrasureWallEditorTool)}, {2418, 0, typeid(AddEmbrasureWallEditorTool)},
                {0, 'E', typeid(AddEmbrasureWallEditorTool)}, {2384, 0, typeid(AddRectEmbrasureWallEditorTool)},
                {0, 'R', typeid(AddRectEmbrasureWallEditorTool)}, {2385, 0, typeid(AddBrokenLineEmbrasureWallEditorTool)},
                {0, 'B', typeid(AddBrokenLineEmbrasureWallEditorTool)}, {2455, 0, typeid(CopyEmbrasureTool)},
                {2410, 0, typeid(DelHoleTool)}, {2930, 0, typeid(DelHoleTool)}, {2421, 0, typeid(DelHoleTool)},
                {0, 'F', typeid(DelHoleTool)}, {2667, 0, typeid(CutBeamBrokenLineTool)},
                {0, 'G', typeid(CutBeamBrokenLineTool)}, {3028, 0, typeid(DelNagelMouseTool)},
                {3030, 0, typeid(CutDishMouseTool)}});
}

TEST_F(ToolRows, SlabEditorRowsAndKeys)
{
    using namespace model_editor;
    logic_model::ProfileLibrary& library = *house().getProfileLibrary();
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    // Adding gives a pointer, while activation wants an index for a kind, hence the detour through
    // indexOf. Without a joist profile the joist rows below would open the library and arm
    // nothing.
    library.setActiveProfile(library.indexOf(library.addProfile(joist)), logic_model::Profile::kFloorBeams);
    press(kKeyF5);
    ASSERT_EQ(view.editorKind(), kSlabEditor);
    View2D::Logic2DMediatorImpl::Instance()->slab->addSlab({2800, "Перекрытие"});
    // The slab was added after the editor opened, so it is made the current one by hand before the
    // tools are tried.
    dynamic_cast<SlabEditor&>(editor()).setCurrentSlab(0);
    expectRows({{2240, 0, typeid(AddSlabBeamTool)}, {2935, 0, typeid(AddSlabBeamTool)},
                {2439, 0, typeid(AddSlabBeamTool)}, {0, 'L', typeid(AddSlabBeamTool)},
                {2436, 0, typeid(FillSlabSquareTool)}, {2936, 0, typeid(FillSlabSquareTool)},
                {2440, 0, typeid(FillSlabSquareTool)}, {0, 'R', typeid(FillSlabSquareTool)},
                {2557, 0, typeid(FillSlabNPointTool)}, {2931, 0, typeid(FillSlabNPointTool)},
                {0, 'B', typeid(FillSlabNPointTool)}, {2459, 0, typeid(AddTwoPointFloorTool)},
                {2938, 0, typeid(AddTwoPointFloorTool)}, {2438, 0, typeid(AddTwoPointFloorTool)},
                {0, 'E', typeid(AddTwoPointFloorTool)}, {2460, 0, typeid(AddNPointFloorTool)},
                {2937, 0, typeid(AddNPointFloorTool)}, {0, 'I', typeid(AddNPointFloorTool)}});
}

TEST_F(ToolRows, FoundationEditorRowsAndKeys)
{
    using namespace model_editor;
    // The set-up leaves the wall editor open, and F2 has to lead from there to the foundation.
    press(kKeyF2);
    ASSERT_EQ(view.editorKind(), kBasementEditor);
    expectRows({{2003, 0, typeid(AddBasementBandLineTool)}, {2922, 0, typeid(AddBasementBandLineTool)},
                {0, 'L', typeid(AddBasementBandLineTool)}, {2016, 0, typeid(AddBasementBandRectTool)},
                {2923, 0, typeid(AddBasementBandRectTool)}, {0, 'R', typeid(AddBasementBandRectTool)},
                {2286, 0, typeid(AddBasementBandBrLineTool)}, {2924, 0, typeid(AddBasementBandBrLineTool)},
                {0, 'B', typeid(AddBasementBandBrLineTool)}, {2554, 0, typeid(AddBasementPlateRectTool)},
                {2740, 0, typeid(AddBasementPlateRectTool)}, {0, 'E', typeid(AddBasementPlateRectTool)},
                {2555, 0, typeid(AddBasementPlateBrLineTool)}, {2741, 0, typeid(AddBasementPlateBrLineTool)},
                {0, 'I', typeid(AddBasementPlateBrLineTool)}, {2795, 0, typeid(AddSubBeamTool)},
                {2920, 0, typeid(AddSubBeamTool)}, {0, 'U', typeid(AddSubBeamTool)},
                {2999, 0, typeid(AddPlateColumnTool)}, {3000, 0, typeid(AddPlateColumnTool)}});
}

TEST_F(ToolRows, PlanEditorColumnStairsAndOpeningRowsAndKeys)
{
    using namespace model_editor;
    // Back from the wall editor of the set-up to the plan, whose column and stairs commands are
    // live here because the installed dialogs say they can ask.
    press(kKeyF3);
    ASSERT_EQ(view.editorKind(), kPlanEditor);
    expectRows({{2671, 0, typeid(AddColumnTool)}, {2739, 0, typeid(AddColumnTool)}, {0, 'I', typeid(AddColumnTool)},
                {2125, 0, typeid(AddStairsTool)}, {2904, 0, typeid(AddStairsTool)}, {0, 'T', typeid(AddStairsTool)},
                {2245, 0, typeid(AddEmbrasureTool)}, {0, 'E', typeid(AddEmbrasureTool)}});
}

}  // namespace

namespace {

// The slab editor's numbers no menu shows do what their menu twins do.
TEST_F(ToolRows, HiddenSlabNumbersAreTheirTwins)
{
    // Extends the showable dialogs with two that react: the zone dialog counts and cancels, using
    // the comma operator to do both in one return, and the slab dialog accepts.
    struct ZoneDialog : ShowableDialogs {
        bool askSlabZone(model_editor::SlabZoneRequest&) override { return ++zones, false; }
        // Both slabs at one level: the second is a slab of its own, and the
        // one the editor shows next.
        bool askSlabParams(model_editor::SlabParamsRequest& request) override
        {
            request.level = 2800;
            return true;
        }
        int zones = 0;
    } dialog;
    model_editor::installEditorDialogs(&dialog);
    logic_model::ProfileLibrary& library = *house().getProfileLibrary();
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    library.setActiveProfile(library.indexOf(library.addProfile(joist)), logic_model::Profile::kFloorBeams);
    press(kKeyF5);
    auto& slab = dynamic_cast<model_editor::SlabEditor&>(editor());
    // Run twice to get two slabs. Adding shows the new slab, so the current index ends at 1, the
    // last, and "next" is greyed until 2443 steps back to 0.
    commands.run(2441);
    commands.run(2441);
    ASSERT_EQ(house().getSlabsCount(), 2);
    EXPECT_EQ(slab.getCurrentSlab(), 1);
    EXPECT_FALSE(commands.state(2442).enabled);  // "next" on the last
    EXPECT_TRUE(commands.run(2443));
    EXPECT_EQ(slab.getCurrentSlab(), 0);
    EXPECT_TRUE(commands.run(2442));
    EXPECT_EQ(slab.getCurrentSlab(), 1);

    commands.run(2674);
    EXPECT_EQ(dialog.zones, 1);

    // The leading 1 is the slab's index, the one shown at this point, so the joist appears among
    // the editor's views after the update.
    View2D::Logic2DMediatorImpl::Instance()->slab->addSlabBeam(
        {1, math::geometry2D::Point(0, 0), math::geometry2D::Point(0, 4000), 2800});
    editor().update();
    for (int id : {2553, 2779}) {
        // The select tool and the pick are restored for each number, so the second cannot pass on
        // the mark tool armed by the first.
        press('S');
        pickAll(editor(), model_editor::kSlabBeamKind);
        ASSERT_EQ(view.selectedCount(model_editor::kSlabBeamKind), 1);
        commands.run(id);
        EXPECT_EQ(toolType(), typeid(model_editor::SlabBeamsMarkTool)) << id;
    }
    // "Маркировать" on picked joists: the same tool.
    press('S');
    pickAll(editor(), model_editor::kSlabBeamKind);
    press('K');
    EXPECT_EQ(toolType(), typeid(model_editor::SlabBeamsMarkTool));
    // Puts the fixture's own dialogs back in place of the local one; TearDown takes those out
    // later.
    model_editor::installEditorDialogs(&showable);
}

}  // namespace

namespace {

// "Редактировать" in the wall editor looks at the opening, the column and the
// logs one after the other: an opening and a log open both dialogs in turn.
TEST_F(WallRowsTest, EditOpensTheDialogOfEachPickedKindInTurnAndCopyTakesTheOpening)
{
    const std::size_t openingsBefore = dialogs.embrasureRequests.size();
    pickOpening();
    model_editor::ViewList logs;
    editor().getViewsOfKind(model_editor::kBeamKind, logs);
    ASSERT_FALSE(logs.empty());
    // Adds a log to the opening already picked, so two kinds are selected at once when E is
    // pressed.
    logs.front()->setHighlighted();
    press('E');
    EXPECT_EQ(dialogs.embrasureRequests.size(), openingsBefore + 1);
    // The record keeps one list of logs per request: one request was made, and its list holds the
    // one highlighted log.
    ASSERT_EQ(dialogs.beamEndLogs.size(), 1u);
    EXPECT_EQ(dialogs.beamEndLogs[0].size(), 1u);

    pickOpening();
    press('C');
    EXPECT_EQ(toolType(), typeid(model_editor::CopyTool));
    // Logs alone are not copied.
    press('S');
    // The log views are read again, so the one highlighted next comes from the current reading and
    // not from before the copy.
    logs.clear();
    editor().getViewsOfKind(model_editor::kBeamKind, logs);
    logs.front()->setHighlighted();
    press('C');
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
}

}  // namespace

namespace {

TEST_F(WallRowsTest, CtrlKeysOfTheWallEditorRunTheirOperations)
{
    // Both dialogs count their openings and cancel, so the wall keeps its state until the course
    // is copied.
    struct CountingDialogs : ShowableDialogs {
        bool askColumnOnWall(model_editor::ColumnOnWallRequest&) override { return ++columns, false; }
        bool askOpeningCut(logic_model::OpeningCutParams&) override { return ++cuts, false; }
        int columns = 0;
        int cuts = 0;
    } asked;
    model_editor::installEditorDialogs(&asked);
    // The key and the two numbers lead to the same dialog, which makes three openings in all.
    press('I', true);
    commands.run(2853);
    commands.run(2925);
    EXPECT_EQ(asked.columns, 3);
    pickOpening();
    press('X', true);
    EXPECT_EQ(asked.cuts, 1);

    // Ctrl+W copies the picked log's course; one undo takes the copy back.
    const std::size_t courses = house().getWall(0)->getRows().size();
    // Lets go of the opening first, so the copy works on the log alone. Height 85 is in the lowest
    // course.
    editor().clearSelection();
    editor().selectAt(3000, 85, true);
    ASSERT_EQ(view.selectedCount(model_editor::kBeamKind), 1);
    press('W', true);
    EXPECT_EQ(house().getWall(0)->getRows().size(), courses + 1);
    // A single undo has to bring the number of courses back to what it was, 16 to 15 for this
    // wall.
    View2D::Logic2DMediatorImpl::Instance()->undo();
    EXPECT_EQ(house().getWall(0)->getRows().size(), courses);
    model_editor::installEditorDialogs(nullptr);
}

}  // namespace

namespace {

// Without a joist profile the joist tools open the library on "Перекрытие"
// and the tool in hand stays.
TEST_F(ToolRows, JoistToolsWithoutAProfileOpenTheLibrary)
{
    press(kKeyF5);
    // A slab is present and current, so the lack of a joist profile is the one reason left for the
    // tools not to be armed.
    View2D::Logic2DMediatorImpl::Instance()->slab->addSlab({2800, "Перекрытие"});
    dynamic_cast<model_editor::SlabEditor&>(editor()).setCurrentSlab(0);
    press('S');
    for (int id : {kCmdAddSlabBeam, kCmdSlabBeamsRect, kCmdSlabBeamsFree}) {
        commands.run(id);
        EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId) << id;
    }
    press('L', true);
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
    // Three commands and Ctrl+L make four openings. Kind 1 opens the library on the joists, where
    // the wall tools ask for kind 0.
    EXPECT_EQ(dialogs.profileLibraryKinds, (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace

namespace {

// Ctrl+D in the plan turns the picked door, one undo step; in the other
// editors the number does nothing.
TEST_F(MainViewTest, CtrlDInThePlanTurnsThePickedDoor)
{
    addWallProfile();
    logic_model::House& house = *project().getHouse();
    {
        logic_model::HouseUpdateGuard guard;
        house.createWall(math::geometry3D::Point(0, 0, 0), math::geometry3D::Point(0, 0, 6000), 0, 14);
    }
    const logic_model::Wall& wall = *house.getWall(0);
    View2D::Logic2DMediatorImpl& m = *View2D::Logic2DMediatorImpl::Instance();
    m.walls->addEmbrasureRect(wall.getStartPoint(), wall.getEndPoint(), math::geometry3D::Point(0, 500, 2000),
                              math::geometry3D::Point(0, 1500, 3000));
    editor().update();
    // Goes through the house on each call, so after the undo it reads the opening the house has
    // then.
    auto orientation = [&] { return house.getWall(0)->getEmbrasures().front().getOrientation(); };
    const int before = orientation();
    EXPECT_FALSE(commands.state(kCmdTurnDoor).enabled);
    pickAll(editor(), model_editor::kEmbrasureKind);
    ASSERT_EQ(view.selectedCount(model_editor::kEmbrasureKind), 1);
    press('D', true);
    // Asks that the value changes without fixing which one comes next; the undo below must give
    // back the exact old value.
    EXPECT_NE(orientation(), before);
    m.undo();
    EXPECT_EQ(orientation(), before);
}

}  // namespace

namespace {

// Double click with the select tool on a plan opening: the wall editor on
// the opening's wall, as on the wall itself; two walls picked open it too.
TEST_F(MainViewTest, DoubleClickOnAPlanOpeningOrWallsOpensTheWallEditor)
{
    addWallProfile();
    logic_model::House& house = *project().getHouse();
    {
        logic_model::HouseUpdateGuard guard;
        // Two walls meet at the origin, one 6000 along z and one 4000 along x. The opening goes
        // into the first.
        house.createWall(math::geometry3D::Point(0, 0, 0), math::geometry3D::Point(0, 0, 6000), 0, 14);
        house.createWall(math::geometry3D::Point(0, 0, 0), math::geometry3D::Point(4000, 0, 0), 0, 14);
    }
    const logic_model::Wall& wall = *house.getWall(0);
    View2D::Logic2DMediatorImpl::Instance()->walls->addEmbrasureRect(
        wall.getStartPoint(), wall.getEndPoint(), math::geometry3D::Point(0, 500, 2000),
        math::geometry3D::Point(0, 1500, 3000));
    editor().update();
    // Along the wall 2500 lies between the opening's ends at 2000 and 3000. The checks below
    // confirm that the pick took the opening and not the wall around it.
    editor().selectAt(2500, 50, true);
    ASSERT_EQ(view.selectedCount(model_editor::kEmbrasureKind), 1);
    ASSERT_EQ(view.selectedCount(model_editor::kWallKind), 0);
    view.onLButtonDblClk(1, 1, 0);
    ASSERT_EQ(view.editorKind(), kWallEditor);
    auto& walls = dynamic_cast<model_editor::WallEditor&>(editor());
    // Compares addresses: the editor must stand on this very wall, not merely on one with the same
    // axis name.
    EXPECT_EQ(walls.getAxisWall(), &wall);
    EXPECT_EQ(editor().getName(), "План порядовки: ось " + walls.findShownAxis()->getName());

    press(kKeyF3);
    pickAll(editor(), model_editor::kWallKind);
    ASSERT_EQ(view.selectedCount(model_editor::kWallKind), 2);
    EXPECT_FALSE(commands.state(kCmdWallEditor).enabled);  // F4 wants one wall
    // The double click is more generous than the command: with two walls picked F4 is greyed, yet
    // the click still opens the wall editor.
    view.onLButtonDblClk(1, 1, 0);
    EXPECT_EQ(view.editorKind(), kWallEditor);
}

}  // namespace

namespace {

// "Изменить параметры торцов" opens the end dialog on the picked logs, then
// the elevation is read again.
TEST_F(WallRowsTest, LogEndsCommandEditsThePickedLogsThenRereadsTheWall)
{
    EXPECT_FALSE(commands.state(2661).enabled);
    editor().selectAt(3000, 85, true);
    ASSERT_EQ(view.selectedCount(model_editor::kBeamKind), 1);
    // Keeps the views as they were before the command. Afterwards their number must be the same
    // but the first one a different view, which shows that the elevation was read again.
    model_editor::ViewList before;
    editor().getViewsOfKind(model_editor::kBeamKind, before);
    ASSERT_TRUE(commands.run(2661));
    ASSERT_EQ(dialogs.beamEndLogs.size(), 1u);
    EXPECT_EQ(dialogs.beamEndLogs[0].size(), 1u);
    model_editor::ViewList after;
    editor().getViewsOfKind(model_editor::kBeamKind, after);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after.front(), before.front());
}

}  // namespace

namespace {

// A tool that waits for clicks says what it waits for, step by step, and
// that Space opens the exact coordinates; the select tool takes it back.
TEST_F(MainViewTest, WallToolsSayWhatTheyWaitForInTheStatusLine)
{
    // Set up before the first key, so that it catches the prompt the tool shows as soon as it is
    // armed.
    model_editor::test::RecordingStatusBar status;
    auto ui = std::make_shared<platform::HeadlessUi>();
    platform::installUserInterface(ui);
    addWallProfile();
    const std::string space = ". Пробел — точные координаты";
    press('L', true);
    EXPECT_EQ(status.pane(kMessagePane), "Укажите начало стены" + space);
    // Points typed after Space, each from the one before.
    model_editor::test::ScriptedDialogs typed;
    // Two answers used in order: the first Space starts the wall at (0, 0), the second ends it
    // 4000 further on. That completes one wall, and the tool goes back to its first prompt.
    typed.answerPosition(0, 0);
    typed.answerPosition(4000, 0);
    // Space goes straight to the editor, whose current tool handles it, rather than through the
    // view as press() does.
    editor().onKeyDown(model_editor::kKeySpace, 1, 0);
    EXPECT_EQ(status.pane(kMessagePane), "Укажите конец стены" + space);
    editor().onKeyDown(model_editor::kKeySpace, 1, 0);
    EXPECT_EQ(project().getHouse()->getWallsCount(), 1);
    EXPECT_EQ(status.pane(kMessagePane), "Укажите начало стены" + space) << "the next wall";
    press('R', true);
    EXPECT_EQ(status.pane(kMessagePane), "Укажите угол прямоугольника стен" + space);
    press('S');
    EXPECT_EQ(status.pane(kMessagePane), "");
    // With a wall profile in the library the tools have nothing to complain about, unlike in the
    // test that follows.
    EXPECT_TRUE(ui->messages().empty());
    platform::installUserInterface(nullptr);
}

// Ctrl+R without a wall profile: the user is told a profile is needed, then
// the library opens on the walls' profiles.
TEST_F(MainViewTest, CtrlRWithoutAProfileSaysAProfileIsNeededBeforeTheLibrary)
{
    auto ui = std::make_shared<platform::HeadlessUi>();
    platform::installUserInterface(ui);
    // Runs at the moment the library opens, so it checks the order: the message must already be on
    // record by then. Looking at both records after the key would not tell which came first.
    dialogs.onProfileLibrary = [&ui](int) { EXPECT_EQ(ui->messages().size(), 1u) << "told before it opens"; };
    press('R', true);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Для стен нужен профиль: выберите или добавьте его в библиотеке профилей.");
    // Kind 0 is the walls' section of the library. After it closes the select tool must still be
    // in hand, since no profile was added.
    EXPECT_EQ(dialogs.profileLibraryKinds, (std::vector<int>{0}));
    EXPECT_EQ(editor().getTool()->getId(), model_editor::kSelectRectToolId);
    platform::installUserInterface(nullptr);
}

}  // namespace
