// The main view's keys over the whole key table, in every editor: which
// command, tool or editor operation each key reaches. A key calls its command
// whatever the command's menu item shows; only Ctrl+Z and Ctrl+Y wait for
// their menu item, and F4 for exactly one picked wall. The handlers then
// check what they need and tell the user what is missing.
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

// The tools the table names by number, told apart by their classes.
int toolNumber(const model_editor::Tool& tool)
{
    using namespace model_editor;
    static const std::vector<std::pair<std::type_index, int>> numbers = {
        {typeid(AddColumnTool), 19},
        {typeid(AddStairsTool), 20},
        {typeid(AddEmbrasureWallEditorTool), 21},
        {typeid(AddRectEmbrasureWallEditorTool), 22},
        {typeid(AddBrokenLineEmbrasureWallEditorTool), 23},
        {typeid(DelHoleTool), 25},
        {typeid(CutBeamBrokenLineTool), 26},
        {typeid(AddSubBeamTool), 45},
    };
    for (const auto& [type, number] : numbers)
        if (type == std::type_index(typeid(tool)))
            return number;
    return -1;
}

// What a row of the key table asks for.
struct Reach {
    enum What { Nothing, Command, Tool, Operation } what = Nothing;
    int id = 0;
    EditorOperation operation = EditorOperation::None;
    bool operator==(const Reach& o) const { return what == o.what && id == o.id && operation == o.operation; }
};

std::ostream& operator<<(std::ostream& out, const Reach& r)
{
    static const char* const names[] = {"nothing", "command", "tool", "operation"};
    return out << names[r.what] << ' ' << r.id << ' ' << static_cast<int>(r.operation);
}

struct Row {
    int key;
    bool ctrl;
    int editor;
    Reach reach;
};

Reach cmd(int id) { return {Reach::Command, id, EditorOperation::None}; }
Reach toolReach(int id) { return {Reach::Tool, id, EditorOperation::None}; }
Reach op(EditorOperation o) { return {Reach::Operation, 0, o}; }

