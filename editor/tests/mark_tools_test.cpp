// The marking tools: the guide bands over the selected beams, the label
// points on the guide line, the leaders' side, column labels dragged straight,
// a selection changed under the tool, and the group mark of slab joists.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "editor/feedback/mark_tool_view.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/marks/mark_tool.h"
#include "editor/tools/marks/slab_beams_mark_tool.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/slab.h"
#include "model/walls/beam_profile.h"
#include "model/walls/column.h"
#include "model/walls/cover_beam.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace {

using editor_test::PlanEditorFixture;
using math::geometry2D::Point;
using math::geometry2D::Vector;
using model_editor::MarkTool;

// Drives the marking tools with mouse events in plan coordinates, then checks either what they
// store in the model or the primitives their view hands out. Fixtures build the elements and put
// highlighted views into the plan first, since a tool already knows its bands or its start point
// once it is created. Tests that look at the picture must also hand the tool to the plan and fix
// the zoom, after which 10 plan units make one window pixel. Tests on slab joists collect the
// picked beams in a separate step and pass the result to their tool.
void expectPoint(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

// A picked element of a given kind in the editor's list.
class PickedView : public model_editor::View {
public:
    // Highlighted from the start, which is what makes the view count as picked. The element is
    // only pointed at, so it must outlive the view.
    PickedView(int kind, const void* element) : kind_(kind), element_(element) { setHighlighted(); }
    // Nothing is drawn and the extent below is a default one, so the bands the tests expect can
    // only come from the beam behind getModelElement().
    void getPrimitives(View2D::PrimitiveList&) const override {}
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    int getKind() const override { return kind_; }
    const void* getModelElement() const override { return element_; }

private:
    int kind_;
    const void* element_;
};

class MarkTools : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        logic_model::Profile joist;
        joist.setKind(logic_model::Profile::kFloorBeams);
        joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
        house().getProfileLibrary()->addProfile(joist);
        // The post keeps its default section: the column tests look at positions and marks, not at
        // sizes.
        logic_model::Profile post;
        post.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(post);
    }

    // Ridge beams along the plan segments, each picked in the plan editor.
    void pickRidgeBeams(const std::vector<std::pair<Point, Point>>& segments)
    {
        for (const auto& s : segments) {
            // Segments come in plan coordinates and the beams store model points, so a test can
            // compare the tool's answers with the same plan numbers it passed in.
            beams.emplace_back(nullptr, nullptr, mediator().toModelPoint(s.first), mediator().toModelPoint(s.second));
            // These beams belong to the fixture and not to the house; the plan knows them only
            // through the view pushed here.
            plan().getViews().push_back(boost::make_shared<PickedView>(model_editor::kRidgeBeamKind, &beams.back()));
        }
    }
    // A post of 2000 at each plan point, shown and picked in the plan.
    void pickColumns(const std::vector<Point>& at)
    {
        for (const Point& p : at)
            house().addColumn(mediator().toModelPoint(p), 2000);
        // The columns are in the house by now, but the rectangle below picks views, so the plan
        // has to be brought up to date first.
        plan().update();
        showModelRectangle();
        // The rectangle leaves a margin around the posts the tests use, at (1000, 1000) and (3000,
        // 2000), so both are picked whole.
        plan().selectInRect(math::Extent(-500, -500, 9000, 6000, 0, 0));
    }
    // Asks the view the plan holds for its current tool, so the tool under test must have gone
    // through replaceTool() first; a tool that was merely constructed does not show here.
    View2D::PrimitiveList toolPicture() const
    {
        View2D::PrimitiveList out;
        plan().getToolView()->getPrimitives(out);
        return out;
    }

    // A std::list, because the picked views keep the address of each beam: appending to a vector
    // could move the earlier beams and leave those pointers dangling.
    std::list<logic_model::CoverBeam> beams;
};

