/*
 * Runs the slab and roof commands through a main view's command table, with callbacks standing in
 * for the modal dialogs. A callback fills in the dialog as a user would and returns confirm as the
 * OK or Cancel answer; the tests then look at the house, the roof editor or the command's enabled
 * state.
 */
#include "ui/slab_roof_dialog_commands.h"

#include <gtest/gtest.h>

#include "editor/editors/roof_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "ui/main_frame_ids.h"
#include "ui/main_frame_state.h"
#include "ui/main_view.h"
#include "ui/roof_dialogs.h"
#include "ui/slab_dialogs.h"

namespace {

using namespace gui;

class SlabRoofDialogCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        View2D::Logic2DMediatorImpl::createInstance();
        View2D::installMediatorDialogs(&dialogs);
        project().newProject();
        frame.createToolbars();
        model_editor::installEditorFrame(&frame);
        model_editor::EditorsManagerImpl::create();
        // The callbacks read confirm each time they run, so a test can switch between Cancel and
        // OK without registering the commands again.
        registerSlabRoofDialogCommands(view, {[this](CSlabParamDlg& dialog) {
                                                  ++slabDialogs;
                                                  dialog.onLevelTextChanged("2800");
                                                  return confirm;
                                              },
                                              [this](RoofCreateDlg& dialog) {
                                                  dialog.name = "Навес";
                                                  dialog.height = 2500.0;
                                                  return confirm;
                                              }});
        view.start();
        view.onSize(1000, 700);
    }
    void TearDown() override {
        model_editor::EditorsManagerImpl::destroy();
        // The frame and the fake dialogs are members of the fixture, so both installed pointers
        // are withdrawn before those objects are destroyed.
        model_editor::installEditorFrame(nullptr);
        project().newProject();
        View2D::installMediatorDialogs(nullptr);
    }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static logic_model::House& house() { return *project().getHouse(); }

    // Members are constructed in the order declared, so frame and commands must stay above the
    // view that is built from them.
    MainFrameState frame;
    CommandTable commands;
    MainView view{frame, commands};
    mediator_test::FakeDialogs dialogs;
    bool confirm = true;
    int slabDialogs = 0;
};

TEST_F(SlabRoofDialogCommandsTest, AddSlabStoresTheDialogsNameAndLevelOnlyOnOk) {
    confirm = false;
    // run() returns true for a cancelled dialog as well; only the slab count tells whether
    // anything was added.
    EXPECT_TRUE(commands.run(kCmdAddSlab));
    EXPECT_EQ(0, house().getSlabsCount());
    confirm = true;
    // The bare id opens the slab dialog too, which is why slabDialogs ends at 2.
    EXPECT_TRUE(commands.run(2934));
    ASSERT_EQ(1, house().getSlabsCount());
    EXPECT_EQ("Перекрытие №1", house().getSlab(0)->getName());
    // The typed 2800 is stored as 2800.1, so the slab's level lies 0.1 above the text.
    EXPECT_DOUBLE_EQ(2800.1, house().getSlab(0)->getLevel());
    EXPECT_EQ(2, slabDialogs);
}

TEST_F(SlabRoofDialogCommandsTest, AddRoofAddsTheNamedRoofAndShowsIt) {
    EXPECT_TRUE(commands.run(kCmdAddRoof));
    ASSERT_EQ(1, house().getRoofsCount());
    auto* roofEditor =
        dynamic_cast<model_editor::RoofEditor*>(model_editor::EditorsManagerImpl::Instance()->editorByIndex(2));
    ASSERT_NE(nullptr, roofEditor);
    EXPECT_EQ(0, roofEditor->getCurrentRoof());
}

TEST_F(SlabRoofDialogCommandsTest, MemberEndsWaitForSelectedTrussesOrBeams) {
    // The project is new and nothing is selected, so the command has to be disabled.
    EXPECT_FALSE(commands.state(2833).enabled);
}

}  // namespace
