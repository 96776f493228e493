// The roof editor's geometry tools and truss fills on a gable-roofed house:
// what reaches the roof shapes, the automatic roof's angle, the surface
// dialog's values, and the stages of the fills.
#include "editor/tests/roof_editor_fixture.h"

#include <optional>
#include <string>

#include "editor/editors/roof/fill_truss_tools.h"
#include "editor/editors/roof/roof_edits.h"
#include "editor/editors/roof/roof_tools.h"
#include "editor/tools/multi_stage/stage_window.h"
#include "geometry/values/numeric.h"
#include "platform/surface/headless_ui.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_surface_view.h"
#include "view2d/framework/primitives.h"

namespace roof_editor_test {
namespace {

using math::geometry2D::Point;
namespace roof_edits = model_editor::roof_edits;

// Runs the tools with a headless user interface, so that message boxes and input boxes become
// lists the test can read and answers it can queue.
class RoofTools : public RoofEditorFixture {
protected:
    // The size of one screen pixel in plan units, for a canvas 400 pixels wide: a visible width of
    // 12000 gives 30. The contour tests make their closing click at (p, p), which is near enough
    // to the first corner to close the outline without being the same point.
    double pixel() { return editor().getCanvas()->getVisibleRect().width() / 400.0; }
    platform::HeadlessUiScope ui;
};

TEST_F(RoofTools, ShapesTakeARectangleOfFourCornersOnly)
{
    openRoof();
    editor().setTool(model_editor::kRoofShapeContourToolCode);
    const double p = pixel();
    // The fifth click closes the contour and does not become a corner, so the dialog receives
    // four.
    clicks({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {p, p}});
    ASSERT_EQ(dialogs_.shapeCorners.size(), 1u);
    EXPECT_EQ(dialogs_.shapeCorners[0].size(), 4u);
    EXPECT_TRUE(ui->messages().empty());

    // The tool is still active after the first contour. This one has a fifth corner at (2000,
    // 4000) and is refused before the dialog, so the number of corner lists stays at 1.
    clicks({{0, 0}, {4000, 0}, {4000, 3000}, {2000, 4000}, {0, 3000}, {p, p}});
    EXPECT_EQ(dialogs_.shapeCorners.size(), 1u);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Контур крыши должен быть прямоугольным");
}

TEST_F(RoofTools, ARectangleGivesTheSameCornersEitherWay)
{
    openRoof();
    editor().setTool(model_editor::kRoofShapeRectToolCode);
    // The same diagonal is drawn from each end in turn. The corners must not depend on which end
    // was clicked first.
    clicks({{1000, 2000}, {5000, 7000}});
    clicks({{5000, 7000}, {1000, 2000}});
    ASSERT_EQ(dialogs_.shapeCorners.size(), 2u);
    // Plan x becomes z and plan y becomes x, with y as the height: the click at (1000, 2000)
    // becomes (2000, 0, 1000). The list starts at the corner with the smallest coordinates and
    // goes round from there.
    const std::vector<math::geometry3D::Point> expected{Point3(2000, 0, 1000), Point3(7000, 0, 1000),
                                                        Point3(7000, 0, 5000), Point3(2000, 0, 5000)};
    EXPECT_EQ(dialogs_.shapeCorners[0], expected);
    EXPECT_EQ(dialogs_.shapeCorners[1], expected);
}

TEST_F(RoofTools, AutomaticRoofAngleIsAWholeNumberOfDegreesFrom0To80)
{
    const std::string outside = "Введите число от 0 до 80.";
    // A text that is no number is told the whole degrees the angle takes.
    const std::string whole = "Введите целое число от 0 до 80.";
    struct Case {
        std::string typed;
        std::optional<double> angle;  // none: refused, then the box cancelled
        std::string message;
    };
    // The rows separate two refusals. 81, the twenty-digit number and the one with 299 zeros are
    // read as whole numbers and fail on the range, even though the long ones fit no integer type.
    // 12.5 is a number but not a whole one, so it gets the same message as text, as does the empty
    // answer. The bounds count as valid: 80 passes, and so does -0, which gives a flat roof.
    const Case cases[] = {
        {"45", 45.0, ""},
        {"12", 12.0, ""},
        {"80", 80.0, ""},
        {"-0", 0.0, ""},
        {"81", std::nullopt, outside},
        {"3o00", std::nullopt, whole},
        {"6o0", std::nullopt, whole},
        {"99999999999999999999", std::nullopt, outside},
        {"1" + std::string(299, '0'), std::nullopt, outside},
        {"", std::nullopt, whole},
        {" 30°", std::nullopt, whole},
        {"12.5", std::nullopt, whole},
    };
    openRoof();
    editor().setTool(model_editor::kAutoRoofToolCode);
    const double p = pixel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each round starts without undo steps, so canUndo tells whether this round's contour
        // changed the model.
        project().clearHistory();
        // Messages pile up over all the rounds, so each round compares with the count it started
        // from.
        const std::size_t messages = ui->messages().size();
        // The answer is queued before the clicks because the box opens while they are handled,
        // once the contour closes.
        ui->answerInput(c.typed);
        if (!c.angle)
            ui->cancelInput();  // the box asked again after the refusal
        // A 4000 x 3000 rectangle: the hipped roof's ridge rises half the
        // short side times the tangent of the angle.
        clicks({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {p, p}});
        EXPECT_EQ(ui->inputs().back().caption, "Введите угол скатов крыши");
        if (!c.angle) {
            ASSERT_EQ(ui->messages().size(), messages + 1);
            EXPECT_EQ(ui->messages().back().text, c.message);
            EXPECT_FALSE(project().canUndo());
            continue;
        }
        EXPECT_EQ(ui->messages().size(), messages);
        ASSERT_TRUE(project().canUndo());
        double lowest = 0.0, highest = 0.0;
        roof().getWorldHeightRange(lowest, highest);
        // The 1500 is half the short side of 3000. At 45 degrees the ridge rises 1500, at 12
        // degrees about 319, and at 0 not at all.
        EXPECT_NEAR(highest - lowest, 1500.0 * tanDeg(*c.angle), 1e-6);
    }
    // The first box was answered with 45, so the 0 recorded here is what the box offered when it
    // opened.
    EXPECT_EQ(ui->inputs().front().value, "0");
}

TEST_F(RoofTools, SurfaceDialogOfANonPlanarSurfaceHasNoHeight)
{
    openRoof(3000, false);
    // One surface over four corners that share no plane.
    roof_edits::setRoofContour(
        0, {Point3(0, 3000, 0), Point3(9000, 3000, 0), Point3(9000, 4000, 6000), Point3(0, 3000, 6000)},
        {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2), logic_model::RoofEdge(2, 3),
         logic_model::RoofEdge(3, 0)});
    // Three of the corners lie at height 3000 and the third one at 4000, which is 1000 above the
    // plane of the others. The four edges form one ring, so there is a single surface, as the tool
    // requires, and it has index 0.
    ASSERT_EQ(roof().getSurfaceCount(), 1u);
    ASSERT_FALSE(roof().isSurfacePlanar(0));
    editor().update();
    selectViews(model_editor::kRoofSurfaceKind, [](const model_editor::View&) { return true; });
    editor().setTool(model_editor::kSurfaceSlopeToolCode);
    clicks({{0, 0}, {9000, 0}});
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_TRUE(dialogs_.shown[0].ok);  // the height is shown empty
    EXPECT_EQ(dialogs_.shown[0].a, 0.0);
    EXPECT_EQ(dialogs_.shown[0].b, 0.0);
}

