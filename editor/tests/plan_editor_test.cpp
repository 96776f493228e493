// The plan editor: its caption and course range, the wall tools it makes and
// what they build, and the selection operations it hands to the mediator.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/tool.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"
#include "view2d/elements/child_embrasure_view.h"
#include "view2d/elements/wall_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/line_dimension_view.h"
#include "model/core/update_guard.h"
#include <typeinfo>
#include "view2d/elements/tests/element_test_support.h"

namespace {

using editor_test::PlanEditorFixture;
using math::geometry3D::Point;
using Point2 = math::geometry2D::Point;

// Drives the plan editor's tools and selection calls and checks the caption, the course range, the
// buttons, the visible area and the walls in the house. Clicks are given to the current tool in
// model units, past the editor's mouse handling, so corners land exactly where a test puts them. A
// wall tool needs a wall profile before it can be set, so most tests add one first. Views follow
// the model on update, which is why tests that add openings directly call it before collecting
// views. The last group checks that axes and dimension chains each get a view.
class PlanEditor : public PlanEditorFixture {
protected:
    static model_editor::Tool& tool() { return *plan().getTool(); }
    // The current tool's clicks at model points, unsnapped.
    static void toolClicks(std::initializer_list<math::geometry2D::Point> points)
    {
        // Each press is preceded by a move to the same point, the order in which a real mouse
        // would deliver them.
        for (const auto& p : points) {
            tool().onMouseMove(p.x, p.y, 0);
            tool().onLButtonDown(p.x, p.y, 0);
        }
    }
};

TEST_F(PlanEditor, FreshCaptionNamesCourses1To15WithALatinC)
{
    EXPECT_EQ(plan().getName(), "План дома c 1 по 15 ряд");
    const std::string name = plan().getName();
    const std::size_t c = name.find(" c ");
    ASSERT_NE(c, std::string::npos);
    EXPECT_EQ(name[c + 1], 'c');  // one byte: not the Cyrillic letter
    // The caption counts courses from 1 while the rows count from 0, so 1 to 15 is kept as 0 to
    // 14.
    EXPECT_EQ(plan().getFirstRow(), 0);
    EXPECT_EQ(plan().getLastRow(), 14);
    EXPECT_EQ(plan().getKind(), 0);
    EXPECT_EQ(manager().currentEditor(), &plan());
}

TEST_F(PlanEditor, RowRangeIsGivenFrom1AndKeptFrom0)
{
    EXPECT_EQ(plan().setRowRange(3, 7), 2);
    plan().update();
    EXPECT_EQ(plan().getName(), "План дома c 3 по 7 ряд");
    // Numbers 3 and 7 are kept as rows 2 and 6; the two number getters add the 1 back.
    EXPECT_EQ(plan().getFirstRow(), 2);
    EXPECT_EQ(plan().getLastRow(), 6);
    EXPECT_EQ(plan().getFirstRowNumber(), 3);
    EXPECT_EQ(plan().getLastRowNumber(), 7);

    // The wall tools build over that range.
    addWallProfile();
    plan().setTool(model_editor::kAddWallLineToolCode);
    toolClicks({{0, 0}, {5000, 0}});
    ASSERT_EQ(house().getWallsCount(), 1);
    const logic_model::Wall& wall = *house().getWall(0);
    // The wall fills rows 2 to 6, both included, so it has five courses and not the default
    // fifteen.
    EXPECT_EQ(wall.getFirstFilledRow(), 2);
    EXPECT_EQ(wall.getLastFilledRow(), 6);
}

TEST_F(PlanEditor, WallToolsWithoutAWallProfileOpenTheLibraryAndKeepTheSelection)
{
    for (unsigned id : {model_editor::kAddWallLineToolCode, model_editor::kAddWallRectToolCode,
                        model_editor::kAddWallBrokenLineToolCode}) {
        // The recorder gathers the kinds of every call, so it is emptied for each tool; otherwise
        // the second pass would find two entries.
        dialogs.profileLibraryKinds.clear();
        const auto before = plan().getTool();
        plan().setTool(id);
        EXPECT_EQ(dialogs.profileLibraryKinds, std::vector<int>{0}) << id;
        // The very same tool object has to stay, not just another one with the same id.
        EXPECT_EQ(plan().getTool(), before) << id;
        EXPECT_EQ(plan().getTool()->getId(), model_editor::kSelectRectToolId) << id;
        EXPECT_TRUE(plan().getToolView()) << id;
    }
}

TEST_F(PlanEditor, WallToolsGoOnOnceTheLibraryGaveThemAProfile)
{
    // The profile is added while setTool is still waiting on the library, so the tool must look
    // for a profile again after the library returns.
    dialogs.onProfileLibrary = [this](int) { addWallProfile(); };
    plan().setTool(model_editor::kAddWallRectToolCode);
    EXPECT_EQ(dialogs.profileLibraryKinds, std::vector<int>{0});
    EXPECT_EQ(plan().getTool()->getId(), model_editor::kOtherToolId);
    EXPECT_EQ(frame.editorChecked, std::vector<int>{2031});
    toolClicks({{0, 0}, {6000, 5000}});
    EXPECT_EQ(house().getWallsCount(), 4);
}

TEST_F(PlanEditor, ABoxDrawnPastTheWindowIsBroughtIntoViewAndOneInsideLeavesTheView)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallRectToolCode);
    // This box lies wholly inside the window's 10000 by 7000, so the visible rectangle must stay
    // exactly as the fixture set it.
    toolClicks({{1000, 1000}, {5000, 3000}});
    ASSERT_EQ(house().getWallsCount(), 4);
    const math::AlignRect shown = plan().getCanvas()->getVisibleRect();
    EXPECT_DOUBLE_EQ(shown.left, 0.0);
    EXPECT_DOUBLE_EQ(shown.right, 10000.0);
    EXPECT_DOUBLE_EQ(shown.top, 7000.0);
    // The second corner beyond the window's right and top edges.
    toolClicks({{6000, 4000}, {25000, 18000}});
    ASSERT_EQ(house().getWallsCount(), 8);
    const math::AlignRect visible = plan().getCanvas()->getVisibleRect();
    // The origin is checked along with the new corners: the view has to grow to take in the far
    // box without losing what was shown before.
    for (const Point2& corner : {Point2(6000, 4000), Point2(25000, 18000), Point2(0, 0)})
        EXPECT_TRUE(visible.contains(corner)) << corner.x << ", " << corner.y;
}

