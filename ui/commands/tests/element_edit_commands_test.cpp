// Element commands through the main view's command map: "Редактировать" and
// 2876 on one staircase of the floor plan (the stairs dialog through the
// mediator, one undo step on OK, nothing on Cancel), and Ctrl+A of the
// foundation editor laying the embedded boards.
#include <gtest/gtest.h>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"
#include "ui/commands/basement_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mark_edit_commands.h"
#include "view2d/framework/view_kind.h"

namespace {

// Runs editing commands and a key press through a real main view, with the dialogs faked, and
// checks the outcome in the house model and in the mediator's undo history. SetUp leaves one
// staircase of 15 steps and an empty history, so an undo step seen later comes from what the test
// itself did. Project, house, mediator and editors manager are shared singletons, which is why the
// fixture resets them around each test instead of owning them.
class ElementEditCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        View2D::installMediatorDialogs(&dialogs);
        project().newProject();
        frame.createToolbars();
        model_editor::installEditorFrame(&frame);
        model_editor::EditorsManagerImpl::create();
        gui::registerMarkEditCommands(view);
        gui::registerBasementCommands(view);
        view.start();
        view.onSize(1000, 700);
        logic_model::Stairs stairs;
        stairs.extentZ = 3000;
        stairs.extentX = 3000;
        stairs.height = 2500;
        stairs.width = 1000;
        stairs.stepCount = 15;
        stairs.landingStep = 7;
        // Called after the sizes and step counts are set, because derived values have to follow
        // from the fields as they finally stand.
        stairs.updateDerivedParams();
        stairs.setPosition(math::geometry2D::Point(500, 500), 0);
        {
            // The guard's scope closes before the editor is updated below, so the view is
            // refreshed from a finished change.
            logic_model::HouseUpdateGuard bracket;
            house().addStairs(stairs);
        }
        view.editor()->update();
        // Comes last, so nothing done while building the scene can pass for an undo step of a
        // command.
        View2D::Logic2DMediatorImpl::Instance()->clearHistory();
    }
    // The frame and the dialogs are members that die after this method, so the global pointers to
    // them are reset here. The editors manager goes first, while the frame is still installed.
    void TearDown() override
    {
        model_editor::EditorsManagerImpl::destroy();
        model_editor::installEditorFrame(nullptr);
        project().newProject();
        View2D::installMediatorDialogs(nullptr);
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static logic_model::House& house() { return *project().getHouse(); }
    static View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }
    // Reads the house afresh on each call, so the value is current after an edit or an undo. The
    // list must not be empty; SetUp sees to that.
    int stepCount() const { return house().getStairsList().back().stepCount; }
    void selectTheStairs()
    {
        model_editor::ViewList stairs;
        view.editor()->getViewsOfKind(model_editor::kStairsPlanKind, stairs);
        ASSERT_EQ(stairs.size(), 1u);
        stairs.front()->setHighlighted();
    }

    // Members are built in this order: the view keeps to the frame and the command table, so both
    // must be declared before it.
    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view{frame, commands};
    mediator_test::FakeDialogs dialogs;
};

TEST_F(ElementEditCommands, TheDialogWritesTheStairsInOneUndoStepAndCancelChangesNothing)
{
    // Each round ends undone, with 15 steps and no history, so the second command starts from the
    // same state as the first.
    for (int command : {static_cast<int>(gui::kCmdEdit), 2876}) {
        dialogs.stairsRequests.clear();
        // Without a handler the fake only records the request, and the dialog counts as cancelled.
        dialogs.onStairs = nullptr;
        view.editor()->clearSelection();
        ASSERT_TRUE(commands.run(command));
        EXPECT_TRUE(dialogs.stairsRequests.empty()) << command;

        selectTheStairs();
        ASSERT_TRUE(commands.run(command));  // cancelled
        ASSERT_EQ(dialogs.stairsRequests.size(), 1u) << command;
        EXPECT_EQ(dialogs.stairsRequests[0].stepCount, 15);
        EXPECT_EQ(stepCount(), 15);
        EXPECT_FALSE(mediator().canUndo()) << command;

        // Returning true stands for OK; the request is changed by reference, so 12 replaces 15 in
        // the staircase.
        dialogs.onStairs = [](View2D::StairsDialogRequest& request) {
            request.stepCount = 12;
            return true;
        };
        selectTheStairs();
        ASSERT_TRUE(commands.run(command));
        EXPECT_EQ(stepCount(), 12) << command;
        ASSERT_TRUE(mediator().canUndo());
        mediator().undo();
        EXPECT_EQ(stepCount(), 15) << command;
        // One undo has used up the whole history, so the dialog's write was a single step.
        EXPECT_FALSE(mediator().canUndo()) << command;
    }
}

TEST_F(ElementEditCommands, CtrlAInTheFoundationEditorLaysTheBoardsInOneUndoStep)
{
    EXPECT_FALSE(commands.state(gui::kCmdPlaceEmbeddedBoards).enabled);  // the plan
    house().getProfileLibrary()->addProfile(logic_model::Profile());
    mediator().walls->addWallRect({0, 6000, 0, 4000, 0, 14});
    mediator().basement->addBandRect({0, 6000, 0, 4000});
    model_editor::EditorsManagerImpl::Instance()->switchEditor(5u);
    ASSERT_EQ(view.editorKind(), gui::kBasementEditor);
    ASSERT_TRUE(commands.state(gui::kCmdPlaceEmbeddedBoards).enabled);
    // Drops the steps left by the walls and the band, so the single undo below can only concern
    // the boards.
    mediator().clearHistory();
    // Goes in as a key press, not through the command table, so the mapping from key to command is
    // tested too.
    view.onKeyDown('A', 1, 0, true);
    EXPECT_EQ(house().getSubstrateBeams().size(), 4u);
    model_editor::ViewList boards;
    view.editor()->getViewsOfKind(model_editor::kSubstrateBeamKind, boards);
    EXPECT_EQ(boards.size(), 4u);
    mediator().undo();
    EXPECT_TRUE(house().getSubstrateBeams().empty());
    EXPECT_FALSE(mediator().canUndo());
}

}  // namespace
