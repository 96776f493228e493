// The wx frame on a real display (the test display under `make test`);
// skipped without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/utils.h>

#include "editor/editor_dialogs.h"
#include "editor/editors/roof_editor.h"
#include "editor/editors/slab_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/project.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/wx/frame/gl_canvas.h"
#include "ui/wx/frame/main_frame.h"
#include "ui/wx/frame/tests/main_frame_wx_fixture.h"
#include "ui/wx/panels/print_editor_panel_view.h"
#include "ui/wx/panels/roof_editor_panel_view.h"
#include "ui/wx/panels/side_panel_window.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

using namespace gui;

class WxMainFrameTest : public frame_wx_test::MainFrameWxTest {
protected:
    void SetUp() override
    {
        MainFrameWxTest::SetUp();
        if (IsSkipped())
            return;
        frame->state().setTitle("Без имени");
        pump();
    }

    wxAuiToolBar* toolbar(int id) { return frame->toolbar(id); }

    // The toolbar's buttons ask their enable rules, as on every idle pass.
    static void updateButtons(wxAuiToolBar* bar) { bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE); }
};

TEST_F(WxMainFrameTest, PlainStartBuildsThePlanMenuAndToolbars)
{
    EXPECT_EQ(frame->GetTitle().utf8_string(), "Без имени — Tarvel");
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 12u);
    const std::vector<std::string> active{"&Файл", "&Вид", "&Правка", "Проект", "План этажа", "Справка"};
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        const std::string label = bar->GetMenuLabel(i).utf8_string();
        const bool shouldBeActive = std::find(active.begin(), active.end(), label) != active.end();
        EXPECT_EQ(bar->IsEnabledTop(i), shouldBeActive) << label;
    }
    wxMenu* plan = bar->GetMenu(5);
    EXPECT_EQ(plan->FindItemByPosition(0)->GetItemLabel(), wxString::FromUTF8("Добавить стену\tCtrl+L"));
    EXPECT_EQ(plan->FindItemByPosition(1)->GetItemLabel(), wxString::FromUTF8("Добавить коробку стен\tCtrl+R"));
    EXPECT_EQ(plan->FindItemByPosition(2)->GetItemLabel(),
              wxString::FromUTF8("Добавить последовательность стен\tCtrl+B"));
    EXPECT_TRUE(plan->FindItemByPosition(7)->IsSubMenu());

    for (int id : {253, 162, 173, 166})
        EXPECT_TRUE(toolbar(id)->IsShown()) << id;
    for (int id : {163, 179, 245, 354, 243, 378})
        EXPECT_FALSE(toolbar(id)->IsShown()) << id;
    EXPECT_TRUE(toolbar(162)->GetToolToggled(2039));
    EXPECT_TRUE(toolbar(173)->GetToolToggled(2912));
}

// What the user sees of a command in the menu: its picture (a check item
// its mark instead) and the help line the status bar reads while it is
// highlighted; on the toolbar the same picture.
TEST_F(WxMainFrameTest, MenuItemsShowTheirPictureAndTellTheirHelpLine)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxMenuItem* wall = bar->FindItem(2907);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->GetBitmapBundle().IsOk());
    EXPECT_EQ(wall->GetHelp().utf8_string(), "Добавить стену");
    wxMenuItem* save = bar->FindItem(2462);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->GetBitmapBundle().IsOk());
    EXPECT_EQ(save->GetHelp().utf8_string(), "Сохранить проект");
    wxMenuItem* grid = bar->FindItem(2362);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsCheckable());
    EXPECT_FALSE(grid->GetBitmapBundle().IsOk());
    EXPECT_FALSE(grid->GetHelp().empty());
    // The "Проём" submenu shows the picture of the toolbar button that drops it down.
    wxMenuItem* opening = bar->GetMenu(5)->FindItemByPosition(7);
    ASSERT_TRUE(opening->IsSubMenu());
    EXPECT_TRUE(opening->GetBitmapBundle().IsOk());
    // Highlighting an item puts its help line into the status bar's first pane.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, 2907);
    frame->ProcessWindowEvent(highlight);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), "Добавить стену");

    const wxAuiToolBarItem* button = toolbar(166)->FindTool(2901);
    ASSERT_NE(button, nullptr);
    const wxBitmap picture = button->GetBitmapBundle().GetBitmap(wxSize(24, 24));
    const wxImage image = picture.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // A drawing on a clear ground, not the light tile of a missing picture.
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
}

