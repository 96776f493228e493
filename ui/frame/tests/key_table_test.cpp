// The main view's keys over the whole key table, in every editor: which
// command each key reaches. A key runs its command as the menu item and the
// toolbar button do, only while the command's one rule enables it.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <list>
#include <typeindex>
#include <vector>

#include "editor/editors/roof_editor.h"
#include "editor/editors/slab_editor.h"
#include "editor/tests/roof_editor_fixture.h"
#include "editor/tools/basement_tools.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/plan_column_stairs_tools.h"
#include "editor/tools/slab/slab_tools.h"
#include "editor/tools/tool.h"
#include "editor/tools/wall/wall_tools.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "platform/surface/headless_ui.h"
#include "ui/commands/basement_commands.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/element_dialog_commands.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/commands/plan_commands.h"
#include "ui/commands/profile_commands.h"
#include "ui/commands/report_commands.h"
#include "ui/commands/roof_commands.h"
#include "ui/commands/slab_commands.h"
#include "ui/commands/view3d_commands.h"
#include "ui/commands/wall_commands.h"
#include "view2d/framework/view_kind.h"

namespace {

using namespace gui;

constexpr int kAnyEditor = -1;
const int kEditorKinds[] = {kPlanEditor, kWallEditor, kRoofEditor, kSlabEditor, kBasementEditor, kReportEditor,
                            kPrintEditor};

struct Row {
    int key;
    bool ctrl;
    int editor;
    int command;
};

// The key table as the program's documentation gives it, written out here on
// its own so that the test does not read the table it checks.
const std::vector<Row>& keyTable()
{
    static const std::vector<Row> rows = {
        {kKeyHome, false, kAnyEditor, 2373},
        {kKeyF2, false, kAnyEditor, 2002},
        {kKeyF3, false, kAnyEditor, 2039},
        {kKeyF4, false, kAnyEditor, 2367},
        {kKeyF5, false, kAnyEditor, 2238},
        {kKeyF6, false, kAnyEditor, 2670},
        {kKeyF7, false, kAnyEditor, 4097},
        {kKeyF8, false, kAnyEditor, 2355},
        {kKeyF9, false, kAnyEditor, 2452},
        {'S', false, kAnyEditor, 2246},
        {'C', false, kAnyEditor, 3010},
        {'E', false, kAnyEditor, 3011},
        {'M', false, kAnyEditor, 2135},
        {'K', false, kAnyEditor, 3012},
        {'R', false, kAnyEditor, 3013},
        {'F', false, kAnyEditor, 3014},
        {'L', false, kAnyEditor, 2402},
        {'N', true, kAnyEditor, 2148},
        {'O', true, kAnyEditor, 2282},
        {'S', true, kAnyEditor, 2462},
        {'Z', true, kAnyEditor, 2277},
        {'Y', true, kAnyEditor, 2278},
        // The plan.
        {'L', true, kPlanEditor, 2907},
        {'R', true, kPlanEditor, 2909},
        {'B', true, kPlanEditor, 2910},
        {'E', true, kPlanEditor, 2245},
        {'I', true, kPlanEditor, 2671},
        {'T', true, kPlanEditor, 2125},
        {'D', true, kPlanEditor, 2467},
        // The wall.
        {'E', true, kWallEditor, 2949},
        {'R', true, kWallEditor, 2384},
        {'B', true, kWallEditor, 2385},
        {'F', true, kWallEditor, 2410},
        {'G', true, kWallEditor, 2667},
        {'I', true, kWallEditor, 2853},
        {'L', true, kWallEditor, 2734},
        {'W', true, kWallEditor, 2735},
        {'T', true, kWallEditor, 2857},
        {'X', true, kWallEditor, 2388},
        // The roof.
        {kKeyLeft, true, kRoofEditor, 2681},
        {kKeyRight, true, kRoofEditor, 2682},
        {'A', true, kRoofEditor, 2677},
        {'D', true, kRoofEditor, 2798},
        {'M', true, kRoofEditor, 2793},
        {'P', true, kRoofEditor, 2796},
        {'T', true, kRoofEditor, 2763},
        {'U', true, kRoofEditor, 2802},
        {'W', true, kRoofEditor, 2830},
        {'E', true, kRoofEditor, 2775},
        {'I', true, kRoofEditor, 2776},
        {'G', true, kRoofEditor, 2684},
        {'H', true, kRoofEditor, 2785},
        {'F', true, kRoofEditor, 2828},
        // The slab.
        {'A', true, kSlabEditor, 2409},
        {kKeyLeft, true, kSlabEditor, 2428},
        {kKeyRight, true, kSlabEditor, 2429},
        {'D', true, kSlabEditor, 2432},
        {'L', true, kSlabEditor, 2240},
        {'R', true, kSlabEditor, 2436},
        {'B', true, kSlabEditor, 2557},
        {'E', true, kSlabEditor, 2459},
        {'I', true, kSlabEditor, 2460},
        // The foundation.
        {'L', true, kBasementEditor, 2003},
        {'R', true, kBasementEditor, 2016},
        {'B', true, kBasementEditor, 2286},
        {'E', true, kBasementEditor, 2554},
        {'I', true, kBasementEditor, 2555},
        {'U', true, kBasementEditor, 2795},
        {'A', true, kBasementEditor, 2665},
        {'D', true, kBasementEditor, 2696},
        // The report.
        {'P', true, kReportEditor, 2371},
    };
    return rows;
}

// What the table gives a key in an editor; the global Ctrl keys come first.
int fromTable(int key, bool ctrl, int editor)
{
    for (int pass = 0; pass < 2; ++pass)
        for (const Row& row : keyTable())
            if (row.key == key && row.ctrl == ctrl && (pass == 0 ? row.editor == kAnyEditor : row.editor == editor))
                return row.command;
    return 0;
}

// Every key the sweep presses: the letters, Home, the arrows and F2 to F9.
std::vector<int> sweptKeys()
{
    std::vector<int> keys{kKeyHome, kKeyLeft, kKeyRight};
    for (int key = 'A'; key <= 'Z'; ++key)
        keys.push_back(key);
    for (int key = kKeyF2; key <= kKeyF9; ++key)
        keys.push_back(key);
    return keys;
}

class KeyTable : public roof_editor_test::RoofEditorFixture {
protected:
    void SetUp() override
    {
        RoofEditorFixture::SetUp();
        model_editor::installEditorFrame(&frame);
        // A drawing, so that the report and print editors have a sheet to show.
        addDrawing();
        model_editor::installEditorDialogs(&dialogs);
        view.start();
        view.onSize(400, 300);
    }
    void TearDown() override
    {
        RoofEditorFixture::TearDown();
        model_editor::installEditorDialogs(nullptr);
        model_editor::installEditorFrame(nullptr);
    }
    void press(int key, bool ctrl) { view.onKeyDown(static_cast<unsigned>(key), 1, 0, ctrl); }
    // The editor of that kind current in 2D, its select tool on.
    void showEditor(int kind)
    {
        // Leaving the 3D view goes through an editor choice, as in the program.
        const bool in3D = view.viewMode() != kViewMode2D;
        if (in3D)
            view.setViewMode(kViewMode2D);
        if (in3D || view.editorKind() != kind)
            manager().switchEditor(static_cast<unsigned>(kind));
        ASSERT_EQ(view.editorKind(), kind);
        view.editor()->setTool(model_editor::kSelectRectToolId);
    }

