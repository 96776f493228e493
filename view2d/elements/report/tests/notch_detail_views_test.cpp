// The notch details of the notch table: the side view with its
// drawing cases and dimensions, and the top view with the crossing member,
// its angle and entry.
#include <gtest/gtest.h>

#include <cmath>

#include "model/walls/dish_dovetail.h"
#include "view2d/elements/report/dish_front_view.h"
#include "view2d/elements/report/dish_up_view.h"
#include "view2d/elements/report/tests/report_test_support.h"

namespace {

using namespace report_test;
using namespace View2D;
using logic_model::Dish;

// Checks how a notch is drawn for the notch table, seen from the side and from above, by comparing
// outlines, lines and labels with worked-out coordinates. A test fills a notch request, the
// fixture turns it into a notch with a record tying it to the log's section, and a view built on
// that record is drawn into a list to be searched. The side view is schematic, with the notch at a
// fixed place and its real sizes given only by the figures. The view from above takes the widths
// of log and crossing member to scale and turns the member by its angle.
constexpr double h = 170.0;  // the carrying log's row height

// Owns everything the views point to. The records hold the address of the section member, so a
// test can assign another section and the records refer to the new values. Members are destroyed
// in reverse order, so the records go before the notches, and the notches before the fixture's
// profiles and section.
class NotchDetail : public ::testing::Test {
protected:
    NotchDetail() : section(220, 200, h, 0.0, "log", "Б")
    {
        square.setSection(logic_model::BeamProfile(220, 170, 170, 0, "bar", "Б"));
    }

    // A notch of the kind under the crossing profile; its record is kept.
    const DishAndSection* notch(logic_model::NotchRequest request)
    {
        // Notches and records are held by pointer, so the address returned stays valid when a
        // later call makes the vectors grow, as in the test that runs through several cases.
        notches.push_back(logic_model::makeDish(request));
        records.push_back(std::make_unique<DishAndSection>(DishAndSection{notches.back().get(), &section}));
        return records.back().get();
    }
    const DishAndSection* slab(double offset, double depth, logic_model::Profile& crossing)
    {
        logic_model::NotchRequest request = notchAt(3000, crossing, Dish::kSlabSeat, 200, depth);
        // For a slab seat size1 is the height of its lower edge over the log's bottom; 0 leaves it
        // open below.
        request.size1 = offset;
        return notch(request);
    }
    static PrimitiveList drawing(const model_editor::View& view)
    {
        PrimitiveList list;
        view.getPrimitives(list);
        return list;
    }