// Gives each test a fill tool's inputs on a roof that starts without trusses, so the tests can
// count what a fill places. The helpers make the selections that the first two stages accept: the
// surfaces, then one edge.
class TrussFill : public RoofEditorFixture {
protected:
    void SetUp() override
    {
        RoofEditorFixture::SetUp();
        openRoof(3000, false);
    }
    // Returns an empty pointer when the current tool is of another kind, so the tests also use it
    // to check that a fill has started.
    boost::shared_ptr<model_editor::FillTrussTool> fillTool() const
    {
        return boost::dynamic_pointer_cast<model_editor::FillTrussTool>(tool());
    }
    void selectSurface()
    {
        selectViews(model_editor::kRoofSurfaceKind, [](const model_editor::View&) { return true; });
    }
    // The edge stage takes a single edge. The predicate therefore narrows the selection to the
    // long eave, while selecting every edge is refused.
    void selectEave()
    {
        const int eave = longEave(roof());
        selectViews(model_editor::kRoofEdgeKind, [eave](const model_editor::View& v) {
            return static_cast<const View2D::RoofEdgeView&>(v).getEdge() == eave;
        });
    }
    // The plan points inside the roof.
    static Point inside(double along) { return Point(3000, along); }
};

TEST_F(TrussFill, OnePointPlacesOneTrussWithoutTheDialog)
{
    editor().setTool(model_editor::kFillTrussToolCode);
    auto fill = fillTool();
    ASSERT_TRUE(fill);
    ASSERT_EQ(fill->getStages().size(), 3u);
    selectSurface();
    ASSERT_TRUE(fill->canGoNext());
    fill->nextStage();
    selectEave();
    ASSERT_TRUE(fill->canGoNext());
    fill->nextStage();
    click(inside(4500).x, inside(4500).y);
    // The step out of the last stage performs the fill. A single point leaves no distance to
    // divide, so no step is asked for and one truss is placed there.
    fill->nextStage();
    EXPECT_EQ(roof().getTrusses().size(), 1u);
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
}