TEST_F(WxMainFrameTest, TheReportSetAndThe3DSetFollowTheState)
{
    frame->state().setEditorToolBar(6);
    pump();
    EXPECT_TRUE(toolbar(243)->IsShown());
    EXPECT_TRUE(toolbar(162)->GetToolToggled(2422));
    frame->state().setEditorToolBar(3);
    pump();
    EXPECT_TRUE(toolbar(378)->IsShown());
    EXPECT_FALSE(toolbar(173)->IsShown());
    frame->state().setEditorToolBar(0);
    frame->state().setMenu(kMenuPlan);
    pump();
    EXPECT_TRUE(toolbar(166)->IsShown());
}

}  // namespace

namespace {

// A shortcut typed on the canvas runs its command once, although the menu
// item shows the same key.
TEST_F(WxMainFrameTest, AKeyRunsItsCommandOnce)
{
    if (std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "no xdotool";
    int runs = 0;
    frame->commands().add({kCmdNew}, [&runs] { ++runs; });
    // Real input as a user types it; without a window manager the frame is
    // handed the keyboard first. Other test programs share the test display:
    // a window of theirs that vanishes during the search fails it, and one
    // that takes the focus takes the key, so a key that never arrived is
    // typed again (one that arrived is never typed twice).
    for (int attempt = 0; attempt < 5 && runs == 0; ++attempt) {
        // xdotool matches the window's old X name, which GTK cannot set to a
        // Cyrillic caption in the tests' C locale: only the caption's end is sure.
        if (std::system("xdotool search --onlyvisible --name 'Tarvel$' windowfocus --sync") != 0) {
            wxMilliSleep(200);
            continue;
        }
        pump();
        frame->canvas()->SetFocus();
        pump();
        ASSERT_EQ(std::system("xdotool key ctrl+n"), 0);
        for (int i = 0; i < 50 && runs == 0; ++i) {
            pump();
            wxMilliSleep(20);
        }
    }
    pump();
    EXPECT_EQ(runs, 1);
}

}  // namespace

#include "ui/wx/panels/reports_panel_view.h"

namespace {

TEST_F(WxMainFrameTest, ReportsPanelShowsOverTheViewsLeftEdgeAndF8TwiceHidesIt)
{
    ASSERT_NE(frame->reportsPanel(), nullptr);
    EXPECT_FALSE(frame->reportsPanel()->IsShown());
    ASSERT_TRUE(frame->commands().run(kCmdReportsPanel));
    pump();
    EXPECT_TRUE(frame->reportsPanel()->IsShown());
    EXPECT_TRUE(frame->commands().state(kCmdReportsPanelButton).checked);
    EXPECT_TRUE(toolbar(kToolbarSelector)->GetToolToggled(kCmdReportsPanelButton));
    const wxRect view = frame->canvas()->GetScreenRect();
    const wxRect panel = frame->reportsPanel()->GetScreenRect();
    EXPECT_EQ(panel.x, view.x + 1);
    EXPECT_EQ(panel.height, view.height - 3);
    // Below the menu bar and the toolbars.
    EXPECT_GE(panel.y, toolbar(kToolbarFile)->GetScreenRect().GetBottom());
    ASSERT_TRUE(frame->commands().run(kCmdReportsPanel));
    pump();
    EXPECT_FALSE(frame->reportsPanel()->IsShown());
    EXPECT_FALSE(frame->commands().state(kCmdReportsPanelButton).checked);
    EXPECT_FALSE(toolbar(kToolbarSelector)->GetToolToggled(kCmdReportsPanelButton));
}

}  // namespace

namespace {

// The roof toolbar's drop-down "Добавить ребра" waits for a roof; the menu's
// "Каркас крыши" carries its check mark.
TEST_F(WxMainFrameTest, TheRoofDropDownWaitsForARoofAndTheFrameItemIsChecked)
{
    model_editor::EditorsManagerImpl::Instance()->switchEditor(2u);
    pump();
    ASSERT_TRUE(toolbar(354)->IsShown());
    updateButtons(toolbar(354));
    EXPECT_FALSE(toolbar(354)->GetToolEnabled(2768));
    View2D::Logic2DMediatorImpl::Instance()->roof->addRoof("Крыша", 3000.0);
    // Its contour tools draw into the shown roof, as "Добавить крышу" shows it.
    updateButtons(toolbar(354));
    EXPECT_FALSE(toolbar(354)->GetToolEnabled(2768));
    static_cast<model_editor::RoofEditor*>(frame->view().editor())->setCurrentRoof(0);
    updateButtons(toolbar(354));
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(toolbar(354)->GetToolEnabled(2768));
    wxMenuItem* item = frame->GetMenuBar()->FindItem(kCmdRoofFrame);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsChecked());
}

// The slab toolbar's level drop-down follows the items it opens: greyed
// while no slab is shown.
TEST_F(WxMainFrameTest, TheSlabLevelDropDownWaitsForAShownSlab)
{
    struct SlabDialog : model_editor::EditorDialogs {
        bool askPosition(double&, double&) override { return false; }
        bool askSegmentKind(int&) override { return false; }
        bool canAskSlabParams() const override { return true; }
    } dialog;
    model_editor::installEditorDialogs(&dialog);
    model_editor::EditorsManagerImpl::Instance()->switchEditor(4u);
    pump();
    wxAuiToolBar* slab = toolbar(kToolbarSlab);
    ASSERT_NE(slab, nullptr);
    updateButtons(slab);
    EXPECT_FALSE(slab->GetToolEnabled(2933));
    View2D::Logic2DMediatorImpl::Instance()->slab->addSlab({2800, "Перекрытие"});
    model_editor::slabEditor()->setCurrentSlab(0);
    updateButtons(slab);
    EXPECT_TRUE(slab->GetToolEnabled(2933));
    model_editor::installEditorDialogs(nullptr);
}

}  // namespace