TEST_F(MarkTools, SideBySideBeamsGiveOnlyTheHorizontalBandAndOneClickPutsEveryMarkAtItsHeight)
{
    // The three beams share the y range 0 to 6000 but have no x in common, so a horizontal line
    // can cross them all and a vertical one cannot.
    pickRidgeBeams({{Point(0, 0), Point(0, 6000)}, {Point(1000, 0), Point(1000, 6000)},
                    {Point(2000, 0), Point(2000, 6000)}});
    auto tool = boost::make_shared<MarkTool>(model_editor::kRidgeBeamKind, plan());
    EXPECT_EQ(tool->getBandMode(), MarkTool::kHorizontalBand);
    EXPECT_NEAR(tool->getVerticalBand().width(), 0.0, 1e-6);
    // Across the beams the band reaches from the outermost one at x 0 to the other at 2000; along
    // them it covers their common height.
    EXPECT_NEAR(tool->getHorizontalBand().left, 0.0, 1e-6);
    EXPECT_NEAR(tool->getHorizontalBand().right, 2000.0, 1e-6);
    EXPECT_NEAR(tool->getHorizontalBand().top, 6000.0, 1e-6);

    tool->onMouseMove(500, 7000, 0);  // above the band: a click does nothing
    tool->onLButtonDown(500, 7000, 0);
    EXPECT_EQ(tool->getState(), MarkTool::kWaitingForStart);
    tool->onMouseMove(500, 2500, 0);
    EXPECT_TRUE(tool->isInHorizontalBand());
    EXPECT_FALSE(tool->isInVerticalBand());
    // The guide is the line y = 2500 through the click. It meets the beams at x 0, 1000 and 2000,
    // so the x of the click itself, 500, does not appear in the result.
    tool->onLButtonDown(500, 2500, 0);
    ASSERT_EQ(tool->getMarkPoints().size(), 3u);
    for (int i = 0; i < 3; ++i)
        expectPoint(tool->getMarkPoints()[i], Point(1000.0 * i, 2500));
    // The first click only fixes the points on the beams; the tool now waits for the labels to be
    // dragged into place.
    EXPECT_EQ(tool->getState(), MarkTool::kRubberBand);
}

TEST_F(MarkTools, OverlappingBeamsGiveBothBandsAndTheHorizontalGuideWins)
{
    // The beams share y 0 to 3000 and also x 1000 to 4000, so lines in both directions can cross
    // the pair.
    pickRidgeBeams({{Point(0, 0), Point(4000, 3000)}, {Point(1000, 3000), Point(5000, 0)}});
    auto tool = boost::make_shared<MarkTool>(model_editor::kRidgeBeamKind, plan());
    EXPECT_EQ(tool->getBandMode(), MarkTool::kBothBands);
    tool->onMouseMove(2000, 1000, 0);
    EXPECT_TRUE(tool->isInHorizontalBand());
    EXPECT_TRUE(tool->isInVerticalBand());
    // The guide y = 1000 meets the beams at x of about 1333 and 3667. A vertical guide x = 2000
    // would have given y 1500 and 2250 instead, so checking y alone tells which guide was used.
    tool->onLButtonDown(2000, 1000, 0);
    ASSERT_EQ(tool->getMarkPoints().size(), 2u);
    EXPECT_NEAR(tool->getMarkPoints()[0].y, 1000, 1e-6);
    EXPECT_NEAR(tool->getMarkPoints()[1].y, 1000, 1e-6);
}