TEST_F(PlanEditor, WallToolsCheckTheirButtons)
{
    addWallProfile();
    struct Case {
        unsigned id;
        int button;
    };
    // The wall tools all report the same id, so the checked button is what tells them apart.
    // Comparing the whole list also shows that the previous tool's button is no longer checked.
    for (const Case& c : {Case{model_editor::kAddWallLineToolCode, 2548}, Case{model_editor::kAddWallRectToolCode, 2031},
                          Case{model_editor::kAddWallBrokenLineToolCode, 2317}}) {
        plan().setTool(c.id);
        EXPECT_EQ(frame.editorChecked, std::vector<int>{c.button}) << c.id;
        EXPECT_TRUE(frame.mainChecked.empty()) << c.id;
        EXPECT_EQ(plan().getTool()->getId(), model_editor::kOtherToolId);
        EXPECT_TRUE(dialogs.profileLibraryKinds.empty());
    }
}

TEST_F(PlanEditor, RectangleOf101AddsFourWallsInOneUndoStepAndOf100None)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallRectToolCode);
    // A side of exactly 100 is too short even though the other is 500, so no walls are made.
    toolClicks({{0, 0}, {100, 500}});
    EXPECT_EQ(house().getWallsCount(), 0);
    // The refused box also ends its pair of clicks: (101, 101) starts a new one. The second corner
    // lies below and left of the first, so the drawing direction does not matter.
    toolClicks({{101, 101}, {0, 0}});
    EXPECT_EQ(house().getWallsCount(), 4);
    model_editor::ViewList wallViews;
    plan().getViewsOfKind(model_editor::kWallKind, wallViews);
    EXPECT_EQ(wallViews.size(), 4u);
    // One undo takes away all four walls, so the rectangle is a single step.
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 0);
    EXPECT_EQ(plan().getTool()->getId(), model_editor::kOtherToolId);  // the tool stays for the next one
}

