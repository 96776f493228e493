// The beam-end details of the beam-end table: the fixed schematic
// piece, the cut drawn at the corner its cut type names, and the sizes
// written where the flat cuts leave room.
#include <gtest/gtest.h>

#include "model/walls/beam_end_kinds.h"
#include "view2d/elements/report/beam_end_front_view.h"
#include "view2d/elements/report/beam_end_up_view.h"
#include "view2d/elements/report/tests/report_test_support.h"

namespace {

using namespace report_test;
using namespace View2D;
using logic_model::BeamEnd;
using logic_model::FlatCut;

// The list starts empty, so the counts in the tests below are those of a single drawing.
PrimitiveList drawing(const model_editor::View& view)
{
    PrimitiveList list;
    view.getPrimitives(list);
    return list;
}

// The schematic piece is 600 long and 300 across, with the beam's end at x 0 and the broken-off
// side at x 600.
const std::vector<Point> kPlainOutline{Point(600, 300), Point(0, 300), Point(0, 0), Point(600, 0)};

TEST(BeamEndDetail, PlainEndIsTheOutlineAndTheBreakLine)
{
    logic_model::DefaultBeamEnd plain;
    BeamEndFrontView front(&plain);
    BeamEndUpView up(&plain);
    for (const model_editor::View* view : {static_cast<const model_editor::View*>(&front),
                                           static_cast<const model_editor::View*>(&up)}) {
        const PrimitiveList list = drawing(*view);
        // The outline and the break line: a plain end adds no sizes and no further strokes.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(hasPolyline(list, kPlainOutline));
        // The break line runs 50 past the outline above and below, and its zigzag swings 50 to
        // either side of x 600 around the middle at y 150.
        EXPECT_TRUE(hasPolyline(list, {Point(600, 350), Point(600, 180), Point(550, 160), Point(650, 140),
                                       Point(600, 120), Point(600, -50)}));
        EXPECT_EQ(list.front()->getLineWidth(), 2.0);
        // The extent is that of the outline alone; the break line, which reaches from -50 to 350,
        // does not widen it.
        EXPECT_EQ(view->getExtent(), math::Extent(0, 0, 600, 300, 0, 0));
    }
    // Asked twice, drawn twice.
    PrimitiveList twice = drawing(front);
    // The second call adds its two primitives behind the first two, because getPrimitives never
    // clears the list it is given.
    front.getPrimitives(twice);
    EXPECT_EQ(twice.size(), 4u);
}

TEST(BeamEndDetail, SlantFromAboveWritesItsSizesWhateverTheDrawnProportions)
{
    logic_model::SlantBeamEnd slant;
    // The sizes go only into the texts. The slant is drawn 300 long and 150 high whatever they
    // are, and 45.6 is written as 46.
    slant.setWidth(120);
    slant.setHeight(45.6);
    slant.setCutType(BeamEnd::kFromAbove);
    BeamEndFrontView view(&slant);
    EXPECT_EQ(view.getOutline(), (std::vector<Point>{Point(600, 300), Point(300, 300), Point(0, 150), Point(0, 0),
                                                      Point(600, 0)}));
    const PrimitiveList list = drawing(view);
    // Centred over the drawn cut, which runs from x 0 to 300, on the dimension line at y 460.
    expectLabelAt(list, "120", 150, 460);
    EXPECT_EQ(labelWithText(list, "120")->getHorizontalAlignment(), 1);
    // The height of the cut goes from y 150 to 300, so its text stands at the middle, 225. It is
    // turned upright and lies 20 to the left of its dimension line at x -160.
    expectLabelAt(list, "46", -180, 225);
    EXPECT_EQ(labelWithText(list, "46")->getAngle(), 90.0);
    EXPECT_TRUE(hasLine(list, Point(0, 460), Point(300, 460)));
    EXPECT_TRUE(hasLine(list, Point(-160, 150), Point(-160, 300)));
}

TEST(BeamEndDetail, ArcEndHasNinePointsAndItsRadiusBesideTheLeader)
{
    logic_model::ArcBeamEnd arc;
    arc.setRadius(80);
    // Either cut replaces one corner by an arc of six points. From above they are points 1 to 6
    // and the square corner follows as point 7; from below the square corner is point 1 and the
    // arc takes points 2 to 7.
    for (int cut : {BeamEnd::kFromAbove, BeamEnd::kFromBelow}) {
        arc.setCutType(cut);
        BeamEndFrontView view(&arc);
        const auto& outline = view.getOutline();
        ASSERT_EQ(outline.size(), 9u) << cut;
        if (cut == BeamEnd::kFromAbove) {
            // The arc's ends are computed and need a tolerance, while the untouched corner is
            // compared exactly.
            element_test::expectPoint(outline[1], 150, 300, 1e-4);
            element_test::expectPoint(outline[6], 0, 150, 1e-4);
            EXPECT_EQ(outline[7], Point(0, 0));
        } else {
            EXPECT_EQ(outline[1], Point(0, 300));
            element_test::expectPoint(outline[2], 0, 150, 1e-4);
            element_test::expectPoint(outline[7], 150, 0, 1e-4);
        }
        const PrimitiveList list = drawing(view);
        // The text and the end of the leader keep their place for both cuts; only the leader's
        // start moves, to the corner that is cut away, at y 300 or at y 0.
        expectLabelAt(list, "R80", 200, 160);
        EXPECT_TRUE(hasPolyline(list, {Point(0, cut == BeamEnd::kFromAbove ? 300 : 0), Point(200, 150),
                                       Point(300, 150)}));
    }
}

TEST(BeamEndDetail, SlotIsDashedAndTenonSolidFromTheSide)
{
    const struct {
        int kind;
        int stipple;
    } cases[] = {{BeamEnd::kRectSlot, 0xFF00}, {BeamEnd::kRectTenon, 0xFFFF},
                 {BeamEnd::kDovetailSlot, 0xFF00}, {BeamEnd::kDovetailTenon, 0xFFFF}};
    for (const auto& c : cases) {
        // The view gets a bare pointer, so this owner has to live until the drawing is done.
        auto end = logic_model::makeBeamEnd(c.kind);
        // The outline and the break line are polylines, which leaves the line at the depth of the
        // slot or tenon, x 100, as the one Line2D.
        const auto lines = ofType<Line2D>(drawing(BeamEndFrontView(end.get())), kLine2D);
        ASSERT_EQ(lines.size(), 1u) << c.kind;
        EXPECT_EQ(lines[0]->getStart(), Point(100, 0));
        EXPECT_EQ(lines[0]->getEnd(), Point(100, 300));
        EXPECT_EQ(lines[0]->getStipple(), c.stipple) << c.kind;
    }
}

TEST(BeamEndDetail, TopViewShowsSlotIntoTheEndAndTenonOutOfTheFace)
{
    logic_model::RectBeamEnd slot(BeamEnd::kRectSlot);
    // The slot goes 100 into the end over the middle third, from y 200 down to 100.
    EXPECT_EQ(BeamEndUpView(&slot).getOutline(),
              (std::vector<Point>{Point(600, 300), Point(0, 300), Point(0, 200), Point(100, 200), Point(100, 100),
                                  Point(0, 100), Point(0, 0), Point(600, 0)}));
    logic_model::RectBeamEnd tenon(BeamEnd::kRectTenon);
    tenon.setWidth(60);
    tenon.setDepth(40);
    BeamEndUpView view(&tenon);
    // The tenon takes up the same 100 at the end: the face steps back to x 100 and the tenon
    // reaches out to x 0, so the piece stays 600 long.
    EXPECT_EQ(view.getOutline(),
              (std::vector<Point>{Point(600, 300), Point(100, 300), Point(100, 200), Point(0, 200), Point(0, 100),
                                  Point(100, 100), Point(100, 0), Point(600, 0)}));
    const PrimitiveList list = drawing(view);
    // Depth 40 and width 60 are only written; the tenon is still drawn 100 by 100.
    expectLabelAt(list, "40", -10, 470);
    expectLabelAt(list, "60", -180, 100);
}

TEST(BeamEndDetail, StraightDovetailStillGetsItsThreeSizes)
{
    logic_model::MartinTailBeamEnd dovetail(BeamEnd::kDovetailSlot);
    dovetail.setDepth(50);
    dovetail.setBevelWidth(15);
    dovetail.setNeckWidth(70);
    dovetail.setCutType(BeamEnd::kFromAbove);
    BeamEndUpView view(&dovetail);
    EXPECT_EQ(view.getOutline()[2], Point(0, 200));
    EXPECT_EQ(view.getOutline()[3], Point(0, 100));
    const PrimitiveList list = drawing(view);
    expectLabelAt(list, "50", -10, 470);
    expectLabelAt(list, "70", -180, 100);
    expectLabelAt(list, "15", 250, 320);
    // The bevel's size is a single stroke that runs back over itself: along y 200 to x 270, back
    // to 260, up to 450 for the text, then down to 225 and along that level to x 110. The two
    // levels lie 25 apart, although the size written is 15.
    EXPECT_TRUE(hasPolyline(list, {Point(110, 200), Point(270, 200), Point(260, 200), Point(260, 450),
                                   Point(260, 225), Point(270, 225), Point(110, 225)}));
}

TEST(BeamEndDetail, FlatCutsDecideWhereTheSizesGo)
{
    logic_model::RectBeamEnd slot(BeamEnd::kRectSlot);
    slot.setDepth(40);
    slot.getFlatCut().setWidth(500);
    slot.getFlatCut().setDepth(20);
    slot.getFlatCut().setRadius(30);

    // Above only: the end's sizes go below, the flat cut's above.
    slot.getFlatCut().setType(FlatCut::kBack);
    PrimitiveList list = drawing(BeamEndUpView(&slot));
    // With the upper side taken by the flat cut, the depth of the slot moves from its usual y 470
    // to -150.
    expectLabelAt(list, "40", -10, -150);
    expectLabelAt(list, "500", 150, 460);
    expectLabelAt(list, "20", -180, 250);
    expectLabelAt(list, "R30", 350, 160);
    const BeamEndUpView aboveOnly(&slot);
    const auto& upper = aboveOnly.getOutline();
    // The flat cut starts at x 300 on the upper edge, while the point before the last is still the
    // plain corner at the origin, so the lower edge is uncut.
    element_test::expectPoint(upper[1], 300, 300, 1e-4);
    element_test::expectPoint(upper[upper.size() - 2], 0, 0);

    // Both sides: the end's sizes stay above, the flat cut's below only.
    slot.getFlatCut().setType(FlatCut::kBoth);
    list = drawing(BeamEndUpView(&slot));
    expectLabelAt(list, "40", -10, 470);
    expectLabelAt(list, "500", 150, -150);
    // Two sizes of the slot and three of the flat cut: width, depth and radius are written once,
    // even though both sides are cut.
    EXPECT_EQ(ofType<Label2D>(list, kLabel2D).size(), 5u);

    // From the side, a flat cut behind is dashed.
    slot.getFlatCut().setType(FlatCut::kBack);
    EXPECT_TRUE(hasPolyline(drawing(BeamEndFrontView(&slot)),
                            {Point(400, 0), Point(420, 100), Point(420, 200), Point(400, 300)}));
}

TEST(BeamEndDetail, MissingEndIsDrawnAsAPlainOutline)
{
    // A null end is allowed: both views fall back to the plain outline and the break line without
    // touching the model.
    const PrimitiveList front = drawing(BeamEndFrontView(nullptr));
    const PrimitiveList up = drawing(BeamEndUpView(nullptr));
    EXPECT_TRUE(hasPolyline(front, kPlainOutline));
    EXPECT_TRUE(hasPolyline(up, kPlainOutline));
    EXPECT_EQ(up.size(), 2u);
}

}  // namespace