namespace {

wxAuiPaneInfo& paneOf(WxMainFrame* frame, int id) { return frame->docking().GetPane(frame->toolbar(id)); }

// The toolbars are docking panes with grippers: the selector down the left
// edge and only there, the others on any side or floating, the top row in
// the order file, main editing, the editor's own.
TEST_F(WxMainFrameTest, ToolbarsDockOnAnySideAndFloatInTheirDefaultPlaces)
{
    const int all[] = {kToolbarFile, kToolbarSelector, kToolbarMain, kToolbarPlan, kToolbarWall,
                       kToolbarRoof, kToolbarSlab, kToolbarBasement, kToolbarReport, kToolbar3D};
    for (int id : all) {
        ASSERT_NE(toolbar(id), nullptr) << id;
        const wxAuiPaneInfo& pane = paneOf(frame, id);
        ASSERT_TRUE(pane.IsOk()) << id;
        EXPECT_TRUE(pane.IsToolbar()) << id;
        EXPECT_TRUE(pane.IsFloatable()) << id;
        EXPECT_TRUE(toolbar(id)->GetGripperVisible()) << id;
        const bool selector = id == kToolbarSelector;
        EXPECT_TRUE(pane.IsLeftDockable()) << id;
        EXPECT_EQ(pane.IsTopDockable(), !selector) << id;
        EXPECT_EQ(pane.IsBottomDockable(), !selector) << id;
        EXPECT_EQ(pane.IsRightDockable(), !selector) << id;
    }
    EXPECT_EQ(paneOf(frame, kToolbarSelector).dock_direction, wxAUI_DOCK_LEFT);
    const int top[] = {kToolbarFile, kToolbarMain, kToolbarPlan};
    for (int i = 0; i < 3; ++i) {
        const wxAuiPaneInfo& pane = paneOf(frame, top[i]);
        EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP) << top[i];
        EXPECT_EQ(pane.dock_row, paneOf(frame, kToolbarFile).dock_row) << top[i];
        if (i > 0) {
            EXPECT_GT(toolbar(top[i])->GetScreenPosition().x, toolbar(top[i - 1])->GetScreenPosition().x)
                << top[i];
        }
    }
    // The selector runs down the left edge, below the top row.
    const wxRect selector = toolbar(kToolbarSelector)->GetScreenRect();
    EXPECT_GT(selector.height, selector.width);
    EXPECT_GE(selector.y, toolbar(kToolbarFile)->GetScreenRect().GetBottom());
    EXPECT_LE(selector.GetRight(), frame->canvas()->GetScreenPosition().x);

