// Plan tools 19 and 20: the column dialog gets the click and the plan's
// courses, OK adds the column at the base height; a staircase added after its
// dialog; each one undo step. The plan's selection operations, mirroring,
// the column dialog and copying walls with their columns, each family one
// undo step.
#include <gtest/gtest.h>

#include "editor/editor_dialogs.h"
#include "editor/tests/plan_editor_fixture.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/walls/column.h"

namespace {

using editor_test::PlanEditorFixture;

// Adds, deletes, moves, copies, turns, mirrors and edits columns and stairs through the plan
// editor, then checks the house and how many undo calls restore it. PlanDialogs answers the
// editor's questions: it writes fixed values into a request and returns a flag that a test can
// flip. Clicks go straight to the current tool in model units, so no pixel rounding enters the
// expected positions. Selection tests pick views after an update, call the plan, then read the
// house. Deleting, moving or copying several families at once makes a separate undo step for each.
class PlanDialogs : public model_editor::EditorDialogs {
public:
    PlanDialogs() { model_editor::installEditorDialogs(this); }
    ~PlanDialogs() override { model_editor::installEditorDialogs(nullptr); }
    bool askPosition(double&, double&) override { return false; }
    bool askSegmentKind(int&) override { return false; }
    bool canAskNewColumn() const override { return true; }
    bool canAskStairs() const override { return true; }
    bool askNewColumn(model_editor::ColumnRequest& request) override
    {
        // Recorded before the fields are overwritten, so a test sees what the tool proposed and
        // not the answer given below.
        columns.push_back(request);
        request.baseHeight = 340;
        request.height = 2000;
        // The fields are filled in even when the answer is false, so a refused dialog also shows
        // that the tool drops the changed request.
        return answer;
    }
    bool askStairs(logic_model::Stairs&, int& level) override
    {
        level = 500;
        return answer;
    }
    std::vector<model_editor::ColumnRequest> columns;
    bool answer = true;
};

class PlanColumnsAndStairs : public PlanEditorFixture {
protected:
    // Column tests call this before their first click with the column tool, so that the library
    // holds a profile of the columns kind.
    void addColumnProfile()
    {
        logic_model::Profile post;
        post.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(post);
    }
    // Through the tools, as the user adds them.
    void addColumnAt(double x, double y)
    {
        plan().setTool(model_editor::kAddColumnToolCode);
        plan().getTool()->onLButtonDown(x, y, 0);
    }
    void addStairsAt(double x, double y)
    {
        plan().setTool(model_editor::kAddStairsToolCode);
        plan().getTool()->onLButtonDown(x, y, 0);
    }
    // Every plan view of the kinds selected, with the select tool in hand.
    void pick(std::initializer_list<int> kinds)
    {
        // The tool is set and the plan updated before the views are collected, so the list holds
        // views of the house as it now stands, also after an undo.
        plan().setTool(2);
        plan().update();
        model_editor::ViewList views;
        for (int kind : kinds)
            plan().getViewsOfKind(kind, views);
        for (const auto& view : views)
            view->select();
    }
    // A column's foot in the plan: the model's z across, x up.
    static math::geometry2D::Point planPositionOf(const logic_model::Column& column)
    {
        const math::geometry3D::Point start = column.getStartPoint();
        return math::geometry2D::Point(start.z(), start.x());
    }
    // Relies on a new or copied column standing last in the house's list; the list must not be
    // empty, since back() has no valid result then.
    math::geometry2D::Point lastColumn() { return planPositionOf(house().getColumns().back()); }
    math::geometry2D::Point lastStairs() { return house().getStairsList().back().getPosition(); }

