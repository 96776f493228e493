/*
 * Drives the project's undo history through edits made inside update brackets and reads the result
 * back from the model. A bracket on the house stands for one user action, and the house's x
 * coordinate tells which state is current. The editor kind set on the fixture decides which of the
 * two histories, house or reports, an action goes to.
 */
#include <gtest/gtest.h>

#include "model/core/update_guard.h"
#include "model_test_support.h"

using logic_model::HouseUpdateGuard;
using logic_model::UpdateGuard;
using math::geometry3D::translation;
using model_test::ValueReport;

namespace {

class Undo : public model_test::ProjectFixture {
protected:
    // One user action: the house moves to x = step.
    void act(int step)
    {
        HouseUpdateGuard guard;
        house().setTransform(translation(step, 0.0, 0.0));
    }
    // Points are multiplied from the left as rows, so the translation sits in the fourth row and
    // m[3][0] is x.
    double houseX() const { return house().getTransform().m[3][0]; }

    // Undoes until nothing is left; returns the number of steps.
    int undoAll()
    {
        int steps = 0;
        while (project().canUndo()) {
            project().undo();
            ++steps;
        }
        return steps;
    }
};

}  // namespace

TEST_F(Undo, SixteenPlanActionsLeaveFifteenSteps)
{
    for (int step = 1; step <= 16; ++step)
        act(step);
    // The second to sixteenth actions start from x = 1 to 15, so the fifteenth undo lands on x =
    // 1.
    EXPECT_EQ(undoAll(), 15);
    EXPECT_EQ(houseX(), 1.0);  // the state before the first action is gone
}

TEST_F(Undo, UndoRestoresTheStateBeforeTheActionAndRedoTheStateAfter)
{
    act(1);
    {
        // Two moves share one bracket, so a single undo goes from 3 straight back to 1 and x = 2
        // is never a step.
        HouseUpdateGuard guard;
        house().setTransform(translation(2.0, 0.0, 0.0));
        house().setTransform(translation(3.0, 0.0, 0.0));
    }
    project().undo();
    EXPECT_EQ(houseX(), 1.0);
    ASSERT_TRUE(project().canRedo());
    project().redo();
    EXPECT_EQ(houseX(), 3.0);
    EXPECT_FALSE(project().canRedo());
}

TEST_F(Undo, NewActionAfterUndosClearsRedo)
{
    for (int step = 1; step <= 3; ++step)
        act(step);
    project().undo();
    project().undo();
    EXPECT_TRUE(project().canRedo());
    act(7);
    EXPECT_FALSE(project().canRedo());
}

TEST_F(Undo, ReportEditorActionKeepsHouseRedo)
{
    act(1);
    project().undo();
    editors.kind = logic_model::ReportEditor;
    // Added before the bracket opens, so the snapshot that undo brings back already holds this one
    // report.
    project().getReportsCollection()->addReport(new ValueReport(1));
    {
        HouseUpdateGuard guard;
        project().getReportsCollection()->clear();
    }
    EXPECT_TRUE(project().canRedoHouse());
    ASSERT_TRUE(project().canUndo());
    project().undo();
    EXPECT_EQ(project().getReportsCollection()->getReports()->size(), 1u);
}

TEST_F(Undo, NothingToUndoWhileABracketIsOpen)
{
    act(1);
    HouseUpdateGuard guard;
    // The step from act(1) exists, yet the open bracket hides it and undo() leaves x at 1.
    EXPECT_FALSE(project().canUndo());
    project().undo();
    EXPECT_EQ(houseX(), 1.0);
}

TEST_F(Undo, EditorSwitchEmptiesBothHistories)
{
    act(1);
    editors.kind = logic_model::ReportEditor;
    act(2);
    editors.kind = logic_model::WallEditor;  // what the editor manager's switch does
    project().clearHistory();
    EXPECT_FALSE(project().canUndoHouse());
    EXPECT_FALSE(project().canUndoReports());
}

TEST_F(Undo, PrintEditorSeesOnlyTheReportsHistory)
{
    act(1);
    editors.kind = logic_model::PrintEditor;
    EXPECT_FALSE(project().canUndo());
    EXPECT_TRUE(project().canUndoHouse());
}

TEST_F(Undo, NestedBracketsTakeOneSnapshotAndDeliverAtTheOutermostClose)
{
    model_test::ProbeElement wall;
    wall.setParent(&house());
    {
        HouseUpdateGuard guard;
        {
            UpdateGuard wallGuard(&wall);
        }
        EXPECT_TRUE(wall.isChangePending());
        ASSERT_EQ(house().getPending().size(), 1u);
        EXPECT_EQ(project().getUndoSuspendCount(), 1);
    }
    EXPECT_FALSE(wall.isChangePending());
    EXPECT_TRUE(house().getPending().empty());
    EXPECT_EQ(project().getUndoSuspendCount(), 0);
    // The wall's inner bracket adds no step of its own, so one undo empties the history.
    EXPECT_EQ(undoAll(), 1);
}

TEST_F(Undo, NoEditorMeansNoHistory)
{
    logic_model::installEditorServices(nullptr);
    act(1);
    EXPECT_FALSE(project().canUndoHouse());
    EXPECT_FALSE(project().canUndo());
}

TEST_F(Undo, NoSnapshotWhileSerializing)
{
    logic_model::g_serializing = 1;
    act(1);
    logic_model::g_serializing = 0;
    EXPECT_FALSE(project().canUndoHouse());
}

TEST_F(Undo, NoChangeReachesTheHouseWhileSerializing)
{
    HouseUpdateGuard guard;
    logic_model::g_serializing = 1;
    model_test::ProbeElement loaded;
    loaded.setParent(&house());  // attached as the archive is read
    model_test::ProbeElement copy(loaded);
    // Cleared while the bracket is still open, because closing it would empty the queue and hide a
    // report.
    logic_model::g_serializing = 0;
    EXPECT_TRUE(house().getPending().empty());
    EXPECT_FALSE(loaded.isChangePending());
}

TEST_F(Undo, HouseCopiesDoNotEndAnOuterSerializingPeriod)
{
    logic_model::g_serializing = 1;
    logic_model::House copy(house());
    copy = house();
    // A copy that reset the flag to 0 would let the rest of the outer period take snapshots and
    // queue changes.
    EXPECT_EQ(logic_model::g_serializing, 1);
}
