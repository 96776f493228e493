// The dimensioned part drawing of a log: ordinates and chains, the rows of
// equal slab seats, the circled marks, and what the drawing leaves alone.
#include <gtest/gtest.h>

#include <cmath>

#include <boost/make_shared.hpp>

#include "model/walls/beam_end_kinds.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/tests/report_test_support.h"
#include "view2d/framework/text/page_fonts.h"

namespace {

using namespace report_test;
using namespace View2D;
using logic_model::Beam;
using logic_model::Dish;

// Gives each test a new wall, whose first log of the first row is the one drawn, and a squared
// crossing profile for the notches. The wall owns the log and the views point into it, so a view
// must not outlive the fixture's wall.
class PartDrawing : public element_test::WallFixture {
protected:
    void SetUp() override
    {
        wall = makeWall(0, 0);
        makeSquared(crossing, 200, 170);
    }
    Beam& log() { return wall->getRow(0)->getBeams().front(); }
    // The log makes its own notch from the request, so the mark is set afterwards on the notch
    // found again by its position. The comparison is exact, and two notches at one position would
    // both get the mark. A failed assertion leaves this helper only, not the test that called it.
    void addNotch(double position, int kind = Dish::kLowerHalfBowl, const std::string& mark = "")
    {
        ASSERT_TRUE(log().addDish(notchAt(position, crossing, kind)));
        for (const auto& notch : log().getDishes())
            if (notch->getPosition() == position)
                notch->setMark(mark);
    }
    static PrimitiveList drawing(const BeamWithDimensionsView& view)
    {
        PrimitiveList list;
        view.getPrimitives(list);
        return list;
    }

    std::unique_ptr<logic_model::Wall> wall;
    logic_model::Profile crossing;
};

TEST_F(PartDrawing, PlainLogHasItsLengthAsTheOneOrdinate)
{
    // As the tests use them, the last three arguments are the end to measure from (0 or 1), which
    // notch marks to draw, and the layout: 0 for ordinates that all start at one end, 1 for a
    // chain from notch to notch.
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 0);
    const PrimitiveList list = drawing(view);
    EXPECT_TRUE(hasLine(list, Point(0, 0), Point(0, -200)));
    EXPECT_TRUE(hasLine(list, Point(6000, 0), Point(6000, -200)));
    // The dimension line lies at -170, 30 short of the extension lines' feet at -200, and the text
    // stands 5 above it at half the length.
    EXPECT_TRUE(hasLine(list, Point(0, -170), Point(6000, -170)));
    expectLabelAt(list, "6000", 3000, -165);
    EXPECT_EQ(labelWithText(list, "6000")->getHorizontalAlignment(), 1);
    EXPECT_EQ(labelWithText(list, "6000")->getTextStyle().height, 20);
    for (const auto& p : list)
        EXPECT_EQ(p->getColor(), Color::black());

    // The same view is asked again: the option takes effect at the next getPrimitives and leaves
    // out all texts and single lines.
    view.setDrawOption(true);
    const PrimitiveList without = drawing(view);
    EXPECT_TRUE(ofType<Label2D>(without, kLabel2D).empty());
    EXPECT_TRUE(ofType<Line2D>(without, kLine2D).empty());

    // Without notches the one ordinate is the whole length, so measuring from the other end gives
    // the same text at the same place.
    BeamWithDimensionsView fromEnd(&log(), 1.0, 1, 1, 0);
    expectLabelAt(drawing(fromEnd), "6000", 3000, -165);
}

