// The slab editor and its tools: the caption of the shown height range, the
// foundation under a bottom slab, browsing and deleting slabs, the tools that
// need a joist profile, the floor's level over the joists under it, the
// floor presets and outlines, the area dialog, the zone as one undo step and
// the group-mark tool's fall-back.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editors/slab_editor.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/rotate_tool.h"
#include "editor/tools/slab/slab_tools.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/walls/beam_profile.h"

namespace {

using editor_test::PlanEditorFixture;
using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;

// Stands in for the dialogs the slab tools open. It records what a dialog was shown with and
// replies with what the test has set. It installs itself when constructed and takes itself out
// when destroyed, so it serves exactly as long as the fixture that holds it.
class SlabDialogs : public model_editor::EditorDialogs {
public:
    SlabDialogs() { model_editor::installEditorDialogs(this); }
    ~SlabDialogs() override { model_editor::installEditorDialogs(nullptr); }
    bool askPosition(double&, double&) override { return false; }
    bool askSegmentKind(int&) override { return false; }
    // Keeps the request as the dialog would have shown it and then cancels, so an area fill never
    // adds joists in these tests.
    bool askSlabFill(model_editor::SlabFillRequest& request) override
    {
        fills.push_back(request);
        return false;
    }
    // Records the offered thickness and leaves it alone. An accepted floor therefore gets the
    // tool's preset value.
    bool askFloorThickness(double& thickness) override
    {
        thicknesses.push_back(thickness);
        return floorAnswer;
    }
    // Replaces the whole request with the prepared zone, whatever the answer. The editor is to use
    // it only when zoneAnswer is true.
    bool askSlabZone(model_editor::SlabZoneRequest& request) override
    {
        request = zone;
        return zoneAnswer;
    }
    std::vector<model_editor::SlabFillRequest> fills;
    std::vector<double> thicknesses;
    bool floorAnswer = false;
    model_editor::SlabZoneRequest zone;
    bool zoneAnswer = false;
};

class SlabEditor : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        manager().switchEditor(4u);
        // Fixes the view so that one pixel is kUnitsPerPixel plan units and the corner lies at
        // (-1000, -1000). Picking and closing distances then do not depend on what the house
        // contains.
        slabEditor().getCanvas()->setWorldRectXYWH(-1000, -1000, kWindowWidth * kUnitsPerPixel,
                                                   kWindowHeight * kUnitsPerPixel);
    }
    // The joist tools refuse to start while the library holds no profile of the floor beam kind,
    // so tests that use them or place joists call this first.
    void addJoistProfile()
    {
        logic_model::Profile joist;
        joist.setKind(logic_model::Profile::kFloorBeams);
        joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
        house().getProfileLibrary()->addProfile(joist);
    }
    // The cast holds because index 4 is the slab editor, the same index that SetUp switches to.
    static model_editor::SlabEditor& slabEditor()
    {
        return static_cast<model_editor::SlabEditor&>(*manager().editorByIndex(4));
    }
    static int addSlab(double level) { return mediator().slab->addSlab({level, "Перекрытие"}); }
    // A slab showing the stored range.
    static int addSlabShowing(double lower, double upper)
    {
        const int s = addSlab(upper);
        // The flag goes first: while it is set, the range comes from the beams and the two stored
        // levels below do not decide what is shown.
        mediator().slab->setLevelFromBeams(s, false);
        mediator().slab->setLevelFrom(s, lower);
        mediator().slab->setLevelTo(s, upper);
        return s;
    }
    // Sends plan points straight to the tool, a move before each press as with a real mouse. The
    // local pointer keeps the tool alive for the whole loop, even if a click finishes it and the
    // editor puts another in its place.
    static void clickTool(std::initializer_list<Point> points)
    {
        auto tool = slabEditor().getTool();
        for (const Point& p : points) {
            tool->onMouseMove(p.x, p.y, 0);
            tool->onLButtonDown(p.x, p.y, 0);
        }
    }
    static logic_model::Slab& slab(int i) { return *house().getSlab(i); }

    // Receives the questions asked by the slab tools and the zone edit. The profile library, the
    // thickness of existing floors and the level of a selection go to the base fixture's own
    // dialogs object, so a test has to look in the right one.
    SlabDialogs slabDialogs;
};

