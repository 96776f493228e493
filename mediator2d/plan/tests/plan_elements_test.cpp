// Columns and stairs of the floor plan through the facade: dialogs, moves,
// copies, turns and mirroring, one undo step each.
#include <gtest/gtest.h>

#include <cmath>

#include <boost/make_shared.hpp>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/stairs.h"
#include "model/walls/column.h"
#include "view2d/elements/stairs/stairs_plan_view.h"
#include "view2d/elements/wall_view.h"

namespace {

using math::geometry2D::Vector;
using Plan = math::geometry2D::Point;
using mediator_test::Point;

// Every helper that adds an element clears the history afterwards, so that an undo step found
// later can only come from the command under test.
class PlanElements : public mediator_test::MediatorFixture {
protected:
    View2D::PlanMediator& plan() { return *mediator().plan; }
    logic_model::Column* addColumn(const Point& base, double height = 2500)
    {
        // The house refuses a column without an active column profile. One is added only when
        // missing, so further columns in the same house share it.
        if (!house().getProfileLibrary()->getActiveProfile(logic_model::Profile::kColumns)) {
            logic_model::Profile profile;
            profile.setKind(logic_model::Profile::kColumns);
            house().getProfileLibrary()->addProfile(profile);
        }
        house().addColumn(base, height);
        mediator().clearHistory();
        // The newest column is the last one, and the pointer leads into the house's own list, so
        // tests see changes on it directly.
        return &house().getColumns().back();
    }
    logic_model::Stairs* addStairs()
    {
        logic_model::Stairs stairs;
        stairs.extentZ = 3000;
        stairs.extentX = 3000;
        stairs.height = 2500;
        stairs.width = 1000;
        stairs.stepCount = 15;
        stairs.landingStep = 7;
        // A fraction on purpose: the stairs dialog works with whole thicknesses, and the dialog
        // test checks what becomes of the 0.7.
        stairs.stepThickness = 45.7;
        // Has to follow the plain fields above, since the derived values are worked out from them.
        stairs.updateDerivedParams();
        stairs.setPosition(Plan(500, 500), 0);
        {
            // The house's addStairs is called inside a bracket here, as PlanMediator does it. The
            // inner block ends the bracket before the history is cleared; otherwise the step would
            // still be open at that point.
            logic_model::HouseUpdateGuard bracket;
            house().addStairs(stairs);
        }
        mediator().clearHistory();
        return &house().getStairsList().back();
    }
    model_editor::ViewList stairsViews(logic_model::Stairs* stairs)
    {
        return {boost::make_shared<View2D::StairsPlanView>(stairs)};
    }
    // Exactly one undo step was taken, and undo goes back over it.
    void expectOneStep()
    {
        // Without a step to undo, the helper stops here. After it has run, tests look elements up
        // in the house again, because undo has put back an earlier state.
        ASSERT_TRUE(mediator().canUndo());
        mediator().undo();
        EXPECT_FALSE(mediator().canUndo());
    }
};

TEST_F(PlanElements, ColumnsMoveByThePlanVectorAsModelVector)
{
    logic_model::Column* column = addColumn(Point(1000, 0, 2000));
    plan().moveColumns({}, Vector(100, 50));
    EXPECT_FALSE(mediator().canUndo());
    // Plan u goes to model z and plan v to model x: 1000 + 50 and 2000 + 100.
    plan().moveColumns({column}, Vector(100, 50));
    EXPECT_EQ(column->getStartPoint(), Point(1050, 0, 2100));
    expectOneStep();
}

TEST_F(PlanElements, TurningColumnsAddsOnlyWholeDegreesToTheirOwnRotation)
{
    struct Case {
        double angle;
        int rotation;
    };
    // Half a degree shows that the position moves even when the own rotation gains nothing; 30.7
    // shows that the fraction is cut off, not rounded up to 31.
    for (const Case& c : {Case{0.5, 0}, Case{30.7, 30}}) {
        // Each case starts from a fresh project, so the first turn cannot affect the second; the
        // profiles have to be added again for it.
        project().newProject();
        addWallProfile();
        logic_model::Column* column = addColumn(Point(1000, 0, 0));
        const int before = column->getRotation();
        plan().rotateColumns({column}, Plan(0, 0), c.angle);
        EXPECT_EQ(column->getRotation() - before, c.rotation) << c.angle;
        EXPECT_NE(column->getStartPoint(), Point(1000, 0, 0)) << c.angle;
        // A turn about the origin must keep the distance to it, here 1000, whatever the angle.
        EXPECT_NEAR(std::hypot(column->getStartPoint().x(), column->getStartPoint().z()), 1000.0, 1e-6);
    }
}

TEST_F(PlanElements, CopiedAndDeletedColumnsTakeOneStepEach)
{
    logic_model::Column* column = addColumn(Point(0, 0, 0));
    // The plan shift (1000, 0) runs along u, so the copy stands at model z = 1000.
    plan().copyColumns({column}, Vector(1000, 0));
    ASSERT_EQ(house().getColumns().size(), 2u);
    EXPECT_EQ(house().getColumns().back().getStartPoint(), Point(0, 0, 1000));
    expectOneStep();
    plan().deleteColumns({});
    EXPECT_FALSE(mediator().canUndo());
    // The undo above took the copy away again, so this deletes the only column left.
    plan().deleteColumns({&house().getColumns().front()});
    EXPECT_TRUE(house().getColumns().empty());
}

TEST_F(PlanElements, EditingAColumnPlacesItAsEnteredOnOk)
{
    logic_model::Column* column = addColumn(Point(1000, 0, 2000), 2500);
    plan().editColumn(column);  // cancelled
    ASSERT_EQ(dialogs.columnRequests.size(), 1u);
    // The dialog is shown plan coordinates: model (1000, 0, 2000) appears as (2000, 1000).
    EXPECT_EQ(dialogs.columnRequests[0].position, Plan(2000, 1000));
    EXPECT_NEAR(dialogs.columnRequests[0].length, 2500.0, 1e-6);
    EXPECT_FALSE(mediator().canUndo());

    // The handler plays the user: it changes the request in place, and returning true stands for
    // OK.
    dialogs.onColumn = [](View2D::ColumnDialogRequest& request) {
        request.position = Plan(3000, 500);
        request.level = 200;
        request.length = 1800;
        return true;
    };
    plan().editColumn(column);
    // The entered position is swapped back to model axes, with the level as height: plan (3000,
    // 500) at 200 becomes (500, 200, 3000).
    EXPECT_EQ(column->getStartPoint(), Point(500, 200, 3000));
    EXPECT_NEAR(column->getLength(), 1800.0, 1e-6);
    expectOneStep();
}

TEST_F(PlanElements, StairsDialogOnlyForAStairsViewFirstAndOneStepOnOk)
{
    logic_model::Stairs* stairs = addStairs();
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 3000));
    mediator().clearHistory();
    // The stairs are in the list too, but second. Only the first view decides, so no dialog may
    // open.
    model_editor::ViewList wallFirst{boost::make_shared<View2D::WallView>(wall, 0, 0)};
    wallFirst.push_back(stairsViews(stairs).front());
    walls().editStairs(wallFirst);
    EXPECT_TRUE(dialogs.stairsRequests.empty());

    walls().editStairs(stairsViews(stairs));  // cancelled
    ASSERT_EQ(dialogs.stairsRequests.size(), 1u);
    // The stairs hold 45.7 and the dialog gets 45, the fraction cut off.
    EXPECT_EQ(dialogs.stairsRequests[0].stepThickness, 45);
    EXPECT_EQ(dialogs.stairsRequests[0].stepCount, 15);
    EXPECT_EQ(stairs->stepCount, 15);
    EXPECT_FALSE(mediator().canUndo());

    // Values the stairs refuse (no step) change nothing.
    dialogs.onStairs = [](View2D::StairsDialogRequest& request) {
        request.stepCount = 0;
        return true;
    };
    walls().editStairs(stairsViews(stairs));
    EXPECT_EQ(stairs->stepCount, 15);
    EXPECT_FALSE(mediator().canUndo());

    dialogs.onStairs = [](View2D::StairsDialogRequest& request) {
        request.stepCount = 12;
        request.height = 2400;
        request.level = 300;
        request.mirrored = true;
        return true;
    };
    // Taken before the edit, since new step count and height must also lead to a newly computed
    // rise.
    const double rise = stairs->getStepRise();
    walls().editStairs(stairsViews(stairs));
    EXPECT_EQ(stairs->stepCount, 12);
    // The handler left the thickness alone, yet the whole number from the dialog replaces the 45.7
    // once OK is given.
    EXPECT_EQ(stairs->stepThickness, 45.0);
    EXPECT_EQ(stairs->getElevation(), 300);
    EXPECT_TRUE(stairs->isMirrored());
    EXPECT_NE(stairs->getStepRise(), rise);
    // The cancelled and the refused edit before this one must not have refreshed the editors, so a
    // single update is expected in total.
    EXPECT_EQ(editors.count("update"), 1);
    ASSERT_TRUE(mediator().canUndo());
    mediator().undo();
    EXPECT_EQ(house().getStairsList().back().stepCount, 15);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(PlanElements, MirroringTouchesStairsViewsOnly)
{
    logic_model::Stairs* stairs = addStairs();
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 3000));
    mediator().clearHistory();
    walls().mirrorStairs({boost::make_shared<View2D::WallView>(wall, 0, 0)});
    EXPECT_FALSE(mediator().canUndo());
    walls().mirrorStairs(stairsViews(stairs));
    EXPECT_TRUE(stairs->isMirrored());
    expectOneStep();
}

