// The roof plan: points, edges and surfaces of a roof, the line where it
// crosses a wall axis, ridge and valley beams, rafters, trusses and the
// marks of beams and trusses; and the section of a beam on a truss sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "model/core/profile.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/substrate_beam.h"
#include "view2d/elements/beam_side_view.h"
#include "view2d/elements/marks/beam_mark_view.h"
#include "view2d/elements/marks/truss_mark_view.h"
#include "view2d/elements/roof/enda_beam_view.h"
#include "view2d/elements/roof/ridge_beam_view.h"
#include "view2d/elements/roof/roof_beam_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_on_axis_view.h"
#include "view2d/elements/roof/roof_point_view.h"
#include "view2d/elements/roof/roof_surface_view.h"
#include "view2d/elements/roof/truss_up_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/tests/plan_test_support.h"
#include "view2d/framework/plan_mapping.h"

namespace {

using namespace element_test;
using namespace plan_test;
using namespace View2D;
using math::geometry2D::Vector;
using P3 = math::geometry3D::Point;

// Makes the section the roof fixtures give to their beams and trusses. They pass the profile on by
// address, so the returned value has to be kept in a member and not used as a temporary.
logic_model::Profile barProfile(int kind, double width, double height)
{
    logic_model::Profile p;
    p.setKind(kind);
    p.setSection(logic_model::BeamProfile(width, height, height, 0, "Брус", "Бр"));
    return p;
}

// A flat square roof 4000 on a side: one surface of four points.
class RoofParts : public ::testing::Test {
protected:
    // A failed assertion in SetUp makes the framework skip the test body, so the tests can index
    // points, edges and the surface without checking that the contour was taken.
    void SetUp() override
    {
        ASSERT_TRUE(roof.insertContour(square()));
    }
    // The first point is repeated to close the contour: five entries stand for four roof points.
    static std::vector<P3> square()
    {
        return {P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0), P3(0, 0, 0)};
    }
    // Takes a roof point through the same mapping to the plan that the views are checked against,
    // so the expectations hold no assumption about which way the model axes turn in the plan.
    Point plan(int point) const { return toPlanPoint(roof.getWorldPoint(point)); }

    logic_model::Roof roof;
};