TEST_F(PlanEditor, BrokenLineAddsAWallPerSegment)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallBrokenLineToolCode);
    // Two points, then a click on the last one ends the line.
    toolClicks({{0, 0}, {4000, 0}, {4000, 0}});
    // The repeated point adds no wall of zero length: only the segment from 0 to 4000 is built.
    EXPECT_EQ(house().getWallsCount(), 1);
    // Four points, closed by a click on the first.
    toolClicks({{0, 2000}, {6000, 2000}, {6000, 8000}, {0, 8000}, {0, 2000}});
    // The tool starts a second line without being set again. Its closing click makes the fourth
    // side, so 1 + 4 = 5 walls.
    EXPECT_EQ(house().getWallsCount(), 5);
}

TEST_F(PlanEditor, MovingOnlyOpeningsChangesNothing)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallLineToolCode);
    toolClicks({{0, 0}, {6000, 0}});
    ASSERT_EQ(house().getWallsCount(), 1);
    logic_model::Wall& wall = *house().getWall(0);
    ASSERT_TRUE(wall.addEmbrasure(logic_model::EmbrasurePlacement{2000, 500, false}, element_test::rectangle(900, 1200),
                                  logic_model::Embrasure::kWindow));
    // The opening was added straight to the wall, so the plan has to be updated before a view of
    // it can be found.
    plan().update();
    model_editor::ViewList openings;
    plan().getViewsOfKind(model_editor::kEmbrasureKind, openings);
    ASSERT_EQ(openings.size(), 1u);
    // Copies are taken before the operations, so the later comparison is with the old values and
    // not with the wall's current ones.
    const Point start = wall.getStartPoint(), end = wall.getEndPoint();
    const auto placement = wall.getEmbrasures().front().getPlacement();

    // All three operations run before anything is checked: an unchanged wall count rules out a
    // copy, and unchanged ends rule out a move or a turn of the wall carrying the opening.
    plan().moveSelection({openings.front().get()}, math::geometry2D::Vector(500, 700));
    plan().copySelection({openings.front().get()}, math::geometry2D::Vector(500, 700));
    plan().rotateSelection({openings.front().get()}, math::geometry2D::Point(0, 0), 90);

    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(house().getWall(0)->getStartPoint(), start);
    EXPECT_EQ(house().getWall(0)->getEndPoint(), end);
    ASSERT_EQ(house().getWall(0)->getEmbrasures().size(), 1u);
    EXPECT_EQ(house().getWall(0)->getEmbrasures().front().getPlacement().offset, placement.offset);
}

TEST_F(PlanEditor, DeletingAWallWithItsOpeningSelectedRemovesBoth)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallLineToolCode);
    // Every two clicks make a separate wall, so four points give two walls, at 0 and at 3000 up
    // the plan.
    toolClicks({{0, 0}, {6000, 0}, {0, 3000}, {6000, 3000}});
    ASSERT_EQ(house().getWallsCount(), 2);
    logic_model::Wall& wall = *house().getWall(0);
    ASSERT_TRUE(wall.addEmbrasure(logic_model::EmbrasurePlacement{2000, 500, false}, element_test::rectangle(900, 1200),
                                  logic_model::Embrasure::kWindow));
    plan().update();
    model_editor::ViewList openings;
    plan().getViewsOfKind(model_editor::kEmbrasureKind, openings);
    ASSERT_EQ(openings.size(), 1u);
    openings.front()->select();
    // The opening's parent is the view of its wall, so the selection holds both a wall and
    // something that belongs to it.
    openings.front()->getParent()->select();

    plan().deleteSelected();
    ASSERT_EQ(house().getWallsCount(), 1);
    // Only the address of the removed wall is compared; nothing is read through the reference
    // after the deletion.
    EXPECT_NE(house().getWall(0), &wall);
    model_editor::ViewList walls;
    plan().getViewsOfKind(model_editor::kWallKind, walls);
    EXPECT_EQ(walls.size(), 1u);
}