// The steps build on each other: (500, 500) moves to (600, 550), its copy goes to (1600, 550), and
// the original then turns to (-550, 600).
TEST_F(PlanElements, StairsMoveCopyAndTurn)
{
    logic_model::Stairs* stairs = addStairs();
    plan().moveStairs({stairs}, Vector(100, 50));
    EXPECT_EQ(stairs->getPosition(), Plan(600, 550));
    plan().copyStairs({stairs}, Vector(1000, 0));
    ASSERT_EQ(house().getStairsList().size(), 2u);
    EXPECT_EQ(house().getStairsList().back().getPosition(), Plan(1600, 550));
    const int rotation = stairs->getRotation();
    plan().rotateStairs({stairs}, Plan(0, 0), 90);
    EXPECT_EQ(stairs->getRotation(), rotation + 90);
    EXPECT_EQ(stairs->getPosition(), Plan(-550, 600));
    // The commands above left undo steps behind; they have to go before the calls with empty lists
    // can be shown to add none.
    mediator().clearHistory();
    plan().moveStairs({}, Vector(1, 1));
    plan().deleteStairs({});
    EXPECT_FALSE(mediator().canUndo());
    plan().deleteStairs({stairs});
    // The original is deleted and its copy stays, so the two are independent of each other in the
    // house.
    EXPECT_EQ(house().getStairsList().size(), 1u);
}

}  // namespace