// The key table as the program's documentation gives it, written out here on
// its own so that the test does not read the table it checks.
const std::vector<Row>& keyTable()
{
    static const std::vector<Row> rows = {
        {kKeyHome, false, kAnyEditor, cmd(2373)},
        {kKeyF2, false, kAnyEditor, cmd(2002)},
        {kKeyF3, false, kAnyEditor, cmd(2039)},
        {kKeyF4, false, kAnyEditor, cmd(2367)},  // one picked wall only
        {kKeyF5, false, kAnyEditor, cmd(2238)},
        {kKeyF6, false, kAnyEditor, cmd(2670)},
        {kKeyF7, false, kAnyEditor, cmd(4097)},
        {kKeyF8, false, kAnyEditor, cmd(2355)},
        {kKeyF9, false, kAnyEditor, cmd(2452)},
        {'S', false, kAnyEditor, cmd(2246)},
        {'C', false, kAnyEditor, cmd(3010)},
        {'E', false, kAnyEditor, cmd(3011)},
        {'M', false, kAnyEditor, cmd(2135)},
        {'K', false, kAnyEditor, cmd(3012)},
        {'R', false, kAnyEditor, cmd(3013)},
        {'F', false, kAnyEditor, cmd(3014)},
        {'L', false, kAnyEditor, cmd(2402)},
        {'N', true, kAnyEditor, cmd(2148)},
        {'O', true, kAnyEditor, cmd(2282)},
        {'S', true, kAnyEditor, cmd(2462)},
        {'Z', true, kAnyEditor, cmd(2277)},  // only while undo is possible
        {'Y', true, kAnyEditor, cmd(2278)},  // only while redo is possible
        // The plan.
        {'L', true, kPlanEditor, cmd(2907)},
        {'R', true, kPlanEditor, cmd(2909)},
        {'B', true, kPlanEditor, cmd(2910)},
        {'E', true, kPlanEditor, cmd(2245)},
        {'I', true, kPlanEditor, toolReach(19)},
        {'T', true, kPlanEditor, toolReach(20)},
        {'D', true, kPlanEditor, cmd(2467)},
        // The wall.
        {'E', true, kWallEditor, toolReach(21)},
        {'R', true, kWallEditor, toolReach(22)},
        {'B', true, kWallEditor, toolReach(23)},
        {'F', true, kWallEditor, toolReach(25)},
        {'G', true, kWallEditor, toolReach(26)},
        {'I', true, kWallEditor, op(EditorOperation::WallAddColumn)},
        {'L', true, kWallEditor, cmd(2734)},
        {'W', true, kWallEditor, cmd(2735)},
        {'T', true, kWallEditor, op(EditorOperation::WallCutUnderRoof)},
        {'X', true, kWallEditor, op(EditorOperation::WallCutByOpening)},
        // The roof.
        {kKeyLeft, true, kRoofEditor, cmd(2681)},
        {kKeyRight, true, kRoofEditor, cmd(2682)},
        {'A', true, kRoofEditor, cmd(2677)},
        {'D', true, kRoofEditor, op(EditorOperation::RoofDeleteCurrent)},
        {'M', true, kRoofEditor, cmd(2793)},
        {'P', true, kRoofEditor, cmd(2796)},
        {'T', true, kRoofEditor, cmd(2763)},
        {'U', true, kRoofEditor, cmd(2802)},
        {'W', true, kRoofEditor, cmd(2830)},
        {'E', true, kRoofEditor, cmd(2775)},
        {'I', true, kRoofEditor, cmd(2776)},
        {'G', true, kRoofEditor, cmd(2684)},
        {'H', true, kRoofEditor, cmd(2785)},
        {'F', true, kRoofEditor, cmd(2828)},
        // The slab.
        {'A', true, kSlabEditor, cmd(2409)},
        {kKeyLeft, true, kSlabEditor, op(EditorOperation::SlabPrevious)},
        {kKeyRight, true, kSlabEditor, op(EditorOperation::SlabNext)},
        {'D', true, kSlabEditor, op(EditorOperation::SlabDeleteCurrent)},
        {'L', true, kSlabEditor, cmd(2240)},
        {'R', true, kSlabEditor, cmd(2436)},
        {'B', true, kSlabEditor, cmd(2557)},
        {'E', true, kSlabEditor, cmd(2459)},
        {'I', true, kSlabEditor, cmd(2460)},
        // The foundation.
        {'L', true, kBasementEditor, cmd(2003)},
        {'R', true, kBasementEditor, cmd(2016)},
        {'B', true, kBasementEditor, cmd(2286)},
        {'E', true, kBasementEditor, cmd(2554)},
        {'I', true, kBasementEditor, cmd(2555)},
        {'U', true, kBasementEditor, toolReach(45)},
        {'A', true, kBasementEditor, cmd(2665)},
        {'D', true, kBasementEditor, cmd(2696)},
        // The report.
        {'P', true, kReportEditor, cmd(2371)},
    };
    return rows;
}

