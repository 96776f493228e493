/*
 * Exercises SlabMediator on a real model house supplied by the fixture, with dialogs and the
 * editor selection replaced by objects the tests fill in. Plan coordinates go in, and the
 * resulting joists, floors and groups are read back from the model. Many tests clear the history,
 * make one edit, undo it and expect nothing more to undo, which shows that the edit was exactly
 * one step. Laying joists depends on the profile that SetUp adds.
 */
#include <cmath>
#include <typeinfo>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/core/slab_beams_group.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cover_beam.h"
#include "view2d/elements/slabs/floor_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"
#include "view2d/framework/view_kind.h"

namespace {

using math::geometry2D::Point;
using View2D::SlabFillParams;
using View2D::SlabMediator;

// Adds a 50 by 200 joist profile to the fixture's house. The expected numbers below rest on that
// size: a top at 2800 means an underside at 2600, and a fill stops stepping 50 before the far
// edge.
class SlabMediatorTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // The base class must run first, because the profile goes into the library of the house it
        // prepares.
        MediatorFixture::SetUp();
        logic_model::Profile joist;
        joist.setKind(logic_model::Profile::kFloorBeams);
        joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
        house().getProfileLibrary()->addProfile(joist);
    }
    SlabMediator& part() { return *mediator().slab; }
    logic_model::Slab& slab(int i) { return *house().getSlab(i); }
    int addSlab(double level) { return part().addSlab({level, "Перекрытие"}); }
    // Keeps the order of the slab's joist list, so comparing with it checks the laying order as
    // well as the positions.
    std::vector<Point> beamStarts(int i)
    {
        std::vector<Point> out;
        for (auto& beam : slab(i).getCoverBeams())
            out.push_back(mediator().toPlanPoint(beam.getStartPoint()));
        return out;
    }
    SlabFillParams fill() const
    {
        // The defaults stay for the rest: vertical, from the first edge, no offsets, step 500. The
        // two overhangs differ so that swapped ends would show.
        SlabFillParams f;
        f.overhangStart = 100;
        f.overhangEnd = 50;
        f.topLevel = 2800;
        return f;
    }
};

TEST_F(SlabMediatorTest, NeighboursAndInvalidIndicesAnswerTheirFixedValues)
{
    addSlab(0);
    addSlab(2800);
    EXPECT_FALSE(part().hasPrevSlab(0));
    EXPECT_TRUE(part().hasNextSlab(0));
    EXPECT_TRUE(part().hasPrevSlab(1));
    EXPECT_FALSE(part().hasNextSlab(1));
    // One index below the range and one just past the two slabs.
    for (int bad : {-1, 2}) {
        EXPECT_FALSE(part().isValidSlab(bad));
        EXPECT_EQ(part().getSlabLevel(bad), -1.0);
        EXPECT_TRUE(part().isLevelFromBeams(bad));
        EXPECT_EQ(part().getLevelFrom(bad), -1.0);
        EXPECT_EQ(part().getLevelTo(bad), -1.0);
        EXPECT_EQ(part().computeLevelFrom(bad), -1.0);
        EXPECT_EQ(part().computeLevelTo(bad), -1.0);
        // Adding the slabs may itself be undoable, so the history is emptied to let canUndo speak
        // only for the three edits that follow.
        mediator().clearHistory();
        part().setSlabLevel(bad, 500);
        part().deleteSlab(bad);
        // The list is not empty, so it is the index check that has to stop this call before the
        // null floor is touched.
        part().deleteFloors(bad, {nullptr});
        EXPECT_FALSE(mediator().canUndo());
    }
    EXPECT_EQ(house().getSlabsCount(), 2);
}

