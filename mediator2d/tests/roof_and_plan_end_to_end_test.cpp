// A 6 x 9 m house with a gable roof of trusses, columns, stairs and embedded
// boards, edited only through the mediator with scripted dialogs: after every
// step one undo goes back to the state before it and one redo forward again,
// and the views built then agree with the model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/tests/fake_drawing_report.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/stairs.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/substrate_beam.h"
#include "view2d/framework/view_kind.h"

namespace mediator_test {
namespace {

using Plan = math::geometry2D::Point;
using P3 = math::geometry3D::Point;

// What the steps change, read from the model.
struct ModelState {
    int walls = 0;
    std::size_t columns = 0;
    std::size_t stairs = 0;
    std::size_t boards = 0;
    unsigned bands = 0;
    int roofs = 0;
    int roofPoints = 0;
    // Sum of the heights of all roof points, each rounded to a whole number. It lets a comparison
    // notice a point that moved up or down while the number of points stayed the same.
    long long roofHeights = 0;
    // Every truss name followed by ";", in roof and truss order, so a truss added, removed,
    // renamed or reordered changes the string. It is the field that shows a step which only
    // renumbers.
    std::string trussNames;
    std::size_t drawingDimensions = 0;
    std::size_t drawingLabels = 0;
    // The tuple holds references to this object's fields, so it must not outlive the state.
    // Equality sees only what is listed here: a new field has to be added to the tuple, or step()
    // will not notice changes to it.
    auto tie() const
    {
        return std::tie(walls, columns, stairs, boards, bands, roofs, roofPoints, roofHeights, trussNames,
                        drawingDimensions, drawingLabels);
    }
    bool operator==(const ModelState& o) const { return tie() == o.tie(); }
};

// gtest finds this operator when an EXPECT_EQ on two states fails and prints readable counts
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ModelState& s)
{
    return out << "walls " << s.walls << " columns " << s.columns << " stairs " << s.stairs << " boards " << s.boards
               << " bands " << s.bands << " roofs " << s.roofs << " points " << s.roofPoints << " trusses [" << s.trussNames << "] dims "
               << s.drawingDimensions << " labels " << s.drawingLabels;
}

class RoofAndPlanEndToEnd : public MediatorFixture {
protected:
    // Builds the snapshot from the live model on each call and keeps no pointers into it, so a
    // state taken before an edit can still be compared after undo and redo.
    ModelState state()
    {
        ModelState s;
        s.walls = house().getWallsCount();
        s.columns = house().getColumns().size();
        s.stairs = house().getStairsList().size();
        s.boards = house().getSubstrateBeams().size();
        s.bands = house().getBasement().getBandsCount();
        s.roofs = house().getRoofsCount();
        for (int r = 0; r < house().getRoofsCount(); ++r) {
            s.roofPoints += house().getRoof(r)->getPointCount();
            // Rounding keeps tiny floating-point differences from making two equal roofs compare
            // unequal: a height of 2598.08 counts as 2598.
            for (int p = 0; p < house().getRoof(r)->getPointCount(); ++p)
                s.roofHeights += std::llround(house().getRoof(r)->getWorldPoint(p).y());
            for (const logic_model::Truss* truss : house().getRoof(r)->getTrusses())
                s.trussNames += truss->getName() + ";";
        }
        // With no active report, or one of another type, the cast gives null and both drawing
        // counts stay 0, as they do in the building steps.
        if (auto* drawing = dynamic_cast<FakeDrawing*>(project().getReportsCollection()->getActiveReport())) {
            s.drawingDimensions = drawing->dimensions.size();
            s.drawingLabels = drawing->labels.size();
        }
        return s;
    }

    static std::size_t countKind(const model_editor::ViewList& views, int kind)
    {
        std::size_t n = 0;
        for (const auto& view : views)
            n += view->getKind() == kind ? 1 : 0;
        return n;
    }