// The diamond reaches 40 from its centre along each axis, so a point is inside when |dx| + |dy| is
// at most 40: (20, 20) adds up to 40 and is a hit, (21, 21) to 42 and is not. Box selection looks
// at the centre alone: the second box starts 1 to the right of it and misses, although it overlaps
// the diamond.
TEST_F(RoofParts, PointIsHitInsideAndOnItsDiamond)
{
    RoofPointView view(&roof, 2);
    const Point c = plan(2);
    expectPoint(view.getPosition(), c.x, c.y);
    for (const Vector& v : {Vector(0, 0), Vector(40, 0), Vector(20, 20), Vector(0, -40), Vector(-39.9, 0)})
        EXPECT_TRUE(view.hitTest(c + v)) << v.x << " " << v.y;
    for (const Vector& v : {Vector(40.1, 0), Vector(21, 21)})
        EXPECT_FALSE(view.hitTest(c + v)) << v.x << " " << v.y;
    EXPECT_TRUE(view.hitTestRect(box(c.x - 1, c.y - 1, c.x + 1, c.y + 1)));
    EXPECT_FALSE(view.hitTestRect(box(c.x + 1, c.y - 1, c.x + 50, c.y + 1)));
    EXPECT_EQ(view.getExtent(), math::Extent());
    EXPECT_EQ(view.getRoofPoint(), 2);

    // The list is a temporary that is gone after this statement; the cast pointer shares ownership
    // and keeps the diamond alive.
    auto diamond = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_TRUE(diamond->isFilled());
    EXPECT_EQ(diamond->getFillColor(), Color::black());
    // Selection changes the fill and leaves the outline black. The report has no roof points at
    // all, selected or not.
    view.select();
    diamond = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_EQ(diamond->getFillColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(diamond->getColor(), Color::black());
    EXPECT_TRUE(reportPrimitivesOf(view).empty());
}

// The distance has to be less than 10, so 9.9 is a hit and 10.0 is not. The point 5 past the end
// is nearer than that but still misses: the strip stops at the edge's ends and has no rounded
// caps.
TEST_F(RoofParts, EdgeIsHitCloserThanTenBesideItsSpan)
{
    const logic_model::RoofEdge& edge = roof.getEdge(0);
    RoofEdgeView view(&roof, 0);
    const Point a = plan(edge.getFirstIndex());
    const Point b = plan(edge.getSecondIndex());
    const Vector along = (b - a).getNormalized();
    const Vector across = along.perpendicular();
    // Working from the middle with the unit vectors along and across keeps the test independent of
    // the direction in which the edge runs in the plan.
    const Point middle = a + (b - a) * 0.5;
    EXPECT_TRUE(view.hitTest(middle + across * 9.9));
    EXPECT_FALSE(view.hitTest(middle + across * 10.0));
    EXPECT_FALSE(view.hitTest(b + along * 5.0));
    EXPECT_TRUE(view.hitTestRect(box(middle.x - 20, middle.y - 20, middle.x + 20, middle.y + 20)));
    EXPECT_FALSE(view.hitTestRect(box(middle.x + 300 * across.x, middle.y + 300 * across.y,
                                      middle.x + 400 * across.x + 1, middle.y + 400 * across.y + 1)));
}

// Each case gets a fresh view, so flags are set where needed and none has to be reset. A disabled
// edge keeps the disabled colour and the thin line even when selected. The report is the same in
// all four cases: black, width 2.
TEST_F(RoofParts, EdgeColourAndWidthFollowTheState)
{
    struct Case {
        bool enabled, selected, highlighted;
        Color colour;
        double width;
    } cases[] = {
        {true, false, false, Color(0.6, 0.1, 0.1, 1), 2.0},
        {true, true, false, Color(1, 0, 0, 1), 4.0},
        {true, false, true, Color(1, 0, 0, 1), 4.0},
        {false, true, false, model_editor::View::getDisabledColor(), 2.0},
    };
    for (const Case& c : cases) {
        RoofEdgeView view(&roof, 1);
        if (c.selected)
            view.select();
        if (c.highlighted)
            view.setHighlighted();
        if (!c.enabled)
            view.disable();
        const PrimitiveList list = primitivesOf(view);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.front()->getColor(), c.colour);
        EXPECT_EQ(list.front()->getLineWidth(), c.width);
        const PrimitiveList report = reportPrimitivesOf(view);
        EXPECT_EQ(report.front()->getColor(), Color::black());
        EXPECT_EQ(report.front()->getLineWidth(), 2.0);
    }
}