TEST_F(SlabMediatorTest, VerticalFillLaysEveryStepAndTheFarEdgeInOneUndoStep)
{
    const int s = addSlab(2800);
    mediator().clearHistory();
    part().fillSlabSquare(s, Point(0, 0), Point(3000, 4000), fill());
    const std::vector<Point> starts = beamStarts(s);
    // Stepping runs while x < 2950, giving six joists from 0 to 2500; the far edge adds the
    // seventh at 3000.
    ASSERT_EQ(starts.size(), 7u);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i].x, 500.0 * i, 1e-6);
        // The start overhang moves the start from y 0 to -100; the end overhang takes the other
        // end from 4000 to 4050.
        EXPECT_NEAR(starts[i].y, -100, 1e-6);
    }
    const auto& first = slab(s).getCoverBeams().front();
    EXPECT_NEAR(mediator().toPlanPoint(first.getEndPoint()).y, 4050, 1e-6);
    // Laid on 2600, the joist's axis runs half its height above.
    EXPECT_NEAR(first.getStartPoint().y() - 100, 2600, 1e-6);
    EXPECT_NEAR(first.getTopLevel(), 2800, 1e-6);
    mediator().undo();
    EXPECT_EQ(slab(s).getCoverBeamsCount(), 0);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(SlabMediatorTest, FillPositionsTable)
{
    // The first area is 40 wide, less than a joist, so only the far edge gets one. In the second,
    // 10.7 is cut to 10, and 3010 would pass the limit of 2950, so 3000 closes the row. The third
    // is horizontal and runs from the upper edge down.
    struct Case {
        Point p1, p2;
        bool vertical;
        std::vector<double> positions;
    } cases[] = {
        {{0, 0}, {40, 4000}, true, {40}},
        {{10.7, 0}, {3000, 4000}, true, {10, 510, 1010, 1510, 2010, 2510, 3000}},
        {{0, 0}, {3000, 4000}, false, {4000, 3500, 3000, 2500, 2000, 1500, 1000, 500, 0}},
    };
    for (const Case& c : cases) {
        // Each case starts with a new project, so SetUp runs again to give its house the joist
        // profile.
        project().newProject();
        SetUp();
        const int s = addSlab(2800);
        SlabFillParams f = fill();
        f.vertical = c.vertical;
        part().fillSlabSquare(s, c.p1, c.p2, f);
        const std::vector<Point> starts = beamStarts(s);
        ASSERT_EQ(starts.size(), c.positions.size());
        // Compares the coordinate across the joists; the other one carries the overhang.
        for (size_t i = 0; i < starts.size(); ++i)
            EXPECT_NEAR(c.vertical ? starts[i].x : starts[i].y, c.positions[i], 1e-6) << i;
    }
}

TEST_F(SlabMediatorTest, ABadStepOrLevelLaysNothingAndLeavesNoStep)
{
    const int s = addSlab(2800);
    // Zero would stand still and -500 would walk away from the far edge; both must be refused
    // before an undo step is opened.
    for (int step : {0, -500}) {
        SlabFillParams f = fill();
        f.step = step;
        mediator().clearHistory();
        part().fillSlabSquare(s, Point(0, 0), Point(3000, 4000), f);
        EXPECT_FALSE(mediator().canUndo());
    }
    // A fresh record with a valid step, so the level alone is the reason for refusal.
    SlabFillParams f = fill();
    f.topLevel = NAN;
    part().fillSlabSquare(s, Point(0, 0), Point(3000, 4000), f);
    EXPECT_EQ(slab(s).getCoverBeamsCount(), 0);
}

TEST_F(SlabMediatorTest, GroupMarksTakeTheAbbreviationAndPartNumber)
{
    const int s = addSlab(2800);
    part().fillSlabSquare(s, Point(0, 0), Point(3000, 4000), fill());
    part().addBeamsGroup({s, {0, 1}, math::Extent(), false, math::geometry3D::Point(), "x"});
    // Adding a group does not refresh its mark, hence the explicit call.
    part().updateBeamGroupMarks();
    const int n = house().getSlabBeamPartNumber(slab(s).getCoverBeam(0));
    ASSERT_GT(n, 0);
    // The text "x" given above is replaced by the abbreviation from the profile in SetUp, followed
    // by the part number of joist 0, the first in the group.
    EXPECT_EQ(slab(s).getBeamsGroup(0)->getText(), "БП" + std::to_string(n));
}