    // The program shows every dialog; here each is cancelled.
    struct CancelledDialogs : model_editor::EditorDialogs {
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
    MainFrameState frame;
    CommandTable commands;
    MainView view{frame, commands};
    platform::HeadlessUiScope ui;
};

// Each command a key can reach records that it was reached, while the
// test enables it.
class RecordedKeyTable : public KeyTable {
protected:
    void SetUp() override
    {
        KeyTable::SetUp();
        for (const Row& row : keyTable()) {
            const int command = row.command;
            if (!commands.handles(command))
                commands.add({command}, [this, command] { reached.push_back(command); },
                             enabledWhen([this] { return commandsEnabled; }));
        }
    }
    // What one key press reached in the editor of that kind.
    int pressIn(int kind, int key, bool ctrl)
    {
        showEditor(kind);
        reached.clear();
        press(key, ctrl);
        EXPECT_LE(reached.size(), 1u) << "key " << key << " ctrl " << ctrl << " editor " << kind;
        return reached.empty() ? 0 : reached.front();
    }

    std::vector<int> reached;
    bool commandsEnabled = true;
};

TEST_F(RecordedKeyTable, EveryKeyInEveryEditorReachesWhatTheTableSaysWhileItsCommandIsEnabled)
{
    int checked = 0;
    for (bool enabled : {true, false}) {
        commandsEnabled = enabled;
        for (int kind : kEditorKinds)
            for (int key : sweptKeys())
                for (bool ctrl : {false, true}) {
                    const int expected = enabled ? fromTable(key, ctrl, kind) : 0;
                    EXPECT_EQ(pressIn(kind, key, ctrl), expected)
                        << "key " << key << " ctrl " << ctrl << " editor " << kind << " enabled " << enabled;
                    ++checked;
                }
    }
    EXPECT_EQ(checked, 2 * 7 * 37 * 2);
}

// The program's own commands behind the keys.
class LiveKeyTable : public KeyTable {
protected:
    void SetUp() override
    {
        KeyTable::SetUp();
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
    }
    void TearDown() override
    {
        View2D::installMediatorDialogs(nullptr);
        KeyTable::TearDown();
    }
    // Every key of the sweep, with and without Ctrl, in the editor of that
    // kind, which is shown again after each.
    void sweep(int kind, const std::function<void()>& prepare = {})
    {
        for (int key : sweptKeys()) {
            for (bool ctrl : {false, true}) {
                showEditor(kind);
                if (prepare)
                    prepare();
                press(key, ctrl);
            }
        }
    }
    // Picks the views of the kind in the current editor; false when none is shown.
    bool pick(int kind, std::size_t count = 1)
    {
        model_editor::ViewList views;
        view.editor()->getViewsOfKind(kind, views);
        for (const auto& picked : views) {
            if (count-- == 0)
                break;
            picked->select();
        }
        return !views.empty();
    }
    template <class ToolClass>
    bool toolIs() const
    {
        return dynamic_cast<ToolClass*>(view.editor()->getTool().get()) != nullptr;
    }