    logic_model::BeamProfile section;
    logic_model::Profile square;
    logic_model::Profile round;  // the default round log of 220
    std::vector<std::unique_ptr<Dish>> notches;
    std::vector<std::unique_ptr<DishAndSection>> records;
};

TEST_F(NotchDetail, LowerHalfBowlIsCutFromBelowWithItsWidthUnderneath)
{
    DishFrontView view(notch(notchAt(3000, square, Dish::kLowerHalfBowl, 230)));
    EXPECT_EQ(view.getDrawCase(), DishFrontView::kOpenBelow);
    // The piece is 1000 long and the notch is drawn from 375 to 625 whatever its real width, so
    // the lines stand 250 apart while the figure reads 230. Its top is at half the row height, 85.
    const std::vector<Point> expected{Point(0, 0),   Point(0, h),       Point(1000, h),    Point(1000, 0),
                                      Point(625, 0), Point(625, h / 2), Point(375, h / 2), Point(375, 0)};
    EXPECT_EQ(view.getOutline(), expected);
    const PrimitiveList list = drawing(view);
    EXPECT_TRUE(hasLine(list, Point(375, 0), Point(375, -300)));
    EXPECT_TRUE(hasLine(list, Point(625, 0), Point(625, -300)));
    EXPECT_TRUE(hasLine(list, Point(0, -250), Point(625, -250)));
    expectLabelAt(list, "230", 50, -240);
    EXPECT_EQ(ofType<Label2D>(list, kLabel2D).size(), 1u);  // no height dimension
    // The outline comes last, black and twice as wide.
    ASSERT_EQ(list.back()->getTypeId(), kPolygon2D);
    EXPECT_EQ(list.back()->getLineWidth(), 2.0);
    for (const auto& p : list)
        EXPECT_EQ(p->getColor(), Color::black());
    EXPECT_EQ(view.getExtent(), math::Extent());

    // Asked again, the same pieces again.
    PrimitiveList twice = list;
    view.getPrimitives(twice);
    // getPrimitives appends to the list it is given and does not clear it, and a second call has
    // to add as many pieces as the first.
    EXPECT_EQ(twice.size(), 2 * list.size());
}

TEST_F(NotchDetail, SlabSeatCaseFollowsItsOffsetAndDepth)
{
    const struct {
        double offset, depth;
        int drawCase;
    } cases[] = {
        {0, h, DishFrontView::kThroughHeight},
        {0.000005, h - 0.000005, DishFrontView::kThroughHeight},  // offset 0 within the tolerance
        {0, 60, DishFrontView::kOpenBelow},
        {40, h - 40, DishFrontView::kOpenAbove},
        {40, 60, DishFrontView::kClosedInside},
    };
    // Offset plus depth decides whether the seat reaches the top: 40 + (170 - 40) = 170 does and
    // is open above, while 40 + 60 = 100 stops short and is closed on both sides. With offset 0
    // the seat is open below, or goes through if the depth is the full 170.
    for (const auto& c : cases)
        EXPECT_EQ(DishFrontView(slab(c.offset, c.depth, square)).getDrawCase(), c.drawCase) << c.offset << " " << c.depth;

    logic_model::NotchRequest dovetail = notchAt(3000, round, Dish::kDovetail, 200, 60);
    // A dovetail under the round profile keeps the plain open-below case; a slab seat with the
    // same offset and depth gets the round one.
    EXPECT_EQ(DishFrontView(notch(dovetail)).getDrawCase(), DishFrontView::kOpenBelow);
}

TEST_F(NotchDetail, ClosedSlabSeatDimensionsItsOffsetAndDepthAndTheBeamWidth)
{
    DishFrontView view(slab(40, 60, square));
    const PrimitiveList list = drawing(view);
    expectLabelAt(list, "40", -210, -150);
    // The height works out as 340 / 3 + 28 = 141.3, floored to 141.
    expectLabelAt(list, "60", -210, std::floor(2 * h / 3 + 28));
    EXPECT_EQ(labelWithText(list, "40")->getAngle(), 90.0);
    EXPECT_TRUE(hasLine(list, Point(375, -150), Point(625, -150)));
    expectLabelAt(list, "220", 431, -250);
    // The arrowhead's tip touches the extension line at 375, with its two ends 28 back and 15 to
    // either side.
    EXPECT_TRUE(hasPolyline(list, {Point(403, -165), Point(375, -150), Point(403, -135)}));
}

TEST_F(NotchDetail, SeatUnderARoundCrossingBitesASemicircle)
{
    DishFrontView view(slab(0, 60, round));
    EXPECT_EQ(view.getDrawCase(), DishFrontView::kUnderRoundCrossing);
    const auto& outline = view.getOutline();
    ASSERT_EQ(outline.size(), 13u);
    // The top is at the section's full height of 200 here, not at the row height of 170 used for
    // the half-bowl.
    EXPECT_EQ(outline[2], Point(1000, 200));
    EXPECT_EQ(outline[4], Point(625, 0));
    // The arc has radius 125 about (500, 0) and is cut into eight equal steps in x, not in angle:
    // 250 / 8 = 31.25. The first point is at 625 - 31.25 = 593.75, with height sqrt(125 * 125 -
    // 93.75 * 93.75) = 82.68. Four steps along comes the crown, at index 8.
    element_test::expectPoint(outline[5], 593.75, 82.68, 0.005);
    element_test::expectPoint(outline[8], 500, 125, 0.001);
    EXPECT_EQ(outline[12], Point(375, 0));
    // Both width dimensions below the log.
    const PrimitiveList list = drawing(view);
    expectLabelAt(list, "200", 50, -240);
    expectLabelAt(list, "220", 431, -250);
}

TEST_F(NotchDetail, TopViewOfASquareCrossing)
{
    // The log is swapped for a square one before the notch is made. Seen from above its width 220
    // runs up the y axis, and the crossing member's edges lie 110 each side of 500.
    section = logic_model::BeamProfile(220, 170, 170, 0, "bar", "Б");
    DishUpView view(notch(notchAt(3000, square, Dish::kBowl)));
    const PrimitiveList list = drawing(view);
    const auto log = ofType<Polygon2D>(list, kPolygon2D);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]->getPoints(), (std::vector<Point>{Point(0, 0), Point(0, 220), Point(1000, 220), Point(1000, 0)}));
    EXPECT_TRUE(hasPolyline(list, {Point(390, 0), Point(390, 220)}));
    EXPECT_TRUE(hasPolyline(list, {Point(610, 0), Point(610, 220)}));
    const auto arcs = ofType<Arc2D>(list, kArc2D);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->getRadius(), 250);
    EXPECT_EQ(arcs[0]->getStartAngle(), 0.0f);
    EXPECT_EQ(arcs[0]->getEndAngle(), 90.0f);
    element_test::expectPoint(arcs[0]->getCenter(), 500, 220);
    // tan 45 degrees is 0.9999999999999999: the anchor floors to 494.
    expectLabelAt(list, "90\u00B0", 775, 494);
    EXPECT_FALSE(labelWithText(list, "0"));  // no entry dimension
}