TEST_F(PlanEditor, CopyWallToolCopiesTheSelectedWallsByItsClickThenEnds)
{
    addWallProfile();
    plan().setTool(model_editor::kAddWallLineToolCode);
    toolClicks({{0, 0}, {5000, 0}});
    ASSERT_EQ(house().getWallsCount(), 1);
    model_editor::ViewList walls;
    plan().getViewsOfKind(model_editor::kWallKind, walls);
    ASSERT_EQ(walls.size(), 1u);
    walls.front()->select();

    plan().setTool(model_editor::kCopyWallToolCode);
    EXPECT_TRUE(frame.editorChecked.empty());
    // The copying tool is a MoveTool too, so its base point can be read the same way.
    const auto* copy = dynamic_cast<model_editor::MoveTool*>(plan().getTool().get());
    ASSERT_TRUE(copy);
    // Kept by value because the click below ends the tool, and the select tool takes its place.
    const math::geometry2D::Point base = copy->getBase();
    // The offset is the click minus the base, so clicking 3000 above the base copies the wall by
    // (0, 3000) in the plan.
    toolClicks({{base.x, base.y + 3000}});

    ASSERT_EQ(house().getWallsCount(), 2);
    // The distance is compared without its sign, so the test does not depend on which of the two
    // walls is the copy.
    const Point a = house().getWall(0)->getStartPoint(), b = house().getWall(1)->getStartPoint();
    // Plan y is model x.
    EXPECT_NEAR(std::fabs(b.x() - a.x()), 3000, 1e-6);
    EXPECT_NEAR(b.z(), a.z(), 1e-6);
    EXPECT_EQ(plan().getTool()->getId(), model_editor::kSelectRectToolId);
}

}  // namespace

namespace {

class PlanEditorAnnotationsTest : public editor_test::PlanEditorFixture {
};

TEST_F(PlanEditorAnnotationsTest, UpdateShowsTheAxisBubblesAndTheirChain)
{
    addWallProfile();
    {
        // The three walls are created inside one bracket, which closes before the plan is updated.
        // They form three sides of a box, 6000 across and 9000 up in the plan.
        logic_model::HouseUpdateGuard bracket;
        house().createWall({0, 0, 0}, {0, 0, 6000}, 0, 9);
        house().createWall({0, 0, 6000}, {9000, 0, 6000}, 0, 9);
        house().createWall({9000, 0, 6000}, {9000, 0, 0}, 0, 9);
    }
    plan().update();
    // Both lists must hold something, or the counts compared at the end could agree at zero.
    EXPECT_FALSE(plan().getViewSet().axes.empty());
    EXPECT_FALSE(plan().getViewSet().dimensions.empty());
    int axisViews = 0, chainViews = 0;
    for (const auto& view : plan().getSegmentViews()) {
        // typeid matches the exact class, so a view of a derived class would not be counted, as it
        // would be with dynamic_cast.
        axisViews += typeid(*view) == typeid(View2D::AxisView) ? 1 : 0;
        chainViews += typeid(*view) == typeid(View2D::LineDimensionView) ? 1 : 0;
    }
    // Each axis and each dimension in the view set must have exactly one view among the segment
    // views.
    EXPECT_EQ(axisViews, static_cast<int>(plan().getViewSet().axes.size()));
    EXPECT_EQ(chainViews, static_cast<int>(plan().getViewSet().dimensions.size()));
}

}  // namespace