TEST_F(TrussFill, TwoPointsAskForStepAndOffsetsFromZero)
{
    editor().setTool(model_editor::kFillTrussToolCode);
    auto fill = fillTool();
    selectSurface();
    fill->nextStage();
    selectEave();
    fill->nextStage();
    const int eave = longEave(roof());
    const Point a = View2D::toPlanPoint(roof().getWorldPoint(roof().getEdge(eave).getFirstIndex()));
    const Point b = View2D::toPlanPoint(roof().getWorldPoint(roof().getEdge(eave).getSecondIndex()));
    // With a unit vector, the multiples below are lengths: the clicks fall 500 in from either end
    // of the eave. If the eave is 9000 long, the points are 8000 apart and a step of 1000 gives
    // about nine trusses, well over the five checked for.
    const math::geometry2D::Vector along = (b - a).getNormalized();
    click((a + along * 500).x, (a + along * 500).y);
    click((b - along * 500).x, (b - along * 500).y);
    // Queued before the last step, which opens the dialog. The zeros checked afterwards are the
    // values it was shown with, not this answer.
    dialogs_.trussFills.push_back({true, 1000, 0, 0});
    fill->nextStage();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].a, 0.0);
    EXPECT_EQ(dialogs_.shown[0].b, 0.0);
    EXPECT_EQ(dialogs_.shown[0].c, 0.0);
    EXPECT_GT(roof().getTrusses().size(), 5u);
}