TEST_F(SlabEditor, TheCaptionNamesTheShownRangeInWholeMillimetres)
{
    slabEditor().update();
    EXPECT_EQ(slabEditor().getName(), "План перекрытия: нет активного перекрытия");
    // The two values round in opposite directions, 2999.6 up to 3000 and 3200.4 down to 3200, so
    // neither cutting off nor rounding up would pass.
    slabEditor().setCurrentSlab(addSlabShowing(2999.6, 3200.4));
    EXPECT_EQ(slabEditor().getName(), "План перекрытия: уровень c 3000 по 3200 от основания сруба. ");
}

TEST_F(SlabEditor, ABottomSlabShowsTheFoundationGreyedUnderIt)
{
    // Without a foundation band there would be no views of that kind, whatever the slab's level.
    house().getBasement().addBand(Point3(0, 0, 0), Point3(0, 0, 3000));
    struct Case {
        double lower;
        bool foundation;
    };
    // The lower level is compared in whole millimetres. 0.4 rounds to 0 and still counts as the
    // bottom, 0.6 rounds to 1 and does not, and anything below zero counts too.
    for (const Case& c : {Case{0, true}, Case{0.4, true}, Case{-200, true}, Case{0.6, false}}) {
        slabEditor().setCurrentSlab(addSlabShowing(c.lower, 3000));
        model_editor::ViewList bands;
        slabEditor().getViewsOfKind(model_editor::kBandKind, bands);
        EXPECT_EQ(!bands.empty(), c.foundation) << c.lower;
        for (const auto& band : bands)
            EXPECT_FALSE(band->isEnabled());
        // Removes the slab again, so the next case is the only slab in the house and not a second
        // one above this.
        mediator().slab->deleteSlab(slabEditor().getCurrentSlab());
    }
}

TEST_F(SlabEditor, BrowsingAndDeletingSlabs)
{
    addSlab(0);
    addSlab(2800);
    addSlab(5600);
    // The slabs were added while this editor was already active. Leaving it and coming back runs
    // the activation that picks a slab.
    manager().switchEditor(0u);
    manager().switchEditor(4u);
    EXPECT_EQ(slabEditor().getCurrentSlab(), 0);  // activation shows the first

    slabEditor().setCurrentSlab(2);
    EXPECT_FALSE(slabEditor().canSelectNextSlab());
    // Called at the last slab although canSelectNextSlab is false, to show that the method keeps
    // the index by itself.
    slabEditor().nextSlab();
    EXPECT_EQ(slabEditor().getCurrentSlab(), 2);
    slabEditor().prevSlab();
    EXPECT_EQ(slabEditor().getCurrentSlab(), 1);

    // Slab 1 goes while slabs exist on both sides of it, so the choice of the new current slab is
    // a real one. The two deletions after it empty the house, and the index becomes -1.
    slabEditor().deleteCurrentSlab();
    EXPECT_EQ(slabEditor().getCurrentSlab(), 0);  // the first, not the neighbour
    slabEditor().deleteCurrentSlab();
    slabEditor().deleteCurrentSlab();
    EXPECT_EQ(slabEditor().getCurrentSlab(), -1);
    EXPECT_EQ(slabEditor().getName(), "План перекрытия: нет активного перекрытия");
}