TEST_F(PartDrawing, ChainAddsUpToTheLengthAndMarksTheNotches)
{
    addNotch(150, Dish::kLowerHalfBowl, "Ч1");
    addNotch(3000, Dish::kUpperHalfBowl, "Ч2");
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 1);
    const PrimitiveList list = drawing(view);
    // The notches at 150 and 3000 split 6000 into 150, 2850 and 3000. Each text is centred on its
    // piece: 150 + 2850 / 2 is 1575, and 3000 + 3000 / 2 is 4500.
    expectLabelAt(list, "2850", 1575, -165);
    expectLabelAt(list, "3000", 4500, -165);
    EXPECT_EQ(labelWithText(list, "2850")->getHorizontalAlignment(), 1);
    // A segment too short for its text has it below the row, under the
    // segment, clear of the extension lines' feet at -200.
    const auto shortText = labelWithText(list, "150");
    ASSERT_TRUE(shortText);
    EXPECT_EQ(shortText->getPosition().x, 75);
    // A text of height 20 prints at size 120, and its letters rise 0.905 of that above the
    // baseline, so this is the top of the text and not its anchor.
    EXPECT_LT(shortText->getPosition().y + 0.905 * 120, -200);

    expectLabelAt(list, "Ч1", 150, 320);
    expectLabelAt(list, "Ч2", 3000, 320);
    const auto circles = ofType<Arc2D>(list, kArc2D);
    ASSERT_EQ(circles.size(), 2u);
    for (const auto& circle : circles) {
        EXPECT_EQ(circle->getPointCount(), 7u);  // a hexagon, closed
        EXPECT_EQ(circle->getRadius(), 130);
        EXPECT_DOUBLE_EQ(circle->getCenter().y, 320);
    }
}

TEST_F(PartDrawing, NotchMarksTooCloseForTwoHexagonsMoveApartOrGoUpARow)
{
    // Bowls 200 wide, 220 apart: closer than two hexagons are wide.
    addNotch(3000, Dish::kLowerHalfBowl, "Ч1");
    addNotch(3220, Dish::kLowerHalfBowl, "Ч2");
    addNotch(3440, Dish::kLowerHalfBowl, "Ч3");
    const PrimitiveList list = drawing(BeamWithDimensionsView(&log(), 1.0, 0, 1, 1));
    const auto circles = ofType<Arc2D>(list, kArc2D);
    ASSERT_EQ(circles.size(), 3u);
    for (std::size_t i = 0; i < circles.size(); ++i)
        for (std::size_t j = i + 1; j < circles.size(); ++j) {
            // A hexagon of radius 130 is 260 wide from corner to corner and 260 * 0.866, about
            // 225, high between its flat sides. Two of them are clear of each other once either
            // distance is reached.
            const Point a = circles[i]->getCenter(), b = circles[j]->getCenter();
            // Hexagons side by side, or one row over the other.
            EXPECT_TRUE(std::fabs(a.x - b.x) >= 2 * 130 || std::fabs(a.y - b.y) >= 2 * 130 * 0.866)
                << a.x << " " << a.y << " / " << b.x << " " << b.y;
        }
    // Each stays over its notch, within its hexagon and the gap (30).
    const std::pair<const char*, double> places[] = {{"Ч1", 3000}, {"Ч2", 3220}, {"Ч3", 3440}};
    for (const auto& [mark, x] : places) {
        const auto label = labelWithText(list, mark);
        ASSERT_TRUE(label);
        // A mark may slide at most 160 to the side, so that it can still be told which notch it
        // belongs to; beyond that it has to go up, which the next check leaves open.
        EXPECT_LE(std::fabs(label->getPosition().x - x), 130 + 30) << mark;
        EXPECT_GE(label->getPosition().y, 320) << mark;
    }
}

TEST_F(PartDrawing, AMarkTooLongForTheHexagonGetsALargerOne)
{
    addNotch(3000, Dish::kLowerHalfBowl, "Ч123");
    const PrimitiveList list = drawing(BeamWithDimensionsView(&log(), 1.0, 0, 1, 0));
    const auto circles = ofType<Arc2D>(list, kArc2D);
    ASSERT_EQ(circles.size(), 1u);
    // Four letters as the page prints them at size 120: half of them and
    // the slant's share of their height.
    EXPECT_GT(circles[0]->getRadius(), 130);
    // The hexagon's sides slant at 60 degrees, so at a height h above its middle it is narrower by
    // h / sqrt(3) on each side. For 0.4 * 120 = 48 that is about 28, which the radius needs on top
    // of half the text's width.
    EXPECT_GE(circles[0]->getRadius(),
              Text::PageFonts::standard().advance("Ч123") * 120 / 2 + 0.4 * 120 / std::sqrt(3.0));
}

