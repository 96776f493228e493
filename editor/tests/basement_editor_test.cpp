// The foundation editor: its caption and greyed first course, the band,
// plate and pillar tools, moving a mixed selection as one undo step, and the
// band ledge dialog of exactly one band.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "editor/editors/basement_editor.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/basement_tools.h"
#include "editor/tools/rotate_tool.h"
#include "model/core/basement.h"
#include "model/core/basement_band.h"
#include "model/core/basement_plate.h"

namespace {

using editor_test::PlanEditorFixture;
using math::geometry2D::Point;

// Drives the tools by mouse calls at plan coordinates and checks mainly the house model behind
// them. Every test starts with the editor at index 5 current and a fixed piece of the plan in its
// canvas.
class BasementEditor : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        manager().switchEditor(5u);
        showFoundation();
    }
    static model_editor::BasementEditor& foundation()
    {
        // The cast is unchecked, so the index has to stay the one of the foundation editor, the
        // same that SetUp() switches to.
        return static_cast<model_editor::BasementEditor&>(*manager().editorByIndex(5));
    }
    static void showFoundation()
    {
        // The world rectangle is the window size times kUnitsPerPixel, which fixes the scale at
        // that many plan units per pixel in both directions.
        foundation().getCanvas()->setWorldRectXYWH(-1000, -1000, kWindowWidth * kUnitsPerPixel,
                                                   kWindowHeight * kUnitsPerPixel);
    }
    static logic_model::Basement& basement() { return house().getBasement(); }
    // Clicks of the current tool at plan points.
    static void clickTool(std::initializer_list<Point> points)
    {
        // The tool is fetched once, so all the points go to the same tool even if the editor's
        // current tool changes during the clicks.
        auto tool = foundation().getTool();
        for (const Point& p : points) {
            // Moves to the point before pressing, as a real mouse does, so the tool has seen the
            // cursor there when the click arrives.
            tool->onMouseMove(p.x, p.y, 0);
            tool->onLButtonDown(p.x, p.y, 0);
        }
    }
    // The bounding box of a plate in plan coordinates. The tests compare boxes because these don't
    // depend on the order of the plate's corners.
    static math::Extent planBox(const logic_model::BasementPlate& plate)
    {
        std::vector<math::geometry3D::Point> points;
        plate.getTransformedPoints(points);
        math::Extent box;
        bool first = true;
        for (const auto& p : points) {
            const Point q = mediator().toPlanPoint(p);
            const math::Extent e(q.x, q.y, q.x, q.y, 0, 0);
            // The first point replaces the default box instead of being added to it, so whatever a
            // default box holds cannot stretch the result.
            box = first ? e : box + e;
            first = false;
        }
        return box;
    }
    static void selectEverything()
    {
        // Wide enough for everything the tests draw, the largest being the 6000 by 4000 ring.
        foundation().selectInRect(math::Extent(-900, -900, 8900, 5900, 0, 0));
    }
};

TEST_F(BasementEditor, ShowsTheFirstCourseGreyedAndLeavesItAloneOnDelete)
{
    addWallProfile();
    // The walls are added through the mediator, not by a tool of this editor; the update that
    // follows lets the editor take them up before its views are examined.
    mediator().walls->addWallRect({0, 6000, 0, 4000, 0, 14});
    foundation().update();
    EXPECT_EQ(foundation().getName(), "План фундамента: ");
    model_editor::ViewList walls;
    foundation().getViewsOfKind(model_editor::kWallKind, walls);
    ASSERT_FALSE(walls.empty());
    for (const auto& wall : walls)
        EXPECT_FALSE(wall->isEnabled());

    foundation().setTool(model_editor::kAddBandRectToolCode);
    clickTool({Point(0, 0), Point(6000, 4000)});
    ASSERT_EQ(basement().getBandsCount(), 4u);
    // The rectangle covers the walls as well as the bands, so the four walls left after the delete
    // show that the greyed course was passed over.
    selectEverything();
    foundation().deleteSelected();
    EXPECT_EQ(house().getWalls().size(), 4u);
}

