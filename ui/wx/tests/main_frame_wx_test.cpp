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
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "editor/editors/slab_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "mediator2d/slab_mediator.h"
#include "model/core/project.h"
#include "ui/main_frame_ids.h"
#include "ui/wx/gl_canvas.h"
#include "ui/wx/main_frame.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

using namespace gui;

using gui::testing::startWx;

class WxMainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!startWx())
            GTEST_SKIP() << "no display";
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::ProjectSingleton::Instance().newProject();
        model_editor::EditorsManagerImpl::create();
        frame = new WxMainFrame;
        frame->Show();
        frame->start();
        frame->state().setTitle("Untitled.tvp");
        pump();
    }
    void TearDown() override
    {
        if (!frame)
            return;
        frame->Destroy();
        pump();
        model_editor::EditorsManagerImpl::destroy();
    }

    static void pump()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
        }
    }

    wxToolBar* toolbar(int id) { return dynamic_cast<wxToolBar*>(frame->FindWindow(id)); }

    WxMainFrame* frame = nullptr;
};

TEST_F(WxMainFrameTest, PlainStartBuildsThePlanMenuAndToolbars)
{
    EXPECT_EQ(frame->GetTitle().utf8_string(), "Tarvel - Untitled.tvp");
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
    EXPECT_TRUE(toolbar(162)->GetToolState(2039));
    EXPECT_TRUE(toolbar(173)->GetToolState(2912));
}

TEST_F(WxMainFrameTest, TheReportSetAndThe3DSetFollowTheState)
{
    frame->state().setEditorToolBar(6);
    pump();
    EXPECT_TRUE(toolbar(243)->IsShown());
    EXPECT_TRUE(toolbar(162)->GetToolState(2422));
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
        if (std::system("xdotool search --onlyvisible --name '^Tarvel - Untitled.tvp$' windowfocus --sync") != 0) {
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

#include "ui/wx/reports_panel_view.h"

namespace {

TEST_F(WxMainFrameTest, ReportsPanelShowsOverTheViewsLeftEdgeAndF8TwiceHidesIt)
{
    ASSERT_NE(frame->reportsPanel(), nullptr);
    EXPECT_FALSE(frame->reportsPanel()->IsShown());
    ASSERT_TRUE(frame->commands().run(kCmdReportsPanel));
    pump();
    EXPECT_TRUE(frame->reportsPanel()->IsShown());
    EXPECT_TRUE(frame->commands().state(kCmdReportsPanelButton).checked);
    const wxRect view = frame->canvas()->GetScreenRect();
    const wxRect panel = frame->reportsPanel()->GetScreenRect();
    EXPECT_EQ(panel.x, view.x + 1);
    EXPECT_EQ(panel.height, view.height - 3);
    ASSERT_TRUE(frame->commands().run(kCmdReportsPanel));
    pump();
    EXPECT_FALSE(frame->reportsPanel()->IsShown());
    EXPECT_FALSE(frame->commands().state(kCmdReportsPanelButton).checked);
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
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(toolbar(354)->GetToolEnabled(2768));
    View2D::Logic2DMediatorImpl::Instance()->roof->addRoof("Крыша", 3000.0);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(toolbar(354)->GetToolEnabled(2768));
    wxMenuItem* item = frame->GetMenuBar()->FindItem(kCmdRoofFrame);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsChecked());
}

// The slab toolbar's level drop-down follows the slab rule: greyed while no
// slab is shown.
TEST_F(WxMainFrameTest, TheSlabLevelDropDownWaitsForAShownSlab)
{
    model_editor::EditorsManagerImpl::Instance()->switchEditor(4u);
    pump();
    wxToolBar* slab = toolbar(kToolbarSlab);
    ASSERT_NE(slab, nullptr);
    slab->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_FALSE(slab->GetToolEnabled(2933));
    View2D::Logic2DMediatorImpl::Instance()->slab->addSlab({2800, "Перекрытие"});
    model_editor::slabEditor()->setCurrentSlab(0);
    slab->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_TRUE(slab->GetToolEnabled(2933));
}

}  // namespace