TEST_F(TrussFill, StagesRefuseTheWrongSelectionAndStartOverBackwards)
{
    editor().setTool(model_editor::kFillTrussAltToolCode);
    auto fill = fillTool();
    ASSERT_EQ(fill->getStages().size(), 4u);
    selectEave();  // an edge on the surfaces stage
    EXPECT_FALSE(fill->canGoNext());
    // The refused edge would otherwise remain selected together with the surfaces and spoil the
    // stage's input again.
    editor().clearSelection();
    selectSurface();
    fill->nextStage();
    selectViews(model_editor::kRoofEdgeKind, [](const model_editor::View&) { return true; });  // every edge
    EXPECT_FALSE(fill->canGoNext());
    // Stepping back clears two things: the editor's selection and the surfaces the first stage had
    // taken over. The stage is then filled afresh, as happens below.
    fill->previousStage();
    EXPECT_EQ(fill->getCurrentStageIndex(), 0);
    model_editor::ViewList selection;
    editor().getSelection(selection);
    EXPECT_TRUE(selection.empty());
    // The static casts in this test depend on this tool's order of stages: surfaces at index 0,
    // the edge at 1, the single point at 2 and the list of points at 3.
    const auto& surfaces = static_cast<const model_editor::FillTrussToolStage::Surfaces&>(*fill->getStages()[0]);
    EXPECT_TRUE(surfaces.getSurfaces().empty());

    // The point stage: a cross at the origin from the start, back there on a right click.
    selectSurface();
    fill->nextStage();
    selectEave();
    fill->nextStage();
    const auto& point = static_cast<const model_editor::FillTrussToolStage::Point&>(*fill->getStages()[2]);
    EXPECT_EQ(point.getPoint(), Point(0, 0));
    click(2000, 3000);
    EXPECT_EQ(point.getPoint(), Point(2000, 3000));
    tool()->onRButtonDown(0, 0, 0);
    EXPECT_EQ(point.getPoint(), Point(0, 0));
    // The point stage can be left without a click, since it holds the origin as its point from the
    // start.
    fill->nextStage();
    const auto& points = static_cast<const model_editor::FillTrussToolStage::Points&>(*fill->getStages()[3]);
    clicks({{1000, 1000}, {2000, 2000}});
    EXPECT_EQ(points.getPoints().size(), 2u);
    // One right click empties the whole list and not just the last point, as two were collected.
    tool()->onRButtonDown(0, 0, 0);
    EXPECT_TRUE(points.getPoints().empty());
}

// Leaving the roof editor mid-fill ends the fill: its step window does not
// stay over the next editor.
TEST_F(TrussFill, LeavingTheEditorEndsTheFillAndHidesItsStepWindow)
{
    struct ShownFlag : model_editor::StageWindow {
        void showStages(const boost::weak_ptr<model_editor::MultiStageTool>&) override { shown = true; }
        void updateStages() override {}
        void hideStages() override { shown = false; }
        void toolEnded(const model_editor::MultiStageTool*) override { shown = false; }
        bool shown = false;
    } window;
    model_editor::installStageWindow(&window);
    editor().setTool(model_editor::kFillTrussToolCode);
    ASSERT_TRUE(fillTool());
    // Moves the fill on to its second stage, so the editor is left with a fill truly under way and
    // a selection already made.
    selectSurface();
    fillTool()->nextStage();
    ASSERT_TRUE(window.shown);

    editor().deactivate();
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
    model_editor::ViewList selection;
    editor().getSelection(selection);
    EXPECT_TRUE(selection.empty());
    // The window is a local object known to the editor by its address, so it is taken out before
    // it goes out of scope.
    model_editor::installStageWindow(nullptr);
}

TEST_F(TrussFill, ThePointStagesViewIsARedCrossAtTheOriginFromTheStart)
{
    editor().setTool(model_editor::kFillTrussRadToolCode);
    auto fill = fillTool();
    const auto view = editor().getToolView();
    ASSERT_TRUE(view);
    View2D::PrimitiveList out;
    // Nothing is rendered in this test, so the view is attached and its geometry built by hand.
    // The primitives are collected only after that.
    view->attachEditor(&editor());
    view->updateGeometry();
    auto* composite = dynamic_cast<model_editor::CompositeView*>(view.get());
    ASSERT_NE(composite, nullptr);
    composite->collectPrimitives(out);
    int red = 0;
    for (const auto& p : out)
        red += p->getColor() == View2D::Color(1, 0, 0, 1) ? 1 : 0;
    // The cross consists of two strokes, each one primitive in opaque red. Primitives of other
    // colours do not count.
    EXPECT_EQ(red, 2);
}

}  // namespace
}  // namespace roof_editor_test