TEST_F(SlabEditor, UndoingTheDeletionOfTheLastSlabShowsItAgain)
{
    addSlab(2800);
    manager().switchEditor(0u);
    manager().switchEditor(4u);
    slabEditor().deleteCurrentSlab();
    ASSERT_EQ(slabEditor().getCurrentSlab(), -1);
    // Nothing but the undo happens here, with no editor switch or update, so the editor has to
    // notice by itself that there is a slab to show again.
    mediator().undo();
    EXPECT_EQ(house().getSlabsCount(), 1);
    EXPECT_EQ(slabEditor().getCurrentSlab(), 0);
    EXPECT_TRUE(slabEditor().hasCurrentSlab());
    EXPECT_NE(slabEditor().getName(), "План перекрытия: нет активного перекрытия");
}

TEST_F(SlabEditor, JoistToolsWithoutAJoistProfileOpenTheLibraryAndKeepTheTool)
{
    slabEditor().setCurrentSlab(addSlab(2800));
    // The floor tool needs no joist profile, so it can be active first and gives the refused tools
    // something to leave in place.
    slabEditor().setTool(model_editor::kAddTwoPointFloorToolCode);
    auto floorTool = slabEditor().getTool();
    for (unsigned id : {model_editor::kAddSlabBeamToolCode, model_editor::kFillSlabSquareToolCode,
                        model_editor::kFillSlabNPointToolCode}) {
        // Cleared for each tool, so the comparison below also shows that the library opened
        // exactly once for this attempt.
        dialogs.profileLibraryKinds.clear();
        slabEditor().setTool(id);
        EXPECT_EQ(dialogs.profileLibraryKinds, std::vector<int>{1}) << id;
        // Compares the objects: the very same tool must remain, with any points already given to
        // it, and not a new one of the same type.
        EXPECT_EQ(slabEditor().getTool(), floorTool) << id;
    }
}

// With a joist profile each slab tool id makes its tool and checks its own
// button.
TEST_F(SlabEditor, ToolIdsMakeTheSlabToolsAndCheckTheirButtons)
{
    addJoistProfile();
    slabEditor().setCurrentSlab(addSlab(2800));
    // Each row carries its own type test, as a plain function made from a lambda without captures.
    // A button of 0 means that the tool checks none.
    struct Case {
        unsigned id;
        int button;
        bool (*is)(model_editor::Tool*);
    };
    const Case cases[] = {
        {10, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::RotateTool*>(t); }},
        {47, 2935, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddSlabBeamTool*>(t); }},
        {48, 2936, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::FillSlabSquareTool*>(t); }},
        {49, 2931, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::FillSlabNPointTool*>(t); }},
        {50, 2938, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddTwoPointFloorTool*>(t); }},
        {51, 2937, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddNPointFloorTool*>(t); }},
    };
    for (const Case& c : cases) {
        frame.editorChecked.clear();
        slabEditor().setTool(c.id);
        EXPECT_TRUE(c.is(slabEditor().getTool().get())) << c.id;
        EXPECT_EQ(frame.editorChecked, c.button ? std::vector<int>{c.button} : std::vector<int>{}) << c.id;
        // These tools all report the same id, so the id cannot tell them apart and the type test
        // above is needed.
        EXPECT_EQ(slabEditor().getTool()->getId(), model_editor::kOtherToolId) << c.id;
        EXPECT_TRUE(dialogs.profileLibraryKinds.empty()) << c.id;
    }
}