    // The main editing toolbar floated, then docked on the left: it stands
    // upright there, and the wall editor's toolbar comes up just after it.
    paneOf(frame, kToolbarMain).Float();
    frame->docking().Update();
    pump();
    EXPECT_TRUE(paneOf(frame, kToolbarMain).IsFloating());
    EXPECT_TRUE(toolbar(kToolbarMain)->IsShownOnScreen());
    EXPECT_NE(toolbar(kToolbarMain)->GetParent(), frame);
    paneOf(frame, kToolbarMain).Dock().Left().Layer(paneOf(frame, kToolbarSelector).dock_layer).Row(1).Position(0);
    frame->docking().Update();
    pump();
    EXPECT_FALSE(paneOf(frame, kToolbarMain).IsFloating());
    EXPECT_EQ(paneOf(frame, kToolbarMain).dock_direction, wxAUI_DOCK_LEFT);
    const wxRect main = toolbar(kToolbarMain)->GetScreenRect();
    EXPECT_GT(main.height, main.width);
    EXPECT_LE(main.GetRight(), frame->canvas()->GetScreenPosition().x);

    frame->state().setEditorToolBar(1);
    pump();
    const wxAuiPaneInfo& wall = paneOf(frame, kToolbarWall);
    EXPECT_TRUE(wall.IsShown());
    EXPECT_FALSE(paneOf(frame, kToolbarPlan).IsShown());
    EXPECT_EQ(wall.dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(wall.dock_row, paneOf(frame, kToolbarMain).dock_row);
    EXPECT_GT(toolbar(kToolbarWall)->GetScreenPosition().y, main.y);

    // The 3D toolbar comes up after the file toolbar.
    frame->state().setEditorToolBar(3);
    pump();
    EXPECT_EQ(paneOf(frame, kToolbar3D).dock_direction, wxAUI_DOCK_TOP);
    EXPECT_GT(toolbar(kToolbar3D)->GetScreenPosition().x, toolbar(kToolbarFile)->GetScreenPosition().x);
}

// A toolbar docked past the end of its column and another floating far off
// the screen (where a larger screen or a moved frame may leave them) come
// back whole: the docked one within the column with every button showing,
// the floating one wholly on the screen.
TEST_F(WxMainFrameTest, ToolbarsLeftOffTheFrameOrTheScreenComeBackWhole)
{
    const int layer = paneOf(frame, kToolbarSelector).dock_layer;
    paneOf(frame, kToolbarPlan).Dock().Left().Layer(layer).Row(0).Position(5000);
    paneOf(frame, kToolbarFile).Float().FloatingPosition(-3000, 5000);
    frame->docking().Update();
    frame->docking().keepToolbarsReachable();
    pump();

    const wxRect view = frame->canvas()->GetScreenRect();
    wxAuiToolBar* plan = toolbar(kToolbarPlan);
    const wxRect docked = plan->GetScreenRect();
    EXPECT_EQ(paneOf(frame, kToolbarPlan).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_GT(docked.height, docked.width) << "upright on the left";
    EXPECT_GE(docked.y, view.y);
    EXPECT_LE(docked.GetBottom(), view.GetBottom());
    for (int button : findToolbar(kToolbarPlan)->buttons) {
        if (button == 0)
            continue;
        EXPECT_TRUE(plan->GetToolFits(button)) << button;
    }

    const wxAuiPaneInfo& file = paneOf(frame, kToolbarFile);
    ASSERT_TRUE(file.IsFloating());
    ASSERT_NE(file.frame, nullptr);
    const wxRect floating = file.frame->GetScreenRect();
    const wxRect screen = wxDisplay(frame).GetClientArea();
    EXPECT_TRUE(screen.Contains(floating)) << floating.x << "," << floating.y << " " << floating.width << "x"
                                           << floating.height;
    for (int button : findToolbar(kToolbarFile)->buttons) {
        if (button == 0)
            continue;
        EXPECT_TRUE(toolbar(kToolbarFile)->GetToolFits(button)) << button;
    }
}

// The plan editor's side panel (the print and roof editors' panels are
// classes of their own).
SidePanelWindow* planPanel()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* panel = dynamic_cast<SidePanelWindow*>(window);
            panel && !dynamic_cast<WxPrintEditorPanel*>(panel) && !dynamic_cast<WxRoofEditorPanel*>(panel) &&
            panel->IsShown())
            return panel;
    return nullptr;
}