TEST_F(MarkTools, LabelsDraggedLeftHangTheirLeadersAndTextsToTheLeft)
{
    pickRidgeBeams({{Point(0, 0), Point(0, 6000)}, {Point(1000, 0), Point(1000, 6000)}});
    struct Case {
        Vector drag;
        bool left;
    };
    // Both drags go up by 300 and differ only in the sign of x, so the side can depend on nothing
    // else.
    for (const Case& c : {Case{Vector(-800, 300), true}, Case{Vector(800, 300), false}}) {
        // Each case needs a new tool, as the click below moves the tool out of its waiting state.
        auto tool = boost::make_shared<MarkTool>(model_editor::kRidgeBeamKind, plan());
        plan().replaceTool(tool);
        showModelRectangle();
        tool->onMouseMove(500, 2000, 0);
        tool->onLButtonDown(500, 2000, 0);
        tool->onMouseMove(500 + c.drag.x, 2000 + c.drag.y, 0);
        const View2D::PrimitiveList picture = toolPicture();
        // A leader and a label for each of the two beams; the first pair is examined below.
        ASSERT_EQ(picture.size(), 4u);
        const auto* leader = dynamic_cast<const View2D::Polyline2D*>(picture.front().get());
        const auto* label = dynamic_cast<const View2D::Label2D*>(std::next(picture.begin())->get());
        ASSERT_TRUE(leader && label);
        ASSERT_EQ(leader->getPointCount(), 3u);
        // The leader has three points, and its last stretch, from the second to the third, is the
        // tail under the text. A negative difference means that it runs to the left.
        const double tail = leader->getPoints()[2].x - leader->getPoints()[1].x;
        EXPECT_EQ(tail < 0, c.left);
        // The alignment changes with the tail: 0 when it goes left, 2 when it goes right.
        EXPECT_EQ(label->getHorizontalAlignment(), c.left ? 0 : 2);
        // The text is anchored at the bend and not at the tail's end, so the alignment alone
        // decides on which side of the bend it lies.
        expectPoint(label->getPosition(), leader->getPoints()[1]);
    }
}

// Before the first click, in window pixels (10 units a pixel): the band under
// the cursor dashed, the guide line across the whole window, all blue.
TEST_F(MarkTools, BeforeTheClickTheBandUnderTheCursorAndItsGuideLineAreShown)
{
    pickRidgeBeams({{Point(0, 0), Point(0, 6000)}, {Point(1000, 0), Point(1000, 6000)},
                    {Point(2000, 0), Point(2000, 6000)}});
    auto tool = boost::make_shared<MarkTool>(model_editor::kRidgeBeamKind, plan());
    plan().replaceTool(tool);
    showModelRectangle();
    tool->onMouseMove(500, 7000, 0);  // outside the band: nothing
    EXPECT_TRUE(toolPicture().empty());

    tool->onMouseMove(500, 2500, 0);
    const View2D::PrimitiveList picture = toolPicture();
    ASSERT_EQ(picture.size(), 2u);
    const auto* band = dynamic_cast<const View2D::Polyline2D*>(picture.front().get());
    const auto* guide = dynamic_cast<const View2D::Line2D*>(picture.back().get());
    ASSERT_TRUE(band && guide);
    ASSERT_EQ(band->getPointCount(), 5u);
    // The band of 2000 by 6000 units becomes 200 by 600 pixels. Five points are needed for four
    // corners because the outline closes by repeating the first.
    const Point outline[] = {Point(0, 0), Point(0, 600), Point(200, 600), Point(200, 0), Point(0, 0)};
    for (int i = 0; i < 5; ++i)
        expectPoint(band->getPoints()[i], outline[i]);
    EXPECT_EQ(band->getStipple(), 0xFF00);
    expectPoint(guide->getStart(), Point(0, 250));
    // The guide runs on to the window's edge although the band ends at pixel 200; its height is
    // 2500 / 10 = 250.
    expectPoint(guide->getEnd(), Point(kWindowWidth, 250));
    EXPECT_NE(guide->getStipple(), 0xFF00);
    for (const auto& primitive : picture)
        EXPECT_TRUE(primitive->getColor() == View2D::Color(0, 0, 1, 1));
}