TEST_F(SlabEditor, AFloorLiesOnTheHighestJoistItOverlapsElseAtTheSlabLevel)
{
    addJoistProfile();
    const int s = addSlab(2800);
    // Each joist is given as slab, start, end and level. Both of these lie below the slab's own
    // 2800, so the first case also shows that a joist decides the level even when it is lower than
    // the slab.
    mediator().slab->addSlabBeam({s, Point(500, 0), Point(500, 3000), 2500});
    mediator().slab->addSlabBeam({s, Point(1500, 0), Point(1500, 3000), 2560});
    // Crossing only the bottom and the right side of (3000, 0)-(5000, 2000).
    mediator().slab->addSlabBeam({s, Point(4000, -500), Point(5500, 1000), 2600});
    slabEditor().setCurrentSlab(s);
    slabDialogs.floorAnswer = true;

    struct Case {
        Point first, second;
        double level;
    };
    // The first floor crosses the joists at x 500 and 1500 and takes the higher level, 2560. The
    // second meets only the slanting joist, which enters at (4500, 0) and leaves at (5000, 500)
    // with both ends outside, so a test of the end points alone would miss it. The third meets
    // none and falls back to 2800.
    const Case cases[] = {
        {Point(0, 1000), Point(2000, 2000), 2560},
        {Point(3000, 0), Point(5000, 2000), 2600},
        {Point(6000, 3000), Point(7000, 4000), 2800},
    };
    for (const Case& c : cases) {
        slabEditor().setTool(model_editor::kAddTwoPointFloorToolCode);
        clickTool({c.first, c.second});
        // The floors of the earlier cases stay on the slab, so the newest is the last one. The y
        // of its outline points is the height.
        const logic_model::Floor& floor = *slab(s).getFloor(slab(s).getFloorsCount() - 1);
        EXPECT_NEAR(floor.getOutlineRef().front().y(), c.level, 1e-6) << c.first.x;
    }
}

TEST_F(SlabEditor, FloorsOfEitherDrawingGiveOneOutlineAndTheirPresetThickness)
{
    const int s = addSlab(2800);
    slabEditor().setCurrentSlab(s);
    slabDialogs.floorAnswer = true;
    for (const auto& corners : {std::make_pair(Point(1000, 500), Point(3000, 2500)),
                                std::make_pair(Point(3000, 2500), Point(1000, 500))}) {
        // Empties the slab for each drawing direction, so floor 0 is always the one just drawn.
        slab(s).clearFloors();
        slabEditor().setTool(model_editor::kAddTwoPointFloorToolCode);
        clickTool({corners.first, corners.second});
        ASSERT_EQ(slab(s).getFloorsCount(), 1);
        const auto& outline = slab(s).getFloor(0)->getOutlineRef();
        ASSERT_EQ(outline.size(), 4u);
        // Plan (x, y) at level h becomes (y, h, x): the corner (1000, 500) is stored as (500,
        // 2800, 1000). There are no joists here, so the level is the slab's. The order of the
        // corners is part of the check, as later code may start from the first one.
        const Point3 expected[] = {Point3(500, 2800, 1000), Point3(2500, 2800, 1000), Point3(2500, 2800, 3000),
                                   Point3(500, 2800, 3000)};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(outline[i] == expected[i]) << i;
    }
    EXPECT_EQ(slabDialogs.thicknesses.front(), 40.0);

    slabEditor().setTool(model_editor::kAddNPointFloorToolCode);
    // The fourth click repeats the first point and closes the outline, so three corners are stored
    // and not four.
    clickTool({Point(0, 0), Point(2000, 0), Point(2000, 2000), Point(0, 0)});
    EXPECT_EQ(slabDialogs.thicknesses.back(), 20.0);
    ASSERT_EQ(slab(s).getFloorsCount(), 2);
    EXPECT_EQ(slab(s).getFloor(1)->getOutlineRef().size(), 3u);

    // Cancel adds nothing.
    slabDialogs.floorAnswer = false;
    slabEditor().setTool(model_editor::kAddTwoPointFloorToolCode);
    clickTool({Point(0, 0), Point(500, 500)});
    EXPECT_EQ(slab(s).getFloorsCount(), 2);
}

