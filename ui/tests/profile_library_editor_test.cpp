/*
 * Drives the profile library dialog's model against a live project and the plan editor, without
 * opening a window. The fixture puts one wall on the first of two wall profiles; each test then
 * picks a profile, hands the current editor over and checks which views are highlighted or which
 * profile the walls belong to. Project and editors manager are singletons shared by all tests, so
 * set-up and tear-down both reset them.
 */
#include "ui/profile_library_dialog.h"

#include <gtest/gtest.h>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "geometry/values/extent.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls_mediator_support.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/wall.h"
#include "ui/beam_profile_dialog.h"
#include "view2d/framework/view_kind.h"

namespace {

using gui::BeamProfileParamsDlg;
using gui::ProfileLibraryDlg;
using logic_model::Profile;

// Two wall profiles (the second one active), a wall of the first, the plan
// editor current with the wall's views.
class ProfileLibraryInEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        project().newProject();
        model_editor::EditorsManagerImpl::create();
        library = project().getHouse()->getProfileLibrary();
        // The order of these two calls fixes the rows the tests select: first is row 0 and second
        // is row 1.
        first = library->addProfile(Profile());
        second = library->addProfile(Profile());
        // The mark by which the apply test recognises the second profile when it reads it back
        // through the wall.
        second->getBeamProfile(0)->abbreviation = "Б2";
        ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 3, first));
        wall = project().getHouse()->getWalls().back();
        // The editors were created before the wall was added, so the editor is updated before a
        // test looks for the wall's views or selects them.
        editor()->update();
        dialog.library = library;
        dialog.kind = Profile::kWalls;
        dialog.initDialog();
    }
    void TearDown() override
    {
        // The editors go before the project they show is replaced by an empty one.
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static model_editor::ModelEditor* editor() { return model_editor::EditorsManagerImpl::Instance()->currentEditor(); }

    int highlightedWallViews()
    {
        model_editor::ViewList views;
        editor()->getViewsOfKind(model_editor::kWallKind, views);
        int count = 0;
        for (const auto& view : views)
            count += view->isHighlighted() ? 1 : 0;
        return count;
    }

    logic_model::ProfileLibrary* library = nullptr;
    Profile* first = nullptr;
    Profile* second = nullptr;
    logic_model::Wall* wall = nullptr;
    ProfileLibraryDlg dialog;
};

TEST_F(ProfileLibraryInEditorTest, HighlightMarksOnlyTheWallsOfTheProfile)
{
    ASSERT_NE(editor(), nullptr);
    // The second profile has no walls, so nothing may light up. Checking zero first also proves
    // that the later count comes from selecting row 0.
    dialog.select(1);
    dialog.highlight(editor());
    EXPECT_EQ(highlightedWallViews(), 0);
    dialog.select(0);
    dialog.highlight(editor());
    EXPECT_GT(highlightedWallViews(), 0);
}

TEST_F(ProfileLibraryInEditorTest, ApplyToSelectedGivesTheSelectedWallsTheProfile)
{
    // The rectangle reaches 1e6 each way, far beyond the 3000 long wall at the origin, so the wall
    // is selected wherever its views lie.
    editor()->selectInRect(math::Extent(-1e6, -1e6, 1e6, 1e6, -1e6, 1e6));
    dialog.select(1);
    dialog.applyToSelected(editor());
    // Taken from the house again, so that the check reads the wall the house holds after the
    // command and not the pointer kept from set-up.
    wall = project().getHouse()->getWalls().back();
    EXPECT_EQ(second->getWalls().size(), 1u);
    EXPECT_TRUE(first->getWalls().empty());
    EXPECT_EQ(wall->getProfile()->abbreviation, "Б2");

    // Another kind does nothing.
    dialog.selectKind(Profile::kColumns);
    dialog.select(0);
    dialog.applyToSelected(editor());
    EXPECT_EQ(second->getWalls().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ProfileLibraryInEditorTest, ChoosingOkGivesTheSelectedWallsTheActiveProfileInOneUndoStep)
{
    ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 2000, 0), 0.0, 3000.0, false, 0, 3, first));
    editor()->update();
    editor()->selectInRect(math::Extent(-1e6, -1e6, 1e6, 1e6, -1e6, 1e6));
    // Adding the walls must not count as undoable. From an empty history, one undo that leaves
    // canUndo() false proves that both walls were changed in a single step.
    project().clearHistory();
    // "Сделать активным" on the first profile, then OK.
    dialog.select(0);
    // Set-up leaves the second profile active, and applying reads the active profile, so the first
    // has to be made active beforehand.
    dialog.makeActive();
    ProfileLibraryDlg::applyActiveProfileToSelection(editor(), library, Profile::kWalls);
    EXPECT_EQ(first->getWalls().size(), 2u);
    ASSERT_TRUE(project().canUndo());
    project().undo();
    EXPECT_FALSE(project().canUndo());
    // Both walls back on the profile they had.
    const auto* restored = project().getHouse()->getProfileLibrary();
    EXPECT_EQ(restored->getProfile(0)->getWalls().size(), 2u);

    // Kinds other than walls and slab beams change nothing.
    // (Undo replaced the house's library: the one in use now.)
    ProfileLibraryDlg::applyActiveProfileToSelection(editor(), project().getHouse()->getProfileLibrary(),
                                                     Profile::kColumns);
    // The undo above emptied the history, so a step recorded for columns would show up here as
    // true.
    EXPECT_FALSE(project().canUndo());
}

}  // namespace
