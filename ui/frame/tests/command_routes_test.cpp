// One enabled state per command, whatever route reaches it: the menu item,
// its toolbar button, the drop-down button over its submenu, the key the menu
// text shows, and the side panel's button. Checked over every editor in
// several states of the house, with the program's own commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_dialogs.h"
#include "editor/tests/roof_editor_fixture.h"
#include "mediator2d/mediator_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "ui/commands/basement_commands.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/element_dialog_commands.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/commands/plan_commands.h"
#include "ui/commands/profile_commands.h"
#include "ui/commands/report_commands.h"
#include "ui/commands/roof_commands.h"
#include "ui/commands/slab_commands.h"
#include "ui/commands/view3d_commands.h"
#include "ui/commands/wall_commands.h"
#include "ui/frame/command_looks.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/frame/main_view.h"
#include "ui/frame/menu_tables.h"
#include "ui/panels/beam_edit_panel.h"
#include "view2d/framework/view_kind.h"

namespace {

using namespace gui;

const int kEditorKinds[] = {kPlanEditor, kWallEditor, kRoofEditor, kSlabEditor, kBasementEditor, kReportEditor,
                            kPrintEditor};

// The key a menu text shows after its tab ("Ctrl+E", "F4", "Home"); false
// for none or one the editors handle themselves (Delete).
bool shownKey(const std::string& text, int& key, bool& ctrl)
{
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos)
        return false;
    std::string name = text.substr(tab + 1);
    ctrl = name.rfind("Ctrl+", 0) == 0;
    if (ctrl)
        name = name.substr(5);
    if (name.size() == 1) {
        key = name[0];
        return true;
    }
    if (name == "Left" || name == "Right" || name == "Home") {
        key = name == "Left" ? kKeyLeft : name == "Right" ? kKeyRight : kKeyHome;
        return true;
    }
    if (name.size() == 2 && name[0] == 'F') {
        key = kKeyF2 + (name[1] - '2');
        return true;
    }
    return false;
}

struct ShownKey {
    int command;
    int key;
    bool ctrl;
};

void collectKeys(const std::vector<MenuItem>& items, std::vector<ShownKey>& out)
{
    for (const MenuItem& item : items) {
        int key = 0;
        bool ctrl = false;
        if (item.command != 0 && shownKey(item.text, key, ctrl))
            out.push_back({item.command, key, ctrl});
        collectKeys(item.items, out);
    }
}

class CommandRoutes : public roof_editor_test::RoofEditorFixture {
protected:
    void SetUp() override
    {
        RoofEditorFixture::SetUp();
        model_editor::installEditorFrame(&frame);
        // A drawing, so that the report and print editors have a sheet to show.
        addDrawing();
        model_editor::installEditorDialogs(&dialogs);
        View2D::installMediatorDialogs(&library);
        registerEditCommands(view);
        registerPlanCommands(view);
        registerWallCommands(view);
        registerBasementCommands(view);
        registerSlabCommands(view);
        registerMarkEditCommands(view);
        registerElementDialogCommands(view);
        registerProfileCommands(view, [](int) { return false; });
        registerView3DCommands(view);
        registerReportCommands(view);
        registerRoofCommands(view);
        registerDocumentCommands(view, nullptr, {});
        addDropDowns(commands, [this] { return frame.menu(); }, [](int) {});
        view.start();
        view.onSize(400, 300);
    }
    void TearDown() override
    {
        View2D::installMediatorDialogs(nullptr);
        RoofEditorFixture::TearDown();
        model_editor::installEditorDialogs(nullptr);
        model_editor::installEditorFrame(nullptr);
    }
    void showEditor(int kind)
    {
        if (view.editorKind() != kind)
            manager().switchEditor(static_cast<unsigned>(kind));
        ASSERT_EQ(view.editorKind(), kind);
    }
    void pickAll()
    {
        for (const auto& shown : view.editor()->getViews())
            shown->select();
    }
    void pickFirst(int kind)
    {
        view.editor()->clearSelection();
        model_editor::ViewList views;
        view.editor()->getViewsOfKind(kind, views);
        if (!views.empty())
            views.front()->select();
    }

    // Every route of every command of the current editor's menu bar and
    // toolbars agrees with the command's one state.
    void expectRoutesAgree(const std::string& situation)
    {
        const int kind = view.editorKind();
        SCOPED_TRACE(situation + ", editor " + std::to_string(kind));
        const int menu = frame.menu();
        ASSERT_EQ(menu, menuBarOfEditor(kind));
        // The menu item and its toolbar button.
        for (const CommandLook& look : commandLooks())
            for (int id : look.ids) {
                EXPECT_EQ(commands.state(id).enabled, commands.state(look.ids.front()).enabled) << id;
                EXPECT_EQ(commands.state(id).checked, commands.state(look.ids.front()).checked) << id;
            }
        // A drop-down button and the submenu it opens.
        for (const ToolbarLayout& toolbar : toolbarLayouts())
            for (int button : toolbar.buttons) {
                const std::vector<int> items = dropDownCommands(menu, button);
                if (items.empty())
                    continue;
                bool any = false;
                for (int item : items)
                    any = any || commands.state(item).enabled;
                EXPECT_EQ(commands.state(button).enabled, any) << button;
            }
        // A key runs the command whose menu text shows it, under its rule.
        std::vector<ShownKey> keys;
        for (const MenuEntry& entry : menuBar(menu))
            if (entry.active)
                collectKeys(entry.items, keys);
        for (const ShownKey& shown : keys) {
            const int command = keyCommand(shown.key, shown.ctrl, kind);
            if (command == 0)
                continue;  // the print editor shows the report editor's bar
            EXPECT_EQ(sameCommandIds(command), sameCommandIds(shown.command)) << shown.key;
        }
    }

