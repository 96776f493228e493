// The cutting-map pictures: the sketch of a non-log part, a stock log with
// its parts and cut positions, and the count pictogram.
#include <gtest/gtest.h>

#include <cmath>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/free_beam.h"
#include "view2d/elements/report/beams_count_view.h"
#include "view2d/elements/report/blank_with_beams_view.h"
#include "view2d/elements/report/common_beam_view.h"
#include "view2d/elements/report/tests/report_test_support.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"

namespace {

using namespace report_test;
using namespace View2D;

// Builds parts and stock-log layouts in memory, draws them through the report views and checks the
// primitives that come out by their text, place and end points. The views are given bare pointers,
// so a test holds its parts in locals or in the fixture until the drawing is done. What a view
// puts out is collected in a list, which the tests then search with the shared report helpers. The
// stock-log tests also change the global project parameters, which their fixture saves before each
// test and puts back after it.
std::unique_ptr<logic_model::FreeBeam> part(double length, const std::string& label, double height = 150)
{
    auto beam = std::make_unique<logic_model::FreeBeam>();
    beam->setSection(logic_model::BeamProfile(100, height, height, 0.0, "bar", "Б"));
    beam->setLength(length);
    beam->setLabel(label);
    return beam;
}

PrimitiveList drawing(const model_editor::View& view)
{
    PrimitiveList list;
    view.getPrimitives(list);
    return list;
}

// Where the positions along a stock log stand: the foot of the start's "0".
double positionsFoot(const PrimitiveList& list)
{
    // The bar starts at position 0, so this text gives the level of the whole row; the tests then
    // compare the other position texts and lines with the height returned here.
    const auto start = labelWithText(list, "0");
    EXPECT_TRUE(start);
    // EXPECT_TRUE records a failure but does not leave the function, so this return keeps a
    // missing label from being dereferenced below.
    if (!start)
        return 0.0;
    EXPECT_EQ(start->getPosition().x, 0.0);
    return start->getPosition().y;
}

TEST(CommonBeamSketch, LengthTextIsWholeAndTakesTheOrdinateOffset)
{
    auto beam = part(2345.6, "Б1", 150);
    CommonBeamView view(beam.get());
    const PrimitiveList list = drawing(view);
    // The figure is rounded while its place is floored: 2345.6 reads 2346, and the middle 1172.8
    // becomes 1172. The text stands 5 above its dimension line at -120.
    expectLabelAt(list, "2346", 1172, -115);
    EXPECT_TRUE(hasLine(list, Point(0, -120), Point(2345.6, -120)));
    EXPECT_TRUE(hasLine(list, Point(2345.6, 0), Point(2345.6, -150)));
    EXPECT_TRUE(hasPolyline(list, {Point(0, 0), Point(0, 150), Point(2345.6, 150), Point(2345.6, 0), Point(0, 0)}));
    EXPECT_EQ(view.getExtent(), math::Extent(0, -150, 2345.6, 150, 0, 0));
    EXPECT_EQ(view.getKind(), model_editor::kCommonBeamKind);
    EXPECT_EQ(view.getKey(), beam.get());

    // The offset is added to the length before rounding: 2345.6 + 1000 = 3345.6, written as 3346.
    // The same view is drawn again, so the offset has to take effect after a first drawing too.
    view.setOrdinateOffset(1000);
    EXPECT_TRUE(labelWithText(drawing(view), "3346"));
}

TEST(CommonBeamSketch, APartTooShortForItsLengthHasItBelowTheExtensionLines)
{
    auto beam = part(50, "Б1", 150);
    const PrimitiveList list = drawing(CommonBeamView(beam.get()));
    EXPECT_TRUE(hasLine(list, Point(50, 0), Point(50, -150)));
    const auto length = labelWithText(list, "50");
    ASSERT_TRUE(length);
    // Under the part, its letters' tops below the lines' feet.
    EXPECT_EQ(length->getPosition().x, 25);
    // At a size of 120 the letters reach 0.905 * 120 = 108.6 over the baseline, so the text has to
    // stand lower than -258.6 to clear the line feet at -150.
    EXPECT_LT(length->getPosition().y + 0.905 * 120, -150);
}

// The project parameters are global, so they are copied before each test and written back in
// TearDown, which runs even when an assertion fails. Tests may therefore change further flags
// freely. A saw cut of 5 and no end trim are the values behind the position sums in the tests.
class CuttingBlank : public element_test::WallFixture {
protected:
    void SetUp() override
    {
        saved = logic_model::getProjectParams();
        logic_model::getProjectParams().optimization.sawCut = 5;
        logic_model::getProjectParams().optimization.endTrim = 0;
    }
    void TearDown() override { logic_model::getProjectParams() = saved; }