// Joists and floors picked together move, are copied and deleted with the
// slab editor's selection operations.
TEST_F(SlabEditor, PickedJoistsAndFloorsMoveCopyAndDelete)
{
    addJoistProfile();
    const int s = addSlab(2800);
    mediator().slab->addSlabBeam({s, Point(500, 0), Point(500, 3000), 2800});
    slabEditor().setCurrentSlab(s);
    slabDialogs.floorAnswer = true;
    slabEditor().setTool(model_editor::kAddTwoPointFloorToolCode);
    clickTool({Point(0, 1000), Point(2000, 2000)});
    slabEditor().setTool(2);
    // Updates first, since each operation changes the model and the views must match it. Both
    // kinds are gathered into one list, and the returned size lets the caller confirm that
    // everything was picked before it acts.
    const auto pickAll = [] {
        slabEditor().update();
        model_editor::ViewList views;
        slabEditor().getViewsOfKind(model_editor::kSlabBeamKind, views);
        slabEditor().getViewsOfKind(model_editor::kFloorKind, views);
        for (const auto& view : views)
            view->select();
        return views.size();
    };
    // These read the model and not the views, so they show what the operations stored, turned back
    // into plan coordinates.
    const auto joistAt = [&](int i) { return mediator().toPlanPoint(slab(s).getCoverBeam(i)->getStartPoint()); };
    const auto floorAt = [&](int i) { return mediator().toPlanPoint(slab(s).getFloor(i)->getOutlineRef().front()); };

    ASSERT_EQ(pickAll(), 2u);
    // The joist starts at (500, 0) and arrives at (1000, 300). The floor's first corner goes from
    // (0, 1000) to (500, 1300). One call moves both kinds by the same vector.
    slabEditor().moveSelected(math::geometry2D::Vector(500, 300));
    EXPECT_NEAR(joistAt(0).x, 1000, 1e-6);
    EXPECT_NEAR(joistAt(0).y, 300, 1e-6);
    EXPECT_NEAR(floorAt(0).x, 500, 1e-6);
    EXPECT_NEAR(floorAt(0).y, 1300, 1e-6);

    ASSERT_EQ(pickAll(), 2u);
    slabEditor().copySelected(math::geometry2D::Vector(3000, 0));
    // Copies are added after the originals, at index 1. With the shift of 3000 the joist's x goes
    // from 1000 to 4000 and the floor's from 500 to 3500.
    ASSERT_EQ(slab(s).getCoverBeamsCount(), 2);
    ASSERT_EQ(slab(s).getFloorsCount(), 2);
    EXPECT_NEAR(joistAt(1).x, 4000, 1e-6);
    EXPECT_NEAR(floorAt(1).x, 3500, 1e-6);

    ASSERT_EQ(pickAll(), 4u);
    slabEditor().deleteSelected();
    EXPECT_EQ(slab(s).getCoverBeamsCount(), 0);
    EXPECT_EQ(slab(s).getFloorsCount(), 0);
}

TEST_F(SlabEditor, TheAreaDialogShowsTheSlabLevelInWholeMillimetres)
{
    addJoistProfile();
    slabEditor().setCurrentSlab(addSlab(3120.7));
    slabEditor().setTool(model_editor::kFillSlabSquareToolCode);
    clickTool({Point(0, 0), Point(3000, 3000)});
    ASSERT_EQ(slabDialogs.fills.size(), 1u);
    // The dialog splits the level into joist height and bottom level, so only their sum is
    // checked: a joist 200 high gives a bottom of 2920. The fraction is cut off, as 3120.7 shows
    // as 3120, unlike the caption, which rounds.
    EXPECT_EQ(slabDialogs.fills[0].beamHeight + slabDialogs.fills[0].bottomLevel, 3120);
    EXPECT_EQ(slab(0).getCoverBeamsCount(), 0);  // cancelled
}

