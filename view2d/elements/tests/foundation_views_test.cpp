// The foundation plan: bands, plates, substrate and cover beams and the
// merged outline of the foundation.
#include <gtest/gtest.h>

#include "model/core/basement.h"
#include "model/walls/cover_beam.h"
#include "model/walls/substrate_beam.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_plate_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/foundation/cover_beam_view.h"
#include "view2d/elements/foundation/substrate_beam_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/tests/plan_test_support.h"
#include "view2d/framework/plan_mapping.h"

namespace {

using namespace element_test;
using namespace plan_test;
using namespace View2D;
using P3 = math::geometry3D::Point;

// A band 6000 long and 400 wide whose frame is the model's own: its local
// axis runs along plan x from the origin.
class BandViews : public ::testing::Test {
protected:
    // The width is set here, ahead of the views, which the tests make from the finished band.
    void SetUp() override { band.setWidth(400); }
    logic_model::BasementBand band{math::geometry3D::Vector(0, 0, 0), 0.0, 6000.0};
};

TEST_F(BandViews, FootprintLiesLeftOfTheLocalAxis)
{
    // The vertices go start, start on the left, far end on the left, far end. That isn't the order
    // of StripView's corners, which begin at the far end on the left, so indices can't be carried
    // over from one to the other.
    BandView view(&band);
    const Rect& r = view.getFootprint();
    expectPoint(r.vertices[0], 0, 0);
    expectPoint(r.vertices[1], 0, 400);
    expectPoint(r.vertices[2], 6000, 400);
    expectPoint(r.vertices[3], 6000, 0);
    EXPECT_TRUE(view.hitTest(Point(3000, 200)));
    // Just right of the local axis. The footprint has no picking margin as wide as 10.
    EXPECT_FALSE(view.hitTest(Point(3000, -10)));
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 6000, 400, 0, 0));
    ASSERT_TRUE(view.hasAxisSegment());
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    EXPECT_EQ(snaps.size(), 5u);  // four edges, then the axis
    EXPECT_EQ(snaps.back().start, view.getAxisSegment().start);
}

TEST_F(BandViews, SelectedBandShowsItsRectangleSideNumbersAndRedAxis)
{
    BandView view(&band);
    view.select();
    view.showSideLabels();
    const PrimitiveList list = primitivesOf(view);
    // The rectangle, two labels and the axis. The axis comes last, which list.back() relies on
    // below.
    ASSERT_EQ(list.size(), 4u);
    const auto polygons = ofType<Polygon2D>(list, kPolygon2D);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->getColor(), Color(1, 0, 0, 1));
    EXPECT_FALSE(polygons[0]->isFilled());
    EXPECT_EQ(polygons[0]->getLineWidth(), 2.0);
    const auto labels = ofType<Label2D>(list, kLabel2D);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getText(), "1");
    // Labels stand at mid-length, 300 outside each long side: 0 - 300 = -300 on the right and 400
    // + 300 = 700 on the left.
    expectPoint(labels[0]->getPosition(), 3000, -300);
    EXPECT_EQ(labels[1]->getText(), "2");
    expectPoint(labels[1]->getPosition(), 3000, 700);
    EXPECT_EQ(labels[1]->getTextStyle().height, 50);
    const auto axis = boost::static_pointer_cast<Line2D>(list.back());
    ASSERT_EQ(axis->getTypeId(), kLine2D);
    EXPECT_EQ(axis->getColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(axis->getStipple(), 0xF08F);
    EXPECT_EQ(axis->getLineWidth(), 2.0);
    view.hideSideLabels();
    // Hiding the labels leaves the rectangle and the axis, as the band is still selected.
    EXPECT_EQ(primitivesOf(view).size(), 2u);
}

TEST_F(BandViews, AxisAloneUnlessShownAsSelectedOnAnEnabledView)
{
    // Labels are switched on in all three cases, yet the axis is the sole primitive: the rectangle
    // and the labels need a view that is both selected and enabled. When disabled, grey wins over
    // the selection.
    struct Case {
        bool enabled, selected;
        Color colour;
    } cases[] = {
        {true, false, Color::black()},
        {false, true, grey07()},
        {false, false, grey07()},
    };
    for (const Case& c : cases) {
        BandView view(&band);
        view.showSideLabels();
        if (c.selected)
            view.select();
        if (!c.enabled)
            view.disable();
        const PrimitiveList list = primitivesOf(view);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.front()->getTypeId(), kLine2D);
        EXPECT_EQ(list.front()->getColor(), c.colour) << c.enabled << c.selected;
    }
    // This is 0.7 held as a float and widened to double. A comparison with the double 0.7 would
    // fail.
    EXPECT_EQ(grey07().red, 0.699999988079071);
}