    logic_model::ProjectParams saved;
};

TEST_F(CuttingBlank, CutsAreWrittenWhereTheyFallOnTheStockLog)
{
    auto first = part(2500, "Б1");
    auto second = part(2000, "Б2");
    second->setReversed(true);
    // The second number is the remainder: 6000 - (2500 + 5 + 2000 + 5) = 1490. It is handed in
    // with the layout, and the checks below expect the shade to be exactly that wide.
    BlankWithBeamsView view({6000, 1490, 0, {first.get(), second.get()}});
    const PrimitiveList list = drawing(view);

    // The positions stand along their lines below the chain row, their
    // feet level and at least 400 down, their tops clear of the chain's
    // extension lines (200 down).
    const double foot = positionsFoot(list);
    EXPECT_LE(foot, -400);
    // Four figures at 0.6 of the size 96 run 230.4 up from the foot. To stay under -200 the foot
    // must be at -430.4 or lower, which makes this the stricter of the two limits.
    EXPECT_LE(foot + 4 * 0.6 * 96, -200);
    for (double x : {0.0, 2500.0, 4500.0, 5990.0})
        EXPECT_TRUE(hasLine(list, Point(x, 0), Point(x, foot))) << x;
    expectLabelAt(list, "2500", 2500, foot);
    // Places and figures differ on purpose. The parts are drawn end to end without saw-cut gaps,
    // so the second ends at 2500 + 2000 = 4500, but the figure counts the cut between them: 2500 +
    // 5 + 2000 = 4505.
    expectLabelAt(list, "4505", 4500, foot);
    // The stock length stands right of the end line at 5990, its letters
    // clear of it: 2.3 font sizes off (96 drawing units at a height of 16).
    expectLabelAt(list, "6000", std::floor(5990 + 2.293 * 96), foot);
    EXPECT_EQ(labelWithText(list, "4505")->getAngle(), 90.0);
    // Each part drawn from where the last ended, labelled in its middle;
    // every part's length on the one chain row.
    expectLabelAt(list, "Б1", 1250, 75);
    // The star marks the reversed part. Its middle is 2500 + 2000 / 2 = 3500, at half the bar's
    // height of 150.
    expectLabelAt(list, "Б2*", 3500, 75);
    expectLabelAt(list, "2500", 1250, -165);
    expectLabelAt(list, "2000", 3500, -165);

    const auto shaded = ofType<Polygon2D>(list, kPolygon2D);
    ASSERT_EQ(shaded.size(), 1u);
    EXPECT_TRUE(shaded[0]->isFilled());
    EXPECT_EQ(shaded[0]->getFillColor(), Color(0.699999988079071, 0.699999988079071, 0.699999988079071, 1));
    const math::Extent box = shaded[0]->getExtent();
    // The shade starts where the last part ends as drawn, at 4500, and runs for the remainder of
    // 1490, which puts the end line at 5990 and not at 6000.
    EXPECT_DOUBLE_EQ(box.left, 4500);
    EXPECT_DOUBLE_EQ(box.right, 5990);
    EXPECT_DOUBLE_EQ(box.top, 150);
}

TEST_F(CuttingBlank, NothingLeftOverHasNoShadeAndNoEndMark)
{
    auto only = part(6000, "Б1");
    BlankWithBeamsView view({6000, 0, 0, {only.get()}});
    const PrimitiveList list = drawing(view);
    EXPECT_TRUE(ofType<Polygon2D>(list, kPolygon2D).empty());
    EXPECT_FALSE(labelWithText(list, "6100"));
    // This view reports a default extent although it has drawn a bar, so a caller cannot take the
    // drawing's size from it.
    EXPECT_EQ(view.getExtent(), math::Extent());
}

TEST_F(CuttingBlank, NotchPositionsOnRequestOnlyForFaceNotchesAwayFromTheEnds)
{
    auto wall = makeWall(0, 0);
    logic_model::Beam& log = wall->getRow(0)->getBeams().front();
    logic_model::Profile crossing;
    makeSquared(crossing, 200, 170);
    ASSERT_TRUE(log.addDish(notchAt(1000, crossing, logic_model::Dish::kSlabSeat)));
    ASSERT_TRUE(log.addDish(notchAt(3000, crossing, logic_model::Dish::kLowerHalfBowl)));
    ASSERT_TRUE(log.addDish(notchAt(5995, crossing, logic_model::Dish::kUpperHalfBowl)));
    auto first = part(1000, "Б1");
    // This view is both built and drawn before the flag changes, so the check holds whether the
    // flag is read in the constructor or while drawing.
    BlankWithBeamsView plain({8000, 500, 0, {first.get(), &log}});
    EXPECT_FALSE(labelWithText(drawing(plain), "4005"));

    logic_model::getProjectParams().optimization.optimizationFlag2 = 1;
    BlankWithBeamsView marked({8000, 500, 0, {first.get(), &log}});
    const PrimitiveList list = drawing(marked);
    const double foot = positionsFoot(list);
    EXPECT_TRUE(hasLine(list, Point(4000, 0), Point(4000, foot)));
    // The notch lies 3000 along the second part: drawn at 1000 + 3000 = 4000, written with the one
    // saw cut before it as 4005. By the same sum the slab seat would read 2005 and the notch near
    // the end 7000, and neither may appear.
    expectLabelAt(list, "4005", 4000, foot);
    EXPECT_FALSE(labelWithText(list, "2005"));
    EXPECT_FALSE(labelWithText(list, "7000"));
    // The log's own chain follows the first part.
    expectLabelAt(list, "3000", 2500, -165);
}

// Every text of the drawing clear of every other and of every line, as the
// drawing measures its texts for the page.
void expectTextsClear(const PrimitiveList& list)
{
    const auto labels = ofType<Label2D>(list, kLabel2D);
    std::vector<math::AlignRect> boxes;
    for (const auto& label : labels)
        boxes.push_back(Text::printedRect(*label));
    const auto meet = [](const math::AlignRect& a, const math::AlignRect& b) {
        // All four comparisons are strict, so boxes that only share an edge do not count as
        // overlapping.
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(meet(boxes[i], boxes[j]))
                << labels[i]->getText() << " and " << labels[j]->getText() << " overlap";
    // A line strikes a text where the letters have ink: from 0.15 to 0.5 of
    // the size over the baseline (a dimension line runs under its figure).
    std::vector<math::AlignRect> bodies;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The baseline lies 0.212 of the size over the box's bottom. For a level text of size 96
        // the body thus runs from 34.8 to 68.4 over the bottom. For an upright text the same strip
        // is measured leftwards from the box's right edge, as its baseline is on that side. Every
        // angle other than 0 is treated as upright.
        const double f = Text::printedFontSize(*labels[i]);
        const math::AlignRect& box = boxes[i];
        if (labels[i]->getAngle() == 0.0)
            bodies.emplace_back(box.left + 0.1 * f, box.bottom + (0.212 + 0.15) * f, box.right - 0.1 * f,
                                box.bottom + (0.212 + 0.5) * f);
        else
            bodies.emplace_back(box.right - (0.212 + 0.5) * f, box.bottom + 0.1 * f,
                                box.right - (0.212 + 0.15) * f, box.top - 0.1 * f);
    }
    for (const auto& line : ofType<Line2D>(list, kLine2D)) {
        const Point a = line->getStart(), b = line->getEnd();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // Upright and level lines only: the bar's own.
            const math::AlignRect span(a, b);
            const math::AlignRect& box = bodies[i];
            EXPECT_FALSE(span.left < box.right && box.left < span.right && span.bottom < box.top &&
                         box.bottom < span.top &&
                         (span.width() == 0.0 || span.height() == 0.0))
                << "a line from (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ") runs through "
                << labels[i]->getText();
        }
    }
}