TEST_F(SlabEditor, TheVisibilityZoneIsOneUndoStep)
{
    const int s = addSlab(2800);
    slabEditor().setCurrentSlab(s);
    // The false turns off the range taken from the beams, so all three values differ from those of
    // a new slab.
    slabDialogs.zone = {1000, 2000, false};
    slabDialogs.zoneAnswer = true;
    slabEditor().editSlabLevels();
    EXPECT_FALSE(mediator().slab->isLevelFromBeams(s));
    EXPECT_EQ(mediator().slab->getLevelFrom(s), 1000);
    EXPECT_EQ(mediator().slab->getLevelTo(s), 2000);
    // One undo has to bring back the flag and the upper level together. If they were stored as
    // separate steps, one of them would keep its new value here.
    mediator().undo();
    EXPECT_TRUE(mediator().slab->isLevelFromBeams(s));
    EXPECT_EQ(mediator().slab->getLevelTo(s), 0);
}

TEST_F(SlabEditor, TheGroupMarkToolNeedsEqualJoistsElseWindowSelectionStays)
{
    addJoistProfile();
    const int s = addSlab(2800);
    // The two joists differ only in length, 4000 against 3000, which is enough for the mark tool
    // to refuse them as a group.
    mediator().slab->addSlabBeam({s, Point(0, 0), Point(0, 4000), 2800});
    mediator().slab->addSlabBeam({s, Point(600, 0), Point(600, 3000), 2800});
    slabEditor().setCurrentSlab(s);
    // The rectangle reaches x 1000 and so takes in both joists, at x 0 and 600. The second one
    // further down ends at x 100 and takes only the first.
    slabEditor().selectInRect(math::Extent(-500, -500, 1000, 4500, 0, 0));
    slabEditor().setTool(model_editor::kSlabBeamsMarkToolCode);
    EXPECT_EQ(slabEditor().getTool()->getId(), model_editor::kSelectRectToolId);

    slabEditor().clearSelection();
    slabEditor().selectInRect(math::Extent(-500, -500, 100, 4500, 0, 0));
    slabEditor().setTool(model_editor::kSlabBeamsMarkToolCode);
    // A single joist is trivially equal to itself, so the tool starts.
    EXPECT_TRUE(boost::dynamic_pointer_cast<model_editor::SlabBeamsMarkTool>(slabEditor().getTool()));
}

TEST_F(SlabEditor, FloorThicknessAndLevelsOfTheSelection)
{
    addJoistProfile();
    const int s = addSlab(2800);
    mediator().slab->addSlabBeam({s, Point(500, 0), Point(500, 3000), 2800});
    slabEditor().setCurrentSlab(s);
    slabDialogs.floorAnswer = true;
    slabEditor().setTool(model_editor::kAddTwoPointFloorToolCode);
    clickTool({Point(0, 1000), Point(2000, 2000)});
    slabEditor().setTool(2);

    slabEditor().editFloors();  // nothing selected
    EXPECT_TRUE(dialogs.floorThicknesses.empty());
    model_editor::ViewList floors;
    slabEditor().getViewsOfKind(model_editor::kFloorKind, floors);
    ASSERT_EQ(floors.size(), 1u);
    // Highlighting the view is enough for the floor edit to treat it as selected.
    floors.front()->setHighlighted();
    // Answers in place of the user: it writes the new thickness through the reference and accepts.
    dialogs.onFloorThickness = [](double& t) {
        t = 55;
        return true;
    };
    slabEditor().editFloors();
    ASSERT_EQ(dialogs.floorThicknesses.size(), 1u);
    // The recorded value is what the dialog opened with, the 40 the floor was drawn with, and not
    // the 55 written by the answer. The floor itself must then have the 55.
    EXPECT_EQ(dialogs.floorThicknesses[0], 40.0);
    EXPECT_EQ(slab(s).getFloor(0)->getThickness(), 55.0);

    model_editor::ViewList joists;
    slabEditor().getViewsOfKind(model_editor::kSlabBeamKind, joists);
    ASSERT_EQ(joists.size(), 1u);
    joists.front()->setHighlighted();
    slabEditor().changeSelectionLevel();
    // Checks only that the highlighted joist leads to one question about its level. No new level
    // is asserted.
    EXPECT_EQ(dialogs.beamLevelRequests.size(), 1u);
}

}  // namespace