// A toolbar moved from the view's right side to its left moves the view
// without changing its size: the reports panel stays on the view's left
// edge and the plan's side panel on its top-right corner.
TEST_F(WxMainFrameTest, PanelsFollowTheViewWhenAToolbarDocksBesideIt)
{
    ASSERT_TRUE(frame->commands().run(kCmdReportsPanel));
    pump();
    SidePanelWindow* plan = planPanel();
    ASSERT_NE(plan, nullptr);
    auto expectOnTheView = [&](const char* where) {
        const wxRect view = frame->canvas()->GetScreenRect();
        const wxRect reports = frame->reportsPanel()->GetScreenRect();
        EXPECT_EQ(reports.x, view.x + 1) << where;
        EXPECT_EQ(reports.height, view.height - 3) << where;
        const wxPoint at = plan->GetScreenPosition();
        EXPECT_EQ(at.x, view.GetRight() + 1 - plan->GetSize().GetWidth() - 3) << where;
        EXPECT_EQ(at.y, view.GetTop() + 1) << where;
    };
    expectOnTheView("at the start");

    const int layer = paneOf(frame, kToolbarSelector).dock_layer;
    paneOf(frame, kToolbarMain).Dock().Right().Layer(layer).Row(0).Position(0);
    frame->docking().Update();
    pump();
    const wxRect before = frame->canvas()->GetScreenRect();
    expectOnTheView("main toolbar on the right");

    paneOf(frame, kToolbarMain).Dock().Left().Layer(layer).Row(1).Position(0);
    frame->docking().Update();
    pump();
    const wxRect after = frame->canvas()->GetScreenRect();
    ASSERT_EQ(after.GetSize(), before.GetSize()) << "the view only moved";
    ASSERT_GT(after.x, before.x);
    expectOnTheView("main toolbar on the left");

    // The window moved: the view with it.
    frame->Restore();
    pump();
    frame->Move(frame->GetPosition() + wxPoint(40, 30));
    pump();
    ASSERT_NE(frame->canvas()->GetScreenRect().GetPosition(), after.GetPosition());
    expectOnTheView("the window moved");
}

// Where a menu item and a toolbar button give one command, the button is
// greyed exactly when the item is: the slab editor's joist buttons.
TEST_F(WxMainFrameTest, SlabButtonsFollowTheirMenuItemsRules)
{
    model_editor::EditorsManagerImpl::Instance()->switchEditor(4u);
    pump();
    wxAuiToolBar* slab = toolbar(kToolbarSlab);
    ASSERT_NE(slab, nullptr);
    View2D::Logic2DMediatorImpl::Instance()->slab->addSlab({2800, "Перекрытие"});
    model_editor::slabEditor()->setCurrentSlab(0);
    updateButtons(slab);
    EXPECT_TRUE(slab->GetToolEnabled(2935));
    const std::pair<int, int> pairs[] = {{2935, kCmdAddSlabBeam}, {2936, kCmdSlabBeamsRect},
                                         {2931, kCmdSlabBeamsFree}, {2938, kCmdFloorRect}, {2937, kCmdFloorFree}};
    for (const auto& [button, item] : pairs)
        EXPECT_EQ(slab->GetToolEnabled(button), frame->commands().state(item).enabled) << button;
}

}  // namespace