// A planar surface can be clicked although it draws nothing until it is selected. The selection
// box does not pick it, not even one that encloses the whole roof.
TEST_F(RoofParts, PlanarSurfaceShowsOnlyWhenSelected)
{
    ASSERT_EQ(roof.getSurfaceCount(), 1u);
    RoofSurffaceView view(&roof, 0);
    ASSERT_TRUE(view.isPlanar());
    EXPECT_TRUE(primitivesOf(view).empty());
    EXPECT_TRUE(view.hitTest(Point(2000, 2000)));
    EXPECT_FALSE(view.hitTestRect(box(-1e5, -1e5, 1e5, 1e5)));
    view.select();
    const PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    const auto fill = boost::static_pointer_cast<Polygon2D>(list.front());
    EXPECT_TRUE(fill->isFilled());
    EXPECT_TRUE(fill->isTriangulated());
    EXPECT_EQ(fill->getFillColor(), Color(0.8, 0.6, 0.6, 0.8));
    EXPECT_EQ(fill->getColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(reportPrimitivesOf(view).empty());
}

// The warning colour of a non-planar surface is full red at half opacity,
// within the colour range the renderer takes.
TEST_F(RoofParts, NonPlanarSurfaceWarnsWithAHalfRedOutline)
{
    // Raising one corner of the four by 1000 takes it out of the plane of the other three. This is
    // done before the view is made, so the view sees the bent surface from the start.
    roof.setPointHeight(2, 1000);
    RoofSurffaceView view(&roof, 0);
    ASSERT_FALSE(view.isPlanar());
    PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    auto outline = boost::static_pointer_cast<Polygon2D>(list.front());
    EXPECT_FALSE(outline->isFilled());
    EXPECT_EQ(outline->getColor(), Color(1, 0, 0, 0.5));
    // Selection fills the surface in the same half red, so the warning is still visible, unlike a
    // planar surface, which gets its own fill colour.
    view.select();
    outline = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_TRUE(outline->isFilled());
    EXPECT_EQ(outline->getFillColor(), Color(1, 0, 0, 0.5));
}

// States are remembered by (roof, kind, index): two roofs' edges of one index,
// and two points of one roof, keep apart.
TEST_F(RoofParts, PartsOfRoofsKeepTheirOwnStates)
{
    logic_model::Roof other;
    ASSERT_TRUE(other.insertContour(square()));
    // Outlives both sets of views: the first set is destroyed at the end of the inner block, and
    // the second is declared after the host and so goes before it. What the new views know of the
    // old ones can come from this memory alone.
    MemoryHost host;
    {
        RoofEdgeView edge(&roof, 1);
        RoofPointView point(&roof, 1);
        // The list type is spelled out because the two pointers have different types, from which
        // no common element type would be deduced.
        for (model_editor::View* v : std::initializer_list<model_editor::View*>{&edge, &point}) {
            v->attachEditor(&host);
            v->select();
            // Hands the state over to the host. The views made below are merely attached, and
            // attaching is what brings a remembered state back.
            v->notifyEditor();
        }
    }
    RoofEdgeView sameEdge(&roof, 1), otherRoofsEdge(&other, 1), nextEdge(&roof, 2);
    RoofPointView samePoint(&roof, 1), nextPoint(&roof, 2);
    RoofSurffaceView surface(&roof, 0);
    for (model_editor::View* v : std::initializer_list<model_editor::View*>{
             &sameEdge, &otherRoofsEdge, &nextEdge, &samePoint, &nextPoint, &surface})
        v->attachEditor(&host);
    // Edge 1 and point 1 of the first roof were selected, and each finds its own state again. The
    // same index on another roof, other indices on this roof and the surface stay unselected.
    EXPECT_TRUE(sameEdge.isSelected());
    EXPECT_TRUE(samePoint.isSelected());
    EXPECT_FALSE(otherRoofsEdge.isSelected());
    EXPECT_FALSE(nextEdge.isSelected());
    EXPECT_FALSE(nextPoint.isSelected());
    EXPECT_FALSE(surface.isSelected());
    EXPECT_EQ(sameEdge.getModelElement(), &roof);
}

// The third point is where the distance starts: the crossings at z 4000 and -1000 become x 4000
// and -1000, with the sign kept, and their heights 3000 and 2500 become y. The line stays black
// and 2 wide even when selected, and it stands for no model element.
TEST(RoofOnAxis, CrossingsBecomeDistanceAlongTheAxisAndHeight)
{
    RoofOnAxisView view(P3(0, 3000, 4000), P3(0, 2500, -1000), P3(0, 0, 0));
    Point start, end;
    view.getLine(start, end);
    expectPoint(start, 4000, 3000);
    expectPoint(end, -1000, 2500);
    view.select();
    const PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->getColor(), Color::black());
    EXPECT_EQ(list.front()->getLineWidth(), 2.0);
    EXPECT_EQ(view.getModelElement(), nullptr);
    Point same;
    // Both crossings coincide above the start of the axis, so the distance is zero. It has to be a
    // positive zero, and since -0.0 == 0.0 the comparison alone would not tell; signbit does. The
    // variable end is reused here and its value is not looked at.
    RoofOnAxisView(P3(5, 100, 7), P3(5, 100, 7), P3(5, 0, 7)).getLine(same, end);
    EXPECT_EQ(same.x, 0.0);
    EXPECT_FALSE(std::signbit(same.x));
}