    // As a member it is installed while the test object is constructed, before SetUp makes the
    // editors, and removed only after TearDown has destroyed them.
    PlanDialogs planDialogs;
};

// Takes plan coordinates, across then up. The tolerance absorbs rounding from the half turn and
// from the conversions between plan and model.
void expectAt(const math::geometry2D::Point& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

TEST_F(PlanColumnsAndStairs, TheColumnDialogGetsTheClickAndTheCoursesAndOkAddsTheColumn)
{
    addColumnProfile();
    plan().setRowRange(3, 7);
    // The dialog shows the click relative to this point: 1100 - 100 = 1000 across and 2200 - 200 =
    // 2000 up. The column itself still lands at the clicked point.
    plan().setReferencePoint(math::geometry2D::Point(100, 200));
    plan().setTool(model_editor::kAddColumnToolCode);
    plan().getTool()->onLButtonDown(1100, 2200, 0);
    ASSERT_EQ(planDialogs.columns.size(), 1u);
    // Refers into the recorder's vector, which the second click below extends and may reallocate,
    // so it must not be read after that click.
    const model_editor::ColumnRequest& shown = planDialogs.columns[0];
    EXPECT_EQ(shown.x, 1000);
    EXPECT_EQ(shown.y, 2000);
    // Courses 3 to 7 counted from 1 become the half-open range 2 to 7 counted from 0, which gives
    // 7 - 2 = 5 courses.
    EXPECT_EQ(shown.firstCourse, 2);
    EXPECT_EQ(shown.courseAfter, 7);
    EXPECT_EQ(shown.courseCount, 5);
    ASSERT_EQ(house().getColumnsCount(), 1);
    const math::geometry3D::Point base = house().getColumns().front().getStartPoint();
    // The plan's up coordinate becomes the model's x and its across coordinate the model's z; y is
    // the height the dialog answered, 340.
    EXPECT_NEAR(base.x(), 2200, 1e-6);
    EXPECT_NEAR(base.y(), 340, 1e-6);
    EXPECT_NEAR(base.z(), 1100, 1e-6);
    mediator().undo();
    EXPECT_EQ(house().getColumnsCount(), 0);

    // The same tool is still in hand after the undo; only the dialog's answer differs, so the
    // refusal alone keeps the column out.
    planDialogs.answer = false;
    plan().getTool()->onLButtonDown(1100, 2200, 0);
    EXPECT_EQ(house().getColumnsCount(), 0);
}

TEST_F(PlanColumnsAndStairs, AStaircaseIsAddedAsOneUndoStep)
{
    plan().setTool(model_editor::kAddStairsToolCode);
    plan().getTool()->onLButtonDown(1000, 2000, 0);
    ASSERT_EQ(house().getStairsList().size(), 1u);
    mediator().undo();
    EXPECT_TRUE(house().getStairsList().empty());
}

TEST_F(PlanColumnsAndStairs, DeletingRemovesColumnMarksColumnsAndStairsEachInOneStep)
{
    addColumnProfile();
    plan().setTool(model_editor::kAddColumnToolCode);
    plan().getTool()->onLButtonDown(1000, 1000, 0);
    plan().getTool()->onLButtonDown(3000, 1000, 0);
    plan().setTool(model_editor::kAddStairsToolCode);
    plan().getTool()->onLButtonDown(5000, 3000, 0);
    {
        // The model is changed directly here, not through a tool, so the change is bracketed; the
        // inner scope closes the bracket before the plan is updated.
        logic_model::HouseUpdateGuard bracket;
        house().getColumns().front().setMarkPlacement(math::geometry2D::Point(1000, 1000),
                                                      math::geometry2D::Vector(300, 300));
    }
    plan().setTool(2);
    plan().update();
    showModelRectangle();
    // Only the first column's mark.
    model_editor::ViewList marks;
    plan().getViewsOfKind(model_editor::kColumnMarkKind, marks);
    ASSERT_EQ(marks.size(), 1u);
    // With only the mark selected, deletion takes the mark off and leaves its column, so both
    // columns are still there for the second half.
    marks.front()->select();
    plan().deleteSelected();
    EXPECT_FALSE(house().getColumns().front().isMarkPlaced());
    EXPECT_EQ(house().getColumnsCount(), 2);

    model_editor::ViewList all;
    // getViewsOfKind adds to the list it is given, so two columns and one staircase make the three
    // views expected.
    for (int kind : {model_editor::kColumnKind, model_editor::kStairsPlanKind})
        plan().getViewsOfKind(kind, all);
    ASSERT_EQ(all.size(), 3u);
    for (const auto& view : all)
        view->select();
    // One call deletes both families but leaves two undo steps: the columns go first and the
    // stairs second.
    plan().deleteSelected();
    EXPECT_EQ(house().getColumnsCount(), 0);
    EXPECT_TRUE(house().getStairsList().empty());
    mediator().undo();  // the stairs come back first
    EXPECT_EQ(house().getStairsList().size(), 1u);
    EXPECT_EQ(house().getColumnsCount(), 0);
    mediator().undo();
    EXPECT_EQ(house().getColumnsCount(), 2);
}

// One row of the table: which family is picked, what is done to it, and how many of that family
// the house holds afterwards.
struct SelectionCase {
    const char* name;
    int kind;
    enum Operation { Move, Copy, Rotate } operation;
    std::size_t countAfter;
};

// A column at (1000, 1000) and stairs at (5000, 3000); the picked family
// moves by (500, 300), is copied by it, or turns half round about a centre
// 1000 to its right.
TEST_F(PlanColumnsAndStairs, SelectedColumnsAndStairsMoveCopyAndTurnInOneUndoStep)
{
    const SelectionCase cases[] = {
        {"move column", model_editor::kColumnKind, SelectionCase::Move, 1},
        {"copy column", model_editor::kColumnKind, SelectionCase::Copy, 2},
        {"turn column", model_editor::kColumnKind, SelectionCase::Rotate, 1},
        {"move stairs", model_editor::kStairsPlanKind, SelectionCase::Move, 1},
        {"copy stairs", model_editor::kStairsPlanKind, SelectionCase::Copy, 2},
        {"turn stairs", model_editor::kStairsPlanKind, SelectionCase::Rotate, 1},
    };
    addColumnProfile();
    addColumnAt(1000, 1000);
    addStairsAt(5000, 3000);
    // All cases run on the same house, so each must end as it began; the undo at the end of a pass
    // is also the setup of the next.
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool column = c.kind == model_editor::kColumnKind;
        auto count = [&] {
            return column ? static_cast<std::size_t>(house().getColumnsCount()) : house().getStairsList().size();
        };
        // After a copy this is the new element, not the original, which is why copy and move can
        // share one expected position.
        auto last = [&] { return column ? lastColumn() : lastStairs(); };
        const math::geometry2D::Point before = last();
        pick({c.kind});
        const math::geometry2D::Vector offset(500, 300);
        switch (c.operation) {
            case SelectionCase::Move: plan().moveSelected(offset); break;
            case SelectionCase::Copy: plan().copySelected(offset); break;
            case SelectionCase::Rotate:
                // Half a turn about a centre 1000 to the right lands 2000 to the right at the same
                // height: the column goes from 1000 to 3000, the stairs from 5000 to 7000.
                plan().rotateSelected(math::geometry2D::Point(before.x + 1000, before.y), 180);
                break;
        }
        EXPECT_EQ(count(), c.countAfter);
        if (c.operation == SelectionCase::Rotate)
            expectAt(last(), before.x + 2000, before.y);
        else
            expectAt(last(), before.x + 500, before.y + 300);
        // The other family stays where it was.
        EXPECT_EQ(column ? house().getStairsList().size() : static_cast<std::size_t>(house().getColumnsCount()), 1u);
        // A single undo has to bring back both the count and the position; a copy stored as
        // several steps would fail here.
        mediator().undo();
        EXPECT_EQ(count(), 1u);
        expectAt(last(), before.x, before.y);
    }
}

TEST_F(PlanColumnsAndStairs, MovingColumnsAndStairsTogetherIsOneStepPerFamily)
{
    addColumnProfile();
    addColumnAt(1000, 1000);
    addStairsAt(5000, 3000);
    pick({model_editor::kColumnKind, model_editor::kStairsPlanKind});
    plan().moveSelected(math::geometry2D::Vector(500, 300));
    expectAt(lastColumn(), 1500, 1300);
    expectAt(lastStairs(), 5500, 3300);
    mediator().undo();  // the stairs moved last
    expectAt(lastColumn(), 1500, 1300);
    expectAt(lastStairs(), 5000, 3000);
    mediator().undo();
    expectAt(lastColumn(), 1000, 1000);
}

TEST_F(PlanColumnsAndStairs, MirroringTurnsThePickedStairsOverInOneStep)
{
    addStairsAt(5000, 3000);
    // With nothing selected the call must leave the staircase alone. It is still the only one, so
    // front() is the one checked throughout.
    plan().mirrorStairs();  // none picked
    EXPECT_FALSE(house().getStairsList().front().isMirrored());
    pick({model_editor::kStairsPlanKind});
    plan().mirrorStairs();
    EXPECT_TRUE(house().getStairsList().front().isMirrored());
    mediator().undo();
    EXPECT_FALSE(house().getStairsList().front().isMirrored());
    EXPECT_EQ(house().getStairsList().size(), 1u);
}

TEST_F(PlanColumnsAndStairs, TheColumnDialogOpensOnOneColumnOnlyAndOkPlacesIt)
{
    addColumnProfile();
    addColumnAt(1000, 1000);
    addColumnAt(3000, 1000);
    // Editing an existing column asks the mediator's dialogs, held by the base fixture, and not
    // the planDialogs used when a column is added.
    dialogs.onColumn = [](View2D::ColumnDialogRequest& request) {
        request.position = math::geometry2D::Point(2000, 2500);
        request.level = 100;
        request.length = 1500;
        return true;
    };
    pick({model_editor::kColumnKind});
    // Two columns are picked, so the call returns without opening the dialog and nothing is
    // recorded.
    plan().editColumn();
    EXPECT_TRUE(dialogs.columnRequests.empty());

    // After these two calls neither column is picked any more, so the one select below leaves
    // exactly one.
    plan().setTool(2);
    plan().update();
    model_editor::ViewList columns;
    plan().getViewsOfKind(model_editor::kColumnKind, columns);
    ASSERT_EQ(columns.size(), 2u);
    columns.back()->select();
    plan().editColumn();
    ASSERT_EQ(dialogs.columnRequests.size(), 1u);
    // The request arrives filled with the column's present place, which also proves that the last
    // view belongs to the column at 3000.
    expectAt(dialogs.columnRequests[0].position, 3000, 1000);
    const logic_model::Column& edited = house().getColumns().back();
    expectAt(planPositionOf(edited), 2000, 2500);
    EXPECT_NEAR(edited.getStartPoint().y(), 100, 1e-6);
    EXPECT_NEAR(edited.getLength(), 1500, 1e-6);
    mediator().undo();
    expectAt(planPositionOf(house().getColumns().back()), 3000, 1000);
    EXPECT_EQ(house().getColumnsCount(), 2);
}

TEST_F(PlanColumnsAndStairs, TheWallCopyToolCopiesWallsAndColumnsButNotStairs)
{
    addWallProfile();
    addColumnProfile();
    mediator().walls->addWallLine(math::geometry2D::Point(0, 0), math::geometry2D::Point(0, 3000), 0, 14);
    addColumnAt(1000, 1000);
    addStairsAt(5000, 3000);
    pick({model_editor::kWallKind, model_editor::kColumnKind, model_editor::kStairsPlanKind});
    // The vector's x runs across the plan here, unlike a model point's: the column goes from
    // (1000, 1000) to (3000, 1000).
    plan().copyWallsAndColumns(math::geometry3D::Vector(2000, 0, 0));
    EXPECT_EQ(house().getWallsCount(), 2);
    ASSERT_EQ(house().getColumnsCount(), 2);
    expectAt(lastColumn(), 3000, 1000);
    EXPECT_EQ(house().getStairsList().size(), 1u);
    mediator().undo();  // the columns
    // The columns were copied after the walls, so the first undo takes back only the column and
    // the second only the wall.
    EXPECT_EQ(house().getColumnsCount(), 1);
    EXPECT_EQ(house().getWallsCount(), 2);
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 1);
}

}  // namespace