// A negative angle measures from the front edge: arc and text at the
// member's front end, its axis overhanging by 100 instead of 500.
TEST_F(NotchDetail, NegativeAngleIsMarkedAtTheFrontEnd)
{
    section = logic_model::BeamProfile(220, 170, 170, 0, "bar", "Б");
    logic_model::NotchRequest request = notchAt(3000, square, Dish::kBowl);
    request.angle = -60;
    const PrimitiveList list = drawing(DishUpView(notch(request)));
    // The tangent is negative, so t is about -57.7 and the front end lies right of the middle, at
    // 557.7, while the back end is at 442.3.
    const double t = 100 / std::tan(-math::pi / 3);
    const auto arcs = ofType<Arc2D>(list, kArc2D);
    ASSERT_EQ(arcs.size(), 1u);
    element_test::expectPoint(arcs[0]->getCenter(), 500 - t, 0);
    EXPECT_EQ(arcs[0]->getStartAngle(), 300.0f);
    EXPECT_EQ(arcs[0]->getEndAngle(), 360.0f);
    // Worked out, the anchor is floor(832.7) = 832 and floor(-158.8) = -159; flooring a negative
    // value goes down, away from zero.
    expectLabelAt(list, "60\u00B0", std::floor(500 - t + 275), std::floor(275 * std::tan(-math::pi / 6)));
    const Point front(500 - t, 0), back(500 + t, 220);
    // 100 along the member's direction, turned by the sign of the angle.
    const math::geometry2D::Vector U(-100 * std::cos(-math::pi / 3), -100 * std::sin(-math::pi / 3));
    bool axisFound = false;
    for (const auto& axis : ofType<Polyline2D>(list, kPolyline2D))
        if (axis->getStipple() == 0xF08F && axis->getPoints().front() == front - U &&
            axis->getPoints().back() == back + U)
            axisFound = true;
    EXPECT_TRUE(axisFound);
}