    struct Library : View2D::MediatorDialogs {
        void showProfileLibrary(int) override {}
        void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
        bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }
    } library;
};

TEST_F(LiveKeyTable, EveryKeyInEveryEditorOfAnEmptyHouseIsSafe)
{
    for (int kind : kEditorKinds)
        sweep(kind);
    for (const auto& message : ui->messages())
        EXPECT_FALSE(message.text.empty());
}

TEST_F(LiveKeyTable, EveryKeyInEveryEditorOfAHouseWithARoofIsSafe)
{
    openRoof();
    for (int kind : kEditorKinds)
        sweep(kind);
    // The roof editor with its edges and surfaces picked, several at once.
    sweep(kRoofEditor, [this] {
        pick(model_editor::kRoofEdgeKind, 2);
        pick(model_editor::kRoofSurfaceKind, 2);
    });
    // Every editor with everything it shows picked.
    for (int kind : kEditorKinds)
        sweep(kind, [this] {
            for (const auto& shown : view.editor()->getViews())
                shown->select();
        });
}

// F4 opens the wall editor on exactly one picked wall, as its menu item.
TEST_F(LiveKeyTable, F4WaitsForExactlyOnePickedWall)
{
    openRoof();
    showEditor(kPlanEditor);
    model_editor::ViewList walls;
    view.editor()->getViewsOfKind(model_editor::kWallKind, walls);
    ASSERT_GE(walls.size(), 2u);
    walls.front()->select();
    (*std::next(walls.begin()))->select();
    EXPECT_FALSE(commands.state(kCmdWallEditor).enabled);
    press(kKeyF4, false);
    EXPECT_EQ(view.editorKind(), kPlanEditor);
    view.editor()->clearSelection();
    walls.front()->select();
    EXPECT_TRUE(commands.state(kCmdWallEditor).enabled);
    press(kKeyF4, false);
    EXPECT_EQ(view.editorKind(), kWallEditor);
}

// Without a picked edge "Добавить выпуск" is grey, and Ctrl+U neither asks
// nor tells.
TEST_F(LiveKeyTable, OverhangKeyWithoutAPickedEdgeDoesNothing)
{
    openRoof();
    showEditor(kRoofEditor);
    ASSERT_FALSE(commands.state(kCmdRoofOverhang).enabled);
    const std::size_t before = ui->messages().size();
    press('U', true);
    EXPECT_EQ(ui->messages().size(), before);
}

// M moves what the editor can move, and the menu item is live for it.
TEST_F(LiveKeyTable, MoveKeyTakesTheMoveToolOnWhatEachEditorMoves)
{
    openRoof();
    showEditor(kRoofEditor);
    ASSERT_TRUE(pick(model_editor::kRoofPointKind));
    ASSERT_TRUE(commands.state(kCmdMove).enabled);
    press('M', false);
    EXPECT_TRUE(toolIs<model_editor::MoveTool>()) << "roof points";

    project().getHouse()->getBasement().addBand(math::geometry3D::Point(0, 0, 0),
                                                math::geometry3D::Point(0, 0, 6000));
    showEditor(kBasementEditor);
    view.editor()->update();
    ASSERT_TRUE(pick(model_editor::kBandKind));
    ASSERT_TRUE(commands.state(kCmdMove).enabled);
    press('M', false);
    EXPECT_TRUE(toolIs<model_editor::MoveTool>()) << "foundation bands";

    View2D::Logic2DMediatorImpl& m = *View2D::Logic2DMediatorImpl::Instance();
    const int slab = m.slab->addSlab({2800, "Перекрытие"});
    logic_model::Floor floor;
    floor.setOutline({math::geometry3D::Point(0, 2800, 0), math::geometry3D::Point(3000, 2800, 0),
                      math::geometry3D::Point(3000, 2800, 3000), math::geometry3D::Point(0, 2800, 3000)});
    floor.setThickness(40);
    m.slab->addFloor(slab, floor);
    showEditor(kSlabEditor);
    dynamic_cast<model_editor::SlabEditor&>(*view.editor()).setCurrentSlab(slab);
    view.editor()->update();
    ASSERT_TRUE(pick(model_editor::kFloorKind));
    ASSERT_TRUE(commands.state(kCmdMove).enabled);
    press('M', false);
    EXPECT_TRUE(toolIs<model_editor::MoveTool>()) << "floors";
}

// With no slab shown the slab tools would add nothing: their items are grey
// and their keys leave the tool as it was.
TEST_F(LiveKeyTable, SlabToolKeysWaitForAShownSlab)
{
    showEditor(kSlabEditor);
    ASSERT_FALSE(dynamic_cast<model_editor::SlabEditor&>(*view.editor()).hasCurrentSlab());
    for (int key : {'E', 'I', 'L', 'R', 'B'}) {
        EXPECT_FALSE(commands.state(keyCommand(key, true, kSlabEditor)).enabled) << key;
        press(key, true);
        EXPECT_EQ(view.editor()->getTool()->getId(), model_editor::kSelectRectToolId) << key;
    }
}

}  // namespace
