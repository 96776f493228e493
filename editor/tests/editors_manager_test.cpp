// The editor manager: the editors by index, the switch protocol and the
// services it gives the model and the mediator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/editors/roof_editor.h"
#include "editor/editors/wall_editor.h"
#include "editor/editors_manager.h"
#include "editor/key_codes.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"

namespace model_editor {
namespace {

using test::box;

// The recorders are members, so they are installed before SetUp creates the manager and are
// removed only after TearDown has destroyed it. Every frame or panel call in between is recorded.
class EditorsManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl_.makeCurrent();
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::ProjectSingleton::Instance().newProject();
        EditorsManagerImpl::create();
        // Creation already leaves a current editor, so it can be given a size before the first
        // switch. Tests that compare sizes start from 1000 x 500.
        manager().currentEditor()->resize(1000, 500);
        manager().switchEditor(0u);
    }
    // The project is a singleton, so a new one keeps this test's edits from the next test. One
    // test destroys the manager itself, so destroy() must also accept a second call.
    void TearDown() override
    {
        EditorsManagerImpl::destroy();
        logic_model::ProjectSingleton::Instance().newProject();
    }
    static EditorsManagerImpl& manager() { return *EditorsManagerImpl::Instance(); }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    // One undo step of the house (the plan editor being current).
    static void editHouse() { logic_model::HouseUpdateGuard guard; }

    platform::OffscreenGlContext gl_{64, 64};
    test::RecordingFrame frame_;
    // The panel registers under kind 2, the roof editor's, so switches to and from that editor are
    // what show and hide it.
    test::RecordingSidePanel roofPanel_{2};
};

TEST_F(EditorsManager, AfterCreateThePlanEditorIsCurrentAndIndexZero)
{
    ASSERT_NE(manager().currentEditor(), nullptr);
    EXPECT_EQ(manager().currentEditor(), manager().editorByIndex(0));
    EXPECT_EQ(manager().currentEditor()->getKind(), 0);
    EXPECT_EQ(logic_model::currentEditorKind(), 0);
    EXPECT_EQ(View2D::editorManagerServices(), &manager());
}

TEST_F(EditorsManager, IndexIsTheEditorKind)
{
    for (unsigned index : {0u, 1u, 2u, 4u, 5u, 6u}) {
        ASSERT_NE(manager().editorByIndex(index), nullptr) << index;
        EXPECT_EQ(manager().editorByIndex(index)->getKind(), static_cast<int>(index));
    }
    // Index 7 gives null here, yet switchEditor(7u) below makes an editor of kind 7 current. A
    // null from editorByIndex therefore does not mean that the index cannot be switched to.
    EXPECT_EQ(manager().editorByIndex(3), nullptr);
    EXPECT_EQ(manager().editorByIndex(7), nullptr);
    // The print editor needs a page to show; without one it hands over.
    auto* report = new logic_model::report::ReportSnap();
    report->layout(true);
    report->setCurrentSheetIndex(0);
    View2D::reportMediator()->addReport(report);
    View2D::reportMediator()->setCurrentReport(report);
    manager().switchEditor(7u);
    EXPECT_EQ(manager().currentEditor()->getKind(), 7);
}

TEST_F(EditorsManager, SwitchToThreeRefreshesTheCurrentEditorAndEmptiesUndo)
{
    ModelEditor* plan = manager().currentEditor();
    // The view is shrunk to 10 x 10 units so that a height above 1000 afterwards can only come
    // from a refit.
    plan->getCanvas()->setWorldRectXYWH(0, 0, 10, 10);
    editHouse();
    ASSERT_TRUE(project().canUndo());
    // SetUp's own switch has already been recorded; clearing leaves only what the next switch
    // does.
    frame_.calls.clear();
    frame_.mainChecked.clear();

    manager().switchEditor(3u);
    EXPECT_EQ(manager().currentEditor(), plan);
    EXPECT_GT(plan->getCanvas()->getVisibleRect().height(), 1000);  // refitted
    EXPECT_EQ(frame_.mainChecked, std::vector<int>{kCommandSelectMode});  // tool 2 again
    EXPECT_FALSE(project().canUndo());
}

// The plan the program fitted follows the window's size; once the user has
// drawn, or undone a step, a new size (a docked toolbar, the status bar)
// keeps the pixel size and the bottom-left corner.
TEST_F(EditorsManager, AnEditOrAnUndoEndsTheFitFollowingTheWindow)
{
    ModelEditor* plan = manager().currentEditor();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"nothing", [] {}},
        {"edit", [] { editHouse(); }},
        {"undo",
         [plan] {
             // The edit alone would end the fit, so zoomToExtents() starts it again and leaves the
             // undo as the only thing that can end it.
             editHouse();
             plan->zoomToExtents();
             project().undo();
         }},
    };
    for (const auto& change : cases) {
        // All cases share one editor, so each starts by restoring the size and the fit that the
        // previous one changed.
        plan->resize(1000, 500);
        plan->zoomToExtents();
        // The rectangle is copied, so the later resize cannot alter the values compared against.
        const math::AlignRect fitted = plan->getCanvas()->getVisibleRect();
        change.second();
        plan->resize(1200, 400);
        const math::AlignRect after = plan->getCanvas()->getVisibleRect();
        // The name is a C string; building a std::string compares the text and not the pointers.
        if (change.first == std::string("nothing")) {
            // Say the fit shows height H in 500 pixels. Fitted again into 400 pixels it still
            // shows H, with each pixel covering 1.25 times as much.
            EXPECT_NEAR(after.height(), fitted.height(), 1e-6) << "fitted again: the plan's height limits the fit";
            continue;
        }
        // With the pixel size kept, the visible part grows and shrinks with the window: 1200 /
        // 1000 = 1.2 across and 400 / 500 = 0.8 up. Left and bottom stay, so the change falls on
        // the right and top edges.
        EXPECT_NEAR(after.width(), fitted.width() * 1.2, 1e-6) << change.first;
        EXPECT_NEAR(after.height(), fitted.height() * 0.8, 1e-6) << change.first;
        EXPECT_NEAR(after.left, fitted.left, 1e-6) << change.first;
        EXPECT_NEAR(after.bottom, fitted.bottom, 1e-6) << change.first;
    }
}