TEST_F(MarkTools, ColumnLabelsGoToEachColumnPlusTheDragFromTheLastColumn)
{
    pickColumns({Point(1000, 1000), Point(3000, 2000)});
    // The tool is created from the current selection, so the columns have to be picked before this
    // call.
    plan().setTool(model_editor::kColumnMarkToolCode);
    auto tool = boost::dynamic_pointer_cast<MarkTool>(plan().getTool());
    ASSERT_TRUE(tool);
    // A column has a point of its own to mark, so there is no guide line to choose and the tool
    // starts directly in the dragging state.
    EXPECT_EQ(tool->getState(), MarkTool::kRubberBand);
    expectPoint(tool->getStart(), Point(3000, 2000));
    // Measured from the last column at (3000, 2000), this drag is (500, 700). The first column
    // gets the same vector from its own point, not a leader ending at the cursor.
    tool->onMouseMove(3500, 2700, 0);
    tool->onLButtonDown(3500, 2700, 0);

    for (logic_model::Column& column : house().getColumns()) {
        ASSERT_TRUE(column.isMarkPlaced());
        expectPoint(column.getMarkPoint(), mediator().toPlanPoint(column.getStartPoint()));
        EXPECT_NEAR(column.getMarkDirection().x, 500, 1e-6);
        EXPECT_NEAR(column.getMarkDirection().y, 700, 1e-6);
    }
    // Placing the marks finishes the tool, and the plan falls back to rectangle selection.
    EXPECT_EQ(plan().getTool()->getId(), model_editor::kSelectRectToolId);
    EXPECT_EQ(plan().selectedViewKind(), 29);
}

TEST_F(MarkTools, AColumnDeletedUnderTheToolPlacesNothingAndEndsTheTool)
{
    pickColumns({Point(1000, 1000), Point(3000, 2000)});
    plan().setTool(model_editor::kColumnMarkToolCode);
    // The shared pointer keeps the tool alive and reachable for the mouse calls below, whatever
    // the plan does with it meanwhile.
    auto tool = plan().getTool();
    {
        // The inner block ends the guard's life before the plan is updated, so the removal is
        // complete by then.
        logic_model::HouseUpdateGuard bracket;
        house().removeColumnAt(0);
    }
    plan().update();
    tool->onMouseMove(3500, 2700, 0);
    tool->onLButtonDown(3500, 2700, 0);
    // The column that is still there gets no mark either: a changed selection cancels the whole
    // placement, not just the deleted column's part.
    EXPECT_FALSE(house().getColumns().front().isMarkPlaced());
    EXPECT_EQ(plan().getTool()->getId(), model_editor::kSelectRectToolId);
}

// Adds one slab to the marking fixture, and a way to lay joists on it and pick them. The slab is
// kept as an index and looked up on each use.
class SlabBeamsMark : public MarkTools {
protected:
    void SetUp() override
    {
        // The base comes first, as it puts the floor beam profile into the library before any
        // joist is added.
        MarkTools::SetUp();
        slab = mediator().slab->addSlab({2800, "Перекрытие"});
    }
    // Joists from plan x 0 up, each picked in the plan editor.
    void pickJoists(const std::vector<std::pair<Point, Point>>& joists)
    {
        for (const auto& j : joists)
            mediator().slab->addSlabBeam({slab, j.first, j.second, 2800});
        model_editor::ViewList views;
        // The views are made for the slab as a whole and appended to the plan, so a test that lays
        // joists repeatedly clears both the slab's beams and the plan's views before each round.
        mediator().slab->makeBeamViews(slab, views);
        for (const auto& view : views) {
            view->setHighlighted();
            plan().getViews().push_back(view);
        }
    }
    logic_model::Slab& theSlab() { return *house().getSlab(slab); }
    int slab = -1;
};