// A valley beam and a ridge beam, each 3000 long and each with its own profile. The beams hold no
// mark placement yet; the tests of marks set it themselves.
class RoofBeams : public ::testing::Test {
protected:
    void SetUp() override
    {
        valley.setProfile(&valleys);
        valley.setGuidePoints(P3(0, 0, 0), P3(0, 0, 3000));
        ridge.setProfile(&ridges);
        ridge.setGuidePoints(P3(1000, 2000, 0), P3(1000, 2000, 3000));
    }
    // The order of the members matters: the beams are given the addresses of the profiles and the
    // roof, so these are declared first and destroyed last.
    logic_model::Profile valleys = barProfile(logic_model::Profile::kValleyBeams, 100, 150);
    logic_model::Profile ridges = barProfile(logic_model::Profile::kRidgeBeams, 100, 150);
    logic_model::Roof roof;
    logic_model::EndaBeam valley{&roof};
    logic_model::RidgeBeam ridge{&roof};
};

// The marker comes first in the list and the line last, so the line is drawn over it. A step of 30
// degrees gives 360 / 30 = 12 sides.
TEST_F(RoofBeams, SelectedValleyBeamHasTheRedMarkerAtItsStart)
{
    EndaBeamView view(&valley);
    view.select();
    PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 2u);
    const auto marker = boost::static_pointer_cast<Arc2D>(list.front());
    ASSERT_EQ(marker->getTypeId(), kArc2D);
    EXPECT_EQ(marker->getRadius(), 50);
    EXPECT_EQ(marker->getStep(), 30);
    EXPECT_EQ(marker->getPointCount(), 13u);  // twelve sides, closed
    expectPoint(marker->getCenter(), view.getStart().x, view.getStart().y);
    EXPECT_EQ(marker->getFillColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(list.back()->getColor(), Color(0.1, 0.8, 0.1, 1));
    EXPECT_EQ(list.back()->getLineWidth(), 4.0);

    // The beam is still selected, but disabling it takes away the marker and brings the width back
    // from 4 to 2. The report is black whatever the state.
    view.disable();
    list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->getColor(), model_editor::View::getDisabledColor());
    EXPECT_EQ(list.front()->getLineWidth(), 2.0);
    EXPECT_EQ(reportPrimitivesOf(view).front()->getColor(), Color::black());
}

// Highlighting changes neither the colour nor the width of a ridge beam, in contrast to roof
// edges, which turn red and double in width. Picking follows the same rule as for edges: the
// distance has to be less than 10.
TEST_F(RoofBeams, HighlightedRidgeBeamStaysBlue)
{
    RidgeBeamView view(&ridge);
    view.setHighlighted();
    const PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->getColor(), Color(0.1, 0.1, 0.8, 1));
    EXPECT_EQ(list.front()->getLineWidth(), 2.0);
    EXPECT_EQ(view.getKind(), model_editor::kRidgeBeamKind);
    const Point mid = view.getStart() + (view.getEnd() - view.getStart()) * 0.5;
    const Vector across = (view.getEnd() - view.getStart()).getNormalized().perpendicular();
    EXPECT_TRUE(view.hitTest(mid + across * 9.9));
    EXPECT_FALSE(view.hitTest(mid + across * 10));
}