TEST_F(EditorsManager, NewEditorGetsTheOldWindowSize)
{
    // This differs from the 1000 x 500 of SetUp, so the new editor can only have got it from the
    // old one at the switch.
    manager().currentEditor()->resize(800, 600);
    manager().switchEditor(2u);
    const math::AlignRect client = manager().currentEditor()->getCanvas()->getClientRect();
    EXPECT_EQ(client.width(), 800);
    EXPECT_EQ(client.height(), 600);
    EXPECT_EQ(logic_model::currentEditorKind(), 2);
}

TEST_F(EditorsManager, ActivationSetsMenuToolbarAndSidePanel)
{
    frame_.calls.clear();
    manager().switchEditor(2u);
    // The menu must be set before the toolbar. at() throws when fewer calls were recorded, which
    // fails the test instead of reading past the end.
    EXPECT_EQ(frame_.calls.at(0), "menu 237");
    EXPECT_EQ(frame_.calls.at(1), "toolbar 2");
    // The panel's list was never cleared, so this also shows that SetUp caused no panel call.
    EXPECT_EQ(roofPanel_.calls, std::vector<std::string>{"show"});
    frame_.calls.clear();
    manager().switchEditor(4u);
    EXPECT_EQ(roofPanel_.calls.back(), "hide");
    EXPECT_EQ(frame_.calls.at(0), "menu 234");
    EXPECT_EQ(frame_.calls.at(1), "toolbar 4");
}

TEST_F(EditorsManager, WallEditorTakesTheAxisOfTheWallPickedLast)
{
    auto& wallEditor = static_cast<WallEditor&>(*manager().editorByIndex(1));
    // Only the address matters: it stands for the model element by which the wall editor names its
    // axis wall.
    static const int wallElement = 0;
    auto wall = boost::make_shared<test::FakeView>(box(0, 0, 10, 10), kWallKind, &wallElement);
    auto column = boost::make_shared<test::FakeView>(box(0, 0, 10, 10), kColumnKind);
    // This is a reference to the plan editor's own pick list, filled by hand without a click. The
    // column in it must not be taken as an axis.
    ViewList& picks = manager().currentEditor()->getCanvas()->pickList();
    picks = ViewList{column, wall};
    manager().switchEditor(1u);
    EXPECT_EQ(wallEditor.getAxisWall(), &wallElement);

    manager().switchEditor(0u);
    manager().switchEditor(1u);  // nothing picked: the axis stays
    EXPECT_EQ(wallEditor.getAxisWall(), &wallElement);
}

TEST_F(EditorsManager, DeleteKeyActsOnTheCurrentEditor)
{
    manager().switchEditor(4u);
    ModelEditor* slab = manager().currentEditor();
    ModelEditor* roof = manager().editorByIndex(2);
    // The views go straight into the editors' lists and neither is selected. The slab editor's
    // list empties because its rebuild starts afresh, not because this view was chosen for
    // deletion.
    slab->getViews().push_back(boost::make_shared<test::FakeView>(box(0, 0, 10, 10)));
    roof->getViews().push_back(boost::make_shared<test::FakeView>(box(0, 0, 10, 10)));
    // The key is sent to the roof editor although the slab editor is current. The roof's remaining
    // view shows that the key was passed on and not handled where it arrived.
    roof->onKeyDown(kKeyDelete, 1, 0);
    // The slab editor deleted and rebuilt (without views of its own yet).
    EXPECT_TRUE(slab->getViews().empty());
    EXPECT_EQ(roof->getViews().size(), 1u);
}

TEST_F(EditorsManager, MediatorServicesReachTheEditors)
{
    // getSelectedViews takes no editor index and asks the current editor, so the roof editor must
    // be current; getViewsOfKind is told the editor by its first argument.
    manager().switchEditor(2u);
    manager().setCurrentRoof(3);
    EXPECT_EQ(static_cast<RoofEditor*>(manager().editorByIndex(2))->getCurrentRoof(), 3);
    auto view = boost::make_shared<test::FakeView>(box(0, 0, 10, 10), kRoofKind);
    manager().currentEditor()->getViews().push_back(view);
    view->select();
    ViewList found;
    manager().getSelectedViews(kRoofKind, found);
    EXPECT_EQ(found, ViewList{view});
    found.clear();
    manager().getViewsOfKind(2, kRoofKind, found);
    EXPECT_EQ(found, ViewList{view});
    // This call goes through the mediator's access point and not through manager(), so it also
    // checks that the manager is registered there.
    View2D::editorManager().switchEditor(5);
    EXPECT_EQ(manager().currentEditor()->getKind(), 5);
}

TEST_F(EditorsManager, DestroyUninstallsTheServices)
{
    EditorsManagerImpl::destroy();
    EXPECT_EQ(EditorsManagerImpl::Instance(), nullptr);
    // Without a manager the kind query must still answer, and falls back to NoEditor.
    EXPECT_EQ(logic_model::currentEditorKind(), logic_model::NoEditor);
    EXPECT_EQ(View2D::editorManagerServices(), nullptr);
}

}  // namespace
}  // namespace model_editor