TEST_F(SlabBeamsMark, JoistsOfOneProfileAndLengthInWholeMillimetresMakeOneGroup)
{
    struct Case {
        double firstLength;
        double secondLength;
        bool accepted;
    };
    // Lengths are compared after rounding: 3999.6 and 4000.4 both become 4000 and match, while
    // 3999.4 becomes 3999 and does not. Cutting off the fraction would already refuse the first
    // pair.
    for (const Case& c : {Case{3999.6, 4000.4, true}, Case{3999.4, 4000.4, false}}) {
        theSlab().clearCoverBeams();
        plan().getViews().clear();
        pickJoists({{Point(0, 0), Point(0, c.firstLength)}, {Point(600, 0), Point(600, c.secondLength)}});
        const model_editor::SlabBeamsForMark beams = model_editor::collectSlabBeamsForMark(plan(), theSlab());
        // One joist that differs empties the whole result; the matching part is not returned.
        EXPECT_EQ(beams.beams.size(), c.accepted ? 2u : 0u) << c.firstLength;
        if (!c.accepted)
            continue;
        EXPECT_TRUE(beams.hasHorizontalBand);
        EXPECT_FALSE(beams.hasVerticalBand);
        EXPECT_NEAR(beams.bands.bottom, 0, 1e-6);
        // The band ends with the shorter joist, here the first at 3999.6, since a line above it
        // would miss that one.
        EXPECT_NEAR(beams.bands.top, c.firstLength, 1e-6);
        // Without a band across x the band takes the whole x range.
        EXPECT_NEAR(beams.bands.left, 0, 1e-6);
        EXPECT_NEAR(beams.bands.right, 600, 1e-6);
    }
}

TEST_F(SlabBeamsMark, AClickBesideTheJoistsMarksThemAndOneAmongThemOnlyEndsTheTool)
{
    pickJoists({{Point(0, 0), Point(0, 4000)}, {Point(600, 0), Point(600, 4000)}});
    const model_editor::SlabBeamsForMark beams = model_editor::collectSlabBeamsForMark(plan(), theSlab());
    ASSERT_EQ(beams.beams.size(), 2u);

    auto inside = boost::make_shared<model_editor::SlabBeamsMarkTool>(plan(), slab, beams);
    plan().replaceTool(inside);
    // x 300 lies between the joists at 0 and 600, so there is no side to lead the mark out to: no
    // group is made, yet the tool still ends.
    inside->onLButtonDown(300, 2000, 0);
    EXPECT_EQ(theSlab().getBeamsGroupsCount(), 0);
    EXPECT_EQ(plan().getTool()->getId(), model_editor::kSelectRectToolId);

    // The collected beams can be used again because the first click left the slab unchanged.
    auto beside = boost::make_shared<model_editor::SlabBeamsMarkTool>(plan(), slab, beams);
    plan().replaceTool(beside);
    // x 1500 is beyond the joist at 600 while y 2000 is still within their length, so the mark
    // line runs along x, across both.
    beside->onLButtonDown(1500, 2000, 0);
    EXPECT_TRUE(beside->isHorizontal());
    ASSERT_EQ(theSlab().getBeamsGroupsCount(), 1);
    EXPECT_EQ(theSlab().getBeamsGroup(0)->getBeamIndices()->size(), 2u);
}