TEST_F(BandViews, ReportShowsTheAxisAloneInBlackWidthOne)
{
    BandView view(&band);
    view.select();
    view.showSideLabels();
    // The selection and the labels are on, and the report must drop both.
    const PrimitiveList list = reportPrimitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    const auto axis = boost::static_pointer_cast<Line2D>(list.front());
    EXPECT_EQ(axis->getColor(), Color::black());
    EXPECT_EQ(axis->getLineWidth(), 1.0);
    EXPECT_EQ(axis->getStipple(), 0xF08F);
    // The drawn axis runs along the middle of the band, at half of its 400 width, and not along
    // the local axis at y = 0.
    expectPoint(axis->getStart(), 0, 200);
    expectPoint(axis->getEnd(), 6000, 200);
}

// The box catches a shape by a corner inside it, a vertex of the shape inside
// the box, or a crossing of the box's left or top side.
TEST_F(BandViews, SelectionBoxCatchesByCornerVertexOrLeftAndTopSides)
{
    BandView view(&band);
    // Boxes are left, bottom, right, top, against a band covering (0, 0) to (6000, 400). In the
    // third case the box's corners are at y = -100 and 1000, outside the band, and none of the
    // band's corners has x between 1000 and 1500. That leaves the side x = 1000, which crosses the
    // band between y = 0 and 400.
    struct Case {
        math::Extent query;
        bool caught;
    } cases[] = {
        {box(100, 100, 200, 200), true},        // a corner in the band
        {box(-100, -100, 7000, 1000), true},    // the band's corners in the box
        {box(1000, -100, 1500, 1000), true},    // only the left side crosses it
        {box(-500, 100, -400, 1000), false},    // beside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.hitTestRect(c.query), c.caught) << c.query.left << " " << c.query.bottom;
}

TEST(FoundationBoxPicking, ShapeCutOnlyAcrossTheBottomRightCornerIsNotCaught)
{
    // A diagonal strip y = x - 90 .. x - 80 that crosses the box (0, 0)-(100,
    // 100) only through its bottom and right sides: no corner of either lies
    // in the other.
    std::vector<P3> points;
    // Given in plan coordinates and converted, as a plate is made from model points and its view
    // maps them back.
    for (const Point& p : {Point(-1000, -1090), Point(-1000, -1080), Point(1000, 920), Point(1000, 910)})
        points.push_back(toModelPoint(p));
    logic_model::BasementPlate plate(points);
    BasementPlateView view(&plate);
    // The strip crosses the bottom side at x = 80 to 90 and the right side at y = 10 to 20. The
    // corner (100, 0) between them has y - x = -100, just outside the range of -90 to -80. In the
    // second box, the corner (85, 0) has -85 and so lies inside the strip.
    EXPECT_FALSE(view.hitTestRect(box(0, 0, 100, 100)));
    // The same strip across the left and top sides is caught.
    EXPECT_TRUE(view.hitTestRect(box(85, -100, 185, 0)));
}

TEST(PlateViews, DrawnOnlyWhenHighlightedOrSelected)
{
    // Model z becomes plan x, so the plate covers 1000 along plan x and 2000 along plan y, and its
    // second point is (1000, 0).
    logic_model::BasementPlate plate({P3(0, 0, 0), P3(0, 0, 1000), P3(2000, 0, 1000), P3(2000, 0, 0)});
    BasementPlateView view(&plate);
    EXPECT_TRUE(primitivesOf(view).empty());
    EXPECT_TRUE(reportPrimitivesOf(view).empty());
    view.setHighlighted();
    PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    const auto polygon = boost::static_pointer_cast<Polygon2D>(list.front());
    EXPECT_EQ(polygon->getColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(polygon->getPointCount(), 4u);
    expectPoint(polygon->getPoints()[1], 1000, 0);
    // The highlight is still set; disabling alone is enough to hide the plate.
    view.disable();
    EXPECT_TRUE(primitivesOf(view).empty());

    // Picking doesn't depend on the plate being drawn: the view is disabled and shows nothing
    // here, yet points inside it and on its border still hit.
    EXPECT_TRUE(view.hitTest(Point(500, 1000)));
    EXPECT_TRUE(view.hitTest(Point(1000, 2000)));  // on its border
    EXPECT_FALSE(view.hitTest(Point(1100, 500)));
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 1000, 2000, 0, 0));
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    EXPECT_EQ(snaps.size(), 4u);
    // Caught because the box's corner (900, 1900) lies in the plate. The next box starts at x =
    // 1100, beyond the right edge.
    EXPECT_TRUE(view.hitTestRect(box(900, 1900, 1200, 2200)));
    EXPECT_FALSE(view.hitTestRect(box(1100, 0, 1200, 100)));

    // A plate without points must hit nothing and give the default extent, even at the origin.
    logic_model::BasementPlate empty;
    BasementPlateView none(&empty);
    EXPECT_FALSE(none.hitTest(Point(0, 0)));
    EXPECT_EQ(none.getExtent(), math::Extent());
}