// Logs of walls of their own, each one course of `length`.
class CrowdedBlank : public CuttingBlank {
protected:
    // Returns a reference into a wall the fixture owns. The walls are held by pointer, so adding
    // another moves only the pointers and references to earlier logs stay valid.
    logic_model::Beam& log(double length, const std::string& mark)
    {
        walls.push_back(makeWall(0, 0, length));
        logic_model::Beam& beam = walls.back()->getRow(0)->getBeams().front();
        beam.setLabel(mark);
        return beam;
    }
    void notch(logic_model::Beam& on, double position, const std::string& mark)
    {
        makeSquared(crossing, 200, 170);
        ASSERT_TRUE(on.addDish(notchAt(position, crossing, logic_model::Dish::kLowerHalfBowl)));
        // The mark goes to whichever notch is last in the log's list. The tests add the notches of
        // a log in rising position, so that the new one belongs at the end in either order. A
        // failed ASSERT above leaves only this helper, not the test.
        on.getDishes().back()->setMark(mark);
    }

    std::vector<std::unique_ptr<logic_model::Wall>> walls;
    logic_model::Profile crossing;
};

TEST_F(CrowdedBlank, AMarkWithoutRoomInItsPartStandsOverItAboveTheBar)
{
    auto wide = part(300, "Б.12-345*");
    auto next = part(2000, "Б2");
    BlankWithBeamsView view({6000, 3690, 0, {wide.get(), next.get()}});
    const PrimitiveList list = drawing(view);
    const auto mark = labelWithText(list, "Б.12-345*");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->getPosition().x, 150);
    EXPECT_GT(Text::printedRect(*mark).bottom, 150);
    // The next one has room in its middle.
    expectLabelAt(list, "Б2", 1300, 75);
    expectTextsClear(list);
}