// The group mark's feedback in window pixels: the band dashed and, with the
// cursor across it, the line from the far side of the joists to the cursor
// with the label centred beside it, turned upright for a vertical line.
TEST_F(SlabBeamsMark, TheMarkLineRunsAcrossTheJoistsToTheCursorWithItsLabelBeside)
{
    struct Case {
        std::pair<Point, Point> first, second;
        Point cursor;
        std::vector<Point> band, line;
        Point label;
        double angle;
    };
    // The second case is the first with x and y exchanged. In the first, the joists at x 0 and 600
    // appear at pixels 0 and 60 and the cursor (1500, 2000) at (150, 200), so the line starts at
    // the far joist, passes the near one and ends at 150. The label stands 10 pixels off that end:
    // above it for the horizontal line, to its left for the vertical one, where it is also turned
    // by 90 degrees.
    const Case cases[] = {
        {{Point(0, 0), Point(0, 4000)}, {Point(600, 0), Point(600, 4000)}, Point(1500, 2000),
         {Point(0, 0), Point(0, 400), Point(60, 400), Point(60, 0), Point(0, 0)},
         {Point(0, 200), Point(60, 200), Point(150, 200)}, Point(150, 210), 0.0},
        {{Point(0, 0), Point(4000, 0)}, {Point(0, 600), Point(4000, 600)}, Point(2000, 1500),
         {Point(0, 0), Point(0, 60), Point(400, 60), Point(400, 0), Point(0, 0)},
         {Point(200, 0), Point(200, 60), Point(200, 150)}, Point(190, 150), 90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Both cases use the same slab, and joists left from the first would be collected with
        // those of the second.
        theSlab().clearCoverBeams();
        plan().getViews().clear();
        pickJoists({c.first, c.second});
        const model_editor::SlabBeamsForMark beams = model_editor::collectSlabBeamsForMark(plan(), theSlab());
        ASSERT_EQ(beams.beams.size(), 2u);
        auto tool = boost::make_shared<model_editor::SlabBeamsMarkTool>(plan(), slab, beams);
        plan().replaceTool(tool);
        showModelRectangle();
        tool->onMouseMove(c.cursor.x, c.cursor.y, 0);
        const View2D::PrimitiveList picture = toolPicture();
        ASSERT_EQ(picture.size(), 3u);
        // The order is fixed: band, mark line, label. The casts below depend on it.
        auto item = picture.begin();
        const auto* band = dynamic_cast<const View2D::Polyline2D*>((item++)->get());
        const auto* line = dynamic_cast<const View2D::Polyline2D*>((item++)->get());
        const auto* label = dynamic_cast<const View2D::Label2D*>(item->get());
        ASSERT_TRUE(band && line && label);
        ASSERT_EQ(band->getPointCount(), c.band.size());
        for (std::size_t i = 0; i < c.band.size(); ++i)
            expectPoint(band->getPoints()[i], c.band[i]);
        EXPECT_EQ(band->getStipple(), 0xFF00);
        ASSERT_EQ(line->getPointCount(), c.line.size());
        for (std::size_t i = 0; i < c.line.size(); ++i)
            expectPoint(line->getPoints()[i], c.line[i]);
        EXPECT_NE(line->getStipple(), 0xFF00);
        expectPoint(label->getPosition(), c.label);
        EXPECT_EQ(label->getHorizontalAlignment(), 1);
        EXPECT_DOUBLE_EQ(label->getAngle(), c.angle);
        EXPECT_EQ(label->getText(), tool->getMarkText());
        for (const auto& primitive : picture)
            EXPECT_TRUE(primitive->getColor() == View2D::Color(0, 0, 1, 1));
    }
}

TEST_F(MarkTools, TheRoofEditorMarksTrussesRidgeAndValleyBeams)
{
    // The roof editor has to be made current first, as the reference below is taken from whichever
    // editor is current.
    manager().switchEditor(2u);
    model_editor::ModelEditor& roof = *manager().currentEditor();
    struct Case {
        unsigned id;
        int kind;
    };
    for (const Case& c : {Case{34, model_editor::kTrussKind}, Case{38, model_editor::kRidgeBeamKind},
                          Case{39, model_editor::kEndaBeamKind}}) {
        roof.setTool(c.id);
        // Read again after each setTool(), because the raw pointer is good only while the editor
        // keeps that tool.
        auto* tool = dynamic_cast<MarkTool*>(roof.getTool().get());
        ASSERT_TRUE(tool) << c.id;
        EXPECT_EQ(tool->getKind(), c.kind);
        EXPECT_EQ(tool->getBandMode(), MarkTool::kNoBand);  // nothing selected
    }
}

}  // namespace