TEST_F(SlabMediatorTest, TurningAboutItsOwnCentreKeepsTheCentre)
{
    const int s = addSlab(2800);
    part().addSlabBeam({s, Point(0, 0), Point(0, 4000), 2800});
    auto* beam = slab(s).getCoverBeam(0);
    part().rotateSelection({beam}, {}, Point(0, 2000), 90);
    const Point a = mediator().toPlanPoint(beam->getStartPoint()), b = mediator().toPlanPoint(beam->getEndPoint());
    // The ends move to x -2000 and 2000 on y 2000, so their middle stays at (0, 2000). The
    // absolute difference below accepts either direction of turning.
    EXPECT_NEAR((a.x + b.x) / 2, 0, 1e-6);
    EXPECT_NEAR((a.y + b.y) / 2, 2000, 1e-6);
    EXPECT_NEAR(std::fabs(a.x - b.x), 4000, 1e-6);
}

TEST_F(SlabMediatorTest, LevelDialogShowsTheCommonLevelAndSetsItInOneStep)
{
    const int s = addSlab(2800);
    part().addSlabBeam({s, Point(0, 0), Point(0, 4000), 2600});
    part().addSlabBeam({s, Point(500, 0), Point(500, 4000), 2600});
    model_editor::ViewList views;
    // The views must point at the slab's own joists, hence the reference; a copy would be changed
    // instead of the model.
    for (auto& beam : slab(s).getCoverBeams())
        views.push_back(boost::make_shared<View2D::SlabBeamView>(&beam, true));
    // Changes only fromBase, the one field the mediator reads back after OK.
    dialogs.onBeamLevel = [](View2D::BeamLevelRequest& r) {
        r.fromBase = 2700;
        return true;
    };
    mediator().clearHistory();
    part().setLevelOfSelection(views, {}, s);
    ASSERT_EQ(dialogs.beamLevelRequests.size(), 1u);
    // The slab is at 2800 and both joists have their tops at 2600, so the dialog is offered 2600
    // and an offset of -200.
    EXPECT_DOUBLE_EQ(dialogs.beamLevelRequests[0].slabLevel, 2800);
    EXPECT_DOUBLE_EQ(dialogs.beamLevelRequests[0].fromSlab, -200);
    EXPECT_DOUBLE_EQ(dialogs.beamLevelRequests[0].fromBase, 2600);
    for (auto& beam : slab(s).getCoverBeams())
        EXPECT_NEAR(beam.getTopLevel(), 2700, 1e-6);
    mediator().undo();
    for (auto& beam : slab(s).getCoverBeams())
        EXPECT_NEAR(beam.getTopLevel(), 2600, 1e-6);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(SlabMediatorTest, ANewProfileOnTheSelectedJoistsIsOneUndoStep)
{
    const int s = addSlab(2800);
    part().addSlabBeam({s, Point(0, 0), Point(0, 4000), 2800});
    part().addSlabBeam({s, Point(500, 0), Point(500, 4000), 2800});
    logic_model::Profile deeper;
    deeper.setKind(logic_model::Profile::kFloorBeams);
    deeper.setSection(logic_model::BeamProfile(60, 250, 250, 0, "Балка 60x250", "БП"));
    logic_model::Profile* profile = house().getProfileLibrary()->addProfile(deeper);
    // The method takes no list but asks the editor manager, so the joists are put into the
    // selection under the kind it asks for.
    for (auto& beam : slab(s).getCoverBeams())
        editors.selected[model_editor::kSlabBeamKind].push_back(
            boost::make_shared<View2D::SlabBeamView>(&beam, true));
    mediator().clearHistory();
    part().setProfileOfSelectedBeams(profile);
    for (auto& beam : slab(s).getCoverBeams())
        EXPECT_DOUBLE_EQ(beam.getBeamProfile()->getRowHeight(), 250);
    // The selected views hold pointers to joists, so they are dropped before undo restores the
    // model.
    editors.selected.clear();
    mediator().undo();
    for (auto& beam : slab(s).getCoverBeams())
        EXPECT_DOUBLE_EQ(beam.getBeamProfile()->getRowHeight(), 200);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(SlabMediatorTest, GroupDeletionIsOneUndoStep)
{
    const int s = addSlab(2800);
    part().fillSlabSquare(s, Point(0, 0), Point(3000, 4000), fill());
    part().addBeamsGroup({s, {0, 1}, math::Extent(), false, math::geometry3D::Point(), "x"});
    // Forgets the fill and the new group, so the single undo below can only bring back the
    // deletion.
    mediator().clearHistory();
    part().deleteBeamsGroups(s, {slab(s).getBeamsGroup(0)});
    EXPECT_EQ(slab(s).getBeamsGroupsCount(), 0);
    mediator().undo();
    EXPECT_EQ(slab(s).getBeamsGroupsCount(), 1);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(SlabMediatorTest, PlanViewsComeJoistsFloorsGroupsAndMarkForeignJoists)
{
    model_editor::ViewList views;
    // An invalid slab must add no views at all.
    part().makeViews(-1, views);
    EXPECT_TRUE(views.empty());
    const int lower = addSlab(0);
    const int upper = addSlab(2800);
    part().addSlabBeam({upper, Point(0, 0), Point(0, 4000), 2800});
    logic_model::Floor floor;
    floor.setOutline({mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(0, 3000)),
                      mediator().toModelPoint(Point(4000, 3000)), mediator().toModelPoint(Point(4000, 0))});
    floor.setThickness(50);
    part().addFloor(upper, floor);
    part().addBeamsGroup({upper, {0}, math::Extent(), false, math::geometry3D::Point(), "x"});
    part().makeViews(upper, views);
    ASSERT_GE(views.size(), 2u);
    EXPECT_EQ(typeid(*views.front()), typeid(View2D::SlabBeamView));
    EXPECT_EQ(typeid(*views.back()), typeid(View2D::SlabGroupView));

    // The lower slab's zone reaches up to the upper slab's joist.
    part().setLevelFromBeams(lower, false);
    // The joist reaches from 2600 to 2800, so the zone from 2650 to 2900 only overlaps it. These
    // limits count because the lower slab no longer takes its zone from its joists.
    part().setLevelFrom(lower, 2650);
    part().setLevelTo(lower, 2900);
    views.clear();
    part().makeBeamViews(lower, views);
    ASSERT_EQ(views.size(), 1u);
    // The joist belongs to the upper slab, so the lower slab's plan shows it disabled.
    EXPECT_FALSE(views.front()->isEnabled());
}

TEST_F(SlabMediatorTest, FloorQuantities)
{
    // A house without slabs sums to zero.
    EXPECT_EQ(part().getAllFloorsArea(), 0.0);
    EXPECT_EQ(part().getAllFloorsVolume(), 0.0);
    const int s = addSlab(0);
    logic_model::Floor floor;
    floor.setOutline({mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(0, 3000)),
                      mediator().toModelPoint(Point(4000, 3000)), mediator().toModelPoint(Point(4000, 0))});
    floor.setThickness(50);
    slab(s).addFloor(floor);
    ASSERT_EQ(slab(s).getFloorsCount(), 1);
    // 4000 by 3000 is 1.2e7 mm², and a thickness of 50 makes 6e8 mm³.
    EXPECT_NEAR(part().getFloorsArea(s), 1.2e7, 1e-3);
    EXPECT_NEAR(part().getFloorsVolume(s), 6e8, 1e-1);
    EXPECT_NEAR(part().getAllFloorsVolume(), 6e8, 1e-1);
}

TEST_F(SlabMediatorTest, JoistsOfOneRoundedLengthCountAsOneRecord)
{
    const int s = addSlab(2800);
    // 3000.4 and 2999.6 both round to 3000, so the two joists share one record with a count of 2.
    part().addSlabBeam({s, Point(0, 0), Point(0, 3000.4), 2800});
    part().addSlabBeam({s, Point(500, 0), Point(500, 2999.6), 2800});
    std::list<View2D::CoverBeamRecord> records;
    part().fillCoveringsTable(s, records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().count, 2);
}

}  // namespace