TEST_F(CrowdedBlank, NotchMarksAtAJointStandSideBySideEachOverItsOwnPart)
{
    logic_model::Beam& first = log(2000, "1.1-1");
    logic_model::Beam& second = log(2000, "1.1-2");
    notch(first, 1990, "Ч1");
    notch(second, 10, "Ч2");
    // On the bar the notches lie at 1990 and 2000 + 10 = 2010, only 20 apart. Their marks
    // therefore have to be pushed away from the joint at 2000, to at least 260 between their
    // anchors.
    BlankWithBeamsView view({6000, 1990, 0, {&first, &second}});
    const PrimitiveList list = drawing(view);
    const auto left = labelWithText(list, "Ч1");
    const auto right = labelWithText(list, "Ч2");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getPosition().y, right->getPosition().y);
    EXPECT_LE(left->getPosition().x, 2000);
    EXPECT_GE(right->getPosition().x, 2000);
    EXPECT_GE(right->getPosition().x - left->getPosition().x, 2 * 130);
    expectTextsClear(list);
}

TEST_F(CrowdedBlank, ANotchOfATurnedPartIsWrittenWhereItLiesOnTheBar)
{
    logic_model::getProjectParams().optimization.optimizationFlag2 = 1;
    auto first = part(1000, "Б1");
    logic_model::Beam& turned = log(3000, "1.1-1");
    notch(turned, 500, "Ч1");
    turned.setReversed(true);
    BlankWithBeamsView view({6000, 1995, 0, {first.get(), &turned}});
    const PrimitiveList list = drawing(view);
    // 500 from its start, which lies on the right: 2500 along it, 3500 along
    // the bar, one saw cut behind the first part.
    const double foot = positionsFoot(list);
    EXPECT_TRUE(hasLine(list, Point(3500, 0), Point(3500, foot)));
    expectLabelAt(list, "3505", 3500, foot);
    expectLabelAt(list, "Ч1", 3500, 320);
}

TEST_F(CrowdedBlank, CrowdedPositionsAndFiguresStayClearOfEachOtherAndOfTheLines)
{
    logic_model::getProjectParams().optimization.optimizationFlag2 = 1;
    auto sliver = part(40, "Б.1-1");
    logic_model::Beam& first = log(1500, "1.12-14");
    notch(first, 60, "Ч11");
    notch(first, 1440, "Ч12");
    logic_model::Beam& second = log(700, "1.12-15");
    notch(second, 30, "Ч13");
    notch(second, 650, "Ч1");
    auto last = part(3700, "Б.1-2");
    BlankWithBeamsView view({6000, 10, 0, {sliver.get(), &first, &second, last.get()}});
    const PrimitiveList list = drawing(view);
    // Looking for each text first matters, because a drawing that dropped the crowded ones would
    // pass the clearance check. The chain of the first log gives 60 and 1440 - 60 = 1380, that of
    // the second 30, 650 - 30 = 620 and 700 - 650 = 50.
    for (const std::string text : {"Ч11", "Ч12", "Ч13", "Ч1", "Б.1-1", "1.12-14", "1.12-15", "Б.1-2", "40", "60",
                                   "1380", "30", "620", "50", "3700"})
        EXPECT_TRUE(labelWithText(list, text)) << text;
    expectTextsClear(list);
}

TEST(CountPictogram, FortyPiecesFillRowsOfFifteen)
{
    BeamsCountView view(4000, 40);
    EXPECT_EQ(view.perRow(), 15);
    // Forty pieces at 15 a row need three rows of 300 each, hence 900 downwards. The squares are
    // 250 wide at a pitch of 300, so index 39 falls in row 2, column 9, counted from 0, with its
    // corner at 2700, -600.
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 4000, -900, 0, 0));
    const PrimitiveList list = drawing(view);
    ASSERT_EQ(list.size(), 40u);
    // The 40th square: column 9 of the third row.
    EXPECT_TRUE(hasPolyline(list, {Point(2700, -600), Point(2950, -600), Point(2950, -850), Point(2700, -850),
                                   Point(2700, -600)}));
    EXPECT_EQ(list.front()->getLineWidth(), 2.0);

    EXPECT_EQ(BeamsCountView(9000, 31).perRow(), 30);
    // A count of zero keeps the given width but has no height and draws nothing.
    BeamsCountView none(4000, 0);
    EXPECT_TRUE(drawing(none).empty());
    EXPECT_EQ(none.getExtent(), math::Extent(0, 0, 4000, 0, 0, 0));
}

}  // namespace
