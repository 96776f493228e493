// The roof editor's commands through the main view's command map: the
// contour tools only over a roof, the fills' rafter profile, the overhang's
// message, the keys and the frame.
#include "ui/commands/roof_commands.h"

#include "editor/tests/roof_editor_fixture.h"
#include "editor/editors/roof/fill_truss_tools.h"
#include "editor/editors/roof/roof_tools.h"
#include "editor/key_codes.h"
#include "editor/status_bar.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/mediator_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/frame/menu_tables.h"

namespace {

using roof_editor_test::RoofEditorFixture;

// Installs itself for the length of its life and notes each kind the profile library is opened
// for. The destructor sets the installed dialogs to null and does not bring back a previous set,
// so only one such object should be alive at a time.
class LibraryRecorder : public View2D::MediatorDialogs {
public:
    LibraryRecorder() { View2D::installMediatorDialogs(this); }
    ~LibraryRecorder() override { View2D::installMediatorDialogs(nullptr); }
    void showProfileLibrary(int kind) override { kinds.push_back(kind); }
    void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
    bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }
    std::vector<int> kinds;
};

// The view holds the frame and the command table by reference, so both are declared before it:
// members are built in this order and destroyed in reverse. The recorder is a member too, which
// means every test of this fixture has its library requests caught, whether it looks at them or
// not.
class RoofCommands : public RoofEditorFixture {
protected:
    void SetUp() override
    {
        RoofEditorFixture::SetUp();
        model_editor::installEditorFrame(&frame);
        gui::registerRoofCommands(view);
        view.start();
        view.onSize(400, 300);
    }
    void TearDown() override
    {
        // The base fixture is taken down while the frame is still installed. The installed pointer
        // is cleared last, before the frame member itself is destroyed.
        RoofEditorFixture::TearDown();
        model_editor::installEditorFrame(nullptr);
    }
    bool enabled(int command) const { return commands.state(command).enabled; }

    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view{frame, commands};
    LibraryRecorder library;
    platform::HeadlessUiScope ui;
};

// An index left over from a deleted roof shows no roof: the contour tools
// and "Удалить крышу" are grey on every route.
TEST_F(RoofCommands, ContourToolsAndDeleteWaitForAShownRoof)
{
    manager().switchEditor(2u);
    roofEditor().setCurrentRoof(0);
    for (int command : {static_cast<int>(gui::kCmdRoofEdgesByHand), static_cast<int>(gui::kCmdRoofEdgesFromTemplate),
                        static_cast<int>(gui::kCmdRoofEdgesAutomatic), 2798, 2944, 2768}) {
        EXPECT_FALSE(enabled(command)) << command;
        // A grey command must also refuse to run: the table answers false instead of calling the
        // handler.
        EXPECT_FALSE(commands.run(command)) << command;
    }
    // The same rule by the keyboard route. The last argument is the Ctrl flag, as with Ctrl+U and
    // Ctrl+D below.
    for (int key : {'M', 'P', 'T', 'D'})
        view.onKeyDown(static_cast<unsigned>(key), 1, 0, true);
    // The selection tool is still the current one, so none of the four keys started a contour
    // tool.
    EXPECT_EQ(view.editor()->getTool()->getId(), model_editor::kSelectRectToolId);
    openRoof();
    manager().switchEditor(2u);
    ASSERT_TRUE(enabled(gui::kCmdRoofEdgesAutomatic));
    view.onKeyDown('T', 1, 0, true);
    // The cast yields null for any other tool, so this checks the tool's type and not merely that
    // something was started.
    EXPECT_TRUE(boost::dynamic_pointer_cast<model_editor::AddAutoRoofBrLineTool>(view.editor()->getTool()));
}

// "Автоматически" waits for the roof's contour and says so, corner by corner.
TEST_F(RoofCommands, AutomaticRoofSaysItWaitsForAContour)
{
    model_editor::test::RecordingStatusBar status;
    openRoof(3000, false);
    ASSERT_TRUE(commands.run(gui::kCmdRoofEdgesAutomatic));
    EXPECT_EQ(status.pane(gui::kMessagePane), "Укажите первый угол контура крыши. Пробел — точные координаты");
    // Space asks for exact coordinates, and the scripted answer (0, 0) becomes the first corner.
    // The prompt therefore moves on to the next corner without a click.
    model_editor::test::ScriptedDialogs typed;
    typed.answerPosition(0, 0);
    view.editor()->onKeyDown(model_editor::kKeySpace, 1, 0);
    EXPECT_EQ(status.pane(gui::kMessagePane),
              "Укажите следующий угол контура; щелчок по первой точке замыкает контур. Пробел — точные координаты");
    // Escape drops the corner already placed, which brings the prompt for the first corner back.
    // The tool itself goes on waiting for a contour.
    view.editor()->onKeyDown(model_editor::kKeyEscape, 1, 0);
    EXPECT_EQ(status.pane(gui::kMessagePane), "Укажите первый угол контура крыши. Пробел — точные координаты");
}

// The drop-down buttons: "Добавить ребра" over a shown roof, "Добавить
// стропила" where roof edges are shown, as their submenus' items.
TEST_F(RoofCommands, DropDownButtonsFollowTheirSubmenusRules)
{
    // The menu is passed as a callable, so the frame is asked for it at the time of the call. The
    // second callable does nothing, since this test reads the buttons' states and opens no
    // submenu.
    gui::addDropDowns(commands, [this] { return frame.menu(); }, [](int) {});
    manager().switchEditor(2u);
    EXPECT_FALSE(enabled(2768));
    EXPECT_FALSE(enabled(2777));
    openRoof(3000, false);
    EXPECT_TRUE(enabled(2768));
    EXPECT_TRUE(enabled(2777));
    EXPECT_TRUE(enabled(gui::kCmdRoofRafters));
}