// A rafter 3000 long on a 50 x 150 section, lying along the truss's x axis.
class Rafters : public ::testing::Test {
protected:
    // The truss gets its profile before the rafter is made for it, which is why the rafter is held
    // by pointer and not built together with the fixture.
    void SetUp() override
    {
        truss.setProfile(&rafters);
        rafter = std::make_unique<logic_model::RoofBeam>(&truss);
        rafter->setLength(3000);
        rafter->setLocalTransform(logic_model::RoofBeam::rafterFrame(P3(0, 0, 0), P3(3000, 0, 0), 50));
    }
    logic_model::Profile rafters = barProfile(logic_model::Profile::kRafters, 50, 150);
    logic_model::Truss truss;
    std::unique_ptr<logic_model::RoofBeam> rafter;
};

// The outline is in the rafter's own frame, x along it and y across its height of 150. It is
// closed by repeating the first point, so a plain rafter has five points.
TEST_F(Rafters, SideOutlineFollowsTheEndCuts)
{
    const double L = 3000, H = 150;
    std::vector<Point> outline = RoofBeamView::sideOutline(*rafter);
    const std::vector<Point> plain = {Point(0, H), Point(0, 0), Point(L, 0), Point(L, H), Point(0, H)};
    ASSERT_EQ(outline.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        expectPoint(outline[i], plain[i].x, plain[i].y);

    auto slant = std::make_unique<logic_model::SlantBeamEnd>();
    slant->setWidth(100);
    slant->setHeight(50);
    // Cut from above, the slant takes 100 off the length along the top and 50 off the height at
    // the start: the corner (0, 150) gives way to (100, 150) and (0, 100). The closing point moves
    // along with the first one.
    slant->setCutType(logic_model::BeamEnd::kFromAbove);
    // The rafter takes over the end, and slant is null from here on, so its measures have to be
    // set before this.
    rafter->setStartEnd(std::move(slant));
    outline = RoofBeamView::sideOutline(*rafter);
    const std::vector<Point> cut = {Point(100, H), Point(0, H - 50), Point(0, 0), Point(L, 0), Point(L, H),
                                    Point(100, H)};
    ASSERT_EQ(outline.size(), cut.size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        expectPoint(outline[i], cut[i].x, cut[i].y);
}

// The outline comes first in the list and the label second. A rafter lying along the x axis is
// expected to give the angle 360 and not 0, so code that compares label angles has to allow for
// that.
TEST_F(Rafters, LabelReadsAlongTheRafter)
{
    rafter->setLabel("С-1");
    RoofBeamView view(rafter.get());
    EXPECT_NEAR(view.getLabelAngle(), 360, 1e-9);
    const PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(boost::static_pointer_cast<Polyline2D>(list.front())->getPointCount(), 5u);
    const auto label = boost::static_pointer_cast<Label2D>(list.back());
    EXPECT_EQ(label->getText(), "С-1");
    EXPECT_EQ(label->getHorizontalAlignment(), 1);
    EXPECT_EQ(label->getVerticalAlignment(), 1);
    // The middle of the rafter in the truss plane.
    const auto box = boost::static_pointer_cast<Polyline2D>(list.front())->getExtent();
    // The label stands in the middle of the drawn outline. Inside this test the name box is the
    // outline's extent and hides the helper function of that name.
    EXPECT_NEAR(view.getLabelPosition().x, (box.left + box.right) / 2, 1e-6);
    EXPECT_NEAR(view.getLabelPosition().y, (box.bottom + box.top) / 2, 1e-6);
    // Not even a click on the label, in the middle of the rafter, picks it.
    EXPECT_FALSE(view.hitTest(view.getLabelPosition()));
}

// A gable roof with two trusses across it, 2000 apart.
class Trusses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A slope of 30 degrees over half the depth of 6000 puts the ridge at 3000 * tan 30 =
        // 1732. Points 0 to 3 are the eaves, 4 and 5 the ridge, and the edges below refer to them
        // by index.
        const double h = 3000 * std::tan(math::degToRad(30.0));
        roof.setGeometry({P3(0, 0, 0), P3(2000, 0, 0), P3(2000, 6000, 0), P3(0, 6000, 0), P3(0, 3000, h),
                          P3(2000, 3000, h)},
                         {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 5), logic_model::RoofEdge(5, 2),
                          logic_model::RoofEdge(2, 3), logic_model::RoofEdge(3, 4), logic_model::RoofEdge(4, 0),
                          logic_model::RoofEdge(4, 5)});
        // Trusses 2000 apart on a roof 2000 long stand at both of its ends, hence two.
        roof.fillTrussesPerpendicular(0, {0, 1}, 2000, 0, 0,
                                      {math::geometry2D::Point(0, -500), math::geometry2D::Point(2000, -500)});
        ASSERT_EQ(roof.getTrusses().size(), 2u);
        truss = roof.getTrusses().front();
        // The profile is set before createRafters, so the rafters can be made with its section.
        // Two are expected, one for each slope.
        truss->setProfile(&rafters);
        truss->createRafters();
        ASSERT_EQ(truss->getBeams().size(), 2u);
    }
    // Declared before the roof, so the profile is still there when the roof and its trusses are
    // destroyed.
    logic_model::Profile rafters = barProfile(logic_model::Profile::kRafters, 50, 150);
    logic_model::Roof roof;
    logic_model::Truss* truss = nullptr;
};

