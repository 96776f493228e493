/*
 * Checks that a profile chosen in the library dialog reaches the walls or slab beams selected in
 * the current editor, and that applying it costs one undo step. Two fixtures build a project, its
 * library, some geometry and an editor. Tests then pick a line and either apply it directly or
 * make it active and call the static function that stands for OK. The project and the editors
 * manager are singletons, so each fixture starts a new project and clears up afterwards. Undo can
 * replace model objects, so results are read afresh from the project.
 */
#include "ui/dialogs/profile_library_dialog.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "geometry/values/extent.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cover_beam.h"
#include "model/walls/wall.h"
#include "ui/dialogs/beam_profile_dialog.h"
#include "view2d/elements/slabs/slab_beam_view.h"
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
        first = library->addProfile(Profile());
        second = library->addProfile(Profile());
        // This abbreviation differs from the first profile's, so a test can tell which of the two
        // a wall has been given.
        second->getBeamProfile(0)->abbreviation = "Б2";
        ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 3, first));
        wall = project().getHouse()->getWalls().back();
        // The wall was added straight to the house, so the editor is updated before any test asks
        // it for wall views.
        editor()->update();
        dialog.library = library;
        dialog.kind = Profile::kWalls;
        dialog.initDialog();
    }
    void TearDown() override
    {
        // The manager goes before the project is replaced, so no editor is left holding views of
        // the old house.
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static model_editor::ModelEditor* editor() { return model_editor::EditorsManagerImpl::Instance()->currentEditor(); }

    // Counts views, not walls. Tests compare the result with zero and so don't depend on how many
    // views one wall has.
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
    // No wall uses the second profile, so highlighting it must mark nothing. The first profile
    // owns the fixture's wall, which gives the opposite case below.
    dialog.select(1);
    dialog.highlight(editor());
    EXPECT_EQ(highlightedWallViews(), 0);
    dialog.select(0);
    dialog.highlight(editor());
    EXPECT_GT(highlightedWallViews(), 0);
}

TEST_F(ProfileLibraryInEditorTest, ApplyToSelectedGivesTheSelectedWallsTheProfile)
{
    // The box reaches a million units each way on every axis, so the wall falls inside it wherever
    // it lies in the plan.
    editor()->selectInRect(math::Extent(-1e6, -1e6, 1e6, 1e6, -1e6, 1e6));
    dialog.select(1);
    dialog.applyToSelected(editor());
    // The wall is fetched again because applying a profile may put a new object in the house. The
    // pointer from SetUp is not relied on.
    wall = project().getHouse()->getWalls().back();
    EXPECT_EQ(second->getWalls().size(), 1u);
    EXPECT_TRUE(first->getWalls().empty());
    EXPECT_EQ(wall->getProfile()->abbreviation, "Б2");

    // Another kind does nothing.
    dialog.selectKind(Profile::kColumns);
    dialog.select(0);
    dialog.applyToSelected(editor());
    // Had the wall been moved to another profile, this count would have dropped to 0.
    EXPECT_EQ(second->getWalls().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ProfileLibraryInEditorTest, ChoosingOkGivesTheSelectedWallsTheActiveProfileInOneUndoStep)
{
    // With two walls selected, a separate step for each wall would leave something to undo after
    // the first undo.
    ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 2000, 0), 0.0, 3000.0, false, 0, 3, first));
    editor()->update();
    editor()->selectInRect(math::Extent(-1e6, -1e6, 1e6, 1e6, -1e6, 1e6));
    // Adding walls may leave history of its own. Clearing it here makes the later canUndo checks
    // speak for the profile change alone.
    project().clearHistory();
    // "Сделать активным" on the first profile, then OK.
    dialog.select(0);
    dialog.makeActive();
    ProfileLibraryDlg::applyActiveProfileToSelection(editor(), library, Profile::kWalls);
    // Both walls were created on the first profile, so the count is 2 before and after. The undo
    // checks that follow carry the rest of the test: makeActive and the application together leave
    // exactly one step.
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
    // The undo above emptied the history, so a step recorded for columns would show up here.
    EXPECT_FALSE(project().canUndo());
}

}  // namespace