TEST_F(PartDrawing, AnOrdinateTooWideForItsSpanStandsBesideIt)
{
    // Two figures at size 120 are some 133 wide, more than twice the span of 60 they have to name.
    addNotch(60, Dish::kLowerHalfBowl, "Ч1");
    const PrimitiveList list = drawing(BeamWithDimensionsView(&log(), 1.0, 0, 1, 0));
    const auto figure = labelWithText(list, "60");
    ASSERT_TRUE(figure);
    // Its 2 figures (as wide as the page prints them at size 120) clear of
    // the lines at 0 and 60, on its own row.
    const double half = 120 * Text::PageFonts::standard().advance("60") / 2;
    const double middle = figure->getPosition().x;
    // Either side of the span will do; only standing across one of its lines is wrong.
    EXPECT_TRUE(middle + half <= 0 || middle - half >= 60) << middle;
    EXPECT_EQ(figure->getPosition().y, -165);
    // The dimension line runs on under it, from the figure's end.
    bool underIt = false;
    // The line may be drawn in either direction, so its ends are compared by minimum and maximum.
    // It has to cover both the span and the text: with the text on the right it runs from 0 to the
    // text's right end, with the text on the left from the text's left end to 60.
    for (const auto& line : ofType<Line2D>(list, kLine2D))
        underIt = underIt || (line->getStart().y == -170 && line->getEnd().y == -170 &&
                              std::fabs(std::min(line->getStart().x, line->getEnd().x) - std::min(0.0, middle - half)) < 1 &&
                              std::fabs(std::max(line->getStart().x, line->getEnd().x) - std::max(60.0, middle + half)) < 1);
    EXPECT_TRUE(underIt);
}

TEST_F(PartDrawing, OrdinatesStackAndSkipNotchesThatRoundToTheStart)
{
    addNotch(0.4);
    addNotch(2000);
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 0);
    // The notch at 0.4 would be written as 0, an ordinate without length, so only the one at 2000
    // and the log's end remain.
    EXPECT_EQ(view.getPositions(), (std::list<double>{2000, 6000}));
    const PrimitiveList list = drawing(view);
    expectLabelAt(list, "2000", 1000, -165);
    // Each further ordinate takes a row 200 lower, from -165 to -365. Since all start at 0, the
    // text for 6000 is centred at 3000 and not between the last two points.
    expectLabelAt(list, "6000", 3000, -365);
    EXPECT_FALSE(labelWithText(list, "0"));
}

TEST_F(PartDrawing, AngledModeMarksOnlyNotchesOffTheRightAngle)
{
    logic_model::NotchRequest square = notchAt(2000, crossing, Dish::kLowerHalfBowl);
    // Less than half a degree off, this still has to count as a right angle, so its mark A is left
    // out below.
    square.angle = 89.6;
    ASSERT_TRUE(log().addDish(square));
    logic_model::NotchRequest angled = notchAt(4000, crossing, Dish::kLowerHalfBowl);
    angled.angle = 60;
    ASSERT_TRUE(log().addDish(angled));
    log().getDish(0)->setMark("A");
    log().getDish(1)->setMark("B");
    BeamWithDimensionsView view(&log(), 1.0, 0, BeamWithDimensionsView::kAngledNotchMarks, 0);
    const PrimitiveList list = drawing(view);
    EXPECT_FALSE(labelWithText(list, "A"));
    expectLabelAt(list, "B", 4000, 320);
}

TEST_F(PartDrawing, EqualSlabSeatsShareARowAndATypeMark)
{
    // Three kinds of seat by depth; the first kind twice.
    const double seats[][2] = {{1000, 40}, {2000, 60}, {3000, 40}, {4000, 80}};
    for (const auto& seat : seats) {
        // The seats differ only in depth, the last argument, and depth is what decides the row
        // they share.
        logic_model::NotchRequest request = notchAt(seat[0], crossing, Dish::kSlabSeat, 200, seat[1]);
        ASSERT_TRUE(log().addDish(request));
    }
    // The mark is made from the depth, so the seats at 1000 and 3000 both get the mark for 40, as
    // seats of one kind do.
    for (std::size_t i = 0; i < log().getDishCount(); ++i)
        log().getDish(i)->setMark("П" + std::to_string(static_cast<int>(log().getDish(i)->getDepth())));
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 0);
    // Slab seats are kept out of the main ordinates, which leaves the log's length alone. Their
    // groups come in the order of their first seat, so depth 40 leads with 1000 and 3000.
    EXPECT_EQ(view.getPositions(), (std::list<double>{6000}));
    EXPECT_EQ(view.getSlabGroups(), (std::list<std::list<double>>{{1000, 3000}, {2000}, {4000}}));
    const PrimitiveList list = drawing(view);
    // Type marks down the left, rows below the log, the main row under them.
    expectLabelAt(list, "П40", -300, -100);
    expectLabelAt(list, "П60", -300, -400);
    expectLabelAt(list, "П80", -300, -700);
    EXPECT_TRUE(hasLine(list, Point(3000, -170), Point(1000, -170)));  // first row, second seat
    // Extension lines go down to the row of their own group, 200 lower for each: -400 for the
    // second and -600 for the third.
    EXPECT_TRUE(hasLine(list, Point(2000, 0), Point(2000, -400)));
    EXPECT_TRUE(hasLine(list, Point(4000, 0), Point(4000, -600)));
    // Three seat rows of 200 push the main row down from its usual -165 to -765.
    expectLabelAt(list, "6000", 3000, -765);
}

