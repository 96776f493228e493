// Plan tools 19 and 20: the column dialog gets the click and the plan's
// courses, OK adds the column at the base height; a staircase added after its
// dialog; each one undo step.
#include <gtest/gtest.h>

#include "editor/editor_dialogs.h"
#include "editor/tests/plan_editor_fixture.h"
#include "model/core/stairs.h"
#include "model/walls/column.h"

namespace {

using editor_test::PlanEditorFixture;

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
        columns.push_back(request);
        request.baseHeight = 340;
        request.height = 2000;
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
    void addColumnProfile()
    {
        logic_model::Profile post;
        post.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(post);
    }
    PlanDialogs planDialogs;
};

TEST_F(PlanColumnsAndStairs, TheColumnDialogGetsTheClickAndTheCoursesAndOkAddsTheColumn)
{
    addColumnProfile();
    plan().setRowRange(3, 7);
    plan().setReferencePoint(math::geometry2D::Point(100, 200));
    plan().setTool(model_editor::kAddColumnToolCode);
    plan().getTool()->onLButtonDown(1100, 2200, 0);
    ASSERT_EQ(planDialogs.columns.size(), 1u);
    const model_editor::ColumnRequest& shown = planDialogs.columns[0];
    EXPECT_EQ(shown.x, 1000);
    EXPECT_EQ(shown.y, 2000);
    EXPECT_EQ(shown.firstCourse, 2);
    EXPECT_EQ(shown.courseAfter, 7);
    EXPECT_EQ(shown.courseCount, 5);
    ASSERT_EQ(house().getColumnsCount(), 1);
    const math::geometry3D::Point base = house().getColumns().front().getStartPoint();
    EXPECT_NEAR(base.x(), 2200, 1e-6);
    EXPECT_NEAR(base.y(), 340, 1e-6);
    EXPECT_NEAR(base.z(), 1100, 1e-6);
    mediator().undo();
    EXPECT_EQ(house().getColumnsCount(), 0);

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

}  // namespace