TEST(BasementViews, OutlinesOfBandsAndPlatesWithBoundsAtNegativeCoordinates)
{
    logic_model::Basement basement;
    // The plate lies wholly below zero on both axes. Bounds that started from zero instead of the
    // first point would give maxX = 0 where -2000 is due.
    basement.addPlate({P3(-3000, 0, -5000), P3(-3000, 0, -2000), P3(-1000, 0, -2000), P3(-1000, 0, -5000)});
    BasementView view(&basement);
    const Rect& bounds = view.getBounds();
    EXPECT_NEAR(bounds.minX(), -5000, 1e-9);
    EXPECT_NEAR(bounds.maxX(), -2000, 1e-9);
    EXPECT_NEAR(bounds.minY(), -3000, 1e-9);
    EXPECT_NEAR(bounds.maxY(), -1000, 1e-9);
    const PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->getColor(), Color::black());
    EXPECT_EQ(list.front()->getLineWidth(), 2.0);
    // Selection turns the outline red on the screen, while the report stays black.
    view.select();
    EXPECT_EQ(primitivesOf(view).front()->getColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(reportPrimitivesOf(view).front()->getColor(), Color::black());
    // The point is inside the plate and the box encloses it, but the merged outline isn't picked
    // in either way.
    EXPECT_FALSE(view.hitTest(Point(-3000, -2000)));
    EXPECT_FALSE(view.hitTestRect(box(-1e5, -1e5, 1e5, 1e5)));
}

// A beam whose frame is the model's own, 4000 long, on a 150-wide section.
template <class Beam>
void layAlongPlanX(Beam& beam)
{
    beam.setLength(4000);
}

TEST(SubstrateBeamViews, StripLiesLeftOfTheReferenceLine)
{
    // Section and length are set before the view is made, so its strip has the final size: 4000
    // along plan x and 150 to the left.
    logic_model::SubstrateBeam beam;
    beam.setSection(logic_model::BeamProfile(150, 100, 100, 0, "bar", "Б"));
    layAlongPlanX(beam);
    SubstrateBeamView view(&beam);
    const std::vector<Point> corners = view.getCorners();
    expectPoint(corners[0], 4000, 150);
    expectPoint(corners[1], 4000, 0);
    expectPoint(corners[2], 0, 0);
    expectPoint(corners[3], 0, 150);
    EXPECT_EQ(view.getKind(), model_editor::kSubstrateBeamKind);

    PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    auto polygon = boost::static_pointer_cast<Polygon2D>(list.front());
    EXPECT_TRUE(polygon->isFilled());
    EXPECT_EQ(polygon->getFillColor(), Color(0.79f, 0.69f, 0, 0.3f));
    EXPECT_EQ(polygon->getColor(), Color(0.8f, 0.7f, 0, 0.5f));

    // Disabled and selected: the outline still shows the selection.
    view.select();
    view.disable();
    polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_EQ(polygon->getColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(polygon->getFillColor(), Color(0.8f, 0.8f, 0, 0.3f));

    // The view is still selected and disabled here; the report shows neither state and leaves out
    // the fill.
    polygon = boost::static_pointer_cast<Polygon2D>(reportPrimitivesOf(view).front());
    EXPECT_FALSE(polygon->isFilled());
    EXPECT_EQ(polygon->getColor(), Color::black());
    EXPECT_EQ(polygon->getLineWidth(), 2.0);
}

TEST(CoverBeamViews, OutlineShowsOnlyTheStateOfAnEnabledView)
{
    logic_model::CoverBeam beam;
    layAlongPlanX(beam);
    CoverBeamView view(&beam);
    EXPECT_EQ(view.getKind(), model_editor::kOtherKind);
    auto polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    // Zero alpha makes the outline invisible until the beam is selected.
    EXPECT_EQ(polygon->getColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(polygon->getFillColor(), Color(0.79f, 0.79f, 0.2f, 0.7f));
    view.select();
    polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_EQ(polygon->getColor(), Color(1, 0, 0, 1));
    // Unlike the substrate beam above, a disabled cover beam loses its red outline although it is
    // still selected. The fill keeps its colour and drops from 0.7 to 0.3 in alpha.
    view.disable();
    polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_EQ(polygon->getColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(polygon->getFillColor(), Color(0.79f, 0.79f, 0.2f, 0.3f));
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    // The four edges of the strip, with no guide line among them.
    EXPECT_EQ(snaps.size(), 4u);
    EXPECT_EQ(reportPrimitivesOf(view).front()->getLineWidth(), 1.0);
}

}  // namespace