// Each foundation tool id makes its tool and checks its own button, if any.
TEST_F(BasementEditor, ToolIdsMakeTheFoundationToolsAndCheckTheirButtons)
{
    // A button of 0 stands for a tool that checks none. The predicate tests the concrete type by
    // dynamic_cast, so a missing tool fails as well as a wrong one.
    struct Case {
        unsigned id;
        int button;
        bool (*is)(model_editor::Tool*);
    };
    const Case cases[] = {
        {10, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::RotateTool*>(t); }},
        {40, 2003, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddBasementBandLineTool*>(t); }},
        {41, 2016, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddBasementBandRectTool*>(t); }},
        {42, 2286, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddBasementBandBrLineTool*>(t); }},
        {43, 2740, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddBasementPlateRectTool*>(t); }},
        {44, 2741, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddBasementPlateBrLineTool*>(t); }},
        {45, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddSubBeamTool*>(t); }},
        {46, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddPlateColumnTool*>(t); }},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the list holds only what this one setTool() call reports.
        frame.editorChecked.clear();
        foundation().setTool(c.id);
        EXPECT_TRUE(c.is(foundation().getTool().get())) << c.id;
        // Compares the whole list, so an extra or repeated button fails too, and a tool without a
        // button must leave the list empty.
        EXPECT_EQ(frame.editorChecked, c.button ? std::vector<int>{c.button} : std::vector<int>{}) << c.id;
        EXPECT_TRUE(foundation().getToolView()) << c.id;
    }
}

// A ring of bands drawn as a contour closed on its first point, and a plate
// over a rectangle drawn from its upper right corner.
TEST_F(BasementEditor, ABandContourMakesARingAndARectangleAPlate)
{
    foundation().setTool(model_editor::kAddBandBrokenLineToolCode);
    // The fifth click repeats the first point and closes the contour; four sides give four bands,
    // with none of zero length for the closing click.
    clickTool({Point(0, 0), Point(6000, 0), Point(6000, 4000), Point(0, 4000), Point(0, 0)});
    EXPECT_EQ(basement().getBandsCount(), 4u);

    foundation().setTool(model_editor::kAddPlateRectToolCode);
    // The corners come upper right first, yet the box must have its smaller values at the left and
    // bottom: 1000 to 2500 across and 1000 to 3000 upwards.
    clickTool({Point(2500, 3000), Point(1000, 1000)});
    ASSERT_EQ(basement().getPlatesCount(), 1u);
    const math::Extent box = planBox(*basement().getPlate(0));
    EXPECT_NEAR(box.left, 1000, 1e-6);
    EXPECT_NEAR(box.right, 2500, 1e-6);
    EXPECT_NEAR(box.bottom, 1000, 1e-6);
    EXPECT_NEAR(box.top, 3000, 1e-6);
}

TEST_F(BasementEditor, APillarIsASquarePlateAsWideAsTheFoundationIsThick)
{
    foundation().setTool(model_editor::kAddPlateColumnToolCode);
    // The single click is the centre. A side of 400 reaches 200 each way, so x runs from 800 to
    // 1200 and y from 1800 to 2200.
    clickTool({Point(1000, 2000)});
    ASSERT_EQ(basement().getPlatesCount(), 1u);
    const math::Extent box = planBox(*basement().getPlate(0));
    EXPECT_NEAR(box.left, 800, 1e-6);
    EXPECT_NEAR(box.right, 1200, 1e-6);
    EXPECT_NEAR(box.bottom, 1800, 1e-6);
    EXPECT_NEAR(box.top, 2200, 1e-6);
}

TEST_F(BasementEditor, AnOutlinedPlateIsAddedUnlessItCrossesItself)
{
    struct Case {
        std::vector<Point> corners;
        unsigned plates;
    };
    // Both cases run on the same house, so the counts add up: the bow tie has to come first and
    // leave nothing for the second count to be 1. Its sides (0, 0)-(2000, 2000) and (2000, 0)-(0,
    // 2000) cross at (1000, 1000).
    const Case cases[] = {
        {{Point(0, 0), Point(2000, 2000), Point(2000, 0), Point(0, 2000)}, 0u},  // a bow tie
        {{Point(0, 0), Point(2000, 0), Point(2000, 2000), Point(0, 2000)}, 1u},
    };
    for (const Case& c : cases) {
        // Sets the tool again for each case, so that the second outline does not continue the
        // refused one.
        foundation().setTool(model_editor::kAddPlateBrokenLineToolCode);
        auto tool = foundation().getTool();
        for (const Point& p : c.corners) {
            tool->onMouseMove(p.x, p.y, 0);
            tool->onLButtonDown(p.x, p.y, 0);
        }
        // Closing on the first corner.
        tool->onMouseMove(0, 0, 0);
        tool->onLButtonDown(0, 0, 0);
        EXPECT_EQ(basement().getPlatesCount(), c.plates);
    }
}