// The line is taken from the rafters, not from the walls, so it is at least as long as the roof is
// deep, 6000; the 1 taken off is tolerance. It also serves as the one segment offered for
// snapping.
TEST_F(Trusses, TrussLineSpansTheOutermostRafterPoints)
{
    TrussUpView view(truss);
    ASSERT_TRUE(view.hasSpan());
    const Point a = view.getStart(), b = view.getEnd();
    EXPECT_GT((b - a).length(), 6000.0 - 1);
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    ASSERT_EQ(snaps.size(), 1u);

    view.select();
    PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front()->getTypeId(), kArc2D);
    EXPECT_EQ(list.front()->getColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(list.back()->getColor(), Color(0, 0.5, 0, 1));
    EXPECT_EQ(list.back()->getLineWidth(), 4.0);
    // Disabling removes the marker of the selection and thins the line to 1. The report uses a
    // width of its own, 3, whatever the state.
    view.disable();
    list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->getColor(), model_editor::View::getDisabledColor());
    EXPECT_EQ(list.front()->getLineWidth(), 1.0);
    list = reportPrimitivesOf(view);
    EXPECT_EQ(list.front()->getColor(), Color::black());
    EXPECT_EQ(list.front()->getLineWidth(), 3.0);

    const Point mid = a + (b - a) * 0.5;
    const Vector across = (b - a).getNormalized().perpendicular();
    EXPECT_TRUE(view.hitTest(mid + across * 9.9));
    EXPECT_FALSE(view.hitTest(mid + across * 10));
    EXPECT_TRUE(view.hitTestRect(box(mid.x - 5, mid.y - 5, mid.x + 5, mid.y + 5)));
    EXPECT_EQ(view.getKind(), model_editor::kTrussKind);
    EXPECT_EQ(view.getExtent(), math::Extent());
}

// The view is selected as well, which shows that the marker, too, needs a span. Without rafters
// there is none, and the screen, the report, the snaps and both hit tests all come out empty.
TEST(TrussWithoutRafters, DrawsNothingAndOffersNoSnap)
{
    logic_model::Truss empty;
    TrussUpView view(&empty);
    view.select();
    EXPECT_FALSE(view.hasSpan());
    EXPECT_TRUE(primitivesOf(view).empty());
    EXPECT_TRUE(reportPrimitivesOf(view).empty());
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    EXPECT_TRUE(snaps.empty());
    EXPECT_FALSE(view.hitTest(Point(0, 0)));
    EXPECT_FALSE(view.hitTestRect(box(-10, -10, 10, 10)));
}