    // The roof plan shows every truss of the roof, the floor plan every
    // stairs, the board views every board.
    void expectViewsMatchModel(const std::string& step)
    {
        SCOPED_TRACE(step);
        // There is no roof before the roof step or after its undo, so index 0 may only be asked
        // for under this check.
        if (house().getRoofsCount() > 0) {
            model_editor::ViewList roofPlan;
            mediator().roof->makeRoofPlanViews(0, roofPlan);
            EXPECT_EQ(countKind(roofPlan, model_editor::kTrussKind), house().getRoof(0)->getTrusses().size());
            EXPECT_EQ(countKind(roofPlan, model_editor::kRoofPointKind),
                      static_cast<std::size_t>(house().getRoof(0)->getPointCount()));
        }
        model_editor::ViewList floor;
        walls().makeFloorViews(0, 14, floor);
        EXPECT_EQ(countKind(floor, model_editor::kStairsPlanKind), house().getStairsList().size());
        model_editor::ViewList boards;
        mediator().basement->makeSubstrateBeamViews(boards);
        // The whole list is compared without a kind filter, so one view too many of any kind fails
        // here as well.
        EXPECT_EQ(boards.size(), house().getSubstrateBeams().size());
    }

    // Runs the step; one undo restores the state before it, one redo the
    // state after it, and the views agree with the model each time.
    void step(const std::string& name, const std::function<void()>& edit)
    {
        SCOPED_TRACE(name);
        // Starting from an empty history is what makes the canUndo() check after the single undo
        // meaningful: anything still undoable then must come from this edit, not from an earlier
        // step.
        mediator().clearHistory();
        const ModelState before = state();
        edit();
        const ModelState after = state();
        // An edit that did nothing would pass the undo and redo comparisons trivially, so it is
        // reported by itself.
        EXPECT_FALSE(after == before) << "the step changed nothing";
        expectViewsMatchModel(name + ", done");
        // A failed ASSERT leaves only this function, so the test goes on with its next step.
        ASSERT_TRUE(mediator().canUndo());
        mediator().undo();
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(mediator().canUndo()) << "more than one undo step";
        expectViewsMatchModel(name + ", undone");
        // Redo also leaves the model in its edited state, which the next step builds on; the order
        // of the steps in the test therefore matters.
        mediator().redo();
        EXPECT_EQ(state(), after);
        expectViewsMatchModel(name + ", redone");
    }
};

TEST_F(RoofAndPlanEndToEnd, EveryStepIsOneUndoStepAndViewsFollow)
{
    // The profiles are added outside any step, and the first step clears the history, so undoing
    // the walls does not take them away.
    addWallProfile();
    {
        logic_model::Profile rafters;
        rafters.setKind(logic_model::Profile::kRafters);
        rafters.setSection(logic_model::BeamProfile(50, 150, 150, 0.0, "Стропило", "Ст"));
        house().getProfileLibrary()->addProfile(rafters);
        logic_model::Profile columns;
        columns.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(columns);
    }
    View2D::RoofMediator& roofs = *mediator().roof;
    View2D::PlanMediator& plan = *mediator().plan;

    step("walls", [&] { walls().addWallRect(View2D::WallRect{0, 6000, 0, 9000, 0, 14}); });
    step("bands", [&] { mediator().basement->addBandRect({0, 6000, 0, 9000}); });
    step("roof", [&] { roofs.addRoof("Крыша", 2500); });
    step("gable", [&] {
        // The ridge along plan x at plan y 4500, 30 degrees each side.
        const double h = 4500 * std::tan(30 * math::pi / 180.0);
        // Model points put plan y in x, the height in y and plan x in z. Points 0 to 3 are the
        // eaves corners, 4 and 5 the ridge ends, with h = 4500 * tan 30° = about 2598. Edges 0-1
        // and 2-3 are the eaves, 4-5 is the ridge and the other four are the gable slopes.
        roofs.setRoofContour(0, {P3(0, 0, 0), P3(0, 0, 6000), P3(9000, 0, 6000), P3(9000, 0, 0), P3(4500, h, 0),
                                 P3(4500, h, 6000)},
                             {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 5), logic_model::RoofEdge(5, 2),
                              logic_model::RoofEdge(2, 3), logic_model::RoofEdge(3, 4), logic_model::RoofEdge(4, 0),
                              logic_model::RoofEdge(4, 5)});
    });
    step("truss fill", [&] {
        View2D::TrussFillRequest fill;
        // Edge 0 joins points 0 and 1, the eaves 6000 long at plan y 0.
        fill.edge = 0;
        for (unsigned s = 0; s < house().getRoof(0)->getSurfaceCount(); ++s)
            fill.surfaces.push_back(static_cast<int>(s));
        fill.step = 1000;
        roofs.fillTrussesPerpendicular(0, fill);
    });
    // At least three trusses are needed, so that deleting one still leaves some for the later
    // steps, which take front(). Unlike the one in step(), this ASSERT ends the test.
    ASSERT_GT(house().getRoof(0)->getTrusses().size(), 2u);
    step("truss deleted", [&] { roofs.deleteTrusses({house().getRoof(0)->getTrusses().front()}); });
    // Point 4 is the ridge end at plan x 0. Raising it by 300 keeps the point count, so the change
    // shows in the summed heights.
    step("roof point moved", [&] {
        roofs.setRoofPoint(0, 4, roofs.getRoofPoint(0, 4) + math::geometry3D::Vector(0, 300, 0));
    });
    step("roof point deleted", [&] { roofs.deleteRoofPoints(0, {5}); });
    step("column", [&] { plan.addColumn({Plan(3000, 4500), 0.0, 2500.0}); });
    step("column copied", [&] { plan.copyColumns({&house().getColumns().front()}, math::geometry2D::Vector(0, 1000)); });
    // The stairs go straight into the house, so the lambda opens its own update bracket; it closes
    // when the lambda returns, before step() reads the new state.
    step("stairs", [&] {
        logic_model::Stairs stairs;
        stairs.extentZ = stairs.extentX = 3000;
        stairs.height = 2500;
        stairs.width = 900;
        stairs.stepCount = 14;
        // Called once the extents, height, width and step count are set, since it derives the
        // remaining values from them.
        stairs.updateDerivedParams();
        stairs.setPosition(Plan(1000, 1000), 0);
        logic_model::HouseUpdateGuard bracket;
        house().addStairs(stairs);
    });
    step("stairs copied", [&] {
        plan.copyStairs({&house().getStairsList().front()}, math::geometry2D::Vector(2000, 0));
    });
    step("boards", [&] { plan.placeEmbeddedBoards(); });
    // A truss that lost its number gets it back from the pass.
    house().getRoof(0)->getTrusses().front()->setName("");
    // The name was cleared outside the step, so the state before already holds an empty name, and
    // undo must bring that back rather than the old number.
    step("mark pass", [&] { plan.runMarkPass([] {}); });

    // The report editor annotates a drawing; its steps are the reports' own.
    project().getReportsCollection()->addReport(new FakeDrawing());
    // state() reads the active report, so the drawing has to be active before the first annotation
    // step takes its snapshot.
    project().getReportsCollection()->setActiveReportIndex(0);
    editorKind.kind = logic_model::ReportEditor;
    // Left unscripted, the fake answers Cancel; this accepts the request just as it was received.
    dialogs.onTextLabel = [](View2D::TextLabelRequest&) { return true; };
    step("dimension chain", [&] {
        mediator().annotations->addDimensionChain({Plan(0, 0), Plan(0, 4500), Plan(0, 9000), Plan(-800, 4000)});
    });
    step("area label", [&] {
        mediator().annotations->addAreaLabel({Plan(0, 0), Plan(6000, 0), Plan(6000, 9000), Plan(0, 9000)});
    });
}

}  // namespace
}  // namespace mediator_test