TEST_F(BasementEditor, MovingBandsAndPlatesTogetherIsOneUndoStep)
{
    foundation().setTool(model_editor::kAddBandLineToolCode);
    clickTool({Point(0, 0), Point(3000, 0)});
    foundation().setTool(model_editor::kAddPlateColumnToolCode);
    clickTool({Point(1000, 2000)});
    // The positions are taken before the move, as the later checks compare against them both after
    // the shift and after the undo.
    const Point bandStart = mediator().toPlanPoint(basement().getBand(0)->getStartPoint());
    const math::Extent plateBox = planBox(*basement().getPlate(0));

    selectEverything();
    foundation().moveSelected(math::geometry2D::Vector(500, 0));
    EXPECT_NEAR(mediator().toPlanPoint(basement().getBand(0)->getStartPoint()).x, bandStart.x + 500, 1e-6);
    EXPECT_NEAR(planBox(*basement().getPlate(0)).left, plateBox.left + 500, 1e-6);

    // A single undo has to bring back both; with one step per element, either the band or the
    // plate would still be 500 off.
    mediator().undo();
    EXPECT_NEAR(mediator().toPlanPoint(basement().getBand(0)->getStartPoint()).x, bandStart.x, 1e-6);
    EXPECT_NEAR(planBox(*basement().getPlate(0)).left, plateBox.left, 1e-6);
}

TEST_F(BasementEditor, TheLedgeDialogOpensForExactlyOneBand)
{
    foundation().setTool(model_editor::kAddBandLineToolCode);
    clickTool({Point(0, 0), Point(3000, 0)});
    clickTool({Point(0, 3000), Point(3000, 3000)});
    foundation().setTool(2);
    selectEverything();
    foundation().editBandLedges();
    // Two bands are selected here, so no dialog may have been requested.
    EXPECT_TRUE(dialogs.bandLedgeRequests.empty());

    foundation().clearSelection();
    // Spans y from -500 to 500, which takes in the band at y = 0 and leaves out the one at y =
    // 3000.
    foundation().selectInRect(math::Extent(-500, -500, 3500, 500, 0, 0));
    foundation().editBandLedges();
    EXPECT_EQ(dialogs.bandLedgeRequests.size(), 1u);
}

TEST_F(BasementEditor, EmbeddedBoardsAreDrawnPickedAndRemovedWholesale)
{
    foundation().setTool(model_editor::kAddSubstrateBeamToolCode);
    clickTool({Point(0, 0), Point(3000, 0)});
    clickTool({Point(0, 3000), Point(3000, 3000)});
    ASSERT_EQ(house().getSubstrateBeams().size(), 2u);
    EXPECT_EQ(house().getSubstrateBeams().front().getBeamProfile()->abbreviation, "ЗД");
    EXPECT_NEAR(house().getSubstrateBeams().front().getBeamProfile()->getWidth(), 220, 1e-6);
    EXPECT_TRUE(model_editor::BasementEditor::hasEmbeddedBoards());

    foundation().setTool(2);
    // Reaches only the board at y = 0, so exactly one of the two is deleted.
    foundation().selectInRect(math::Extent(-500, -500, 3500, 500, 0, 0));
    foundation().deleteSelected();
    EXPECT_EQ(house().getSubstrateBeams().size(), 1u);

    foundation().deleteEmbeddedBoards();
    EXPECT_FALSE(model_editor::BasementEditor::hasEmbeddedBoards());
    // Brings back one board, not two: the wholesale removal is a step of its own, apart from the
    // Delete before it.
    mediator().undo();
    EXPECT_EQ(house().getSubstrateBeams().size(), 1u);
}