// The marks of trusses, valley and ridge beams share one picture.
TEST_F(RoofBeams, MarksTurnTheirShelfToTheSideTheLeaderPoints)
{
    logic_model::Truss truss;
    struct Case {
        double angle;
        double shelf;
        int alignment;
    } cases[] = {{0, 100, 2}, {300, 100, 2}, {90, -100, 0}, {270, -100, 0}, {180, -100, 0}};
    for (const Case& c : cases) {
        // A leader to the right, 0 or 300 degrees, gets its shelf to the right; one to the left or
        // straight up or down gets it to the left. At 90 degrees the computed x is a tiny rounding
        // remainder and not an exact zero, and the shelf must still go left, so a bare test of the
        // sign of x is not enough.
        const Vector leader(100 * std::cos(math::degToRad(c.angle)), 100 * std::sin(math::degToRad(c.angle)));
        valley.setLabelPlacement(Point(0, 0), leader);
        ridge.setLabelPlacement(Point(0, 0), leader);
        truss.setLabelPlacement(Point(0, 0), leader);
        BeamMarkView valleyMark(&valley, model_editor::kEndaBeamKind);
        BeamMarkView ridgeMark(&ridge, model_editor::kRidgeBeamKind);
        TrussMarkView trussMark(&truss);
        // The list is typed by the common base class, so one pair of checks serves marks of
        // different types.
        for (const MarkView* mark : std::initializer_list<const MarkView*>{&valleyMark, &ridgeMark, &trussMark}) {
            EXPECT_EQ(mark->getShelf().x, c.shelf) << c.angle;
            EXPECT_EQ(mark->getHorizontalAlignment(), c.alignment) << c.angle;
        }
    }
}

// Takes one mark through its states, then a second one with a level leader for picking. A selected
// mark is green, not red, highlighting leaves it black, and disabling wins over selection.
TEST_F(RoofBeams, MarkColoursPickingAndReport)
{
    valley.setLabel("Е-1");
    valley.setLabelPlacement(Point(0, 0), Vector(10.6, -3.2));
    BeamMarkView mark(&valley, model_editor::kEndaBeamKind);
    const PrimitiveList list = primitivesOf(mark);
    ASSERT_EQ(list.size(), 3u);
    const auto label = boost::static_pointer_cast<Label2D>(*std::next(list.begin()));
    EXPECT_EQ(label->getText(), "Е-1");
    // The label's position is rounded down to whole numbers: 10.6 to 10 and -3.2 to -4, where
    // cutting off the fraction would give -3. The knee of the leader keeps its exact place.
    expectPoint(label->getPosition(), 10, -4);
    expectPoint(mark.getKnee(), 10.6, -3.2);

    mark.setHighlighted();
    EXPECT_EQ(primitivesOf(mark).front()->getColor(), Color::black());
    mark.select();
    EXPECT_EQ(primitivesOf(mark).front()->getColor(), Color(0, 1, 0, 1));
    mark.disable();
    EXPECT_EQ(primitivesOf(mark).back()->getColor(), model_editor::View::getDisabledColor());
    const PrimitiveList report = reportPrimitivesOf(mark);
    for (const auto& p : report)
        EXPECT_EQ(p->getColor(), Color::black());
    EXPECT_EQ(boost::static_pointer_cast<Label2D>(*std::next(report.begin()))->getTextStyle().height, 28);

    // The leader now runs level from (0, 0) to (100, 0), and the shelf goes on to x 200. Clicks
    // count within less than 10 of the leader, not on the shelf, and the selection box does not
    // pick a mark even when it encloses it.
    valley.setLabelPlacement(Point(0, 0), Vector(100, 0));
    BeamMarkView straight(&valley, model_editor::kEndaBeamKind);
    EXPECT_TRUE(straight.hitTest(Point(50, 9.9)));
    EXPECT_FALSE(straight.hitTest(Point(50, 10)));
    EXPECT_FALSE(straight.hitTest(Point(150, 0)));  // on the shelf
    EXPECT_FALSE(straight.hitTestRect(box(-1000, -1000, 1000, 1000)));
}