    struct Dialogs : model_editor::EditorDialogs {
        bool askPosition(double&, double&) override { return false; }
        bool askSegmentKind(int&) override { return false; }
        bool canAskOpeningCut() const override { return true; }
        bool canAskFloorThickness() const override { return true; }
        bool canAskSlabParams() const override { return true; }
        bool canAskNewColumn() const override { return true; }
        bool canAskColumnOnWall() const override { return true; }
        bool canAskStairs() const override { return true; }
        bool canAskSlabFill() const override { return true; }
        bool canAskSlabZone() const override { return true; }
        bool canAsk(Dialog) const override { return true; }
    } dialogs;
    struct Library : View2D::MediatorDialogs {
        void showProfileLibrary(int) override {}
        void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
        bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }
    } library;
    MainFrameState frame;
    CommandTable commands;
    MainView view{frame, commands};
    platform::HeadlessUiScope ui;
};

TEST_F(CommandRoutes, EveryCommandHasOneRuleInTheProgram)
{
    EXPECT_EQ(commands.repeated(), std::vector<int>{});
}

TEST_F(CommandRoutes, EveryRouteAgreesInEveryEditorOfAnEmptyHouse)
{
    for (int kind : kEditorKinds) {
        showEditor(kind);
        expectRoutesAgree("empty house");
        pickAll();
        expectRoutesAgree("empty house, all picked");
    }
}

TEST_F(CommandRoutes, EveryRouteAgreesInEveryEditorOfAHouseWithARoof)
{
    openRoof();
    for (int kind : kEditorKinds) {
        showEditor(kind);
        expectRoutesAgree("house with a roof");
        pickAll();
        expectRoutesAgree("house with a roof, all picked");
    }
    showEditor(kRoofEditor);
    for (int picked : {model_editor::kRoofEdgeKind, model_editor::kRoofSurfaceKind, model_editor::kTrussKind}) {
        pickFirst(picked);
        expectRoutesAgree("roof, one of kind " + std::to_string(picked) + " picked");
    }
}

// The roof editor with one roof, as the user met it: what the toolbar
// offers, the menu offers, and both grey what would do nothing.
TEST_F(CommandRoutes, RoofToolbarAndMenuAgreeOverOneRoof)
{
    openRoof(3000, false);
    showEditor(kRoofEditor);
    view.editor()->clearSelection();
    for (int button : {2947, 2946, 2945})  // overhang, valleys, ridges: nothing picked to work from
        EXPECT_FALSE(commands.state(button).enabled) << button;
    EXPECT_TRUE(commands.state(2777).enabled);  // "Добавить стропила": its rafters are live
    EXPECT_TRUE(commands.state(kCmdRoofRafters).enabled);
    EXPECT_TRUE(commands.state(2944).enabled);
    ASSERT_TRUE(commands.run(2944));
    EXPECT_EQ(project().getHouse()->getRoofsCount(), 0);
    // No roof left: "Удалить крышу" is grey on the button, the menu and Ctrl+D.
    for (int command : {2944, 2798})
        EXPECT_FALSE(commands.state(command).enabled) << command;
    EXPECT_FALSE(commands.run(2944));
    expectRoutesAgree("roof deleted");
}

TEST_F(CommandRoutes, FoundationDeletesEmbeddedBoardsOnlyWhereThereAreSome)
{
    showEditor(kBasementEditor);
    EXPECT_FALSE(commands.state(2951).enabled);
    EXPECT_FALSE(commands.state(kCmdDeleteEmbeddedBoards).enabled);
    EXPECT_FALSE(commands.run(2951));
}

// The side panel's buttons that are commands of the menus run those.
TEST_F(CommandRoutes, WallPanelButtonsAreCommandsOfTheWallMenuAndToolbar)
{
    for (const BeamEditPanel::CommandButton& button : BeamEditPanel::commandButtons()) {
        EXPECT_NE(findCommandLook(button.command), nullptr) << button.caption;
        EXPECT_TRUE(commands.handles(button.command)) << button.caption;
    }
    openRoof();
    showEditor(kWallEditor);
    for (const BeamEditPanel::CommandButton& button : BeamEditPanel::commandButtons())
        EXPECT_FALSE(commands.state(button.command).enabled) << button.caption;  // nothing picked
}

}  // namespace