TEST_F(BasementEditor, EachDrawnEmbeddedBoardIsOneUndoStepWithTheViewsRebuilt)
{
    foundation().setTool(model_editor::kAddSubstrateBeamToolCode);
    clickTool({Point(0, 0), Point(3000, 0)});
    clickTool({Point(0, 3000), Point(3000, 3000)});
    ASSERT_EQ(house().getSubstrateBeams().size(), 2u);
    model_editor::ViewList boards;
    // The test calls no update() itself, so two views here mean that drawing a board has already
    // rebuilt them.
    foundation().getViewsOfKind(model_editor::kSubstrateBeamKind, boards);
    EXPECT_EQ(boards.size(), 2u);
    // The plan's y is the model's z: the second board ends at plan point (3000, 3000), hence x =
    // 3000 and z = 3000.
    const math::geometry3D::Point end = house().getSubstrateBeams().back().getEndPoint();
    EXPECT_NEAR(end.x(), 3000, 1e-6);
    EXPECT_NEAR(end.z(), 3000, 1e-6);

    mediator().undo();
    EXPECT_EQ(house().getSubstrateBeams().size(), 1u);
    mediator().undo();
    EXPECT_TRUE(house().getSubstrateBeams().empty());
}

// A band, a plate and a board deleted by one Delete come back with one undo.
TEST_F(BasementEditor, DeletingBandsPlatesAndBoardsTogetherIsOneUndoStep)
{
    foundation().setTool(model_editor::kAddBandLineToolCode);
    clickTool({Point(0, 0), Point(3000, 0)});
    foundation().setTool(model_editor::kAddPlateColumnToolCode);
    clickTool({Point(1000, 2000)});
    foundation().setTool(model_editor::kAddSubstrateBeamToolCode);
    clickTool({Point(0, 3000), Point(3000, 3000)});
    foundation().setTool(2);
    selectEverything();
    // Forgets the drawing steps. Only then does canUndo() being false after one undo prove that
    // the Delete made a single step.
    mediator().clearHistory();
    foundation().deleteSelected();
    EXPECT_EQ(basement().getBandsCount(), 0u);
    EXPECT_EQ(basement().getPlatesCount(), 0u);
    EXPECT_TRUE(house().getSubstrateBeams().empty());
    mediator().undo();
    EXPECT_EQ(basement().getBandsCount(), 1u);
    EXPECT_EQ(basement().getPlatesCount(), 1u);
    EXPECT_EQ(house().getSubstrateBeams().size(), 1u);
    EXPECT_FALSE(mediator().canUndo());
}

// Laying the boards under a ring of walls on a ring of bands, deleting one
// picked board and deleting them all: one undo step each.
TEST_F(BasementEditor, ArrangingAndDeletingEmbeddedBoardsAreOneUndoStepEach)
{
    addWallProfile();
    mediator().walls->addWallRect({0, 6000, 0, 4000, 0, 14});
    foundation().setTool(model_editor::kAddBandRectToolCode);
    clickTool({Point(0, 0), Point(6000, 4000)});
    ASSERT_EQ(basement().getBandsCount(), 4u);
    // Drops the steps that made the walls and bands, so that laying the boards is the only thing
    // left to undo.
    mediator().clearHistory();

    foundation().arrangeEmbeddedBoards();
    const std::size_t laid = house().getSubstrateBeams().size();
    // One board for each side of the ring.
    ASSERT_EQ(laid, 4u);
    model_editor::ViewList boards;
    foundation().getViewsOfKind(model_editor::kSubstrateBeamKind, boards);
    EXPECT_EQ(boards.size(), laid);
    mediator().undo();
    EXPECT_TRUE(house().getSubstrateBeams().empty());
    EXPECT_FALSE(mediator().canUndo());

    // The undo above removed the first layout, so the boards are laid anew, and the history is
    // cleared to count the two deletions alone.
    foundation().arrangeEmbeddedBoards();
    mediator().clearHistory();
    // Without this the front view could still be one of the first layout, whose boards are gone.
    boards.clear();
    foundation().getViewsOfKind(model_editor::kSubstrateBeamKind, boards);
    ASSERT_FALSE(boards.empty());
    foundation().deleteSelection({boards.front().get()});
    EXPECT_EQ(house().getSubstrateBeams().size(), laid - 1);
    foundation().deleteEmbeddedBoards();
    EXPECT_TRUE(house().getSubstrateBeams().empty());
    // The counts run 4, 3, 0 through the deletions and back over 3 to 4, one undo each, after
    // which nothing is left to undo.
    mediator().undo();
    EXPECT_EQ(house().getSubstrateBeams().size(), laid - 1);
    mediator().undo();
    EXPECT_EQ(house().getSubstrateBeams().size(), laid);
    EXPECT_FALSE(mediator().canUndo());
}

}  // namespace