// Three routes to a rafter tool are tried with no active rafter profile: each must open the
// library for rafters once and leave the current tool alone. Once a profile is active, the menu
// command starts the fill tool.
TEST_F(RoofCommands, RaftersWithoutAProfileOpenTheLibraryAndKeepTheTool)
{
    openRoof(3000, false);
    logic_model::House& house = *project().getHouse();
    // Index -1 leaves the rafters without an active profile, which the next line confirms.
    house.getProfileLibrary()->setActiveProfile(-1, logic_model::Profile::kRafters);
    ASSERT_EQ(house.getProfileLibrary()->getActiveProfile(logic_model::Profile::kRafters), nullptr);
    for (int command : {static_cast<int>(gui::kCmdRoofRafters), 2813, 2820}) {
        ASSERT_TRUE(enabled(command)) << command;
        // Cleared on every pass, so the comparison below demands exactly one request from this
        // command and not a total over the loop.
        library.kinds.clear();
        // Keeps the tool object itself: a fresh tool of the same type would fail the comparison
        // below.
        const auto before = view.editor()->getTool();
        ASSERT_TRUE(commands.run(command));
        EXPECT_EQ(library.kinds, std::vector<int>{logic_model::Profile::kRafters});
        EXPECT_EQ(view.editor()->getTool(), before);
    }
    // Takes the third profile from the end, so 10 profiles give index 7. The library must hold at
    // least three: two would give -1, the value that cleared the choice above.
    house.getProfileLibrary()->setActiveProfile(house.getProfileLibrary()->getProfilesCount() - 3,
                                                logic_model::Profile::kRafters);
    ASSERT_TRUE(commands.run(gui::kCmdRoofRafters));
    EXPECT_TRUE(boost::dynamic_pointer_cast<model_editor::FillTrussTool>(view.editor()->getTool()));
}

// The overhang is counted from one picked edge: without it the menu item,
// the button and Ctrl+U are all grey and nothing asks.
TEST_F(RoofCommands, OverhangWaitsForOnePickedEdgeOnEveryRoute)
{
    // The roof is open but no edge has been picked, which is the state every route is tried in.
    openRoof();
    for (int command : {static_cast<int>(gui::kCmdRoofOverhang), 2947}) {
        EXPECT_FALSE(enabled(command)) << command;
        EXPECT_FALSE(commands.run(command)) << command;
    }
    view.onKeyDown('U', 1, 0, true);
    EXPECT_TRUE(ui->messages().empty());
}

// The frame toggle has a menu command and a button command, 2829, over one state. The test flips
// it through the button and reads the mark through both.
TEST_F(RoofCommands, KeysFrameAndTheMenuEntry)
{
    openRoof();
    // Looks up the key table alone: F with Ctrl in the roof editor. Nothing is run here, so the
    // frame is still shown on the next line.
    EXPECT_EQ(gui::keyCommand('F', true, gui::kRoofEditor), gui::kCmdRoofFrame);
    EXPECT_TRUE(commands.state(gui::kCmdRoofFrame).checked);
    ASSERT_TRUE(commands.run(2829));
    EXPECT_FALSE(roofEditor().isFrameShown());
    // The mark tells what the view shows, on the menu item and the button.
    EXPECT_FALSE(commands.state(gui::kCmdRoofFrame).checked);
    EXPECT_FALSE(commands.state(2829).checked);
    const std::vector<int> items = gui::menuCommands(gui::kMenuRoof);
    // Checks presence only: the order of the items and any further items in the menu are left
    // open.
    for (int command : std::initializer_list<int>{2677, 2681, 2682, 2798, 2793, 2796, 2763, 2802, 2830, 2813, 2820, 2775, 2776, 2684, 2785,
                        2833, 2828})
        EXPECT_NE(std::find(items.begin(), items.end(), command), items.end()) << command;
    const auto entries = gui::menuBar(gui::kMenuRoof);
    EXPECT_TRUE(entries[gui::kRoofEntry].items[gui::kRoofEdgesItem].isSubmenu());
    EXPECT_TRUE(entries[gui::kRoofEntry].items[gui::kRoofRaftersItem].isSubmenu());
    // Ctrl+D: the roof goes.
    view.onKeyDown('D', 1, 0, true);
    // The fixture's roof was the only one, so deleting it leaves a count of zero.
    EXPECT_EQ(project().getHouse()->getRoofsCount(), 0);
}

}  // namespace

#include "editor/tools/marks/mark_tool.h"

namespace {

TEST_F(RoofCommands, TrussMarksStartTheMarkToolOnSelectedTrusses)
{
    openRoof();
    EXPECT_FALSE(enabled(2767));
    // The predicate accepts every view, so all trusses of the roof become selected.
    selectViews(model_editor::kTrussKind, [](const model_editor::View&) { return true; });
    ASSERT_TRUE(enabled(2767));
    ASSERT_TRUE(commands.run(2767));
    EXPECT_TRUE(boost::dynamic_pointer_cast<model_editor::MarkTool>(view.editor()->getTool()));
    // Selected trusses do not enable 2831, so its condition differs from that of 2767.
    EXPECT_FALSE(enabled(2831));
}

}  // namespace