TEST_F(PartDrawing, ReversedLogIsMirroredAndMeasuredFromItsFinish)
{
    addNotch(1000, Dish::kLowerHalfBowl, "Ч");
    log().setReversed(true);
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 0);
    const PrimitiveList list = drawing(view);
    // The notch 1000 from the start now lies 5000 from the left; its
    // ordinate from the finish end, drawn on the left, reads 5000.
    expectLabelAt(list, "Ч", 5000, 320);
    EXPECT_TRUE(hasLine(list, Point(0, 0), Point(0, -200)));
    EXPECT_TRUE(hasLine(list, Point(5000, 0), Point(5000, -200)));
    // Both ordinates start at the left edge, the shorter one in the upper row: 5000 is centred at
    // 2500 and the full length below it at 3000.
    expectLabelAt(list, "5000", 2500, -165);
    expectLabelAt(list, "6000", 3000, -365);
}

TEST_F(PartDrawing, MarkedEndsAreCircledBesideTheLog)
{
    log().setStartEndKind(logic_model::BeamEnd::kSlant);
    log().getStartEnd()->setMark("Т1");
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 0);
    // The mark stands 250 out from the end of the log, at half the height of its outline, which
    // runs from 10 to 160.
    expectLabelAt(drawing(view), "Т1", -250, 85);
    BeamWithDimensionsView chain(&log(), 1.0, 0, 1, 1);
    // The chain layout leaves the marks of the ends out.
    EXPECT_FALSE(labelWithText(drawing(chain), "Т1"));
}

TEST_F(PartDrawing, LeavesAPrimitiveAlreadyInTheListAsItWas)
{
    // Reversing makes the view mirror its drawing. A pass over the whole list, and not just over
    // the pieces it added, would move or recolour the caller's line as well.
    log().setReversed(true);
    BeamWithDimensionsView view(&log(), 1.0, 0, 1, 0);
    PrimitiveList list;
    auto before = boost::make_shared<Line2D>(Color(0, 0, 1, 1), 3.0, kSolidStipple);
    before->setPoints(Point(10, 20), Point(30, 40));
    list.push_back(before);
    view.getPrimitives(list);
    // Makes sure that something was drawn, since the checks below would also hold for a view that
    // did nothing.
    ASSERT_GT(list.size(), 1u);
    EXPECT_EQ(list.front(), before);
    EXPECT_EQ(before->getStart(), Point(10, 20));
    EXPECT_EQ(before->getEnd(), Point(30, 40));
    EXPECT_EQ(before->getLineWidth(), 3.0);
    EXPECT_EQ(before->getColor(), Color(0, 0, 1, 1));
}

TEST_F(PartDrawing, LogOfAHigherCourseIsDrawnInItsOwnFrame)
{
    // Row 2 lies above the first course, so in the wall's frame this log is higher up. The drawing
    // has to take that height off again, and the outline must run from 10 to 160. The local wall
    // owns the log and has to outlive the view.
    auto high = makeWall(0, 2);
    Beam& upper = high->getRow(2)->getBeams().front();
    BeamWithDimensionsView view(&upper, 1.0, 0, 1, 0);
    const PrimitiveList list = drawing(view);
    const auto outline = ofType<Polygon2D>(list, kPolygon2D);
    ASSERT_FALSE(outline.empty());
    const math::Extent box = outline.front()->getExtent();
    EXPECT_NEAR(box.bottom, 10, 1e-9);
    EXPECT_NEAR(box.top, 160, 1e-9);
    EXPECT_EQ(outline.front()->getLineWidth(), 2.0);
    EXPECT_FALSE(outline.front()->isFilled());
}

}  // namespace