// The kind given to the view has to match the beam. A valley beam shown as a ridge beam draws
// nothing and cannot be picked, even at (50, 0), in the middle of its leader.
TEST_F(RoofBeams, MarkOfAMismatchedModeShowsNothing)
{
    valley.setLabelPlacement(Point(0, 0), Vector(100, 0));
    BeamMarkView mark(&valley, model_editor::kRidgeBeamKind);
    EXPECT_FALSE(mark.isShown());
    EXPECT_TRUE(primitivesOf(mark).empty());
    EXPECT_TRUE(reportPrimitivesOf(mark).empty());
    EXPECT_FALSE(mark.hitTest(Point(50, 0)));
}

// The valley beam's mark is selected and the truss's mark hidden, then both views are destroyed.
// The new views get their states from the host: each flag comes back on its own mark and on no
// other.
TEST_F(RoofBeams, MarksOfOneRoofKeepTheirOwnStatesAcrossARebuild)
{
    logic_model::Truss truss;
    for (auto* beam : std::initializer_list<logic_model::RoofEdgeBeam*>{&valley, &ridge})
        beam->setLabelPlacement(Point(0, 0), Vector(100, 0));
    truss.setLabelPlacement(Point(0, 0), Vector(100, 0));
    MemoryHost host;
    {
        BeamMarkView selected(&valley, model_editor::kEndaBeamKind);
        TrussMarkView hidden(&truss);
        selected.attachEditor(&host);
        hidden.attachEditor(&host);
        selected.select();
        hidden.hide();
        selected.notifyEditor();
        hidden.notifyEditor();
    }
    BeamMarkView valleyMark(&valley, model_editor::kEndaBeamKind);
    BeamMarkView ridgeMark(&ridge, model_editor::kRidgeBeamKind);
    TrussMarkView trussMark(&truss);
    // The line of the same valley beam, to show that selecting a beam's mark does not select the
    // beam's line.
    EndaBeamView valleyLine(&valley);
    for (model_editor::View* v :
         std::initializer_list<model_editor::View*>{&valleyMark, &ridgeMark, &trussMark, &valleyLine})
        v->attachEditor(&host);
    EXPECT_TRUE(valleyMark.isSelected());
    EXPECT_FALSE(valleyMark.isHidden());
    EXPECT_FALSE(ridgeMark.isSelected());
    EXPECT_TRUE(trussMark.isHidden());
    EXPECT_FALSE(trussMark.isSelected());
    EXPECT_FALSE(valleyLine.isSelected());
}

// The section is moved by the given vector and back by half its width: x grows by 1000 - 200 / 2 =
// 900, y by the full 500. One point more than the profile's outline closes the contour.
TEST(BeamSection, PlacedWithTheMiddleOfItsWidthOnThePoint)
{
    logic_model::SubstrateBeam beam;
    beam.setSection(logic_model::BeamProfile(200, 150, 150, 0, "bar", "Б"));
    BeamSideView view(&beam, Vector(1000, 500));
    const std::vector<Point>& placed = view.getPoints();
    const std::vector<Point>& own = beam.getBeamProfile()->outline;
    ASSERT_EQ(placed.size(), own.size() + 1);
    for (std::size_t i = 0; i < own.size(); ++i)
        expectPoint(placed[i], own[i].x + 900, own[i].y + 500);
    expectPoint(placed.back(), placed.front().x, placed.front().y);
    EXPECT_EQ(view.getExtent(), math::Extent());
    const PrimitiveList list = primitivesOf(view);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->getColor(), Color::black());
    EXPECT_FALSE(view.hitTest(placed.front()));

    logic_model::SubstrateBeam bare;
    // A section without an outline has no first point to repeat, so the list must stay empty and
    // get no closing point. The view still gives its one primitive.
    bare.setSection(logic_model::BeamProfile(std::vector<Point>{}, 0, "none", "-"));
    BeamSideView empty(&bare, Vector(0, 0));
    EXPECT_TRUE(empty.getPoints().empty());
    EXPECT_EQ(primitivesOf(empty).size(), 1u);
}

}  // namespace