// What the table gives a key in an editor; the global Ctrl keys come first.
Reach fromTable(int key, bool ctrl, int editor)
{
    for (int pass = 0; pass < 2; ++pass)
        for (const Row& row : keyTable())
            if (row.key == key && row.ctrl == ctrl && (pass == 0 ? row.editor == kAnyEditor : row.editor == editor))
                return row.reach;
    return {};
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

// Each command, tool and operation a key can reach records that it was
// reached; every command's menu item is greyed.
class RecordedKeyTable : public KeyTable {
protected:
    void SetUp() override
    {
        KeyTable::SetUp();
        for (const Row& row : keyTable()) {
            const Reach reach = row.reach;
            switch (reach.what) {
            case Reach::Command:
                commands.add({reach.id}, [this, reach] { reached.push_back(reach); }, [this, reach] {
                    const bool historyKey = reach.id == kCmdUndo || reach.id == kCmdRedo;
                    return CommandState{historyKey && historyPossible, false};
                });
                break;
            case Reach::Tool:
                view.addTool(row.editor, reach.id);
                break;
            case Reach::Operation:
                view.addOperation(reach.operation, [this, reach] { reached.push_back(reach); });
                break;
            case Reach::Nothing:
                break;
            }
        }
    }
    // What one key press reached in the editor of that kind.
    Reach pressIn(int kind, int key, bool ctrl)
    {
        showEditor(kind);
        reached.clear();
        const auto toolBefore = view.editor()->getTool();
        press(key, ctrl);
        const auto toolNow = view.editor()->getTool();
        if (toolNow && toolNow != toolBefore)
            reached.push_back(toolReach(toolNumber(*toolNow)));
        EXPECT_LE(reached.size(), 1u) << "key " << key << " ctrl " << ctrl << " editor " << kind;
        return reached.empty() ? Reach{} : reached.front();
    }

    std::vector<Reach> reached;
    bool historyPossible = false;
};

TEST_F(RecordedKeyTable, EveryKeyInEveryEditorReachesWhatTheTableSaysWhateverTheMenuShows)
{
    int checked = 0;
    for (int kind : kEditorKinds) {
        for (int key : sweptKeys()) {
            for (bool ctrl : {false, true}) {
                Reach expected = fromTable(key, ctrl, kind);
                // The two gated keys wait for their menu item; F4 for one picked wall.
                if (expected == cmd(kCmdUndo) || expected == cmd(kCmdRedo) || expected == cmd(kCmdWallEditor))
                    expected = {};
                EXPECT_EQ(pressIn(kind, key, ctrl), expected) << "key " << key << " ctrl " << ctrl << " editor " << kind;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 7 * 37 * 2);
}

TEST_F(RecordedKeyTable, UndoAndRedoKeysFollowTheirMenuItems)
{
    historyPossible = true;
    for (int kind : kEditorKinds) {
        EXPECT_EQ(pressIn(kind, 'Z', true), cmd(kCmdUndo)) << kind;
        EXPECT_EQ(pressIn(kind, 'Y', true), cmd(kCmdRedo)) << kind;
    }
}

TEST_F(RecordedKeyTable, F4WaitsForExactlyOnePickedWall)
{
    openRoof();
    showEditor(kPlanEditor);
    model_editor::ViewList walls;
    view.editor()->getViewsOfKind(model_editor::kWallKind, walls);
    ASSERT_GE(walls.size(), 2u);
    walls.front()->select();
    reached.clear();
    press(kKeyF4, false);
    EXPECT_EQ(reached, std::vector<Reach>{cmd(kCmdWallEditor)});
    (*std::next(walls.begin()))->select();
    reached.clear();
    press(kKeyF4, false);
    EXPECT_TRUE(reached.empty());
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

TEST_F(LiveKeyTable, OverhangKeyWithoutAPickedEdgeSaysWhatIsMissing)
{
    openRoof();
    showEditor(kRoofEditor);
    ASSERT_FALSE(commands.state(kCmdRoofOverhang).enabled);
    const std::size_t before = ui->messages().size();
    press('U', true);
    ASSERT_EQ(ui->messages().size(), before + 1);
    EXPECT_EQ(ui->messages().back().text, "Выберите ребро от которого считать выпуск.");
}

// M moves what the editor can move, also where the menu item stays grey.
TEST_F(LiveKeyTable, MoveKeyTakesTheMoveToolOnWhatEachEditorMoves)
{
    openRoof();
    showEditor(kRoofEditor);
    ASSERT_TRUE(pick(model_editor::kRoofPointKind));
    ASSERT_FALSE(commands.state(kCmdMove).enabled);
    press('M', false);
    EXPECT_TRUE(toolIs<model_editor::MoveTool>()) << "roof points";

    project().getHouse()->getBasement().addBand(math::geometry3D::Point(0, 0, 0),
                                                math::geometry3D::Point(0, 0, 6000));
    showEditor(kBasementEditor);
    view.editor()->update();
    ASSERT_TRUE(pick(model_editor::kBandKind));
    ASSERT_FALSE(commands.state(kCmdMove).enabled);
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
    ASSERT_FALSE(commands.state(kCmdMove).enabled);
    press('M', false);
    EXPECT_TRUE(toolIs<model_editor::MoveTool>()) << "floors";
}

// With no slab shown the slab tools' keys still take their tools, which add
// nothing and ask nothing until a slab is there.
TEST_F(LiveKeyTable, SlabToolKeysWorkWhileNoSlabIsShown)
{
    showEditor(kSlabEditor);
    ASSERT_FALSE(dynamic_cast<model_editor::SlabEditor&>(*view.editor()).hasCurrentSlab());
    ASSERT_FALSE(commands.state(kCmdFloorRect).enabled);
    press('E', true);
    EXPECT_TRUE(toolIs<model_editor::AddTwoPointFloorTool>());
    ASSERT_FALSE(commands.state(kCmdFloorFree).enabled);
    press('I', true);
    EXPECT_TRUE(toolIs<model_editor::AddNPointFloorTool>());
    // A rectangle drawn with it adds nothing and asks for no thickness.
    press('E', true);
    const auto tool = view.editor()->getTool();
    tool->onMouseMove(0, 0, 0);
    tool->onLButtonDown(0, 0, 0);
    tool->onMouseMove(100, 100, 0);
    tool->onLButtonDown(100, 100, 0);
    EXPECT_EQ(project().getHouse()->getSlabsCount(), 0);
}

}  // namespace
