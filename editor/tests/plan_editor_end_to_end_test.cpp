// The plan editor driven as the program drives it, by window events only
// (mouse coordinates, y down), with recorders for the frame and the status
// bar: a wall rectangle, undo, redo, a click that selects one wall, Delete
// and a move leave the expected house and view lists.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/key_codes.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/move_tool.h"
#include "model/walls/wall.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/plan_mapping.h"

namespace {

using math::geometry2D::Point;

class PlanEditorEndToEnd : public editor_test::PlanEditorFixture {
protected:
    static std::vector<View2D::WallView*> wallViews()
    {
        std::vector<View2D::WallView*> found;
        for (const auto& view : plan().getViews())
            if (auto* wall = dynamic_cast<View2D::WallView*>(view.get()))
                found.push_back(wall);
        return found;
    }
    // Every wall has one view, and every view shows a wall of the house.
    static void expectViewsMatchHouse()
    {
        const std::vector<logic_model::Wall*> walls = house().getWalls();
        const std::vector<View2D::WallView*> views = wallViews();
        ASSERT_EQ(views.size(), walls.size());
        for (View2D::WallView* view : views)
            EXPECT_NE(std::find(walls.begin(), walls.end(), view->getWall()), walls.end());
    }
    // The view of the wall whose plan axis is vertical at about that x.
    static View2D::WallView* wallViewAtPlanX(double x)
    {
        for (View2D::WallView* view : wallViews()) {
            const Point a = View2D::toPlanPoint(view->getWall()->getStartPoint());
            const Point b = View2D::toPlanPoint(view->getWall()->getEndPoint());
            if (std::fabs(a.x - b.x) < 1 && std::fabs(a.x - x) < 400)
                return view;
        }
        return nullptr;
    }
    static Point centreOf(const model_editor::View& view)
    {
        const math::Extent e = view.getExtent();
        return Point((e.left + e.right) / 2, (e.bottom + e.top) / 2);
    }
};

TEST_F(PlanEditorEndToEnd, RectangleUndoRedoSelectDeleteMove)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallRectToolCode);
    clickAt(1000, 1000);
    clickAt(7000, 6000);
    ASSERT_EQ(house().getWallsCount(), 4);
    expectViewsMatchHouse();
    EXPECT_EQ(statusBar.pane("main"), "координаты курсора: x=7000 y=6000");

    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 0);
    expectViewsMatchHouse();
    mediator().redo();
    ASSERT_EQ(house().getWallsCount(), 4);
    expectViewsMatchHouse();
    // The box with its bubbles did not fit the window: the plan came into
    // view whole. The clicks below are at the fixture's scale again.
    showModelRectangle();

    // One click on the left wall selects it alone.
    plan().setTool(model_editor::kSelectRectToolId);
    View2D::WallView* left = wallViewAtPlanX(1000);
    ASSERT_TRUE(left);
    const Point onLeft = centreOf(*left);
    clickAt(onLeft.x, onLeft.y);
    model_editor::ViewList selection;
    plan().getSelection(selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection.front().get(), left);
    const logic_model::Wall* deleted = left->getWall();

    plan().onKeyDown(model_editor::kKeyDelete, 1, 0);
    ASSERT_EQ(house().getWallsCount(), 3);
    expectViewsMatchHouse();
    for (const logic_model::Wall* wall : house().getWalls())
        EXPECT_NE(wall, deleted);
    // The axes laid out anew without the left wall may have left the window.
    showModelRectangle();

    // The right wall, moved 1000 to the left by one click of the move tool.
    View2D::WallView* right = wallViewAtPlanX(7000);
    ASSERT_TRUE(right);
    const Point onRight = centreOf(*right);
    clickAt(onRight.x, onRight.y);
    plan().setTool(6);
    auto* move = dynamic_cast<model_editor::MoveTool*>(plan().getTool().get());
    ASSERT_TRUE(move);
    const Point base = move->getBase();
    const Point startBefore = View2D::toPlanPoint(right->getWall()->getStartPoint());
    const Point endBefore = View2D::toPlanPoint(right->getWall()->getEndPoint());
    plan().onMouseMove(mouseX(onRight.x - 1000), mouseY(onRight.y), 0);
    const Point target = plan().getCanvas()->cursorPoint();
    plan().onLButtonDown(mouseX(onRight.x - 1000), mouseY(onRight.y), 0);

    EXPECT_EQ(plan().getTool()->getId(), model_editor::kSelectRectToolId);
    ASSERT_EQ(house().getWallsCount(), 3);
    expectViewsMatchHouse();
    const math::geometry2D::Vector shift = target - base;
    EXPECT_NEAR(shift.x, -1000, 60);
    bool found = false;
    for (const logic_model::Wall* wall : house().getWalls()) {
        const Point a = View2D::toPlanPoint(wall->getStartPoint());
        const Point b = View2D::toPlanPoint(wall->getEndPoint());
        if (a == startBefore + shift && b == endBefore + shift)
            found = true;
    }
    EXPECT_TRUE(found) << "shift " << shift.x << " " << shift.y;
    EXPECT_EQ(statusBar.pane(gui::kDeltaPane), "");
}

}  // namespace