namespace {

// Answers the slab part's question for the selected slab beams with views of
// every beam of the first slab; everything else as no editor would.
class SelectedSlabBeams : public View2D::EditorManagerServices {
public:
    void updateCurrentEditor() override {}
    void renderCurrentEditor() override {}
    void switchEditor(int) override {}
    void setCurrentRoof(int) override {}
    void refreshAxisWalls() override {}
    void getSelectedViews(int kind, model_editor::ViewList& out) override
    {
        logic_model::House* house = logic_model::currentHouse();
        // For another kind, without a house or without slabs, the list is left as the caller
        // passed it.
        if (kind != model_editor::kSlabBeamKind || !house || house->getSlabsCount() == 0)
            return;
        // The loop variable is a reference so that &beam is the address of the slab's own beam.
        // With a copy, the view would point at a temporary that ends with the iteration.
        for (logic_model::CoverBeam& beam : house->getSlab(0)->getCoverBeams())
            out.push_back(boost::make_shared<View2D::SlabBeamView>(&beam, true));
    }
    void getViewsOfKind(int, int, model_editor::ViewList&) override {}
};

// A slab of two joists on the 200 profile, a deeper 250 one in the library,
// the slab editor current.
class ProfileLibraryInSlabEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        project().newProject();
        model_editor::EditorsManagerImpl::create();
        library = project().getHouse()->getProfileLibrary();
        library->addProfile(joistProfile(200, "Балка перекрытий"));
        library->addProfile(joistProfile(250, "Балка 60x250"));
        View2D::SlabMediator& slabs = *View2D::Logic2DMediatorImpl::Instance()->slab;
        // The returned index ties both beams to this slab. They run parallel, 500 apart.
        const int s = slabs.addSlab({2800, "Перекрытие"});
        slabs.addSlabBeam({s, math::geometry2D::Point(0, 0), math::geometry2D::Point(0, 4000), 2800});
        slabs.addSlabBeam({s, math::geometry2D::Point(500, 0), math::geometry2D::Point(500, 4000), 2800});
        // Editor 4 is the slab editor; a test checks this through getKind.
        model_editor::EditorsManagerImpl::Instance()->switchEditor(4u);
        // From here on, questions about the selection go to the fixture's object, so both joists
        // count as selected without any picking in the editor.
        View2D::installEditorManagerServices(&selection);
        // Building the slab is setup, not part of the change under test, so its history is dropped
        // before the dialog is used.
        project().clearHistory();
        dialog.library = library;
        dialog.kind = Profile::kFloorBeams;
        dialog.initDialog();
    }
    void TearDown() override
    {
        // The selection object dies with the fixture, so the services are pointed back at the
        // manager first, while Instance still returns it.
        View2D::installEditorManagerServices(model_editor::EditorsManagerImpl::Instance());
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
    }

    // The height is passed for both height arguments of the section, so getRowHeight later gives
    // back the same 200 or 250 and identifies the profile.
    static Profile joistProfile(double height, const char* name)
    {
        Profile joist;
        joist.setKind(Profile::kFloorBeams);
        joist.setSection(logic_model::BeamProfile(60, height, height, 0, name, "БП"));
        return joist;
    }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static model_editor::ModelEditor* editor() { return model_editor::EditorsManagerImpl::Instance()->currentEditor(); }
    // Starts from the project on every call instead of keeping beams, so it also reads the right
    // values after an undo.
    static std::vector<double> joistHeights()
    {
        std::vector<double> heights;
        for (logic_model::CoverBeam& beam : project().getHouse()->getSlab(0)->getCoverBeams())
            heights.push_back(beam.getBeamProfile()->getRowHeight());
        return heights;
    }
    // Finds the first line containing the name, or -1 if none does. Searching by text keeps the
    // tests independent of the order in which the dialog lists its profiles.
    int lineOf(const std::string& name) const
    {
        for (size_t i = 0; i < dialog.lines().size(); ++i)
            if (dialog.lines()[i].find(name) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }

    SelectedSlabBeams selection;
    logic_model::ProfileLibrary* library = nullptr;
    ProfileLibraryDlg dialog;
};

TEST_F(ProfileLibraryInSlabEditorTest, ApplyToSelectedGivesTheSelectedJoistsTheProfileInOneUndoStep)
{
    ASSERT_EQ(editor()->getKind(), 4);
    // Both joists must start at 200; otherwise the 250 expected after applying would prove
    // nothing.
    ASSERT_EQ(joistHeights(), (std::vector<double>{200, 200}));
    dialog.select(lineOf("Балка 60x250"));
    dialog.applyToSelected(editor());
    EXPECT_EQ(joistHeights(), (std::vector<double>{250, 250}));
    ASSERT_TRUE(project().canUndo());
    // One undo must bring both joists back and leave the history empty, which rules out one step
    // per joist.
    project().undo();
    EXPECT_EQ(joistHeights(), (std::vector<double>{200, 200}));
    EXPECT_FALSE(project().canUndo());
}

TEST_F(ProfileLibraryInSlabEditorTest, ChoosingOkGivesTheSelectedJoistsTheActiveProfileInOneUndoStep)
{
    dialog.select(lineOf("Балка 60x250"));
    // Unlike in the wall test, the active profile differs from the one in use, so the heights
    // themselves show that it was applied. Making it active adds no undo step beyond the one
    // checked below.
    dialog.makeActive();
    ProfileLibraryDlg::applyActiveProfileToSelection(editor(), library, Profile::kFloorBeams);
    EXPECT_EQ(joistHeights(), (std::vector<double>{250, 250}));
    project().undo();
    EXPECT_EQ(joistHeights(), (std::vector<double>{200, 200}));
    EXPECT_FALSE(project().canUndo());
}

}  // namespace