TEST_F(NotchDetail, MemberEndingInsideIsCutAtItsEndFaceAndItsEntryDimensioned)
{
    logic_model::Profile narrow;
    narrow.setSection(logic_model::BeamProfile(100, 150, 150, 0, "joist", "Б"));
    logic_model::NotchRequest request = notchAt(3000, narrow, Dish::kSlabSeat, 100, 60);
    request.size2 = 120;  // enters 120 from the front
    request.flag = 1;
    const PrimitiveList list = drawing(DishUpView(notch(request)));
    // The member is 100 wide, so its edges are at 450 and 550. They stop at the entry depth of 120
    // instead of crossing the whole log, and the end face joins them there.
    EXPECT_TRUE(hasPolyline(list, {Point(450, 0), Point(450, 120)}));
    EXPECT_TRUE(hasPolyline(list, {Point(550, 0), Point(550, 120)}));
    EXPECT_TRUE(hasPolyline(list, {Point(450, 120), Point(550, 120)}));
    expectLabelAt(list, "120", -160, 130);
    EXPECT_TRUE(hasLine(list, Point(-200, 120), Point(0, 120)));
}

TEST_F(NotchDetail, SlantedEndFaceIsClippedToTheLog)
{
    logic_model::NotchRequest request = notchAt(3000, square, Dish::kSlabSeat, 200, 60);
    request.angle = 45;
    request.size2 = 20;  // the end face's corners would stick out of the front
    request.flag = 1;
    const PrimitiveList list = drawing(DishUpView(notch(request)));
    for (const auto& piece : ofType<Polyline2D>(list, kPolyline2D))
        if (piece->getLineWidth() == 2.0)
            for (const Point& p : piece->getPoints()) {
                EXPECT_GE(p.y, -1e-9);
                EXPECT_LE(p.y, 220 + 1e-9);
            }
}

TEST_F(NotchDetail, DovetailOfCodeThreeFromTheFrontHasAStraightLeftSide)
{
    logic_model::NotchRequest request = notchAt(3000, square, Dish::kDovetail, 200, 60);
    request.size2 = 80;
    request.flag = 1;
    request.size3 = 30;
    request.size4 = 90;
    request.code = 3;
    const PrimitiveList list = drawing(DishUpView(notch(request)));
    // Quarter of the log's width 220 each side of the middle.
    EXPECT_TRUE(hasPolyline(list, {Point(445, 0), Point(445, 80)}));
    EXPECT_TRUE(hasPolyline(list, {Point(610, 80), Point(555, 0)}));
    expectLabelAt(list, "90", 605, -200);
    expectLabelAt(list, "30", 240, 420);
}

TEST_F(NotchDetail, FlatAngleOrWideMemberLengthensThePiece)
{
    logic_model::Profile wide;
    wide.setSection(logic_model::BeamProfile(400, 150, 150, 0, "beam", "Б"));
    logic_model::NotchRequest request = notchAt(3000, wide, Dish::kBowl);
    request.angle = 30;
    const PrimitiveList list = drawing(DishUpView(notch(request)));
    const auto log = ofType<Polygon2D>(list, kPolygon2D);
    ASSERT_EQ(log.size(), 1u);
    // Point 2 is the far corner, so its x is the length of the piece: 2 * 573.2 = 1146.4 instead
    // of the usual 1000.
    EXPECT_NEAR(log[0]->getPoints()[2].x, 2 * (400 + 100 * std::sqrt(3.0)), 1e-9);
}

TEST_F(NotchDetail, CrossingAlongTheLogHasAnInfinitelyWideDrawingWithoutNaN)
{
    // The tangent of 180 degrees is not quite zero in floating point, so a plain division by it
    // would give a huge but finite width. The test wants infinity there just as for 0.
    for (double angle : {0.0, 180.0, -180.0}) {
        logic_model::NotchRequest request = notchAt(3000, square, Dish::kBowl);
        request.angle = angle;
        const PrimitiveList list = drawing(DishUpView(notch(request)));
        ASSERT_FALSE(list.empty());
        // The box starts from the first piece, so no default extent gets mixed in; front() needs
        // the list not to be empty, which the assertion above ensures.
        math::Extent box = list.front()->getExtent();
        for (const auto& piece : list) {
            box += piece->getExtent();
            if (auto* line = dynamic_cast<Polyline2D*>(piece.get())) {
                for (const Point& p : line->getPoints())
                    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y)) << angle;
            }
        }
        EXPECT_TRUE(std::isinf(box.width())) << angle;
        EXPECT_FALSE(std::isnan(box.height())) << angle;
    }
}

}  // namespace
